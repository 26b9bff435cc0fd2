// The design-condition sections of the check list: every section always,
// the answers chosen by the settings.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/check_list/check_list_sections.h"
#include "engine/run/tests/drawing_capture.h"
#include "platform/text/c_text.h"

namespace qdx::engine {
namespace {

using testing::Capture;
using text::sj;
using Lines = std::vector<std::string>;

Lines sections(const Run& run) {
  Capture c;
  put_chk_sekkei(run, c.file());
  return c.lines();
}

// The lines that follow the first line equal to `line` (UTF-8), `n` of them.
Lines after(const Lines& lines, const char* line, int n) {
  // Looks up the CP932 form of `line`. If it is absent, one "<missing>" line naming it is
  // returned, so the comparison that follows fails and shows which line was not found instead of
  // reading past the end.
  auto at = std::find(lines.begin(), lines.end(), sj(line));
  if (at == lines.end()) return {"<missing> " + std::string(line)};
  ++at;
  // The count is clamped to the lines that remain. For example, asking for 4 lines when only 2
  // follow the match gives those 2, and the size checks in the tests then catch the shortfall.
  return Lines(at, at + std::min<long>(n, lines.end() - at));
}

// This is an exact, whole-line match, so callers pass CP932 text built with sj.
bool has_line(const Lines& lines, const std::string& line) { return std::find(lines.begin(), lines.end(), line) != lines.end(); }

// The anchor method is left off, yet the anchor section is still written: its switch reads as not
// studied and its earthquake tension, slot 1, prints as 12.500.
TEST(CheckListDesign, EightSectionsAlwaysTheAnchorOneAmongThem) {
  engine::Run run;  // anchor method off
  run.design.anchor.tension[1] = 12.5;
  const Lines lines = sections(run);
  // Both counts are 8, so every marker the design sections write is "@-1".
  EXPECT_EQ(testing::starting_with(lines, "@").size(), 8u);
  EXPECT_EQ(testing::starting_with(lines, "@-1").size(), 8u);
  EXPECT_TRUE(has_line(lines, sj("  ◇ 検討SW                                検討しない")));
  EXPECT_TRUE(has_line(lines, sj("                     (地震時)               12.500 (kN/m)")));
  // The anchor section has one blank line after its marker, the others two.
  const auto anchor = std::find(lines.begin(), lines.end(), sj("【設計条件－アンカー】"));
  ASSERT_NE(anchor, lines.end());
  // Only one blank line sits between the marker and the anchor heading.
  EXPECT_EQ(*(anchor - 1), "");
  EXPECT_EQ(*(anchor - 2), "@-1");
  // The anchor section is the last one written, and its final answer is the tension line.
  EXPECT_EQ(lines.back(), sj("  ◇ アンカー張力の考慮                    全検討点で考慮"));
}

TEST(CheckListDesign, ProjectNamePaddedToSixtyFourBytes) {
  engine::Run run;
  run.design.project_name = sj("港A");  // three bytes
  const Lines lines = sections(run);
  // The name takes 3 bytes, so 61 spaces fill the brackets to 64 bytes.
  EXPECT_TRUE(has_line(lines, sj(" ◎ 業務名称 [港A") + std::string(61, ' ') + "]"));
}

// Each switch s is printed as 2 - s in the six case columns, so slot 0's {1, 2, 1, 2, 2, 1} prints
// as 1 0 1 0 0 1.
TEST(CheckListDesign, TideLinesPrintTwoMinusEachSwitch) {
  engine::Run run;
  run.design.tide_name[0] = "H.W.L.";
  run.design.tide_level[0] = 1.5;
  const int switches[6] = {1, 2, 1, 2, 2, 1};
  std::copy(switches, switches + 6, run.design.case_switch[0]);
  // Every other slot is set to all 2, so its columns print as zeros.
  for (int t = 1; t < kTideSlots; ++t) std::fill(run.design.case_switch[t], run.design.case_switch[t] + 6, 2);
  run.design.tide_level[3] = -0.25;
  const Lines tides = after(sections(run), "                  0:検討しない        波山  波谷  港外  港内  押波  引波", 4);
  ASSERT_EQ(tides.size(), 4u);
  EXPECT_EQ(tides[0], sj("  ◇ [H.W.L.          ]    1.500m       1     0     1     0     0     1"));
  // An unnamed slot prints a blank name 16 wide, and its level keeps the sign and three decimals:
  // -0.25 becomes -0.250m.
  EXPECT_EQ(tides[3], sj("  ◇ [                ]   -0.250m       0     0     0     0     0     0"));
}

// Mode 0 prints no reduction and no points line. Mode 1 prints ×n with three decimals. Modes 2 and
// 3 print ×1/n with one decimal, so an n of 2.25 shows as 2.2.
TEST(CheckListDesign, UpliftReductionByItsMode) {
  struct Case {
    int mode;
    double n;
    const char* answer;
    bool points_line;
  };
  const Case cases[] = {
      {0, 1.5, " ◎ 揚圧力の低減                           低減しない", false},
      {1, 1.5, " ◎ 揚圧力の低減                           低減する ×n    n:[1.500]", true},
      {2, 1.5, " ◎ 揚圧力の低減                           低減する ×1/n  n:[1.5]", true},
      {3, 2.25, " ◎ 揚圧力の低減                           低減する ×1/n  n:[2.2]", true},
  };
  for (const Case& c : cases) {
    engine::Run run;
    run.design.uplift_reduction_mode = c.mode;
    run.design.uplift_reduction_n = c.n;
    // A points value of 2 selects the answer that reduces at the top and bottom check points.
    run.design.uplift_reduction_points = 2;
    const Lines lines = sections(run);
    const auto at = std::find(lines.begin(), lines.end(), sj(c.answer));
    ASSERT_NE(at, lines.end()) << c.mode;
    const std::string points = sj("  ◇ 低減対象検討点                          最上・最下検討点で低減");
    // The points line must come directly after the answer, and it does so only in the modes that
    // reduce.
    EXPECT_EQ(*(at + 1) == points, c.points_line) << c.mode;
  }
}

// Ground-level mode 2 prints the seaward level on the answer line and the harbour level on a
// second line. Both use a sign and three decimals, so 3.25 becomes +3.250.
TEST(CheckListDesign, DynamicGroundLevelsGivenTakeTwoLines) {
  engine::Run run;
  run.design.dyn_ground_mode = 2;
  run.design.dyn_ground_level_sea = -5;
  run.design.dyn_ground_level_harbour = 3.25;
  const Lines lines = sections(run);
  const auto at = std::find(lines.begin(), lines.end(),
                            sj(" ◎ 動水圧　水深Ｈにおける地盤高           入力位置を使用  港外側  -5.000"));
  ASSERT_NE(at, lines.end());
  EXPECT_EQ(*(at + 1), sj("          　                                               港内側  +3.250"));
  // The marker follows at once, so these two lines close the section.
  EXPECT_EQ(*(at + 2), "@-1");
}

TEST(CheckListDesign, SurchargeLoadsNoneOrListed) {
  engine::Run run;
  // With no layers, the surcharge answer reads as none.
  EXPECT_TRUE(has_line(sections(run), sj("  ◇ 載荷重                                なし")));
  run.design.surcharge_layer_count = 2;
  run.design.surcharge_layers[0] = {3.0, -1.5, 18.0, 10.0};
  run.design.surcharge_layers[1] = {-1.5, -6.0, 20.0, 11.0};
  // With layers, the answer is left blank and a header follows, then one row per layer: its
  // number, the top and bottom elevations, and the two unit weights, in the order the layer's
  // fields are given.
  const Lines lines = after(sections(run), "  ◇ 上載荷重                               0.00 (kN/m2)", 5);
  EXPECT_EQ(lines, (Lines{sj("  ◇ 載荷重                                "),
                          sj("                     標高        単重(水上)  単重(水中)"),
                          sj("            1   3.000 ～ -1.500    18.000      10.000  "),
                          sj("            2  -1.500 ～ -6.000    20.000      11.000  "), "@-1"}));
}

TEST(CheckListDesign, BackfillLinesShareTheirLabel) {
  engine::Run run;
  run.design.backfill_in_bearing = 1;
  // Both backfill lines carry the same label. The first answer follows backfill_in_bearing = 1,
  // and the second is printed from the run's default.
  const Lines lines = after(sections(run), "【設計条件－裏込め抵抗】", 3);
  EXPECT_EQ(lines, (Lines{"", sj(" ◎ 裏込め土圧                                 支持力計算で考慮する"),
                          sj(" ◎ 裏込め土圧                                 γ/γ'の比率でh1を換算する")}));
}

// Rule 1 at 0 prints as undefined. A distance of 0.5 is printed with two decimals inside an answer
// that runs over two lines, and the d lower-limit mode 1 prints as the front toe point.
TEST(CheckListDesign, UpliftAnswersByTheirSwitches) {
  engine::Run run;
  run.design.uplift_rule1 = 0;
  run.design.uplift_rule2 = 1;
  run.design.uplift_above_tide = 1;
  run.design.uplift_above_tide_distance = 0.5;
  run.design.d_lower_limit_mode = 1;
  const Lines lines = after(sections(run), "【設計条件－揚圧力】", 8);
  EXPECT_EQ(lines, (Lines{"", sj(" ◎ 揚圧力その１(漁港基準)                 未定義"),
                          sj(" ◎ 揚圧力その２                           全ての検討面でpuの値を使用"),
                          sj(" ◎ 重複波－部分砕波帯での揚圧力           p1からの比例計算値を使用"),
                          sj(" ◎ 設計潮位より検討面が上に               pu = d･w を使用 →設計潮位より 0.50m"),
                          sj("    ある場合の揚圧力                                         以上の検討面で使用"),
                          sj("  ◇ 越波する場合のdの取り扱い              壁体天端からの距離"),
                          sj("  ◇ dの下限高                              前趾点")}));
}

}  // namespace
}  // namespace qdx::engine
