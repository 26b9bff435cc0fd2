#include "shared/report_stamp.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "platform/fs/tests/temp_folder.h"
#include "platform/text/cp932.h"

namespace qdx::report {
namespace {

TEST(ReportStamp, StampLineHasSixFieldsOfFourAndTheDataFile) {
  RunStamp s{2009, 3, 5, 14, 7, 9};
  EXPECT_EQ(pdt_stamp_line(s, "SAMPLE"), "   9   3   5  14   7   9        SAMPLE\n");
  testing::TempFolder dir;
  std::FILE* f = std::fopen(dir.file("X.PDT").c_str(), "wb");
  put_pdt_stamp(f, RunStamp{2010, 12, 31, 0, 0, 0}, text::to_cp932("防波堤"));
  std::fclose(f);
  EXPECT_EQ(dir.read("X.PDT"), "  10  12  31   0   0   0        " + text::to_cp932("防波堤") + "\r\n");
}

TEST(ReportStamp, BothFormsOfTheStampLine) {
  struct Case { std::string built, expected; };
  const Case cases[] = {
      {stamp_line({2009, 3, 5, 14, 7, 9}, "SAMPLE"), "   9   3   5  14   7   9        SAMPLE"},
      // A year already cut to two digits, as the result files hold it.
      {stamp_line({26, 11, 30, 23, 59, 58}, ""), "  26  11  30  23  59  58        "},
      {stamp_line({2000, 1, 1, 0, 0, 0}, "A.MJ2"), "   0   1   1   0   0   0        A.MJ2"},
      {stamp_line_two_digit({2009, 3, 5, 14, 7, 9}), "  09  03  05  14  07  09        "},
      {stamp_line_two_digit({2026, 12, 31, 0, 0, 0}), "  26  12  31  00  00  00        "},
  };
  for (const Case& c : cases) EXPECT_EQ(c.built, c.expected);
}

}  // namespace
}  // namespace qdx::report
