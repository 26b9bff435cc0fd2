// Screen 6 sub-tab 0 on the main window: the show of either standard, the
// locks of the grids, the standard switch, the rules and hints of the common
// items, the collect of typed cells and boxes, and the example document.
#include "main/waves/wave_screen.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "main/app/tests/app_fixture.h"
#include "main/datastore/design_data.h"
#include "main/waves/install.h"
#include "platform/ui/tests/user_input.h"

namespace qdx::waves {
namespace {

class WaveScreenTest : public app::testing::AppTest {
 protected:
  WaveScreen& load_waves() {
    load(install);
    return *wave_screen();
  }
  static data::ConditionsData& cond() { return data::design_data().conditions; }
  // The design-standard switch as the design-conditions screen runs it.
  static void switch_standard(int standard) {
    cond().design_standard = static_cast<int16_t>(standard + 1);
    app::screen_services().subSetNamiGrid(standard);
  }
  void show() { form->opt_menu(6).click(); }
  void leave() { form->opt_menu(0).click(); }
  std::string panel() const { return form->stv_gm.panel_text(1); }
  std::vector<std::string> row(ui::XqvGrid& g, int r) {
    std::vector<std::string> out;
    for (int c = 0; c < g.cols(); ++c) out.push_back(g.text(r, c));
    return out;
  }
  std::string copy_example() {
    const std::filesystem::path from = std::filesystem::path(QDX_SOURCE_DIR) / "examples";
    for (const char* ext : {".MJ2", ".MB2", ".MH2", ".MK2", ".MV2"})
      std::filesystem::copy_file(from / (std::string("caisson_breakwater") + ext),
                                 folder.file(std::string("caisson_breakwater") + ext));
    return folder.file("caisson_breakwater.MJ2");
  }
};

TEST_F(WaveScreenTest, ANewHarbourDocumentShowsItsDefaultsAndLocks) {
  WaveScreen& w = load_waves();
  show();
  for (int i : {2, 3, 7, 11}) EXPECT_EQ(w.txt_gm2(i).text(), "0.000") << i;
  EXPECT_EQ(w.cbo_gm2(5).text(), "使用しない");
  EXPECT_EQ(w.cbo_gm2(7).text(), "使用しない");
  EXPECT_EQ(w.lbl_gm2(22).left(), 7200);
  EXPECT_EQ(w.lbl_gm2(22).top(), 180);
  EXPECT_EQ(w.lbl_gm2(22).caption(), "壁体天端高 +10.000m   壁体底面高   0.000m");

  ui::XqvGrid& a = w.Aflg_namiK(0);
  EXPECT_TRUE(a.visible());
  EXPECT_FALSE(w.Aflg_namiK(1).visible());
  EXPECT_EQ(a.grid_name(), "NAMI_A");
  EXPECT_EQ(a.option_flag(), 1);
  EXPECT_EQ(a.text(0, 15), "λ計算\r\n(消波ブロック被覆時)");
  const std::vector<std::string> titles{"H.W.L.", "L.W.L.", "H.H.W.L.", ""};
  for (int r = 1; r <= 4; ++r) {
    std::vector<std::string> cells = row(a, r);
    EXPECT_EQ(cells[0], titles[static_cast<size_t>(r - 1)]);
    EXPECT_EQ(cells[2], "受けない");
    EXPECT_EQ(cells[12], "基本値");
    EXPECT_EQ(cells[16], "1.000");
    for (int c : {7, 12, 13, 14}) EXPECT_FALSE(a.editable(r, c)) << r << "," << c;
    for (int c : {6, 11, 16, 17, 18}) EXPECT_TRUE(a.editable(r, c)) << r << "," << c;
  }
}

// Tab from H.W.L. H1/3 walks the open cells of the four water levels in
// reading order (never the titles, the levels or a locked cell) and goes
// on to the first box under the grid; Shift+Tab comes back to the last.
TEST_F(WaveScreenTest, TabWalksOutOfTheWaveGridToTheBoxesUnderIt) {
  WaveScreen& w = load_waves();
  show();
  ASSERT_TRUE(ui::testing::show_active(*form));
  ui::XqvGrid& a = w.Aflg_namiK(0);
  a.select(1, 3);
  a.set_focus();
  std::vector<std::string> expected;
  for (int r = 1; r <= 4; ++r)
    for (int c = 2; c < a.cols(); ++c)
      if ((r > 1 || c > 3) && a.editable(r, c)) expected.push_back("表 " + std::to_string(r) + "," + std::to_string(c));
  ASSERT_GT(expected.size(), 20u);
  const std::string last = expected.back();
  expected.push_back("C位置");
  const std::vector<ui::testing::Stop> stops{{"表", &a}, {"C位置", &w.txt_gm2(2)}};
  EXPECT_EQ(ui::testing::focus_after_keys(stops, static_cast<int>(expected.size())), expected);
  EXPECT_EQ(ui::testing::focus_after_keys(stops, 1, Qt::Key_Backtab, Qt::ShiftModifier), std::vector<std::string>{last});
}

// H.W.L. H1/3 clicked, End, then L.W.L. clicked in the fixed level column:
// "-16.4" and Return typed after it change no cell, neither the one current
// before nor any other, and the status line says why. The arrow keys go on
// from L.W.L. into its cells as usual, where the keys land.
TEST_F(WaveScreenTest, KeysTypedAfterAClickOnTheFixedLevelColumnChangeNoCellAndSayWhy) {
  WaveScreen& w = load_waves();
  show();
  ASSERT_TRUE(ui::testing::show_active(*form));
  ui::XqvGrid& a = w.Aflg_namiK(0);
  std::vector<std::vector<std::string>> before;
  for (int r = 0; r < a.rows(); ++r) before.push_back(row(a, r));
  ui::testing::click_cell(a, 1, 3);
  ui::testing::press_key(Qt::Key_End);
  ui::testing::click_cell(a, 2, 1);
  for (char k : std::string("-16.4")) ui::testing::type_key(k);
  ui::testing::press_key(Qt::Key_Return);
  ui::do_events();
  for (int r = 0; r < a.rows(); ++r) EXPECT_EQ(row(a, r), before[static_cast<size_t>(r)]) << r;
  EXPECT_EQ(panel(), "固定欄のため、この欄は入力できません。");
  screenshot(*form, "wave_grid_fixed_cell_refused");
  ui::testing::press_key(Qt::Key_Right);
  ui::testing::press_key(Qt::Key_Right);
  ASSERT_EQ(std::pair(a.row(), a.col()), std::pair(2, 3));
  for (char k : std::string("-16.4")) ui::testing::type_key(k);
  ui::testing::press_key(Qt::Key_Return);
  ui::do_events();
  EXPECT_EQ(a.text(2, 3), "-16.4");
  leave();
  EXPECT_DOUBLE_EQ(cond().wave_h13[1], -16.4);
}

// The same clicks, read from the screen as last painted: L.W.L. clicked in
// the fixed level column is framed at once and H1/3 of H.W.L., where End
// went, loses its mark; the frame leaves L.W.L. as the arrow keys go on into
// its cells, and no mark is left there while a cell of its row is typed
// into.
TEST_F(WaveScreenTest, AClickOnTheFixedLevelColumnFramesTheCellClickedAndNoOther) {
  WaveScreen& w = load_waves();
  show();
  ASSERT_TRUE(ui::testing::show_active(*form));
  ui::XqvGrid& a = w.Aflg_namiK(0);
  const QColor focus(ui::testing::focus_color(a).rgb());
  const QColor grey(a.widget()->palette().color(QPalette::Inactive, QPalette::Highlight).rgb());
  auto seen = [&](int r, int c) { return ui::testing::cell_look(a, r, c, ui::testing::Pixels::OnScreen); };
  ui::testing::click_cell(a, 1, 3);
  ui::testing::press_key(Qt::Key_End);
  ui::do_events();
  const int end = a.col();
  ASSERT_EQ(QColor(seen(1, end).back.rgb()), focus);
  ui::testing::click_cell(a, 2, 1);
  ui::do_events();
  ASSERT_EQ(std::pair(a.row(), a.col()), std::pair(2, 1));
  EXPECT_EQ(QColor(seen(2, 1).edge.rgb()), focus);
  EXPECT_EQ(seen(1, end).back, QColor(Qt::white));
  screenshot(*form, "wave_grid_fixed_cell_framed");
  ui::testing::press_key(Qt::Key_Right);
  ui::testing::press_key(Qt::Key_Right);
  ASSERT_EQ(std::pair(a.row(), a.col()), std::pair(2, 3));
  for (char k : std::string("-16.4")) ui::testing::type_key(k);
  ui::do_events();
  for (const QColor& mark : {focus, grey}) EXPECT_NE(QColor(seen(2, 1).edge.rgb()), mark);
  screenshot(*form, "wave_grid_cell_typed_after_fixed_cell");
  ui::testing::press_key(Qt::Key_Return);
  ui::do_events();
  for (const QColor& mark : {focus, grey}) EXPECT_NE(QColor(seen(2, 1).edge.rgb()), mark);
}

TEST_F(WaveScreenTest, LocksFollowTheDropDownCellsOfTheirRow) {
  WaveScreen& w = load_waves();
  cond().wave_length_input[1] = 1;
  cond().impulsive_breaking[2] = 1;
  cond().impulsive_hl_mode[3] = 1;  // without impulsive breaking: still locked
  cond().lambda_mode[0] = 1;
  show();
  ui::XqvGrid& a = w.Aflg_namiK(0);
  EXPECT_FALSE(a.edit_cell(2, 6, "9"));  // T of a row with L typed in
  EXPECT_TRUE(a.edit_cell(2, 7, "100"));
  EXPECT_TRUE(a.edit_cell(3, 12, "専用値"));  // impulsive breaking on: h-L choice open
  EXPECT_FALSE(a.editable(4, 13));
  EXPECT_FALSE(a.edit_cell(1, 16, "0.8"));  // λ computed
  EXPECT_EQ(a.text(1, 16), "1.000");
  EXPECT_TRUE(a.edit_cell(3, 13, "12"));  // opened by "専用値" above
}

TEST_F(WaveScreenTest, TheFishingPortStandardShowsItsItemsGridAndTwoLineLabel) {
  WaveScreen& w = load_waves();
  switch_standard(1);
  show();
  EXPECT_TRUE(w.fra_gm2(1).visible());
  EXPECT_FALSE(w.fra_gm2(0).visible());
  EXPECT_EQ(w.fra_gm2(1).left(), 4260);
  EXPECT_EQ(w.fra_gm2(1).top(), 2760);
  EXPECT_EQ(w.cbo_gm2(0).text(), "なし");
  EXPECT_EQ(w.cbo_gm2(1).text(), "いいえ");
  EXPECT_EQ(w.cbo_gm2(2).text(), "いいえ");
  EXPECT_EQ(w.cbo_gm2(3).text(), "考慮する");
  EXPECT_FALSE(w.fra_gm2(3).enabled());
  EXPECT_FALSE(w.Opt_gm2(1).enabled());
  EXPECT_TRUE(w.Opt_gm2(0).value());
  EXPECT_EQ(w.lbl_gm2(22).left(), 9300);
  EXPECT_EQ(w.lbl_gm2(22).top(), 720);
  EXPECT_EQ(w.lbl_gm2(22).caption(), "壁体天端高 +10.000m\r\n壁体底面高   0.000m");

  ui::XqvGrid& b = w.Aflg_namiK(1);
  EXPECT_TRUE(b.visible());
  EXPECT_FALSE(w.Aflg_namiK(0).visible());
  EXPECT_EQ(b.grid_name(), "NAMI_B");
  EXPECT_EQ(b.option_flag(), 0);
  EXPECT_EQ(row(b, 1), (std::vector<std::string>{"H.W.L.", "0.000", "0.000", "0.000", "Tより計算", "0.000", "0.000",
                                                 "1.500", "0.750", "0.000"}));
  for (int r = 1; r <= 4; ++r) EXPECT_FALSE(b.editable(r, 6));
  // Columns 1100 + 7 × 900 + 1100 + 700, the hidden one included, and 130.
  EXPECT_NEAR(b.width(), 9330, 30);
}

TEST_F(WaveScreenTest, TheRockFoundedChoiceEnablesTheOvertoppingOptions) {
  WaveScreen& w = load_waves();
  cond().overtopping_at_crest = 1;
  switch_standard(1);
  show();
  EXPECT_TRUE(w.Opt_gm2(1).value());
  w.cbo_gm2(2).set_list_index(0);
  EXPECT_TRUE(w.fra_gm2(3).enabled());
  EXPECT_TRUE(w.Opt_gm2(0).enabled());
  EXPECT_TRUE(w.Opt_gm2(1).enabled());
  w.cbo_gm2(2).set_list_index(1);
  EXPECT_FALSE(w.fra_gm2(3).enabled());
  EXPECT_FALSE(w.Opt_gm2(0).enabled());
  EXPECT_TRUE(w.Opt_gm2(1).value());
}

TEST_F(WaveScreenTest, AStoredTanimotoKojimaOfTwoShowsUsed) {
  WaveScreen& w = load_waves();
  cond().tanimoto_kojima = 2;
  show();
  EXPECT_EQ(w.cbo_gm2(7).text(), "使用する");
  leave();
  EXPECT_EQ(cond().tanimoto_kojima, 1);
}

TEST_F(WaveScreenTest, SwitchingTheStandardTwiceLeavesOnlyTheHarbourGrid) {
  WaveScreen& w = load_waves();
  show();
  w.Aflg_namiK(0).edit_cell(1, 3, "7.7");  // never collected: the rebuild reads DesignData
  cond().wave_h13[0] = 4.25;
  switch_standard(1);
  switch_standard(0);
  EXPECT_TRUE(w.Aflg_namiK(0).visible());
  EXPECT_FALSE(w.Aflg_namiK(1).visible());
  EXPECT_TRUE(w.fra_gm2(0).visible());
  EXPECT_FALSE(w.fra_gm2(1).visible());
  EXPECT_EQ(w.Aflg_namiK(0).text(1, 3), "4.250");
}

TEST_F(WaveScreenTest, FocusOfTheTextBoxesShowsHintsAndReformats) {
  WaveScreen& w = load_waves();
  show();
  w.txt_gm2_GotFocus(2);
  EXPECT_EQ(panel(), "根固め工、又はマウンド天端のいずれか高い方の海底高さ");
  w.txt_gm2_GotFocus(11);  // no hint of its own: the panel stays
  EXPECT_EQ(panel(), "根固め工、又はマウンド天端のいずれか高い方の海底高さ");
  w.txt_gm2(11).set_text("12.5");
  w.txt_gm2_LostFocus(11);
  EXPECT_EQ(w.txt_gm2(11).text(), "12.500");
  EXPECT_EQ(panel(), "");
  w.txt_gm2(7).set_text("abc");
  w.txt_gm2_LostFocus(7);
  EXPECT_EQ(w.txt_gm2(7).text(), "0.000");
  w.cbo_gm2_GotFocus(5);
  EXPECT_EQ(panel(), "「上部斜面堤に作用する波力」による波圧式を使用します。");
  w.cbo_gm2_GotFocus(2);
  EXPECT_EQ(panel(), "「上部斜面堤に作用する波力」による波圧式を使用します。");
}

TEST_F(WaveScreenTest, LeavingTheHarbourScreenCollectsTypedCellsAndBoxes) {
  WaveScreen& w = load_waves();
  cond().tide_name[1] = "L\tW.L.";  // a name that would split its row text
  cond().wave_hmax[1] = 5.5;
  cond().absorber_mode = 1;
  cond().pressure_alpha1[1] = 1.2;
  cond().common_lambda_factors = {0.8123456, 0.0, 0.8};
  show();
  ui::XqvGrid& a = w.Aflg_namiK(0);
  EXPECT_EQ(a.text(2, 0), "L\tW.L.");
  EXPECT_EQ(a.text(2, 4), "5.500");
  EXPECT_TRUE(a.edit_cell(2, 2, "受ける"));
  EXPECT_TRUE(a.edit_cell(2, 3, "3.25"));
  EXPECT_TRUE(a.edit_cell(2, 5, "L直接入力"));
  EXPECT_TRUE(a.edit_cell(2, 7, "120.5"));
  EXPECT_TRUE(a.edit_cell(2, 9, "-15m"));
  EXPECT_TRUE(a.edit_cell(2, 11, "考慮する"));
  EXPECT_TRUE(a.edit_cell(2, 12, "専用値"));
  EXPECT_TRUE(a.edit_cell(2, 13, "abc"));
  w.txt_gm2(2).set_text("-8.5");
  w.cbo_gm2(5).set_list_index(3);
  leave();
  const data::ConditionsData& c = cond();
  EXPECT_EQ(c.breaking_effect[1], 2);
  EXPECT_DOUBLE_EQ(c.wave_h13[1], 3.25);
  EXPECT_DOUBLE_EQ(c.wave_hmax[1], 5.5);
  EXPECT_EQ(c.wave_length_input[1], 1);
  EXPECT_DOUBLE_EQ(c.wave_length[1], 120.5);
  EXPECT_DOUBLE_EQ(c.ground_h[1], -15);
  EXPECT_EQ(c.impulsive_breaking[1], 1);
  EXPECT_EQ(c.impulsive_hl_mode[1], 1);
  EXPECT_DOUBLE_EQ(c.impulsive_depth[1], 0);
  EXPECT_DOUBLE_EQ(c.ground_d, -8.5);
  EXPECT_EQ(c.upper_slope_formula, 3);
  EXPECT_EQ(app::screen_services().upper_slope_formula(), 3);
  // Boxes left alone give back what they were shown; the harbour collect
  // resets the fishing-port switches and keeps the fishing-port columns.
  EXPECT_DOUBLE_EQ(c.common_lambda_factors[0], 0.8123456);
  EXPECT_EQ(c.absorber_mode, 2);
  EXPECT_DOUBLE_EQ(c.pressure_alpha1[1], 1.2);
  EXPECT_EQ(c.tide_name[1], "L\tW.L.");
}

TEST_F(WaveScreenTest, TheFishingPortCollectSpreadsTheAPositionAndKeepsHarbourItems) {
  WaveScreen& w = load_waves();
  cond().berm_width = 12.5;
  cond().wave_hmax[0] = 6.0;
  switch_standard(1);
  show();
  ui::XqvGrid& b = w.Aflg_namiK(1);
  EXPECT_TRUE(b.edit_cell(1, 7, "1.8"));
  EXPECT_TRUE(b.edit_cell(1, 4, "L直接入力"));
  w.txt_gm2(9).set_text("-7.25");
  w.cbo_gm2(0).set_list_index(2);
  w.cbo_gm2(2).set_list_index(0);
  w.Opt_gm2(1).click();
  w.cbo_gm2(9).set_list_index(1);
  leave();
  const data::ConditionsData& c = cond();
  EXPECT_DOUBLE_EQ(c.pressure_alpha1[0], 1.8);
  EXPECT_EQ(c.wave_length_input[0], 1);
  for (double h : c.ground_h) EXPECT_DOUBLE_EQ(h, -7.25);
  EXPECT_EQ(c.absorber_mode, 3);
  EXPECT_EQ(c.rock_founded, 1);
  EXPECT_EQ(c.oblique_wave, 2);
  EXPECT_EQ(c.overtopping_at_crest, 1);
  EXPECT_EQ(c.submerged_breakwater_formula, 1);
  EXPECT_DOUBLE_EQ(c.berm_width, 12.5);
  EXPECT_DOUBLE_EQ(c.wave_hmax[0], 6.0);
}

TEST_F(WaveScreenTest, TheExampleShowsItsWavesAndClosesWithoutASaveQuestion) {
  WaveScreen& w = load_waves();
  form->subFileOpen(copy_example(), true);
  show();
  ui::XqvGrid& a = w.Aflg_namiK(0);
  std::vector<std::string> hwl = row(a, 1);
  EXPECT_EQ(hwl[0], "H.W.L.");
  EXPECT_EQ(hwl[1], "1.800");
  EXPECT_EQ(hwl[2], "受けない");
  EXPECT_EQ(hwl[3], "5.500");
  EXPECT_EQ(hwl[4], "9.900");
  EXPECT_EQ(hwl[5], "Tより計算");
  EXPECT_EQ(hwl[6], "11.000");
  EXPECT_EQ(hwl[8], "-16.500");
  EXPECT_EQ(hwl[9], "-15.000");
  EXPECT_EQ(w.txt_gm2(2).text(), "-8.500");
  EXPECT_EQ(w.txt_gm2(3).text(), "-10.000");
  EXPECT_EQ(w.txt_gm2(7).text(), "10.000");
  EXPECT_EQ(w.lbl_gm2(22).caption(), "壁体天端高  +6.000m   壁体底面高 -10.000m");
  screenshot(*form, "waves_harbour");

  EXPECT_TRUE(form->close());
  for (auto& m : dialogs.messages) EXPECT_NE(m.title, "保存確認");
}

TEST_F(WaveScreenTest, TheExampleUnderTheFishingPortStandard) {
  WaveScreen& w = load_waves();
  form->subFileOpen(copy_example(), true);
  switch_standard(1);
  show();
  EXPECT_TRUE(w.Aflg_namiK(1).visible());
  EXPECT_EQ(w.Aflg_namiK(1).text(1, 2), "5.500");
  screenshot(*form, "waves_fishing_port");
}

}  // namespace
}  // namespace qdx::waves
