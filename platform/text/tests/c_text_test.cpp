#include "platform/text/c_text.h"

#include <gtest/gtest.h>

#include <cstring>

#include "platform/fs/tests/temp_folder.h"
#include "platform/text/cp932.h"

namespace qdx::text {
namespace {

TEST(CText, WidthsOfStringsCountCp932Bytes) {
  EXPECT_EQ(sj_format("%-8s|", sj("波圧")), to_cp932("波圧") + "    |");
  EXPECT_EQ(sj_format("%-16s%8.3f", sj("滑動"), 1.5), to_cp932("滑動") + std::string(12, ' ') + "   1.500");
}

TEST(CText, PrintfWritesCrLfAndFgetsGivesTextModeLines) {
  testing::TempFolder dir;
  {
    CFile f(std::fopen(dir.file("R.PDT").c_str(), "wb"));
    ASSERT_TRUE(f);
    text_printf(f.get(), "自重の算定\n%d,%s\n", 5, "abc");
  }
  EXPECT_EQ(dir.read("R.PDT"), to_cp932("自重の算定") + "\r\n5,abc\r\n");

  CFile f(std::fopen(dir.file("R.PDT").c_str(), "rb"));
  char buf[256];
  ASSERT_NE(text_fgets(buf, sizeof buf, f.get()), nullptr);
  EXPECT_EQ(std::string(buf), to_cp932("自重の算定") + "\n");
  ASSERT_NE(text_fgets(buf, sizeof buf, f.get()), nullptr);
  EXPECT_STREQ(buf, "5,abc\n");
  // At the end the buffer keeps the last line, as fgets leaves it.
  EXPECT_EQ(text_fgets(buf, sizeof buf, f.get()), nullptr);
  EXPECT_STREQ(buf, "5,abc\n");
}

TEST(CText, FgetsStopsAtTheBufferSize) {
  testing::TempFolder dir;
  dir.write("L", "abcdef\r\nxy");
  CFile f(std::fopen(dir.file("L").c_str(), "rb"));
  char buf[4];
  ASSERT_NE(text_fgets(buf, sizeof buf, f.get()), nullptr);
  EXPECT_STREQ(buf, "abc");
  ASSERT_NE(text_fgets(buf, sizeof buf, f.get()), nullptr);
  EXPECT_STREQ(buf, "def");
  ASSERT_NE(text_fgets(buf, sizeof buf, f.get()), nullptr);
  EXPECT_STREQ(buf, "\n");
  ASSERT_NE(text_fgets(buf, sizeof buf, f.get()), nullptr);
  EXPECT_STREQ(buf, "xy");
}

}  // namespace
}  // namespace qdx::text
