// The check-list sections of the other forces, the dimension-line points and
// the input intensities.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/check_list/check_list_sections.h"
#include "engine/check_list/tests/check_list_fixture.h"
#include "engine/run/tests/drawing_capture.h"
#include "platform/text/c_text.h"

namespace qdx::engine {
namespace {

using testing::Capture;
using testing::starting_with;
using text::sj;
using Lines = std::vector<std::string>;
using testing::cp932;
using testing::printed;

// Four named water levels with every case skipped.
engine::Run named_run() {
  // These four names are the ones the expected heads quote, "LEVEL-4" being slot 3.
  engine::Run run;
  DesignConditions& dc = run.design;
  dc.tide_name[0] = "H.W.L.";
  dc.tide_name[1] = "L.W.L.";
  dc.tide_name[2] = "H.H.W.L.";
  dc.tide_name[3] = "LEVEL-4";
  // Every case is skipped first, so each test switches on only the cases it needs.
  for (auto& s : dc.case_switch) std::fill(s, s + kLoadPatterns, kCaseSkipped);
  return run;
}

// Fields not set here keep their OtherForce defaults, so the factors and point switches start from
// those defaults.
OtherForce force(const char* name, double v, double h, double x, double y) {
  OtherForce f;
  f.name = name;
  f.v = v, f.h = h, f.x = x, f.y = y;
  return f;
}

// Case 0 on with two forces, case 1 off with a force, case 21 on without.
engine::Run forces_run() {
  engine::Run run = named_run();
  DesignConditions& dc = run.design;
  dc.check_point_count = 3;
  // Slot 0 pattern 0 heads as the crest wave pressure, and slot 3 pattern 3 heads as the
  // harbour-side earthquake.
  dc.case_switch[0][0] = dc.case_switch[3][3] = kCaseStudied;
  dc.other_force_count[0] = 2;
  OtherForce& a = dc.other_force[0][0] = force("BOLLARD", 10.5, -2, 1.25, -3.5);
  const double factors[5] = {9, 1.1, 1.2, 1.005, 0.9};
  // The listing shows only factors[1] to factors[4], as 1.10 1.20 1.005 0.90; the 9 in factors[0]
  // appears nowhere in the expected lines.
  std::copy(factors, factors + 5, a.factors);
  // With three check points in use, switches 0 and 2 print as "101".
  a.point_switch[0] = a.point_switch[2] = 1;
  a.point_switch[3] = 1;  // beyond the points in use: a blank
  OtherForce& b = dc.other_force[0][1] = force("X", 0, 0, 0, 0);
  // Moment mode 1 prints "入力値" with mv and mh to three decimals. Mode 0, as for BOLLARD, prints
  // "計算値" and dashes instead.
  b.moment_mode = 1, b.mv = 1.5, b.mh = -2.25;
  dc.other_force_count[1] = 1;
  // This force belongs to slot 1, whose cases all stay skipped, so "HIDDEN" is never printed.
  dc.other_force[1][0] = force("HIDDEN", 1, 1, 1, 1);
  return run;
}

// Each studied case gets a head made of its tide name and case name. A studied case without forces
// states on its head line that no other force acts. Each force prints as two lines: its values,
// then its factors and point switches.
TEST(CheckListForces, SwitchedOnCasesOnly) {
  const Lines expected = cp932({
      "@-1", "", "", "【その他の外力】", "",
      " ◎ H.W.L. 波圧時－波の山",
      "       名    称           鉛直力    水平力     位置X,Y      M計算   鉛直力M   水平力M",
      "                          滑動用    転倒用   平均値 支持力用  abc",
      "  BOLLARD                 10.500    -2.000   1.250, -3.500 計算値     -----     -----",
      "                            1.10      1.20    1.005     0.90  101            ",
      "  X                        0.000     0.000   0.000,  0.000 入力値     1.500    -2.250",
      "                            0.00      0.00    0.000     0.00  000            ",
      "",
      " ◎ LEVEL-4 地震時－港内側    その他の外力は作用しない",
      "",
      "",
  });
  EXPECT_EQ(printed(put_chk_gairyoku, forces_run()), expected);
}

// One case is studied but no force is given anywhere, so a single "none act" line replaces the
// per-case heads.
TEST(CheckListForces, NoForceInAnyCase) {
  engine::Run run = named_run();
  run.design.case_switch[0][0] = kCaseStudied;
  EXPECT_EQ(printed(put_chk_gairyoku, run),
            cp932({"@-1", "", "", "【その他の外力】", "", "    その他の外力は作用しない", ""}));
}

// Forces exist, but only in skipped cases, so neither case heads nor the "none act" line appear;
// only the heading and blank lines remain.
TEST(CheckListForces, ForcesOnlyInSkippedCasesListNothing) {
  engine::Run run = forces_run();
  run.design.case_switch[0][0] = run.design.case_switch[3][3] = kCaseSkipped;
  EXPECT_EQ(printed(put_chk_gairyoku, run), cp932({"@-1", "", "", "【その他の外力】", "", ""}));
}

// Groups 0 and 1 print side by side, row by row, then groups 2 and 3, then group 4 alone as the
// elevation group. A group whose count is 0 prints "未登録".
TEST(CheckListDimensionPoints, PairsRowByRowAndTheElevationGroup) {
  engine::Run run;
  DimensionPointTable& t = run.design.dimension_points;
  t.count[0] = 3;
  const double x0[] = {1, 3.5, 10}, y0[] = {2, -4, 0.25};
  std::copy(x0, x0 + 3, t.x[0]);
  std::copy(y0, y0 + 3, t.y[0]);
  // Group 0 has three points and group 1 has one, so only the first row carries both pairs; rows 2
  // and 3 carry the left pair alone.
  t.count[1] = 1, t.x[1][0] = -1.5, t.y[1][0] = 6;
  t.x[2][0] = 99;  // group 2 has no point in use
  // Group 4's x values are never set, so its rows print 0.000 for X.
  t.count[4] = 2, t.y[4][0] = 5.5, t.y[4][1] = -12;
  const Lines expected = cp932({
      "@-1", "", "", "【寸法線用構成点】", "",
      "       ◎ 上部用構成点                 ◎ 下部用構成点",
      "           X        Y                      X        Y ",
      "         1.000    2.000                 -1.500    6.000",
      "         3.500   -4.000",
      "        10.000    0.250",
      "",
      "       ◎ 右側用(内側)構成点           ◎ 右側用(外側)構成点",
      "           未登録                          未登録",
      "",
      "       ◎ 標高用構成点",
      "           X        Y ",
      "         0.000    5.500",
      "         0.000  -12.000",
      "",
  });
  EXPECT_EQ(printed(put_chk_sunpou_ten, run), expected);
}

TEST(CheckListDimensionPoints, RightGroupLongerThanTheLeft) {
  engine::Run run;
  DimensionPointTable& t = run.design.dimension_points;
  t.count[3] = 2, t.x[3][1] = 4;
  const Lines lines = printed(put_chk_sunpou_ten, run);
  const Lines pair(lines.begin() + 9, lines.begin() + 13);
  EXPECT_EQ(pair, cp932({"           未登録                          X        Y ",
                         "                                         0.000    0.000",
                         "                                         4.000    0.000", ""}));
  // The empty elevation group prints "未登録" with trailing spaces, just before the final blank line.
  EXPECT_EQ(lines[lines.size() - 2], sj("           未登録     "));
}

// Two check points with distinct levels for the two sides.
void set_two_points(engine::Run& run, int label_style) {
  // Crest cases print check_level at each point (-5, -10), and trough cases print negative_level
  // (-6.5, -11.25).
  run.design.check_point_count = 2;
  run.design.point_label_style = label_style;
  run.check_points[0].check_level = -5, run.check_points[0].negative_level = -6.5;
  run.check_points[1].check_level = -10, run.check_points[1].negative_level = -11.25;
}

// A wave case lists only the front face, segment[0]. Its uplift shows column 0 of each point's
// uplift row, so the 99 in column 1 is not shown, and point b, with nothing set, prints 0.000.
TEST(CheckListIntensities, WaveCasesTheFrontFaceAndTheSeawardBottomUplift) {
  engine::Run run = named_run();
  set_two_points(run, 0);
  run.design.case_switch[0][0] = run.design.case_switch[0][1] = kCaseStudied;
  IntensityCase& crest = run.wave_intensity.cases[0];
  crest.point_count[0] = 2;
  crest.segment[0][0] = {2.5, 0, 30, 45.5};
  crest.segment[0][1] = {0, -5, 45.5, 40};
  crest.point_count[1] = 1;
  crest.segment[1][0] = {9, 9, 9, 9};  // the back face is not listed
  crest.uplift[0][0] = 20.25, crest.uplift[0][1] = 99;
  // Cases are indexed two per slot, crest then trough, so index 6 is slot 3's crest. Because that
  // case is not studied, its front-face point is ignored.
  run.wave_intensity.cases[6].point_count[0] = 1;  // slot 3's crest is off
  // The first point's uplift shares the label line, and each further point takes its own line. A
  // case without segments keeps its two header lines.
  const Lines expected = cp932({
      "@-1", "", "", "【強度入力】", "",
      "   ◎ H.W.L. 波の山",
      "     ◇ 波圧強度",
      "          No  作用レベル  作用レベル    波圧強度    波圧強度  ",
      "                 上限        下限         上限        下限    ",
      "           1     +2.500      +0.000       30.000      45.500  ",
      "           2     +0.000      -5.000       45.500      40.000  ",
      "     ◇ 揚圧力強度            a点 ( -5.000m)      20.250",
      "          b点 (-10.000m)       0.000",
      "",
      "   ◎ H.W.L. 波の谷",
      "     ◇ 波圧強度",
      "          No  作用レベル  作用レベル    波圧強度    波圧強度  ",
      "                 上限        下限         上限        下限    ",
      "     ◇ 揚圧力強度            a点 ( -6.500m)       0.000",
      "          b点 (-11.250m)       0.000",
      "",
      "",
  });
  EXPECT_EQ(printed(put_chk_kyodo, run), expected);
}

TEST(CheckListIntensities, NumberedLabelsAndSlotThreeVisited) {
  engine::Run run = named_run();
  set_two_points(run, 1);
  run.design.case_switch[3][1] = kCaseStudied;
  const Lines lines = printed(put_chk_kyodo, run);
  ASSERT_GE(lines.size(), 12u);
  EXPECT_EQ(lines[5], sj("   ◎ LEVEL-4 波の谷"));
  EXPECT_EQ(lines[9], sj("     ◇ 揚圧力強度            Sec.1( -6.500m)       0.000"));
  // This line holds only ASCII, so it is compared without sj.
  EXPECT_EQ(lines[10], "          Sec.2(-11.250m)       0.000");
}

// Pattern 4 is the push case and pattern 5 the pull case. Slot 3 pull is cases[2*3+1], that is
// cases[7]. Each studied case gets its own section: the second opens with its own "@-1" marker.
TEST(CheckListIntensities, TsunamiCasesEachASectionWithBothFaces) {
  engine::Run run = named_run();
  run.design.check_point_count = 1;
  run.design.point_label_style = 1;
  run.check_points[0].check_level = -5, run.check_points[0].negative_level = -6.5;
  run.design.case_switch[0][4] = run.design.case_switch[3][5] = kCaseStudied;
  IntensityCase& push = run.tsunami_intensity.cases[0];
  push.point_count[0] = 1;
  push.segment[0][0] = {3, -2, 50, 60};
  push.point_count[1] = 2;
  push.segment[1][0] = {1, 0, 10, 12};
  // Both faces are listed. A face's first segment row carries the face label, and its further rows
  // are indented under it.
  push.segment[1][1] = {0, -2, 12, 15.5};
  const double u[4] = {1, 2, 3, 4};
  // The four values fill the uplift columns in order: bottom seaward, bottom harbour, top seaward,
  // top harbour.
  std::copy(u, u + 4, push.uplift[0]);
  push.buoyancy_switch = 1;
  IntensityCase& pull = run.tsunami_intensity.cases[7];
  // The pull case has no segments, so only the column header and a blank line come before its
  // uplift.
  pull.uplift[0][0] = 0.5;
  pull.buoyancy_switch = 3;
  const Lines expected = cp932({
      "@-1", "", "", "【強度入力(津波時)】", "",
      "  ◎ H.W.L. 押し波",
      "                        No  作用レベル  作用レベル    波圧強度    波圧強度  ",
      "                                上限        下限         上限        下限   ",
      "   ◇ 波圧強度(前面)     1     +3.000      -2.000       50.000      60.000  ",
      "   ◇ 波圧強度(背面)     1     +1.000      +0.000       10.000      12.000  ",
      "                         2     +0.000      -2.000       12.000      15.500  ",
      "",
      "   ◇ 揚圧力強度              底面        底面          天端        天端  ",
      "          検討点              港外側      港内側        港外側      港内側",
      "          Sec.1( -5.000m)       1.000       2.000         3.000       4.000",
      "",
      "   ◇ 浮力SW    全断面",
      "",
      "@-1",
      "  ◎ LEVEL-4 引き波",
      "                        No  作用レベル  作用レベル    波圧強度    波圧強度  ",
      "                                上限        下限         上限        下限   ",
      "",
      "   ◇ 揚圧力強度              底面        底面          天端        天端  ",
      "          検討点              港外側      港内側        港外側      港内側",
      "          Sec.1( -6.500m)       0.500       0.000         0.000       0.000",
      "",
      "   ◇ 浮力SW    任意ライン",
      "",
  });
  EXPECT_EQ(printed(put_chk_kyodo_tsunami, run), expected);
}

TEST(CheckListIntensities, BuoyancyAnswerOfTheTsunamiCase) {
  // 3 is the user's line, which the buoyancy stage does buoy the wall up to.
  const char* const answers[] = {"   ◇ 浮力SW    静水面以下", "   ◇ 浮力SW    全断面", "   ◇ 浮力SW    浮力なし",
                                 "   ◇ 浮力SW    任意ライン", "   ◇ 浮力SW    浮力なし"};
  // Mode 4 prints the same "no buoyancy" answer as mode 2.
  for (int mode = 0; mode <= 4; ++mode) {
    engine::Run run = named_run();
    // Slot 1's push case is cases[2].
    run.design.case_switch[1][4] = kCaseStudied;
    run.tsunami_intensity.cases[2].buoyancy_switch = mode;
    const Lines lines = printed(put_chk_kyodo_tsunami, run);
    // Exactly one buoyancy line is printed per studied case.
    EXPECT_EQ(starting_with(lines, sj("   ◇ 浮力SW")), Lines{sj(answers[mode])}) << mode;
  }
}

}  // namespace
}  // namespace qdx::engine
