// The section figure of the straight-line sliding check. Points, scale and
// coordinates of the first worked case worked by hand:
//   offsets 0 (toe), -4.5 (shoulder), -6.5 (berm end, armour, wall face),
//   -16.5 (far wall face, upper end of the sliding line), -18.5 (base line
//   end), -4.5 (slope at the base level); levels -8 and -5.
//   s = min(2500 / 18.5, 2000 / 3) = 135.135…
//   x: 0 → 3100, -4.5 → 2491, -6.5 → 2221, -16.5 → 870, -18.5 → 600
//   y: -8 → 1205, -5 → 800; the wall top 800 - 500 = 300.
#include <gtest/gtest.h>

#include <algorithm>

#include "main/sliding/suberi_figure.h"
#include "shared/tests/utf8_report_lines.h"
#include "main/sliding/tests/suberi_test_cases.h"

namespace qdx::sliding {
namespace {

using testing::earthquake_result;
using report::testing::report_lines;
using testing::wave_result;
using testing::worked_case;

std::vector<std::string> figure(const SuberiResult& r, bool mirrored) {
  report::ReportFile f;
  subMakeSuberiPZK(f, "B_SBR00.PZK", worked_case(0, mirrored ? 1 : 0), r, mirrored);
  return report_lines(f);
}

bool has(const std::vector<std::string>& l, const std::string& s) { return std::find(l.begin(), l.end(), s) != l.end(); }
bool any_starting(const std::vector<std::string>& l, const std::string& s) {
  return std::any_of(l.begin(), l.end(), [&](const std::string& x) { return x.rfind(s, 0) == 0; });
}

TEST(SuberiFigure, PointsScaleAndCoordinatesOfTheWaveCase) {
  const auto p = suberi_figure_points(wave_result(), 10, false);
  EXPECT_DOUBLE_EQ(p[1].offset, -4.5);
  EXPECT_DOUBLE_EQ(p[2].offset, -6.5);
  EXPECT_DOUBLE_EQ(p[4].offset, -16.5);
  EXPECT_DOUBLE_EQ(p[5].offset, -18.5);
  EXPECT_DOUBLE_EQ(p[6].level, -8);
  EXPECT_DOUBLE_EQ(p[9].offset, -16.5);
  EXPECT_DOUBLE_EQ(p[10].offset, -4.5);
  const FigureCoordinates c = suberi_figure_coordinates(p, 600);
  EXPECT_NEAR(c.scale, 2500 / 18.5, 1e-9);
  const int x[14] = {3100, 2491, 2221, 2221, 870, 600, 600, 2221, 870, 870, 2491, 2221, 2221, 2221};
  const int y[14] = {1205, 800, 800, 800, 800, 800, 1205, 300, 300, 800, 800, 800, 800, 800};
  for (int j = 0; j < 14; ++j) {
    EXPECT_EQ(c.x[static_cast<size_t>(j)], x[j]) << j;
    EXPECT_EQ(c.y[static_cast<size_t>(j)], y[j]) << j;
  }
}

TEST(SuberiFigure, OutlineDimensionAndLevelsOfTheWaveCase) {
  const auto f = figure(wave_result(), false);
  const std::vector<std::string> head(f.begin(), f.begin() + 15);
  const std::vector<std::string> expected = {
      "B_SBR00.PZK",
      "45  15",  // trunc((1205 + 200) / 100) + 1
      "L 3100 1205 2491  800 0 2",
      "L 2491  800 2221  800 0 2",
      "L 2221  800  870  800 0 2",
      "L  870  800  600  800 0 2",
      "L 3100 1205  600 1205 0 2",
      "L 2221  800 2221  300 0 2",
      "L  870  800  870  300 0 2",
      "L 3100 1205  870  800 1 2",
      "L 2491  800 2221  800 1 2",
      // the sliding line's length below the bottom, "L2=" with no upper part
      "L 3100 1225 3100 1355 0 2",
      "L  870 1225  870 1355 0 2",
      "Y 3100 1305  870 1305  30  18   2",
      "K 1850 1295  60  60   0 2"};
  EXPECT_EQ(head, expected);
  EXPECT_EQ(f[15], "L2=16.500");
  // Levels right of the toe: bottom, top, base.
  for (const char* s : {"L 3800 1205 3120 1205 0 2", "K 3570 1199  60  60   0 2", "-8.000", "L 3800  800 3120  800 0 2",
                        "K 3570  794  60  60   0 2", "-5.000", "W1=1000.000 (kN/m)", "H1=300.000 (kN/m)",
                        "1:1.5", "α=10.305(度)  "})
    EXPECT_TRUE(has(f, s)) << s;
  // No armour and no upper part: no "B=", "H=" or "h2=", and the one
  // upper row carries L2 as "L1=".
  for (const char* s : {"B=", "H=", "h2="}) EXPECT_FALSE(any_starting(f, s)) << s;
  EXPECT_EQ(std::count_if(f.begin(), f.end(), [](const std::string& l) { return l.rfind("L1=", 0) == 0; }), 1);
  EXPECT_TRUE(has(f, "L1=12.000"));
  EXPECT_EQ(f.back(), "$E");
}

TEST(SuberiFigure, TheSeaSideTwinIsMirrored) {
  const auto f = figure(wave_result(), true);
  // x: 0 → 1000, 4.5 → 1608.
  EXPECT_EQ(f[2], "L 1000 1205 1608  800 0 2");
  EXPECT_TRUE(has(f, "L  300 1205  980 1205 0 2"));
  EXPECT_TRUE(has(f, "K  350 1199  60  60   0 2"));
  EXPECT_TRUE(has(f, "α=10.305(度)"));
}

TEST(SuberiFigure, TheH2ArrowsByTheirDrawnHeight) {
  // Worked earthquake case: y1 800, y3 913, 113 units: one arrow, pen 2.
  const auto tall = figure(earthquake_result(), false);
  EXPECT_TRUE(has(tall, "Y 3300  913 3300  800  30  18   2"));
  EXPECT_TRUE(any_starting(tall, "h2=1.000"));
  EXPECT_TRUE(has(tall, "B=2.00"));
  EXPECT_TRUE(has(tall, "H=1.00"));
  EXPECT_TRUE(has(tall, "L1=3.500"));
  EXPECT_TRUE(has(tall, "L3=20.000"));
  // Mound top -4.5 (h2 0.5): L1 2.75, L2 14.75, L3 19.25; ymax -4 (armour
  // top), s = 2500 / 21.25: y1 858, y3 917, 59 units: line and two arrows.
  SuberiResult r = earthquake_result();
  r.moundTop = -4.5, r.h2 = 0.5, r.L1 = 2.75, r.L2 = 14.75, r.L3 = 19.25;
  const auto low = figure(r, false);
  EXPECT_TRUE(has(low, "L 3300  917 3300  858 0 2"));
  EXPECT_TRUE(has(low, "Y 3300  798 3300  858  30  18   1"));
  EXPECT_TRUE(has(low, "Y 3300  977 3300  917  30  18   1"));
}

TEST(SuberiFigure, AZeroSlopeWritesAnUprightSlopeText) {
  SuberiResult r = wave_result();
  r.slopeN = 0;
  const auto f = figure(r, false);
  const auto it = std::find(f.begin(), f.end(), "1:0.0");
  ASSERT_NE(it, f.end());
  // The record before it: angle -90.
  EXPECT_EQ(it[-1].substr(19, 4), " -90");
}

TEST(SuberiFigure, SizeLineRows) {
  EXPECT_EQ(suberi_figure_rows(800), 11);
  EXPECT_EQ(suberi_figure_rows(2799), 30);
  EXPECT_EQ(suberi_figure_rows(2800), 31);
}

}  // namespace
}  // namespace qdx::sliding
