#include "shared/drawing_lines.h"

#include <gtest/gtest.h>

namespace qdx::report {
namespace {

TEST(DrawingLines, SizeLineRowsRightAlignedInTwo) {
  struct Case { int code, rows; std::string expected; };
  const Case cases[] = {
      {45, 14, "45  14"}, {46, 7, "46   7"}, {46, 26, "46  26"}, {46, 100, "46  100"},
  };
  for (const Case& c : cases) EXPECT_EQ(drawing_size_line(c.code, c.rows), c.expected);
}

TEST(DrawingLines, HeadIsTheNameThenTheSizeWithoutAnEnd) {
  ReportFile f;
  put_drawing_head(f, "TRIAL.PZK", 45, 14);
  EXPECT_EQ(f.bytes(), "TRIAL.PZK\r\n45  14\r\n");
}

TEST(DrawingLines, BitmapRecord) {
  struct Case { int16_t width, height; std::string expected; };
  const Case cases[] = {
      {2556, 1300, "B   50    0 2556 1300 1 0"},
      {3200, 1628, "B   50    0 3200 1628 1 0"},
      {12345, 99, "B   50    012345   99 1 0"},
  };
  for (const Case& c : cases) EXPECT_EQ(bitmap_record_line(c.width, c.height), c.expected);
  ReportFile f;
  put_bitmap_record(f, 2556, 1300, "TSUWTL.BMP");
  EXPECT_EQ(f.bytes(), "B   50    0 2556 1300 1 0\r\nTSUWTL.BMP\r\n");
}

}  // namespace
}  // namespace qdx::report
