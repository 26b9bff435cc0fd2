/*
 * Tests the design-conditions report list (.PDT) and its overview bundle (.PZA) on one small wall
 * built by ReportRun. Written lines are compared exactly, or counted by exact match or by prefix.
 * The list tests vary the safety-factor columns, ground types, partial-factor form and sheet
 * names. The drawing tests check the frame, the scale, the tide and point tables and the ground
 * anchor with its widening, and their expected sheet numbers are worked by hand from the scale and
 * the origin (1300, 2600).
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/drawings/design_conditions_report.h"
#include "engine/drawings/overview_drawing.h"
#include "engine/run/tests/drawing_capture.h"
#include "engine/run/tests/run_fixture.h"
#include "platform/text/c_text.h"

namespace qdx::engine {
namespace {

using testing::split_lines;
using testing::starting_with;
using text::sj;
using Lines = std::vector<std::string>;

// Runs of spaces for building the expected fixed-width lines.
std::string blanks(int n) { return std::string(n, ' '); }

// A wall of one rectangle over x 0..20, y −10..+5 and one check point at
// (10, 0); H.W.L. +1.8 in use (1), L.W.L. ±0 flagged 0, two slots unused.
struct ReportRun : testing::RunInFolder {
  // A reference into the fixture's run, so each test edits the run the writers read.
  Run& r = *run;
  DesignConditionsResults results;

  ReportRun() {
    // With these settings the files read back below are named with the "00" prefix.
    r.report_numbers.set(1, 0);
    r.run_stamp = {26, 12, 13, 9, 5, 7};
    r.design.data_file_name = "WALL.QBT";
    BlockRecord& b = r.blocks.block[0];
    b.block_type = 1;
    const double xs[4] = {0, 20, 20, 0}, ys[4] = {-10, -10, 5, 5};
    // The corners go in vertex slots 10 to 13, where draw_rectangle reads them.
    for (int k = 0; k < 4; ++k) b.polygon.vertex_x[10 + k] = xs[k], b.polygon.vertex_y[10 + k] = ys[k];
    b.polygon.label_x = 10, b.polygon.label_y = -2.5;
    r.design.check_point_count = 1;
    CheckPoint& p = r.check_points[0];
    // Relating block 0 to the point makes draw_hekitai draw it.
    p.related_block[0] = 1;
    p.check_x = 10, p.check_level = 0, p.negative_x = 10, p.negative_level = -1;
    p.front_toe[0] = 0, p.front_toe[1] = -10, p.rear_toe[0] = 20, p.rear_toe[1] = -10;
    r.wave_crest_level = 5.0, r.wall_bottom_level = -10.0;
    set_tide(0, 1, "H.W.L.", 1.8);
    set_tide(1, 0, "L.W.L.", 0.0);
    // Flag 2 keeps these two slots out of both the list and the tide table.
    set_tide(2, 2, "H.H.W.L.", 3.0);
    set_tide(3, 2, "OTHER", 4.0);
    r.design.case_switch[0][0] = 1;  // wave crest at H.W.L.: one active situation, first side only
    r.activity.wave_active = 1;
    const char* shorts[3] = {"波圧時", "地震時", "津波時"};
    for (int k = 0; k < 3; ++k) r.design.load_case_names[k][kStateShortSafety] = sj(shorts[k]);
    r.design.ground_section_count = 1;
    r.design.ground[0].section_type = 2;
    // Row r, column k holds sf[r] + k, so a second situation's column reads one more: slide 1.2,
    // then 2.2.
    const double sf[5] = {1.2, 1.2, 2.5, 1.3, 1.5};
    for (int row = 0; row < 5; ++row)
      for (int k = 0; k < 3; ++k) r.design.safety_factor[row][k] = sf[row] + k;
    r.design.seismic_coefficient[0] = 0.15;
    // The tide-table column of slot 0 shows these as 6.500, 120.250 and 15.000.
    results.design_height[0] = 6.5, results.design_length[0] = 120.25;
    r.design.wave[0].incidence_angle = 15;
  }
  void set_tide(int t, int used, const char* name, double level) {
    r.design.tide_used[t] = used;
    r.design.tide_name[t] = name;
    r.design.tide_level[t] = level;
  }
  // Setting anchor_chosen to 0 makes the writers treat the anchor as chosen; F-70 is the name the
  // drawing shows in brackets.
  void choose_anchor(double x, double y, double angle) {
    r.design.anchor.x = x, r.design.anchor.y = y, r.design.anchor.angle = angle, r.design.anchor.spacing = 2.5;
    results.anchor_chosen = 0;
    results.anchor_name = "F-70";
  }
  Lines pdt() {
    write_skjkn_pdt(r, results);
    return split_lines(dir.read("00SKJKN.PDT"));
  }
  Lines pza() {
    write_skjkn_pza(r, results);
    return split_lines(dir.read("00SKJKN.PZA"));
  }
};

TEST(DesignConditionsReport, SafetyFactorMethodWithOneSituation) {
  ReportRun t;
  const Lines lines = t.pdt();
  // One situation pads each value column by nine spaces; TwoSituationsNoPad shows the pad gone
  // with two.
  const std::string pad = blanks(9);
  std::string stamp = pdt_stamp_line(t.r.run_stamp, "WALL.QBT");
  // The stamp line's last character is dropped to match the split line.
  stamp.pop_back();
  const Lines expected = {
      sj("入力条件"), stamp, sj("$M0 設計条件"), sj("$0  2行.PFM"), sj("$M1 形状寸法"), sj("$0  1行.PFM"),
      sj("$0  2行.PFM"), sj("00    壁体天端高") + blanks(47) + "  5.000 m", sj("$0  3行.PFM"),
      sj("00    壁体底面高") + blanks(47) + "-10.000 m", sj("$M1 潮　位"), sj("$0  1行.PFM"),
      sj("$0  2行.PFM"), "00    H.W.L.         " + blanks(42) + "  1.800 m",
      sj("$0  2行.PFM"), "00    L.W.L.         " + blanks(42) + "  0.000 m",  // flag 0 is in use here
      sj("$0  1行.PFM"), sj("$M1 安全率"), sj("$0  1行.PFM"), "00" + blanks(50) + pad + sj("   波圧時"),
      sj("$0  2行.PFM"), sj("00    滑    動") + blanks(38) + pad + "    1.200",
      sj("00    転    倒") + blanks(38) + pad + "    1.200",
      sj("00    支 持 力(砂質土地盤)") + blanks(26) + pad + "    2.500",
      sj("00    支 持 力(粘性土地盤)") + blanks(26) + pad + "    1.300",
      sj("$N1 検討条件図"), "$1" + blanks(18) + "KENTO.PZK", "$E"};
  EXPECT_EQ(lines, expected);
}

TEST(DesignConditionsReport, GroundTypesCallForTheirBearingLines) {
  struct Case {
    int type;
    bool sand, clay, scp;
  };
  // Ground types 1 to 5 and the bearing rows each should bring; the rows are found by prefix, so
  // their values do not matter here.
  const Case cases[] = {{1, true, false, false}, {2, true, true, false}, {3, false, true, false},
                        {4, true, false, true},  {5, false, false, true}};
  for (const Case& c : cases) {
    ReportRun t;
    t.r.design.ground[0].section_type = c.type;
    const Lines lines = t.pdt();
    EXPECT_EQ(starting_with(lines, sj("00    支 持 力(砂質土地盤)")).size(), c.sand ? 1u : 0u) << c.type;
    EXPECT_EQ(starting_with(lines, sj("00    支 持 力(粘性土地盤)")).size(), c.clay ? 1u : 0u) << c.type;
    EXPECT_EQ(starting_with(lines, sj("00    支 持 力(ＳＣＰ地盤)")).size(), c.scp ? 1u : 0u) << c.type;
  }
}

TEST(DesignConditionsReport, TwoSituationsNoPadAndTheSeismicCoefficient) {
  ReportRun t;
  t.r.activity.seismic_active = 1;
  const Lines lines = t.pdt();
  // With the seismic situation active, a second column heading and values appear.
  EXPECT_EQ(testing::count_exact(lines, "00" + blanks(50) + sj("   波圧時   地震時")), 1u);
  EXPECT_EQ(testing::count_exact(lines, sj("00    滑    動") + blanks(38) + "    1.200    2.200"), 1u);
  EXPECT_EQ(testing::count_exact(lines, sj("$M1 震　度")), 1u);
  EXPECT_EQ(testing::count_exact(lines, "00" + blanks(63) + "0.150"), 1u);
}

TEST(DesignConditionsReport, PartialFactorMethodWritesTheListInReportForm) {
  ReportRun t;
  t.r.design.partial_factor_method = 1;
  t.r.activity.seismic_active = 1;
  const Lines lines = t.pdt();
  EXPECT_EQ(testing::count_exact(lines, sj("$M1 照査用震度")), 1u);
  EXPECT_EQ(testing::count_exact(lines, sj("$M1 安全率")), 0u);
  const auto at = std::find(lines.begin(), lines.end(), "$R  18");
  ASSERT_NE(at, lines.end());
  EXPECT_EQ(*(at + 1), sj("$M1 部分係数"));
  EXPECT_EQ(testing::count_exact(lines, "$0  QBT_CHK14.PFM"), 1u);  // wave and earthquake: 2 × 3 + 8
}

TEST(DesignConditionsReport, SheetNamesUnderTheirOwnHeading) {
  ReportRun t;
  EXPECT_EQ(testing::count_exact(t.pdt(), sj("$N1 寸法図")), 0u);
  t.results.sheet_names = {"KSN01.PZK", "KSN02.PZK"};
  const Lines lines = t.pdt();
  // The sheet names come last, just before the end record.
  const Lines tail(lines.end() - 4, lines.end());
  EXPECT_EQ(tail, (Lines{sj("$N1 寸法図"), "$1" + blanks(18) + "KSN01.PZK", "$1" + blanks(18) + "KSN02.PZK", "$E"}));
}

TEST(OverviewDrawing, BundleHeadFrameAndEnd) {
  ReportRun t;
  const Lines lines = t.pza();
  // Line records carry their end points, type and pen; a text record is followed by its text on
  // the next line.
  const Lines head = {"KENTO.PZK", "46  30", "L  100  100 4100  100 0 3", "L 4100  100 4100 2990 0 3",
                      "L 4100 2990  100 2990 0 3", "L  100 2990  100  100 0 3", "L  100  400 4100  400 0 3",
                      "K  200  300  100  100    0 2", sj("《 検 討 条 件 図 》")};
  EXPECT_EQ(Lines(lines.begin(), lines.begin() + 9), head);
  EXPECT_EQ(lines.back(), "$E");
}

TEST(OverviewDrawing, ScaleFromTheExtentsByHand) {
  // s = min(1650 / 20, 1800 / 15) = 82.5: the wall bottom from (1300, 2600)
  // to 1300 + 1650; the check point (10, 0) at (2125, 1775).
  ReportRun t;
  const Lines lines = t.pza();
  // The wall bottom from (0, −10) to (20, −10) maps to y 2600 and x 1300 to 1300 + 20 × 82.5.
  EXPECT_EQ(testing::count_exact(lines, "L 1300 2600 2950 2600 0 1"), 1u);
  EXPECT_EQ(testing::count_exact(lines, "A 2125 1775   12 2"), 1u);
  EXPECT_EQ(testing::count_exact(lines, "K 2150 1800   50   50    0 2"), 1u);
  EXPECT_TRUE(starting_with(lines, "L 1300 2600").size() >= 1);
}

TEST(OverviewDrawing, TideTableTakesOnlySlotsFlaggedOne) {
  ReportRun t;
  const Lines lines = t.pza();
  // One column (H.W.L.) at x = 3800; the row heads 350 further left.
  EXPECT_EQ(testing::count_exact(lines, "L 3800  100 3800  400 0 2"), 1u);
  EXPECT_EQ(testing::count_exact(lines, "L 3450  100 3450  400 0 2"), 1u);
  // No column edge at 3500, where the first edge would fall if a second slot took a column.
  EXPECT_EQ(testing::count_exact(lines, "L 3500  100 3500  400 0 2"), 0u);
  EXPECT_EQ(testing::count_exact(lines, "L 4100  160 3450  160 0 2"), 1u);
  const Lines column = {"K 3825  155   50   50    0 2", "H.W.L.",    "K 3825  215   50   50    0 2", "   +1.800",
                        "K 3825  275   50   50    0 2", "    6.500", "K 3825  335   50   50    0 2", "  120.250",
                        "K 3825  395   50   50    0 2", "   15.000"};
  const auto at = std::find(lines.begin(), lines.end(), column[0]);
  ASSERT_NE(at, lines.end());
  EXPECT_EQ(Lines(at, at + 10), column);
  EXPECT_EQ(testing::count_exact(lines, sj("  検討潮位")), 1u);
  EXPECT_EQ(testing::count_exact(lines, "L.W.L."), 0u);
}

TEST(OverviewDrawing, CheckPointRowsFollowTheSidesStudied) {
  ReportRun t;
  Lines lines = t.pza();
  // First side only: label, check point, front toe, rear toe.
  EXPECT_EQ(testing::count_exact(lines, sj("a点")), 1u);
  EXPECT_EQ(testing::count_exact(lines, sj("検討点 (+10.000, +0.000)")), 1u);
  EXPECT_EQ(testing::count_exact(lines, sj("後趾点 (+20.000,-10.000)")), 1u);
  EXPECT_EQ(starting_with(lines, sj("負圧時")).size(), 0u);
  // Four rows of 60 under y 400 end the table's left rule at 640.
  EXPECT_EQ(testing::count_exact(lines, "L 3450  400 3450  640 0 2"), 1u);
  t.r.design.case_switch[0][1] = 1;  // the wave trough adds the negative point row and mark
  lines = t.pza();
  EXPECT_EQ(testing::count_exact(lines, sj("負圧時 (+10.000, -1.000)")), 1u);
  // The negative row adds 60, so the rule reaches 700.
  EXPECT_EQ(testing::count_exact(lines, "L 3450  400 3450  700 0 2"), 1u);
  EXPECT_EQ(testing::count_exact(lines, "A 2125 1858   12 2"), 1u);  // (10, −1): 2600 − trunc(742.5)
  EXPECT_EQ(testing::count_exact(lines, "a'"), 1u);
}

TEST(OverviewDrawing, NoAnchorNoLineNoDataAndNoWidening) {
  ReportRun t;
  const Lines lines = t.pza();
  EXPECT_EQ(starting_with(lines, sj("アンカー")).size(), 0u);
  // No line uses pen 4, the anchor's pen.
  for (const std::string& l : starting_with(lines, "L ")) EXPECT_NE(l.back(), '4') << l;
  EXPECT_EQ(testing::count_exact(lines, "L 1300 2600 2950 2600 0 1"), 1u);
}

TEST(OverviewDrawing, AnchorWidensTheSectionWhenItReachesPastIt) {
  ReportRun t;
  // xa = 20 + (0 + 10) / tan 30° = 37.3205; xmax = 38.3205 and
  // s = 1650 / 38.3205 = 43.0579: the bottom ends at 1300 + trunc(861.16).
  t.choose_anchor(20, 0, 30);
  const Lines lines = t.pza();
  EXPECT_EQ(testing::count_exact(lines, "L 1300 2600 2161 2600 0 1"), 1u);
  // Head (20, 0) at (2161, 2170); foot at y = −11, x = 20 + 11 / tan 30° = 39.0526.
  const Lines pen4 = starting_with(lines, "L 2161 2170");
  ASSERT_EQ(pen4.size(), 1u);
  // The foot (39.05, −11) lies 1681.5 right of and 43.06 below the origin, giving (2981, 2643).
  EXPECT_EQ(pen4[0], "L 2161 2170 2981 2643 0 4");
  EXPECT_EQ(testing::count_exact(lines, "A 2161 2170   12 2"), 1u);
  // The title sits at the midpoint (2571, 2406) shifted by (+3, −3), turned 330 degrees.
  EXPECT_EQ(testing::count_exact(lines, "K 2574 2403   60   60 330  2"), 1u);
  EXPECT_EQ(testing::count_exact(lines, sj("グラウンドアンカー")), 1u);
  // The name 65 units off the middle (2571, 2406) at φ = 360 − 30 − 90 = 240°:
  // trunc(65 cos φ) = −32, trunc(65 sin φ) = −56.
  const auto name = std::find(lines.begin(), lines.end(), "[F-70]");
  ASSERT_NE(name, lines.end());
  EXPECT_EQ(*(name - 1), "K 2539 2462   60   60 330  2");
  EXPECT_EQ(testing::count_exact(lines, sj("傾角   30.000(度)")), 1u);
  EXPECT_EQ(testing::count_exact(lines, sj("位置( 20.000,  0.000)")), 1u);
  EXPECT_EQ(testing::count_exact(lines, sj("間隔    2.500(m)")), 1u);
}

TEST(OverviewDrawing, AnchorInsideTheSectionKeepsTheScale) {
  ReportRun t;
  t.choose_anchor(2, 0, 60.7);  // xa + 1 = 8.6 < 20
  const Lines lines = t.pza();
  EXPECT_EQ(testing::count_exact(lines, "L 1300 2600 2950 2600 0 1"), 1u);
  EXPECT_EQ(testing::count_exact(lines, sj("グラウンドアンカー")), 1u);
  // The texts turn by 360 − trunc(60.7) = 300 degrees.
  const Lines turned = starting_with(lines, "K ");
  // Both the title and the bracketed name turn by 300.
  EXPECT_EQ(std::count_if(turned.begin(), turned.end(),
                          [](const std::string& l) { return l.size() >= 7 && l.substr(l.size() - 7) == " 300  2"; }),
            2);
}

TEST(OverviewDrawing, HorizontalAnchorHasNoLineAndNoWideningButKeepsItsData) {
  // Tangents at 0 and 180 degrees fall under the flat limit, so there is no widening and no line,
  // yet the data box still appears because the anchor is chosen.
  for (double angle : {0.0, 180.0}) {
    ReportRun t;
    t.choose_anchor(20, 0, angle);
    const Lines lines = t.pza();
    EXPECT_EQ(testing::count_exact(lines, "L 1300 2600 2950 2600 0 1"), 1u) << angle;
    for (const std::string& l : starting_with(lines, "L ")) EXPECT_NE(l.back(), '4') << l;
    EXPECT_EQ(testing::count_exact(lines, sj("グラウンドアンカー")), 0u);
    EXPECT_EQ(testing::count_exact(lines, sj("アンカー諸元")), 1u);
  }
}

TEST(OverviewDrawing, WithoutBlocksOnlyFrameAndTablesAreDrawn) {
  ReportRun t;
  t.r.blocks.block[0].block_type = -1;
  const Lines lines = t.pza();
  // Without the block, nothing is drawn with the outline pen and no point circle appears, while
  // the frame and both tables remain.
  for (const std::string& l : starting_with(lines, "L ")) EXPECT_NE(l.back(), '1') << l;  // no outline
  EXPECT_EQ(starting_with(lines, "A ").size(), 0u);                                       // no marks
  EXPECT_EQ(starting_with(lines, "Y ").size(), 0u);
  EXPECT_EQ(testing::count_exact(lines, sj("《 検 討 条 件 図 》")), 1u);
  EXPECT_EQ(testing::count_exact(lines, "H.W.L."), 1u);                                    // the table's column
  EXPECT_EQ(testing::count_exact(lines, sj("検討点 (+10.000, +0.000)")), 1u);            // the point table
  EXPECT_EQ(starting_with(lines, " H.W.L.").size(), 0u);                   // no level labels
  EXPECT_EQ(lines.back(), "$E");
}

}  // namespace
}  // namespace qdx::engine
