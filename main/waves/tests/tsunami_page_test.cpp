// Sub-tab 1 "津波諸元" on the main window: the show of a new and of a filled
// document, the result rows and their colours after edits, the locks, the
// collect with its switches, used flags and repaired formulas, the hints
// and the design screen's hook on the case boxes.
#include "main/waves/tsunami_page.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "main/app/tests/app_fixture.h"
#include "main/app/tests/tab_walk.h"
#include "main/datastore/block_outline.h"
#include "main/datastore/design_data.h"
#include "main/waves/install.h"
#include "main/waves/wave_screen.h"

namespace qdx::waves {
namespace {

// Fixture for sub-tab 1 of screen 6; data set in cond() before show() is what the page displays.
class TsunamiPageTest : public app::testing::AppTest {
 protected:
  TsunamiPage& load_page() {
    load(install);
    return *wave_screen()->tsunami;
  }
  static data::ConditionsData& cond() { return data::design_data().conditions; }
  // Sub-tab 1 must be opened after the screen itself, since opening the screen selects the page
  // that holds the tsunami grids.
  void show() {
    form->opt_menu(6).click();
    form->tab_gm(6).set_tab(1);
  }
  void leave() { form->opt_menu(0).click(); }
  std::string panel() const { return form->stv_gm.panel_text(1); }
  static std::vector<std::string> row(ui::GridBase& g, int r) {
    std::vector<std::string> out;
    for (int c = 0; c < g.cols(); ++c) out.push_back(g.text(r, c));
    return out;
  }
  // One rectangular block from `base` up to `crest`.
  static void wall(double base, double crest) {
    data::BlocksData& b = data::design_data().blocks;
    b.block_table[0].block_type = 1;
    data::PolygonBlockData& p = b.block_table[0].polygon;
    p.ref_x = 0, p.ref_y = base, p.vertex_x[0] = 10, p.vertex_y[0] = crest - base;
    data::subSetBlkPts(b, 0);
  }
};

TEST_F(TsunamiPageTest, ANewDocumentShowsItsFormulasLevelsAndHeaders) {
  TsunamiPage& p = load_page();
  // With all amplitudes 0, each result row equals the tide level of its slot.
  cond().tide_level = {1.2, -0.4, 2.0, 0.0};
  show();
  EXPECT_EQ(p.AGrid_Tsunami.grid_name(), "TSUNAMI");
  EXPECT_EQ(p.AGrid_TsunamiB.grid_name(), "TSUNAMIB");
  for (ui::XqvGrid* g : {&p.AGrid_Tsunami, &p.AGrid_TsunamiB}) {
    EXPECT_EQ(g->rows(), 5);
    EXPECT_EQ(g->cols(), 8);
    EXPECT_EQ(row(*g, 0), (std::vector<std::string>{"潮位名称", "潮位(m)", "津波式", "津波高\r\n(振幅)αI", "ηf(η)",
                                                    "ηr(ηB)", "補正係数\r\nαf(αI)", "補正係数\r\nαr(αIB)"}));
    EXPECT_NEAR(g->col_width(2), 1920, 15);
    EXPECT_NEAR(g->col_width(6), 870, 15);
  }
  // A new document shows Tanimoto in the push grid and the hydrostatic difference formula in the
  // pull grid.
  EXPECT_EQ(row(p.AGrid_Tsunami, 1),
            (std::vector<std::string>{"H.W.L.", "1.200", "谷本式", "0.000", "0.000", "0.000", "0.00", "0.00"}));
  EXPECT_EQ(row(p.AGrid_TsunamiB, 2),
            (std::vector<std::string>{"L.W.L.", "-0.400", "静水圧差式", "0.000", "0.000", "0.000", "0.00", "0.00"}));
  EXPECT_EQ(row(p.FlxGridWtl, 0), (std::vector<std::string>{"作用高\r\nη* (m)", "前面水位\r\n(m)", "背面水位\r\n(m)"}));
  EXPECT_NEAR(p.FlxGridWtl.col_width(1), 900, 15);
  // η*, front and back all at the elevation; the pull grid "----" and twice.
  EXPECT_EQ(row(p.FlxGridWtl, 3), (std::vector<std::string>{"2.000", "2.000", "2.000"}));
  EXPECT_EQ(row(p.FlxGridWtlB, 1), (std::vector<std::string>{"----", "1.200", "1.200"}));
  for (int k = 0; k < 8; ++k) EXPECT_EQ(p.Chk_gm2(k).value(), 0) << k;
  EXPECT_EQ(p.lbl_gm2_T(0).caption(), "【押し波時】");
  EXPECT_EQ(p.lbl_gm2_T(1).caption(), "【引き波時】");
  // Without a wall the captions show a crest of +10.000 and a base of 0.000.
  EXPECT_EQ(p.lbl_gm2_T(2).caption(), "壁体天端高 +10.000m");
  EXPECT_EQ(p.lbl_gm2_T(3).caption(), "壁体底面高   0.000m");
  EXPECT_EQ(p.Command2.caption(), "津波式説明表示");
  screenshot(*form, "tsunami_new_document");
}

TEST_F(TsunamiPageTest, TabReadsThePageFromTheTopDown) {
  TsunamiPage& p = load_page();
  show();
  std::vector<app::testing::TabStop> stops{{"説明", &p.Command2},
                                           {"押し波", &p.AGrid_Tsunami},
                                           {"押し波の結果", &p.FlxGridWtl},
                                           {"引き波", &p.AGrid_TsunamiB},
                                           {"引き波の結果", &p.FlxGridWtlB}};
  for (int k = 0; k < 8; ++k) stops.push_back({(k < 4 ? "押" : "引") + std::to_string(k % 4 + 1), &p.Chk_gm2(k)});
  // The button above the tables; then each table: its row boxes on the
  // left, its input grid, its results on the right.
  EXPECT_EQ(app::testing::tab_walk(*form, p.Command2, stops),
            (std::vector<std::string>{"説明", "押1", "押2", "押3", "押4", "押し波", "押し波の結果", "引1", "引2", "引3",
                                      "引4", "引き波", "引き波の結果"}));
}

// Wall base −6.5 and crest 3.0; slot 0 at 1.2, slot 1 at −6.0.
TEST_F(TsunamiPageTest, ResultRowsFollowEveryEditAndMarkLevelsBelowTheWallBase) {
  TsunamiPage& p = load_page();
  wall(-6.5, 3.0);
  cond().tide_level[0] = 1.2;
  cond().tide_level[1] = -6.0;
  show();
  EXPECT_EQ(p.lbl_gm2_T(2).caption(), "壁体天端高  +3.000m");
  EXPECT_EQ(p.lbl_gm2_T(3).caption(), "壁体底面高  -6.500m");
  ui::XqvGrid& g = p.AGrid_Tsunami;
  ASSERT_TRUE(g.edit_cell(1, 3, "2.0"));
  ASSERT_TRUE(g.edit_cell(1, 5, "-0.5"));
  // Tanimoto with amplitude 2.0 and ηB −0.5: 1.2 + 3·2 = 7.2, 1.2 + 2·2 = 5.2, 1.2 − 0.5 = 0.7.
  EXPECT_EQ(row(p.FlxGridWtl, 1), (std::vector<std::string>{"7.200", "5.200", "0.700"}));
  ASSERT_TRUE(g.edit_cell(1, 2, "静水圧差式"));
  ASSERT_TRUE(g.edit_cell(1, 4, "3.0"));
  // The hydrostatic formula drops η* and takes the front from η: 1.2 + 3.0 = 4.2.
  EXPECT_EQ(row(p.FlxGridWtl, 1), (std::vector<std::string>{"----", "4.200", "0.700"}));
  // Slot 1 at −6.0: a back level of −7.000 is below the base, −6.500 is not.
  ASSERT_TRUE(g.edit_cell(2, 5, "-1"));
  EXPECT_EQ(p.FlxGridWtl.text(2, 2), "-7.000");
  EXPECT_EQ(p.FlxGridWtl.cell_fore_color(2, 2), ui::qb_color(12));
  ASSERT_TRUE(g.edit_cell(2, 5, "-0.5"));
  EXPECT_EQ(p.FlxGridWtl.text(2, 2), "-6.500");
  // A level equal to the base counts as not below it and stays black.
  EXPECT_EQ(p.FlxGridWtl.cell_fore_color(2, 2), ui::kBlack);
  ASSERT_TRUE(p.AGrid_TsunamiB.edit_cell(2, 4, "-0.6"));
  // Pull slot 1: front −6.0 − 0.6 = −6.6 is below the base and red; back −6.0 + 0 is above it and
  // black.
  EXPECT_EQ(row(p.FlxGridWtlB, 2), (std::vector<std::string>{"----", "-6.600", "-6.000"}));
  EXPECT_EQ(p.FlxGridWtlB.cell_fore_color(2, 1), ui::qb_color(12));
  EXPECT_EQ(p.FlxGridWtlB.cell_fore_color(2, 2), ui::kBlack);
  screenshot(*form, "tsunami_red_levels");
}

TEST_F(TsunamiPageTest, LockedCellsFollowTheFormulaOfTheirRow) {
  TsunamiPage& p = load_page();
  // Slot 1 (row 2) uses formula 3; pull slot 2 (row 3) uses code 0, a push name.
  cond().tsunami_push_formula[1] = 3;
  cond().tsunami_pull_formula[2] = 0;  // a push name in the pull grid
  show();
  ui::XqvGrid& push = p.AGrid_Tsunami;
  // Row 1 keeps the default Tanimoto, which locks ηf and both factors but leaves the amplitude and
  // ηr open.
  for (int col : {4, 6, 7}) EXPECT_FALSE(push.edit_cell(1, col, "1")) << col;
  EXPECT_TRUE(push.edit_cell(1, 3, "1"));
  // Formula 3 in row 2 locks the amplitude and opens columns 4 to 7.
  EXPECT_FALSE(push.edit_cell(2, 3, "1"));
  for (int col : {4, 5, 6, 7}) EXPECT_TRUE(push.editable(2, col)) << col;
  EXPECT_FALSE(push.edit_cell(1, 0, "x"));  // name and level stay fixed
  EXPECT_FALSE(push.edit_cell(1, 1, "9"));
  // The pull list has no Tanimoto names.
  EXPECT_FALSE(p.AGrid_TsunamiB.edit_cell(1, 2, "谷本式"));
  // The pull amplitude is locked in every row except the one showing a Tanimoto name.
  for (int r : {1, 2, 4}) EXPECT_FALSE(p.AGrid_TsunamiB.editable(r, 3)) << r;
  EXPECT_EQ(p.AGrid_TsunamiB.text(3, 2), "谷本式");
  EXPECT_TRUE(p.AGrid_TsunamiB.editable(3, 3));
  // A value in a cell that became locked stays and is collected.
  ASSERT_TRUE(push.edit_cell(1, 2, "静水圧差式"));
  EXPECT_FALSE(push.editable(1, 3));
  leave();
  // The "1" typed while the cell was open is collected although the formula switch then locked it.
  EXPECT_EQ(cond().tsunami_amplitude[0], 1);
  EXPECT_EQ(cond().tsunami_push_formula[0], 2);
}

TEST_F(TsunamiPageTest, CollectReadsNumbersSwitchesAndUsedFlags) {
  TsunamiPage& p = load_page();
  show();
  ui::XqvGrid& push = p.AGrid_Tsunami;
  ASSERT_TRUE(push.edit_cell(2, 3, "1.5m"));
  ASSERT_TRUE(push.edit_cell(2, 5, "abc"));
  ASSERT_TRUE(push.edit_cell(3, 2, "水工研提案式"));
  ASSERT_TRUE(push.edit_cell(3, 6, "1.1"));
  ASSERT_TRUE(p.AGrid_TsunamiB.edit_cell(4, 2, "静水圧差式(非越流時)"));
  ASSERT_TRUE(p.AGrid_TsunamiB.edit_cell(4, 7, "1.05"));
  // Boxes 0 to 3 are the push cases of slots 0 to 3 and boxes 4 to 7 their pull cases; two clicks
  // leave box 0 off.
  p.Chk_gm2(0).click();  // clicked off again below
  p.Chk_gm2(0).click();
  p.Chk_gm2(1).click();  // push of L.W.L.
  p.Chk_gm2(7).click();  // pull of slot 3
  // Changed in data after the show: the collect overwrites it with the grid's "abc", read as 0.
  cond().tsunami_eta_rear[1] = 4;
  leave();
  EXPECT_EQ(cond().tsunami_amplitude[1], 1.5);
  EXPECT_EQ(cond().tsunami_eta_rear[1], 0);
  EXPECT_EQ(cond().tsunami_push_formula[2], 3);
  EXPECT_EQ(cond().tsunami_alpha_front[2], 1.1);
  EXPECT_EQ(cond().tsunami_pull_formula[3], 4);
  EXPECT_EQ(cond().tsunami_pull_alpha_rear[3], 1.05);
  const auto& sw = cond().case_switches;
  EXPECT_EQ(sw[0][2][0], 2);
  EXPECT_EQ(sw[1][2][0], 1);
  EXPECT_EQ(sw[3][2][1], 1);
  EXPECT_EQ(sw[3][2][0], 2);
  // Slot 0 keeps its wave crest case; slots 1 and 3 are used through their
  // tsunami boxes; slot 2 has no case at all.
  EXPECT_EQ(cond().tide_used[0], 1);
  EXPECT_EQ(cond().tide_used[1], 1);
  EXPECT_EQ(cond().tide_used[2], 2);
  EXPECT_EQ(cond().tide_used[3], 1);
  // Reading "1.5m" and "abc" as numbers raises no message.
  EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(TsunamiPageTest, ClearingTheLastCaseMarksTheTideLevelNotUsed) {
  TsunamiPage& p = load_page();
  // A set pull case of slot 0 shows box 4 checked; the slot's other tsunami case is off.
  cond().case_switches[0][0][0] = 2;
  cond().case_switches[0][2][1] = 1;
  show();
  EXPECT_EQ(p.Chk_gm2(4).value(), 1);
  p.Chk_gm2(4).click();
  leave();
  // With box 4 cleared no case of slot 0 remains, so its level becomes unused.
  EXPECT_EQ(cond().tide_used[0], 2);
  show();
  p.Chk_gm2(0).click();
  leave();
  EXPECT_EQ(cond().tide_used[0], 1);
  EXPECT_EQ(cond().case_switches[0][2][0], 1);
}

TEST_F(TsunamiPageTest, FormulasNoListOffersAreShownAsTheyCanBeAndCollectedAsFourSilently) {
  TsunamiPage& p = load_page();
  // Push codes 5 and −3 and pull code 6 have no name and show empty cells; pull code 1 shows its
  // push name.
  cond().tsunami_push_formula[0] = 5;
  cond().tsunami_push_formula[3] = -3;
  cond().tsunami_pull_formula[1] = 1;
  cond().tsunami_pull_formula[2] = 6;
  show();
  EXPECT_EQ(p.AGrid_Tsunami.text(1, 2), "");
  EXPECT_EQ(p.AGrid_Tsunami.text(4, 2), "");
  EXPECT_EQ(p.AGrid_TsunamiB.text(2, 2), "修正谷本式");
  EXPECT_EQ(p.AGrid_TsunamiB.text(3, 2), "");
  leave();
  // Every one of these codes is collected as 4 with no message.
  EXPECT_EQ(cond().tsunami_push_formula[0], 4);
  EXPECT_EQ(cond().tsunami_push_formula[3], 4);
  EXPECT_EQ(cond().tsunami_pull_formula[1], 4);
  EXPECT_EQ(cond().tsunami_pull_formula[2], 4);
  EXPECT_TRUE(dialogs.messages.empty());
  // The grids keep what they showed until the next show, which shows code 4.
  EXPECT_EQ(p.AGrid_TsunamiB.text(2, 2), "修正谷本式");
  show();
  EXPECT_EQ(p.AGrid_Tsunami.text(1, 2), "静水圧差式(非越流時)");
  EXPECT_EQ(p.AGrid_TsunamiB.text(2, 2), "静水圧差式(非越流時)");
}

TEST_F(TsunamiPageTest, ATabOrLineBreakInATideNameShiftsNoCell) {
  TsunamiPage& p = load_page();
  // The tab and line break stay inside the name cell, so the later cells keep their columns.
  cond().tide_name[0] = "H.W.L.\t満潮\r\n";
  cond().tide_level[0] = 1.5;
  cond().tsunami_amplitude[0] = 2;
  show();
  for (ui::XqvGrid* g : {&p.AGrid_Tsunami, &p.AGrid_TsunamiB}) {
    EXPECT_EQ(g->text(1, 0), "H.W.L.\t満潮\r\n");
    EXPECT_EQ(g->text(1, 1), "1.500");
  }
  EXPECT_EQ(p.AGrid_Tsunami.text(1, 2), "谷本式");
  EXPECT_EQ(p.AGrid_Tsunami.text(1, 3), "2.000");
  // η* = 1.5 + 3·2 = 7.5.
  EXPECT_EQ(p.FlxGridWtl.text(1, 0), "7.500");
}

TEST_F(TsunamiPageTest, ColumnAndResultClicksShowTheirHints) {
  TsunamiPage& p = load_page();
  show();
  struct Hint {
    ui::DisplayGrid* grid;
    int col;
    const char* text;
  };
  for (const Hint& h : {Hint{&p.FlxGridWtl, 0, "作用高  η* = 3.0･ai"},
                        Hint{&p.FlxGridWtl, 1, "前面水位    谷本式 SWL + 2.0･ai     静水圧差式,水工研提案式 SWL + η"},
                        Hint{&p.FlxGridWtl, 2, "背面水位    SWL + ηB"}, Hint{&p.FlxGridWtlB, 1, "前面水位    SWL + η"},
                        Hint{&p.FlxGridWtlB, 2, "背面水位    SWL + ηB"}, Hint{&p.FlxGridWtlB, 0, ""}}) {
    // Resetting the panel before each click shows that a column with an empty hint clears the
    // text.
    form->stv_gm.set_panel_text(1, "before");
    h.grid->click(2, h.col);
    EXPECT_EQ(panel(), h.text) << h.col;
  }
  // Selecting an input cell also sets its hint; pull column 3 has none and clears the panel.
  p.AGrid_Tsunami.select(1, 4);
  EXPECT_EQ(panel(), "前面水位の上昇高さ");
  p.AGrid_TsunamiB.select(1, 7);
  EXPECT_EQ(panel(), "背面水圧の補正係数   静水圧差式 1.05   水工研提案式 1.10    静水圧差式(非越流時) 1.0");
  p.AGrid_TsunamiB.select(1, 3);
  EXPECT_EQ(panel(), "");
}

TEST_F(TsunamiPageTest, TheDesignScreensHookSetsTheCaseBoxes) {
  TsunamiPage& p = load_page();
  show();
  ASSERT_TRUE(app::screen_services().set_tsunami_switch_box);
  // Box 6 is the pull case of slot 2; index 8 is past the eight boxes and is ignored.
  app::screen_services().set_tsunami_switch_box(6, 1);
  app::screen_services().set_tsunami_switch_box(8, 1);  // no such box: nothing
  EXPECT_EQ(p.Chk_gm2(6).value(), 1);
  leave();
  // The box set through the hook is collected like a click: the pull switch of slot 2 becomes 1
  // and slot 2 is marked used.
  EXPECT_EQ(cond().case_switches[2][2][1], 1);
  EXPECT_EQ(cond().tide_used[2], 1);
}

}  // namespace
}  // namespace qdx::waves
