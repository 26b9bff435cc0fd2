// The ground and check-point sections of the check list.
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
using testing::has_utf8;

// Lines the ground section writes for the run.
Lines ground(const Run& run) {
  Capture c;
  put_chk_jiban(run, c.file());
  return c.lines();
}

// Lines the check-point sections write for the run.
Lines kentoten_lines(const Run& run) {
  Capture c;
  put_chk_kentoten(run, c.file());
  return c.lines();
}

// With zero sections, only the heading and the count 0 are printed, under one marker.
TEST(CheckListGround, NoSectionGivesTheHeadingAndTheCount) {
  engine::Run run;
  EXPECT_EQ(ground(run), (Lines{"@-1", "", "", sj("【地盤条件】"), "",
                                sj(" ◎ 検討断面数                                  0"), ""}));
}

TEST(CheckListGround, EveryFurtherSectionOpensItsOwnMarker) {
  engine::Run run;
  run.design.ground_section_count = 3;
  // The first section's marker is followed by one more marker per further section.
  EXPECT_EQ(starting_with(ground(run), "@").size(), 3u);
}

TEST(CheckListGround, HeadingAndLinesByType) {
  const char* const ds = "  ◇ 基礎の根入れ深さ                           DS1   1.000    DS2   2.000";
  const char* const dn_below = "  ◇ 基礎下の根入れ深さ                         DN1   3.000    DN2   4.000";
  const char* const dn = "  ◇ 基礎の根入れ深さ                           DN1   3.000    DN2   4.000";
  const char* const beta = "  ◇ 基礎の形状係数                             β    0.500";
  const char* const k = "  ◇ 粘着力増加係数                              k    0.000";
  const char* const alpha = "  ◇ 置換率                                     α    0.000";
  struct Case {
    int type;
    const char* heading;
    bool ds, dn_below, dn, sand, clay, improved;
  };
  const Case cases[] = {
      {1, " ◎ 砂質土地盤", true, false, false, true, false, false},
      {2, " ◎ 砂質土地盤＋粘性土地盤", true, true, false, true, true, false},
      {3, " ◎ 粘性土地盤", false, false, true, false, true, false},
      {4, " ◎ 砂質土＋ＳＣＰ改良地盤", true, true, false, true, false, true},
      {5, " ◎ ＳＣＰ改良地盤", true, false, false, false, false, true},
      {0, " ◎ ＳＣＰ改良地盤", false, false, false, false, false, false},
  };
  for (const Case& c : cases) {
    engine::Run run;
    run.design.design_standard = 1;
    run.design.ground_section_count = 1;
    GroundSection& g = run.design.ground[0];
    g.section_type = c.type;
    g.ds1 = 1, g.ds2 = 2, g.dn1 = 3, g.dn2 = 4, g.shape_beta = 0.5;
    const Lines lines = ground(run);
    EXPECT_EQ(lines[7], sj(c.heading)) << c.type;
    EXPECT_EQ(has_utf8(lines, ds), c.ds) << c.type;
    EXPECT_EQ(has_utf8(lines, dn_below), c.dn_below) << c.type;
    EXPECT_EQ(has_utf8(lines, dn), c.dn) << c.type;
    EXPECT_EQ(has_utf8(lines, beta), c.sand) << c.type;
    EXPECT_EQ(has_utf8(lines, k), c.clay) << c.type;
    EXPECT_EQ(has_utf8(lines, alpha), c.improved) << c.type;
    EXPECT_TRUE(has_utf8(lines, "  ◇ 土かぶり用の単位体積重量                   γc   0.000    γc'  0.000")) << c.type;
  }
}

// The method and mound lines appear only with standard 2 for type 1 or 3, and the Nq line only for
// type 1. Standard 1 prints none of the three.
TEST(CheckListGround, FishingPortMethodLinesOnlyForSandOrClayAlone) {
  const char* const method = "  ◇ 支持力検討方法                             旧基準の方法";
  const char* const nq = "  ◇ 上層地盤が有限の場合のＮq項のγの取り扱い  基礎捨石のγを使用";
  const char* const mound = "  ◇ マウンド法肩幅、法面水平距離(港外側)       ｌ1   0.000    ｓ1   0.000";
  struct Case {
    int standard, type;
    bool method, nq;
  };
  const Case cases[] = {{2, 1, true, true}, {2, 3, true, false}, {2, 2, false, false},
                        {2, 4, false, false}, {1, 1, false, false}, {1, 3, false, false}};
  for (const Case& c : cases) {
    engine::Run run;
    run.design.design_standard = c.standard;
    run.design.ground_section_count = 1;
    run.design.ground[0].section_type = c.type;
    const Lines lines = ground(run);
    EXPECT_EQ(has_utf8(lines, method), c.method) << c.standard << " " << c.type;
    EXPECT_EQ(has_utf8(lines, mound), c.method) << c.standard << " " << c.type;
    EXPECT_EQ(has_utf8(lines, nq), c.nq) << c.standard << " " << c.type;
  }
}

TEST(CheckListGround, PhiFromTheNValueProfile) {
  engine::Run run;
  run.design.design_standard = 1;
  run.design.ground_section_count = 1;
  GroundSection& g = run.design.ground[0];
  g.section_type = 1;
  g.phi_formula = 7;
  g.phi = 33.5;
  g.bearing_factor_mode = 1;
  g.layer_count = 3;
  g.layers[0] = {-10.0, 0, 0, 0, 0, 0};
  // In the printed row γ comes before thickness, so the columns read elevation, N, γ, thickness,
  // pvo' and φ.
  g.layers[1] = {-12.5, 10.0, 2.5, 18.0, 20.25, 32.1};  // elevation, N, thickness, γ, pvo', φ
  g.layers[2] = {-15.0, 20.0, 2.5, 19.0, 43.0, 35.4};
  g.layer_mean_n = 15;
  g.layer_mean_phi = 33.7;
  const Lines lines = ground(run);
  const auto at = std::find(lines.begin(), lines.end(), sj("  ◇ φを求める式                               マイヤホフの式"));
  ASSERT_NE(at, lines.end());
  // Formula 7 prints its equation and φ, then the N-value table. The first layer prints only its
  // elevation, later layers print every column, and a closing line gives the mean N and mean φ.
  // Bearing mode 1 prints "計算値使用".
  const Lines expected = {
      sj("                                                φ = 25+3.2*sqrt(100N/(70+pvo'))"),
      sj("                                                φ   33.500"),
      sj("   □ N値→φ"),
      sj("                     標高     N値     単重     層厚       pvo'   φ   "),
      "                    -10.00",
      "                    -12.50    10.0    18.00     2.50     20.25   32.1",
      "                    -15.00    20.0    19.00     2.50     43.00   35.4",
      sj("                     平均N値  15.0                       平均φ  33.7"),
      "",
      sj("  ◇ 支持力係数算出                             計算値使用")};
  EXPECT_EQ(Lines(at + 1, at + 1 + expected.size()), expected);
}

Run two_points() {
  engine::Run run;
  run.design.check_point_count = 2;
  run.design.point_label_style = 1;  // the list keeps its letters
  // Label numbers print as letters counted from A, so 2 prints as C and 0 as A. Point a, related
  // to blocks 0 and 5, reads "C A".
  run.blocks.block_label_no[0] = 2;
  run.blocks.block_label_no[5] = 0;
  run.check_points[0].related_block[0] = run.check_points[0].related_block[5] = 1;
  run.check_points[1].related_block[5] = 1;
  run.check_points[0].check_x = 1.5, run.check_points[0].check_level = -10, run.check_points[0].friction = 0.6;
  run.check_points[0].backfill_kind = 1;
  run.check_points[1].backfill_kind = 1;
  return run;
}

TEST(CheckListPoints, LettersRelatedBlocksByLabelAndThreeSections) {
  // The point list, the related blocks and the provisional backfill print one line per point, a
  // and b only, across three markers. Coordinates use three decimals and μ two.
  const Lines lines = kentoten_lines(two_points());
  EXPECT_EQ(starting_with(lines, "@").size(), 3u);
  EXPECT_TRUE(has_utf8(lines, " ◎ 検討点一覧            a点   検討点    (   1.500, -10.000)  μ 0.60"));
  EXPECT_TRUE(has_utf8(lines, "                          b点   検討点    (   0.000,   0.000)  μ 0.00"));
  EXPECT_TRUE(has_utf8(lines, " ◎ 関連ブロック          a点   C A"));
  EXPECT_TRUE(has_utf8(lines, "                          b点   A"));
  EXPECT_TRUE(has_utf8(lines, " ◎ 暫定裏込の検討        a点  検討しない"));
  EXPECT_TRUE(has_utf8(lines, "                          b点  検討しない"));
  EXPECT_TRUE(starting_with(lines, sj("                          c点")).empty());
}

TEST(CheckListPoints, ProvisionalBackfillByKind) {
  struct Case {
    int kind;
    Lines expected;  // the lines from the point's own on
  };
  // Each value line is indented 33 spaces under its point's answer.
  const std::string pad(33, ' ');
  const Case cases[] = {
      {2, {sj(" ◎ 暫定裏込の検討        a点  漁港基準"), pad + sj("天 端 高 (標高)     1.000"),
           pad + sj("底 面 幅            2.000"), pad + sj("天 端 幅            3.000"),
           pad + sj("単位体積重量γ      4.000"), pad + sj("単位体積重量γ'     5.000"),
           pad + sj("内部摩擦角          6.000"), pad + sj("壁面摩擦角          7.000"),
           pad + sj("見かけの震度 k'     0.150"), ""}},
      {3, {sj(" ◎ 暫定裏込の検討        a点  港湾基準ａ"), pad + sj("天 端 高 (標高)     1.000"),
           pad + sj("底 面 幅            2.000"), pad + sj("天 端 幅            3.000"),
           pad + sj("単位体積重量γ      4.000"), pad + sj("単位体積重量γ'     5.000"),
           pad + sj("摩擦係数 μ2        6.000"), pad + sj("マウンド位置の幅    8.000"),
           pad + sj("マウンド厚さ        9.000")}},
      {4, {sj(" ◎ 暫定裏込の検討        a点  港湾基準ｂ"), pad + sj("方塊幅              1.000"),
           pad + sj("方塊高さ            2.000"), pad + sj("方塊個数            3.000"),
           pad + sj("単位体積重量γ      4.000"), pad + sj("単位体積重量γ'     5.000"),
           pad + sj("摩擦係数            6.000")}},
      {5, {sj(" ◎ 暫定裏込の検討        a点  港湾基準ｃ"), pad + sj("天 端 高 (標高)     1.000"),
           pad + sj("底 面 幅            2.000"), pad + sj("天 端 幅            3.000"),
           pad + sj("単位体積重量γ      4.000"), pad + sj("単位体積重量γ'     5.000"),
           pad + sj("割石 or 方塊         方塊")}},
  };
  for (const Case& c : cases) {
    engine::Run run;
    run.design.check_point_count = 1;
    CheckPoint& p = run.check_points[0];
    p.backfill_kind = c.kind;
    // Kinds 2, 4 and 5 print backfill_values from the first on. Kind 3 prints six of them, then
    // the mound width and thickness.
    for (int i = 0; i < 7; ++i) p.backfill_values[i] = i + 1;
    p.apparent_seismic_k = 0.15, p.mound_width = 8, p.mound_thickness = 9, p.backfill_material = 1;
    const Lines lines = kentoten_lines(run);
    const auto at = std::find(lines.begin(), lines.end(), c.expected[0]);
    ASSERT_NE(at, lines.end()) << c.kind;
    // The kind's lines must end the output: kind 2 closes with k' and a blank line, and the other
    // kinds close with their last value.
    ASSERT_EQ(lines.end() - at, static_cast<long>(c.expected.size())) << c.kind;
    EXPECT_EQ(Lines(at, lines.end()), c.expected) << c.kind;
  }
}

// Kinds 0 and 6 print no answer. Point a's line runs on, after 26 spaces, into point b's line, yet
// the upper-slope marker still starts its own line, making 4 markers.
TEST(CheckListPoints, UnknownBackfillKindContinuesTheLineButNotIntoAMarker) {
  engine::Run run = two_points();
  run.check_points[0].backfill_kind = 0;
  run.check_points[1].backfill_kind = 6;
  run.design.upper_slope_formula = 1;
  const Lines lines = kentoten_lines(run);
  EXPECT_TRUE(has_utf8(lines, " ◎ 暫定裏込の検討        a点  " + std::string(26, ' ') + "b点  "));
  EXPECT_EQ(starting_with(lines, "@").size(), 4u);
}

TEST(CheckListPoints, UpperSlopePointsOnlyWithTheFirstFormula) {
  for (long formula : {0L, 1L, 2L, 3L}) {
    engine::Run run = two_points();
    run.design.upper_slope_formula = formula;
    run.design.upper_slope_a[0] = 10, run.design.upper_slope_a[1] = 2.5;
    run.design.upper_slope_b[0] = 12, run.design.upper_slope_b[1] = 4.75;
    const Lines lines = kentoten_lines(run);
    // Only formula 1 adds the fourth section. It shows A from upper_slope_a and B from
    // upper_slope_b, each as (x, y) with three decimals.
    EXPECT_EQ(starting_with(lines, "@").size(), formula == 1 ? 4u : 3u);
    if (formula != 1) continue;
    const Lines tail(lines.end() - 5, lines.end());
    EXPECT_EQ(tail, (Lines{"@-1", "", sj(" ◎ 上部斜面部構成点                 下端 A (  10.000,   2.500)"),
                           sj("                                     上端 B (  12.000,   4.750)"), ""}));
  }
}

}  // namespace
}  // namespace qdx::engine
