// The bundle of pressure diagrams, checked on a hand-drawn layout: a wall
// 20 m wide from −10 m to +5 m, the water at +1.8 m and one front segment
// from 0 kN/m² at +5 m to 100 kN/m² at −10 m.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/pressure/tests/haatsu_report_fixture.h"

namespace qdx::engine::testing {
namespace {

using Lines = std::vector<std::string>;

struct Drawing : HaatsuReport {
  Drawing() {
    rectangle(run->blocks.block[0], 0, -10, 20, 5);
    run->check_points[0].related_block[0] = 1;
    d.tide_level[0] = 1.8;
    for (int i = 1; i < kTideSlots; ++i) d.tide_used[i] = 2;
    run->wave_crest_level = 5.0;
    run->wall_bottom_level = -10.0;
  }
  Lines bundle() {
    write_haatsu_pza(*run, *pressure);
    return lines(run->report_numbers.file_name(kHaatsuReportEntry, "HAATSU.PZA"));
  }
};

TEST(HaatsuDrawing, OneFrontSegmentByHand) {
  Drawing r;
  r.study(0, 0);
  PressureDistribution& front = r.wave(0, 0).front;
  append_segment(front, {5.0, 0.0, -10.0, 100.0, kLinearSegment});
  front.owner[0] = 0;
  front.p_top_orig[0] = 0.0, front.p_bottom_orig[0] = 100.0;
  const Lines lines = r.bundle();
  // scale = min(1600/20, 2000/15) = 80, p_scale = 500/100 = 5,
  // y_base = 15·80 + 400 = 1600, rows (1600 + 300)/100.
  const Lines front_diagram = {
      "HZU00.PZK", "46  19",
      // outline: the top edge has no length, the arrow at the top none either
      "L 1100  400 1100  400 0 3", "L 1100  400  600 1600 0 3", "L  600 1600 1100 1600 0 3",
      "L 1100 1600 1065 1588 0 2", "L 1100 1600 1065 1612 0 2",
      // one number, at the lower third: ((1100 + 1100 + 600)/3 − 60/4, (400 + 2·1600)/3 + 30)
      "K  918 1230   60   60    0 2", "1",
      // values in the column x_q = 1100 − 500 − 60 = 540
      "L 1070  400  540  400 0 1", "L  540  400  510  400 0 1", "L  510  400   90  400 0 1",
      "K  120  388   60   60    0 2", "  0.000 kN/m\\U2",
      "L  570 1600  540 1600 0 1", "L  540 1600  510 1600 0 1", "L  510 1600   90 1600 0 1",
      "K  120 1588   60   60    0 2", "100.000 kN/m\\U2",
      // height 15 m at x_d = 1100 + 150; its text at 1600 − (1200 − 180)/2
      "Y 1250  400 1250 1600   50   30 2", "K 1232 1090   60   60   90 2", "15.000",
      "L 1130  400 1280  400 0 1", "L 1130 1600 1280 1600 0 1",
      "L 1100  400 1100 1600 0 3",
      // the wall section from x 1500
      "L 1500 1600 3100 1600 0 1"};
  ASSERT_GE(lines.size(), front_diagram.size());
  EXPECT_EQ(Lines(lines.begin(), lines.begin() + front_diagram.size()), front_diagram);
  EXPECT_TRUE(has(lines, "L 3100  400 1500  400 0 1"));
  // The level marks start at 20·80 + 1650.
  EXPECT_GE(count_starting(lines, "L 3250 "), 3);
  EXPECT_EQ(lines.back(), "$E");
}

TEST(HaatsuDrawing, NegativePressuresScaleByTheirMagnitude) {
  Drawing r;
  r.study(0, 1);
  PressureDistribution& front = r.wave(0, 1).front;
  append_segment(front, {1.8, 50.0, -2.0, 50.0, kUniformSegment});
  append_segment(front, {-2.0, -125.0, -10.0, -125.0, kUniformSegment});
  const Lines lines = r.bundle();
  // p_scale = 500/125 = 4: the trough pressure ends 500 units left of the
  // face, and the value column stands beyond it at 1100 − 500 − 60.
  // Y(−2) = 1600 − 8·80 = 960.
  EXPECT_TRUE(has(lines, "L 1100  960  600  960 0 3"));
  EXPECT_TRUE(has(lines, "L  600  960  600 1600 0 3"));
  EXPECT_TRUE(has(lines, "L  570 1600  540 1600 0 1"));
}

TEST(HaatsuDrawing, ZeroPressuresKeepTheValuesWithoutOutlines) {
  Drawing r;
  r.study(0, 0);
  append_segment(r.wave(0, 0).front, {5.0, 0.0, -10.0, 0.0, kUniformSegment});
  const Lines lines = r.bundle();
  // No scale for pressures: the value column stands one text width left of
  // the face, the face line is drawn, no outline.
  EXPECT_TRUE(has(lines, "K  620  388   60   60    0 2"));
  EXPECT_TRUE(has(lines, "L 1100  400 1100 1600 0 3"));
  EXPECT_EQ(count_starting(lines, "L 1100  400 1100  400 0 3"), 0);
  for (const std::string& l : lines) EXPECT_EQ(l.find("nan"), std::string::npos) << l;
}

TEST(HaatsuDrawing, ShortSegmentBentLeaderUpperValueAndUnreducedOutline) {
  Drawing r;
  r.study(0, 0);
  PressureDistribution& front = r.wave(0, 0).front;
  append_segment(front, {5.0, 0.0, 4.5, 20.0, kLinearSegment});
  append_segment(front, {4.5, 30.0, -10.0, 80.0, kLinearSegment});
  front.p_top_orig[0] = 0.0, front.p_bottom_orig[0] = 20.0;
  front.p_top_orig[1] = 30.0, front.p_bottom_orig[1] = 100.0;  // reduced from 100 to 80
  const Lines lines = r.bundle();
  // p_max 100 (the unreduced value), p_scale 5, scale 80; Y(4.5) = 440.
  // 40 units of height: a plain line, and its text 0.5 m (half 150) beside
  // it at 1250 + 78, Y = 440 − (40 − 150)/2.
  EXPECT_TRUE(has(lines, "L 1250  400 1250  440 0 1"));
  EXPECT_TRUE(has(lines, "K 1328  495   60   60   90 2"));
  // The lower value 20 starts at the larger pressure below (1100 − 150 − 30)
  // and bends to 1.6·60 below the first text (388).
  const Lines lower = {"L  920  440  540  440 0 1", "L  540  440  510  484 0 1", "L  510  484   90  484 0 1",
                       "K  120  472   60   60    0 2", " 20.000 kN/m\\U2"};
  const int at = static_cast<int>(std::find(lines.begin(), lines.end(), lower[0]) - lines.begin());
  ASSERT_LT(at + lower.size(), lines.size());
  EXPECT_EQ(Lines(lines.begin() + at, lines.begin() + at + lower.size()), lower);
  // 30 differs from 20: its text alone, 1.2·60 below the bent leader, after
  // the outline of its segment.
  const int upper = static_cast<int>(std::find(lines.begin(), lines.end(), "K  120  556   60   60    0 2") - lines.begin());
  ASSERT_LT(upper + 1u, lines.size());
  EXPECT_EQ(lines[upper + 1], " 30.000 kN/m\\U2");
  for (const std::string& l : lines) {
    if (l.rfind("L ", 0) == 0) {
      EXPECT_EQ(l.find(" 556 "), std::string::npos) << l;  // no leader
    }
  }
  EXPECT_EQ(count_starting(lines, "K  120 "), 4);
  // The outline before the reduction, dashed, after the face line.
  const Lines unreduced = {"L 1100  440  950  440 1 1", "L  950  440  600 1600 1 1", "L  600 1600 1100 1600 1 1"};
  const int face = static_cast<int>(std::find(lines.begin(), lines.end(), "L 1100  400 1100 1600 0 3") - lines.begin());
  ASSERT_LT(face + 3u, lines.size());
  EXPECT_EQ(Lines(lines.begin() + face + 1, lines.begin() + face + 4), unreduced);
}

TEST(HaatsuDrawing, WithoutASectionEachDrawingIsItsFrame) {
  HaatsuReport r;
  r.study(0, 0);
  r.study(0, 4);
  append_segment(r.wave(0, 0).front, {5.0, 0.0, -10.0, 100.0, kLinearSegment});
  write_haatsu_pza(*r.run, *r.pressure);
  const Lines expected = {"HZU00.PZK", "46  7", "$E", "HZU08.PZK", "46  7", "$E"};
  EXPECT_EQ(r.lines(r.run->report_numbers.file_name(kHaatsuReportEntry, "HAATSU.PZA")), expected);
}

TEST(HaatsuDrawing, ARearTsunamiPressureNarrowsEveryDrawing) {
  Drawing r;
  r.study(0, 0);
  append_segment(r.wave(0, 0).front, {5.0, 0.0, -10.0, 100.0, kLinearSegment});
  // An unstudied pull case with a rear pressure still sets the widths.
  append_segment(r.tsunami(1, 1).back, {1.0, 10.0, 0.0, 10.0, kUniformSegment});
  const Lines lines = r.bundle();
  // scale = 900/20 = 45, y_base = 15·45 + 400 = 1075, p_scale = 400/100;
  // the wave case itself has no rear face, so its face stays at 1100.
  ASSERT_GE(lines.size(), 4u);
  EXPECT_EQ(lines[1], "46  13");
  EXPECT_EQ(lines[3], "L 1100  400  700 1075 0 3");
}

TEST(HaatsuDrawing, UpliftWithItsWidthAndTheCrown) {
  Drawing r;
  r.study(0, 0);
  append_segment(r.wave(0, 0).front, {5.0, 0.0, -10.0, 100.0, kLinearSegment});
  UpliftRecord& u = r.wave(0, 0).uplift[0];
  u.width_flag = 1;
  u.piece_count = 1;
  u.piece_width[0] = 20.0;
  u.piece_pressure[0] = 40.0;
  u.pu = 40.0;
  u.base_x1 = 0, u.base_y1 = -10, u.base_x2 = 20, u.base_y2 = -10;
  u.crown_front = 20.0, u.crown_x1 = 0, u.crown_y1 = 5, u.crown_x2 = 20;
  const Lines lines = r.bundle();
  // A = (1500, 1600), B = (3100, 1600); A' 40·5 = 200 below A.
  const Lines outline = {"L 1500 1600 1500 1800 0 3", "L 1500 1800 3100 1600 0 3", "L 3100 1600 3100 1600 0 3",
                         "L 3100 1600 1500 1600 0 3",
                         // heads at the base: from A' up to A
                         "L 1500 1600 1488 1635 0 2", "L 1500 1600 1512 1635 0 2",
                         "K 1490 1790   50   50   90 2", "40.000 kN/m\\U2",
                         "L 1500 1825 1500 1900 0 1", "L 3100 1625 3100 1900 0 1",
                         "Y 1500 1875 3100 1875   50   30 2",
                         // "20.000 m" is 8 bytes: (1500 + 3100 − 200)/2
                         "K 2200 1865   50   50   0  2", "20.000 m",
                         // the crown 20 units above +5 m: C = (1500, 380), C' 100 below
                         "L 1500  380 1500  480 0 3"};
  const int at = static_cast<int>(std::find(lines.begin(), lines.end(), outline[0]) - lines.begin());
  ASSERT_LT(at + outline.size(), lines.size());
  EXPECT_EQ(Lines(lines.begin() + at, lines.begin() + at + outline.size()), outline);
  // The rows of a drawing with uplift: (1600 + 700)/100.
  EXPECT_EQ(lines[1], "46  23");
}

TEST(HaatsuDrawing, TroughUpliftInTwoWidths) {
  Drawing r;
  r.study(0, 1);
  append_segment(r.wave(0, 1).front, {5.0, 0.0, -10.0, 100.0, kLinearSegment});
  UpliftRecord& u = r.wave(0, 1).uplift[0];
  u.width_flag = 2;
  u.piece_count = 2;
  u.piece_width[0] = 8.0, u.piece_width[1] = 12.0;
  u.piece_pressure[0] = 40.0;
  u.pu = 40.0, u.pu_back = 20.0;
  u.base_x1 = 0, u.base_y1 = -10, u.base_x2 = 20, u.base_y2 = -10;
  const Lines lines = r.bundle();
  // A' = 1600 + 40·5, B' = 1600 + 20·5; M = 1500 + 8·80.
  const Lines expected = {"L 1500 1600 1500 1800 0 3", "L 1500 1800 3100 1700 0 3", "L 3100 1700 3100 1600 0 3",
                          "L 3100 1600 1500 1600 0 3",
                          // the trough: heads at the pressure ends
                          "L 1500 1800 1488 1765 0 2", "L 1500 1800 1512 1765 0 2", "L 3100 1700 3088 1665 0 2",
                          "L 3100 1700 3112 1665 0 2",
                          "K 1490 1790   50   50   90 2", "40.000 kN/m\\U2",
                          "K 3160 1690   50   50   90 2", "20.000 kN/m\\U2",
                          "L 1500 1825 1500 1875 0 1", "L 2140 1625 2140 1875 0 1", "L 3100 1625 3100 1875 0 1",
                          "Y 1500 1850 2140 1850   30   20 2", "Y 2140 1850 3100 1850   30   20 2",
                          // "8.000": (1500 + 2140 − 125)/2; "12.000": (2140 + 3100 − 150)/2
                          "K 1757 1840   50   50   0  2", "8.000", "K 2545 1840   50   50   0  2", "12.000"};
  const int at = static_cast<int>(std::find(lines.begin(), lines.end(), expected[0]) - lines.begin());
  ASSERT_LT(at + expected.size(), lines.size());
  EXPECT_EQ(Lines(lines.begin() + at, lines.begin() + at + expected.size()), expected);
}

// An uplift of zero at the front beside one at the rear (as the
// hydrostatic tsunami formula gives: -0.0, or a negative value below half
// a unit of the last decimal) and a crown pressure of zero at one end are
// labelled as the zeros they are, like every other number of the bundle.
TEST(HaatsuDrawing, UpliftValuesThatPrintAsZeroHaveNoSign) {
  for (const double zero : {-0.0, -0.0004}) {
    SCOPED_TRACE(zero);
    Drawing r;
    r.study(0, 0);
    append_segment(r.wave(0, 0).front, {5.0, 0.0, -10.0, 100.0, kLinearSegment});
    UpliftRecord& u = r.wave(0, 0).uplift[0];
    u.width_flag = 1;
    u.piece_count = 1;
    u.piece_width[0] = 20.0;
    u.pu = zero, u.pu_back = 30.0;
    u.base_x1 = 0, u.base_y1 = -10, u.base_x2 = 20, u.base_y2 = -10;
    u.crown_front = zero, u.crown_back = 10.0, u.crown_x1 = 0, u.crown_y1 = 5, u.crown_x2 = 20;
    const Lines lines = r.bundle();
    // A = (1500, 1600) with A' on it; B' 30·5 below B = (3100, 1600). The
    // crown C = (1500, 380) with C' on it.
    for (const Lines& label : {Lines{"K 1490 1590   50   50   90 2", "0.000 kN/m\\U2"},
                               Lines{"K 3160 1740   50   50   90 2", "30.000 kN/m\\U2"},
                               Lines{"K 1490  370   50   50   90 2", "0.000 kN/m\\U2"},
                               Lines{"K 3160  370   50   50   90 2", "10.000 kN/m\\U2"}}) {
      const auto at = std::find(lines.begin(), lines.end(), label[0]);
      ASSERT_TRUE(at != lines.end() && at + 1 != lines.end()) << label[0];
      EXPECT_EQ(at[1], label[1]);
    }
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "-0.000 kN/m\\U2"), 0);
  }
}

}  // namespace
}  // namespace qdx::engine::testing
