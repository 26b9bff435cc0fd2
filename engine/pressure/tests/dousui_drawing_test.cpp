// The bundle of dynamic-pressure drawings on a frame worked out by hand: a
// wall 20 m wide from −10 m to +5 m and the water at 0 m, so that
//   s = min(1500/20, 1800/15) = 75, H0 = trunc(15·75) + 200 = 1325,
//   rows = (1325 + 200)/100 = 15, the harbour face at X1 = 20·75 + 1100 = 2600,
//   the level labels at X1 + 800 = 3400, Y(z) = 1325 − trunc((z + 10)·75).
// Intensities with kd 0.15, w0 10.1 and H 10: pw(z) = 1.325625·√(10·(0 − z)),
//   pw(−1) = 4.19199, pw(−2) = 5.92838, pw(−4) = 8.38399, pw(−6) = 10.26825,
//   pw(−10) = 13.25625; the largest foot intensity 13.256 is drawn 300 units
//   from its face: x(p) = X ∓ trunc(p·300/13.256), e.g. x(pw(−2)) = 900 − 134.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

#include "engine/pressure/tests/dousui_fixture.h"
#include "engine/run/tests/file_lines.h"

namespace qdx::engine::testing {
namespace {

using Lines = std::vector<std::string>;

struct DousuiDrawing : DousuiOutputs {
  DynamicPressureRecord* record = nullptr;

  DousuiDrawing() {
    rectangle(run->blocks.block[0], 0, -10, 20, 5);
    run->check_points[0].related_block[0] = 1;
    d.tide_level[0] = 0.0;
    for (int i = 1; i < kTideSlots; ++i) d.tide_used[i] = 2;
    run->wave_crest_level = 5.0;
    run->wall_bottom_level = -10.0;
    record = &computed(0, 1).records[0][0];
    record->level = 0, record->crown = 5, record->kd = 0.15;
    for (int k = 0; k < 2; ++k) record->depth_H[k] = 10, record->ground_level[k] = -10;
    record->face_wet[0] = 1;
    foot(0, 0, -10, 13.256);
  }
  void foot(int i, int k, double level, double p) {
    record->foot_level[i][k] = level;
    record->foot_p[i][k] = p;
  }
  void reduce(double upper, double lower) {
    d.pressure_reduction = 1;
    d.reduction_rate = 0.5, d.reduction_upper = upper, d.reduction_lower = lower;
  }
};

// The line record ends at the point given as its text ("x y").
bool ends_at(const std::string& line, const std::string& point) {
  const std::string tail = point + " 0 1";
  return line.size() >= tail.size() && line.compare(line.size() - tail.size(), tail.size(), tail) == 0;
}

struct LineRecord {
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};
bool parse_line(const std::string& l, LineRecord& r) {
  return std::sscanf(l.c_str(), "L %d %d %d %d 0 1", &r.x1, &r.y1, &r.x2, &r.y2) == 4;
}

TEST(DousuiDrawing, FrameAndSeaFaceWorkedByHand) {
  DousuiDrawing r;
  const Lines lines = r.bundle();
  ASSERT_GE(lines.size(), 4u);
  EXPECT_EQ(lines[0], "DSU000.PZK");
  EXPECT_EQ(lines[1], "46  15");
  // The section from x 1000, its bottom at H0 and its top at H0 − 1125.
  EXPECT_TRUE(has(lines, "L 1000 1325 2500 1325 0 1"));
  EXPECT_TRUE(has(lines, "L 2500  200 1000  200 0 1"));
  // The sea face from the foot up to the water, then the curve from the
  // foot up the face line to the surface.
  const int face = index_of(lines, "L  900 1325  900  575 0 1");
  ASSERT_GT(face, 0);
  EXPECT_EQ(lines[face + 1], "L  900 1325  900  575 0 1");
  // The foot at −10: x(13.256) = 900 − 300; its line to the face, the leader
  // from 570 to 90, the value at 600 − 480, 6 above.
  const int label = index_of(lines, "L  600 1325  900 1325 0 1");
  ASSERT_GT(label, face + 1);
  EXPECT_TRUE(ends_at(lines[label - 1], " 600 1325")) << lines[label - 1];
  const Lines foot_label = {"L  570 1325   90 1325 0 1", "K  120 1319   60   60    0 2", " 13.256 kN/m\\U2"};
  EXPECT_EQ(Lines(lines.begin() + label + 1, lines.begin() + label + 4), foot_label);
  // The curve steps down 10 units at a time and widens towards the foot.
  LineRecord previous;
  ASSERT_TRUE(parse_line(lines[face + 1], previous));
  for (int i = face + 2; i < label; ++i) {
    LineRecord l;
    ASSERT_TRUE(parse_line(lines[i], l)) << lines[i];
    EXPECT_EQ(l.x1, previous.x2);
    EXPECT_EQ(l.y1, previous.y2);
    EXPECT_GE(l.y2 - l.y1, 0);
    EXPECT_LE(l.y2 - l.y1, 11) << lines[i];
    EXPECT_LE(l.x2, l.x1);
    previous = l;
  }
  EXPECT_GE(label - face, 76);
  // No harbour-side diagram: the harbour face is dry.
  EXPECT_EQ(count_starting(lines, "L 2600 "), 0);
  // The level labels start at 3400.
  EXPECT_GE(count_starting(lines, "L 3400 "), 2);
  EXPECT_EQ(lines.back(), "$E");
}

// With the band from −2 to −6 reduced to half: the curve reaches the full
// intensity at −2 and jumps back to half of it, reaches half at −6 and
// jumps out to the full one. The foot at −4 inside the band gets its
// reduced value 66 below; the foot at −6 stands at the lower limit, so the
// limit's own value is left out there.
TEST(DousuiDrawing, ReducedBandJumpsAndLabels) {
  DousuiDrawing r;
  r.reduce(-2, -6);
  r.add_point(-5, -5);
  r.add_point(-10, -10);
  r.foot(0, 0, -4, 8.384);
  r.foot(1, 0, -6, 10.268);
  r.foot(2, 0, -10, 13.256);
  const Lines lines = r.bundle();
  // At −2 (Y 725): full 900 − 134 = 766, half 2.964 at 900 − 67 = 833.
  const int upper = index_of(lines, "L  833  725  766  725 0 1");
  ASSERT_GT(upper, 0);
  EXPECT_TRUE(ends_at(lines[upper - 1], " 766  725")) << lines[upper - 1];
  // At −6 (Y 1025): full 900 − 232 = 668, half 5.134 at 900 − 116 = 784.
  const int lower = index_of(lines, "L  668 1025  784 1025 0 1");
  ASSERT_GT(lower, upper);
  EXPECT_TRUE(ends_at(lines[lower - 1], " 784 1025")) << lines[lower - 1];
  // The foot at −4 (Y 875, x 900 − 189 = 711) and its reduced value.
  const Lines inside = {"L  711  875  900  875 0 1", "L  681  875  201  875 0 1", "K  231  869   60   60    0 2",
                        "  8.384 kN/m\\U2", "K  201  941   60   60    0 2", "(  4.192 kN/m\\U2)"};
  const int foot = index_of(lines, inside[0]);
  ASSERT_GT(foot, lower);
  EXPECT_EQ(Lines(lines.begin() + foot, lines.begin() + foot + 6), inside);
  // The limits: the upper one with both values, the lower one (a foot lies
  // on it) with its reduced value alone.
  const Lines upper_limit = {"L  766  725  900  725 0 1", "L  736  725  256  725 0 1", "K  286  719   60   60    0 2",
                             "  5.928 kN/m\\U2", "K  256  791   60   60    0 2", "(  2.964 kN/m\\U2)"};
  const int limit = index_of(lines, upper_limit[0]);
  ASSERT_GT(limit, foot);
  EXPECT_EQ(Lines(lines.begin() + limit, lines.begin() + limit + 6), upper_limit);
  const Lines lower_limit = {"L  668 1025  900 1025 0 1", "L  638 1025  158 1025 0 1", "K  158 1091   60   60    0 2",
                             "(  5.134 kN/m\\U2)"};
  EXPECT_EQ(Lines(lines.begin() + limit + 6, lines.begin() + limit + 10), lower_limit);
  // The foot at −6 has its own value once, and no reduced one.
  EXPECT_EQ(count_line(lines, "K  188 1019   60   60    0 2"), 1);
  EXPECT_EQ(count_line(lines, " 10.268 kN/m\\U2"), 1);
  EXPECT_EQ(count_line(lines, "K  158 1091   60   60    0 2"), 1);
}

// The harbour face of a crown 1 m under water: the diagram right of X1 from
// the crown's intensity 4.192 (x 2600 + 94) at Y(−1) = 650, its label 12
// above and 90 right of the point.
TEST(DousuiDrawing, HarbourFaceFromASubmergedCrown) {
  DousuiDrawing r;
  DynamicPressureRecord& rec = *r.record;
  rec.face_wet[0] = 0, rec.face_wet[1] = 1;
  rec.crown = -1, rec.crown_submerged = 1;
  rec.crown_p[1] = 4.192;
  r.foot(0, 0, -10, 0);
  r.foot(0, 1, -10, 13.256);
  const Lines lines = r.bundle();
  const Lines crown = {"L 2600 1325 2600  650 0 1", "L 2600  650 2694  650 0 1", "L 2724  650 3204  650 0 1",
                       "K 2784  638   60   60    0 2", "  4.192 kN/m\\U2"};
  const int start = index_of(lines, crown[0]);
  ASSERT_GT(start, 0);
  EXPECT_EQ(Lines(lines.begin() + start, lines.begin() + start + 5), crown);
  // The foot: from the face to 2900, the leader from 2930 to 3410.
  const Lines foot = {"L 2600 1325 2900 1325 0 1", "L 2930 1325 3410 1325 0 1", "K 2990 1319   60   60    0 2",
                      " 13.256 kN/m\\U2"};
  const int at = index_of(lines, foot[0]);
  ASSERT_GT(at, start);
  EXPECT_TRUE(ends_at(lines[at - 1], "2900 1325")) << lines[at - 1];
  EXPECT_EQ(Lines(lines.begin() + at, lines.begin() + at + 4), foot);
  // No sea-side diagram.
  EXPECT_EQ(count_starting(lines, "L  900 "), 0);
}

// Every foot dry: no pressure scale. The diagrams lie on the face line and
// the values of the band's limits are still written beside it; nothing is
// infinite or undefined.
TEST(DousuiDrawing, EveryFootDryGivesAZeroPressureScale) {
  DousuiDrawing r;
  r.reduce(-2, -6);
  r.foot(0, 0, 0, 0);
  EXPECT_EQ(find_dousui_max_p(*r.run, *r.table), 0.0);
  const Lines lines = r.bundle();
  for (const std::string& l : lines) {
    EXPECT_EQ(l.find("nan"), std::string::npos) << l;
    EXPECT_EQ(l.find("inf"), std::string::npos) << l;
  }
  EXPECT_TRUE(has(lines, "L  900  575  900  575 0 1"));
  const Lines upper_limit = {"L  900  725  900  725 0 1", "L  870  725  390  725 0 1", "K  420  719   60   60    0 2",
                             "  5.928 kN/m\\U2", "K  390  791   60   60    0 2", "(  2.964 kN/m\\U2)"};
  const int limit = index_of(lines, upper_limit[0]);
  ASSERT_GT(limit, 0);
  EXPECT_EQ(Lines(lines.begin() + limit, lines.begin() + limit + 6), upper_limit);
}

// A reduced band above the water surface reduces nothing: no jump, no
// limit values, and nothing of the diagram above the surface (Y(1) = 500,
// Y(3) = 350).
TEST(DousuiDrawing, BandAboveTheSurfaceDrawsNoJump) {
  DousuiDrawing r;
  r.reduce(3, 1);
  const Lines lines = r.bundle();
  const int face = index_of(lines, "L  900 1325  900  575 0 1");
  const int label = index_of(lines, "L  600 1325  900 1325 0 1");
  ASSERT_GT(face, 0);
  ASSERT_GT(label, face);
  for (int i = face; i < label; ++i) {
    LineRecord l;
    ASSERT_TRUE(parse_line(lines[i], l)) << lines[i];
    EXPECT_GE(std::min(l.y1, l.y2), 575) << lines[i];
  }
  EXPECT_EQ(lines[label + 3], " 13.256 kN/m\\U2");
  // The foot's value is the only intensity written.
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const std::string& l) { return l.find("kN/m") != l.npos; }), 1);
}

// The largest foot intensity over every record a column status names, on
// both faces, whatever the factor of the column.
TEST(DousuiDrawing, LargestFootIntensityOfTheNamedRecords) {
  DousuiDrawing r;
  DynamicPressureTide& t = r.computed(2, 2);
  t.records[3][1].foot_p[0][1] = 20.5;  // side 1 of status 2, harbour face
  t.records[3][0].foot_p[0][0] = 99;    // side 0 is not named by status 2
  EXPECT_EQ(find_dousui_max_p(*r.run, *r.table), 20.5);
  t.column_status[3] = 4;
  EXPECT_EQ(find_dousui_max_p(*r.run, *r.table), 99);
  EXPECT_EQ(max_foot_p(*r.run, t.records[3][1]), 20.5);
}

// The drawings of the bundle: per computed slot every column whose factor
// differs, by side as the status says; a slot below the wall bottom none.
TEST(DousuiDrawing, DrawingsByColumnAndSide) {
  DousuiDrawing r;
  r.computed(0, 4).coefficients[2].differs = 1;
  r.table->tide[1].tide_status = 2;
  r.computed(3, 3).coefficients[4].differs = 1;
  Lines names;
  for (const std::string& l : r.bundle())
    if (l.rfind("DSU", 0) == 0) names.push_back(l);
  EXPECT_EQ(names, (Lines{"DSU000.PZK", "DSU001.PZK", "DSU020.PZK", "DSU021.PZK", "DSU300.PZK", "DSU340.PZK"}));
}

// Without any block the section has no extent: each drawing holds its
// name, its size and its end, and the run goes on.
TEST(DousuiDrawing, EmptyBlockTableGivesBareDrawings) {
  DousuiDrawing r;
  for (BlockRecord& b : r.run->blocks.block) b.block_type = -1;  // every slot unused
  r.reduce(-2, -6);
  const Lines report = r.report();
  EXPECT_EQ(report.back(), "$E");
  EXPECT_EQ(r.lines(r.pza_name()), (Lines{"DSU000.PZK", "46  4", "$E"}));
}

}  // namespace
}  // namespace qdx::engine::testing
