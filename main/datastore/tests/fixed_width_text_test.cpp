#include "main/datastore/fixed_width_text.h"

#include <gtest/gtest.h>

namespace qdx::data {
namespace {

TEST(FixedWidthText, NumbersArePaddedNeverCut) {
  EXPECT_EQ(funStrNum(1.5, 8, 3, 1, 0), "  +1.500");
  EXPECT_EQ(funStrNum(0, 6, 2, 1, 0), "  0.00");
  EXPECT_EQ(funStrNum(-0.25, 6, 2, 1, 0), " -0.25");
  EXPECT_EQ(funStrNum(123456.789, 5, 1, 0, 0), "123456.8");
  EXPECT_EQ(funStrNum(2, 6, 1, 0, 1), "2.0   ");
  EXPECT_EQ(funStrNum(0.5, 4, 2, 0, 0), "0.50");
}

TEST(FixedWidthText, WidthsCountCp932Bytes) {
  EXPECT_EQ(funLenB("波圧ABC"), 7);
  EXPECT_EQ(funLenB("ｱｲｳ"), 3);
  EXPECT_EQ(funStrPad("浮力計", 10, 1), "浮力計    ");
  EXPECT_EQ(funStrPad("浮力計", 10, 0), "    浮力計");
  EXPECT_EQ(funStrPad("波圧", 3, 1), "波圧");
}

}  // namespace
}  // namespace qdx::data
