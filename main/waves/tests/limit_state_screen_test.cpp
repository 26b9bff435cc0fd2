// Screen 6 sub-tabs 2 and 3 on the main window: the limit-state and
// fatigue grids of either standard, their notes and buttons, the level and
// copy commands, the study tide level and the collect of the limit-state
// sets.
#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "main/app/tests/app_fixture.h"
#include "main/app/tests/tab_walk.h"
#include "main/datastore/design_data.h"
#include "main/waves/install.h"
#include "main/waves/wave_screen.h"

namespace qdx::waves {
namespace {

// The harbour note names the depths h’ and d and the fishing-port note names h and d; the tests
// compare whole captions against these strings, so any change to either label text must be made
// here too.
const char* const kHarbourNote = "※ 水深 ｈ’、ｄ における地盤高等は、基本設計波浪条件で設定した値を使用します。";
const char* const kFishingNote = "※ 水深 ｈ、ｄ における地盤高等は、基本設計波浪条件で設定した値を使用します。";

// Fixture for the limit-state (sub-tab 2) and fatigue (sub-tab 3) pages of screen 6; it uses form,
// folder, dialogs and screenshot from AppTest.
class LimitStateScreenTest : public app::testing::AppTest {
 protected:
  // Each test calls this first and fills cond() only afterwards, so the values it sets are the
  // ones the next show() puts into the grids.
  WaveScreen& load_waves() {
    load(install);
    return *wave_screen();
  }
  // The global conditions record: tests write inputs here before show() and read the collected
  // values here after leave().
  static data::ConditionsData& cond() { return data::design_data().conditions; }
  static void switch_standard(int standard) {
    // design_standard is stored one-based while the grid setup takes the zero-based index, so
    // standard 1 (fishing port) is stored as 2 and then passed to subSetNamiGrid as 1.
    cond().design_standard = static_cast<int16_t>(standard + 1);
    app::screen_services().subSetNamiGrid(standard);
  }
  // Clicking menu option 6 opens the wave screen and fills its grids from cond().
  void show() { form->opt_menu(6).click(); }
  // Only the open sub-tab takes clicks and keys.
  void open_tab(int sub) { form->tab_gm(6).set_tab(sub); }
  // Switching to option 0 leaves screen 6, and the tests rely on that departure to collect grid
  // and box contents back into cond().
  void leave() { form->opt_menu(0).click(); }
  // Returns every column of row r, column 0 (the row label) included.
  static std::vector<std::string> row(ui::XqvGrid& g, int r) {
    std::vector<std::string> out;
    for (int c = 0; c < g.cols(); ++c) out.push_back(g.text(r, c));
    return out;
  }
  // Skips header row 0, so element 0 of the result is data row 1.
  static std::vector<std::string> column(ui::XqvGrid& g, int c) {
    std::vector<std::string> out;
    for (int r = 1; r < g.rows(); ++r) out.push_back(g.text(r, c));
    return out;
  }
  // Three harbour ranks with their H1/3 and B position.
  static void three_ranks() {
    // The A position 99 is a marker: the tests check that a cancelled level command and the
    // fishing-port collect both leave it untouched.
    cond().fatigue_wave_count = 3;
    const double h[] = {5.0, 4.0, 2.0}, b[] = {-10.0, -10.0, -9.5};
    for (size_t k = 0; k < 3; ++k) {
      cond().fatigue_h13[k] = h[k];
      cond().fatigue_ground_h[k] = b[k];
      cond().fatigue_ground_hb[k] = 99;
    }
  }
  // Selects the cell first so the Ctrl+key press acts on that row; it has an effect only if the
  // fatigue sub-tab has been opened.
  static void press(ui::XqvGrid& g, int row, int col, int key) {
    g.select(row, col);
    QKeyEvent e(QEvent::KeyPress, key, Qt::ControlModifier);
    QApplication::sendEvent(g.widget(), &e);
  }
  void check_copy(int standard);
  // Copies the five files sharing the base name caisson_breakwater from the source examples into
  // the test folder and returns the .MJ2 path to open; std::filesystem::copy_file throws if a
  // target file already exists.
  std::string copy_example() {
    const std::filesystem::path from = std::filesystem::path(QDX_SOURCE_DIR) / "examples";
    for (const char* ext : {".MJ2", ".MB2", ".MH2", ".MK2", ".MV2"})
      std::filesystem::copy_file(from / (std::string("caisson_breakwater") + ext),
                                 folder.file(std::string("caisson_breakwater") + ext));
    return folder.file("caisson_breakwater.MJ2");
  }
};

TEST_F(LimitStateScreenTest, ANewHarbourDocumentShowsBothGridsNotesAndButtons) {
  WaveScreen& w = load_waves();
  show();
  // Index 0 is the harbour grid and index 1 the fishing-port grid; only the grid of the current
  // standard is visible.
  ui::XqvGrid& s = w.Aflg_namiS(0);
  EXPECT_TRUE(s.visible());
  EXPECT_FALSE(w.Aflg_namiS(1).visible());
  EXPECT_EQ(s.grid_name(), "NAMI_C");
  EXPECT_EQ(s.option_flag(), 1);
  // A header row plus the four cases: ultimate and serviceability, each at H.W.L. and L.W.L.
  EXPECT_EQ(s.rows(), 5);
  EXPECT_EQ(s.text(0, 15), "λ計算");
  EXPECT_EQ(column(s, 0), (std::vector<std::string>{"終局限界／H.W.L.", "終局限界／L.W.L.", "使用限界／H.W.L.",
                                                    "使用限界／L.W.L."}));
  // The same column locks hold in all four case rows: columns 0, 7 and 12 to 14 are fixed, the
  // others checked are open.
  for (int r = 1; r <= 4; ++r) {
    for (int c : {0, 7, 12, 13, 14}) EXPECT_FALSE(s.editable(r, c)) << r << "," << c;
    for (int c : {1, 6, 11, 16, 17, 18}) EXPECT_TRUE(s.editable(r, c)) << r << "," << c;
  }

  ui::XqvGrid& h = w.Aflg_namiH(0);
  EXPECT_TRUE(h.visible());
  EXPECT_FALSE(w.Aflg_namiH(1).visible());
  EXPECT_EQ(h.grid_name(), "NAMI_E");
  EXPECT_EQ(h.rows(), 17);  // a rank row for each of the sixteen bands
  EXPECT_EQ(h.text(0, 0), "No.");
  // A new document has no ranks yet, so the sixteen rank rows exist but their number column is
  // blank.
  EXPECT_EQ(h.data_row_count(), 0);
  EXPECT_EQ(column(h, 0), std::vector<std::string>(16));

  EXPECT_EQ(w.Lbl_Nami(0).caption(), kHarbourNote);
  EXPECT_EQ(w.Lbl_Nami(1).caption(), kHarbourNote);
  // These tops belong to the harbour layout; under the fishing-port standard the same labels move
  // to 3000 and 5520.
  EXPECT_EQ(w.Lbl_Nami(0).top(), 3780);
  EXPECT_EQ(w.Lbl_Nami(1).top(), 6000);
  EXPECT_EQ(w.Lbl_Nami(2).caption(), "※ 最大波高ランクから入力して下さい。");
  for (ui::Control* c : {static_cast<ui::Control*>(w.Lbl_GenA.get()), static_cast<ui::Control*>(w.Cmd_GenA.get()),
                         static_cast<ui::Control*>(w.Lbl_GenB.get()), static_cast<ui::Control*>(w.Cmd_GenB.get())})
    EXPECT_TRUE(c->visible());
  // The study tide level box always shows three decimals, here 0.000 for a new document.
  EXPECT_EQ(w.txt_gm21->text(), "0.000");
}

TEST_F(LimitStateScreenTest, TabTakesTheFatigueLevelAndItsButtonBeforeTheGrid) {
  WaveScreen& w = load_waves();
  cond().limit_state_forces = 1;
  show();
  open_tab(3);
  std::vector<app::testing::TabStop> stops{{"検討潮位", w.txt_gm21.get()},
                                           {"計算", w.Cmd_GenB.get()},
                                           {"港湾", &w.Aflg_namiH(0)},
                                           {"漁港", &w.Aflg_namiH(1)}};
  // The fishing-port grid is hidden under the harbour standard, so the walk stops after the
  // harbour grid and never reaches it.
  EXPECT_EQ(app::testing::tab_walk(*form, *w.txt_gm21, stops), (std::vector<std::string>{"検討潮位", "計算", "港湾"}));
}

TEST_F(LimitStateScreenTest, TheFishingPortStandardShowsItsOwnGridsAndHidesTheLevelButtons) {
  WaveScreen& w = load_waves();
  three_ranks();
  // Rank 2 shows the 6.25 in column 2 of the fatigue row; the 1.5 fills the level box and appears
  // in the rows of both grids.
  cond().fatigue_max_wave_height_5h[1] = 6.25;
  cond().fatigue_tide_level[0] = 1.5;
  switch_standard(1);
  show();
  ui::XqvGrid& s = w.Aflg_namiS(1);
  EXPECT_TRUE(s.visible());
  EXPECT_FALSE(w.Aflg_namiS(0).visible());
  EXPECT_EQ(s.grid_name(), "NAMI_D");
  EXPECT_EQ(s.option_flag(), 0);
  EXPECT_EQ(row(s, 2), (std::vector<std::string>{"終局限界／L.W.L.", "0.000", "0.000", "0.000", "Tより計算", "0.000",
                                                 "0.000", "1.500", "0.750", "0.000"}));
  // Column 6 is locked in every fishing-port case row.
  for (int r = 1; r <= 4; ++r) EXPECT_FALSE(s.editable(r, 6));
  // 1600 + 7 × 900 + 1100 + 700, the hidden column included, and 100.
  EXPECT_NEAR(s.width(), 9800, 30);

  ui::XqvGrid& h = w.Aflg_namiH(1);
  EXPECT_TRUE(h.visible());
  EXPECT_EQ(h.grid_name(), "NAMI_F");
  // Only the first fatigue_wave_count rows (three here) get a rank number; the other thirteen stay
  // blank.
  EXPECT_EQ(column(h, 0), (std::vector<std::string>{"1", "2", "3", "", "", "", "", "", "", "", "", "", "", "", "", ""}));
  EXPECT_EQ(row(h, 2), (std::vector<std::string>{"2", "4.000", "6.250", "Tより計算", "0.000", "0.000", "1.500",
                                                 "0.750", "0.000"}));
  // 400 + 6 × 900 + 1100 + 700 and 100.
  EXPECT_NEAR(h.width(), 7700, 30);
  EXPECT_EQ(w.txt_gm21->text(), "1.500");
  EXPECT_EQ(w.Lbl_Nami(0).caption(), kFishingNote);
  EXPECT_EQ(w.Lbl_Nami(0).top(), 3000);
  EXPECT_EQ(w.Lbl_Nami(1).top(), 5520);
  // The fishing-port standard hides the level command and its label while the copy button Command1
  // stays visible.
  EXPECT_FALSE(w.Cmd_GenA->visible());
  EXPECT_FALSE(w.Lbl_GenB->visible());
  EXPECT_TRUE(w.Command1->visible());
}

TEST_F(LimitStateScreenTest, LocksOfTheCaseRowsAndOfStoredAndNewRanks) {
  WaveScreen& w = load_waves();
  // Case 2 has L typed in, so its T cell is locked and its L cell is open; case 3 considers
  // impulsive breaking, so its column 12 is open.
  cond().ls_wave_length_input[1] = 1;
  cond().ls_impulsive_breaking[2] = 1;
  cond().fatigue_wave_count = 2;
  // Only two ranks are stored, so row 3 of the fatigue grid is a new rank, and rank 2 has λ
  // computed.
  cond().fatigue_lambda_mode[1] = 1;
  show();
  ui::XqvGrid& s = w.Aflg_namiS(0);
  EXPECT_FALSE(s.edit_cell(2, 6, "9"));  // T of a case with L typed in
  EXPECT_TRUE(s.edit_cell(2, 7, "120"));
  EXPECT_TRUE(s.editable(3, 12));
  EXPECT_FALSE(s.edit_cell(3, 13, "5"));  // "基本値"
  // Switching column 12 from "基本値" to "専用値" unlocks column 13 of the same row.
  EXPECT_TRUE(s.edit_cell(3, 12, "専用値"));
  EXPECT_TRUE(s.edit_cell(3, 13, "5"));

  ui::XqvGrid& h = w.Aflg_namiH(0);
  EXPECT_FALSE(h.edit_cell(1, 11, "専用値"));  // impulsive breaking not considered
  EXPECT_FALSE(h.edit_cell(2, 15, "0.8"));    // λ computed
  // A computed λ is shown as 1.000 and cannot be overwritten.
  EXPECT_EQ(h.text(2, 15), "1.000");
  EXPECT_FALSE(h.editable(1, 0));
  // A new rank: blank drop-down cells match no lock.
  for (int c = 1; c < h.cols(); ++c) EXPECT_TRUE(h.editable(3, c)) << c;
}

TEST_F(LimitStateScreenTest, LeavingCollectsCasesRanksLevelAndFlags) {
  WaveScreen& w = load_waves();
  cond().limit_state_forces = 0;  // the grids are filled and collected all the same
  cond().ls_wave_h13[2] = 2.3456;
  cond().ground_h_prime = -10;
  cond().ls_case_switches[0][2][0] = 1;
  show();
  ui::XqvGrid& s = w.Aflg_namiS(0);
  // The stored 2.3456 is shown rounded to three decimals, and leaving collects the shown 2.346,
  // not the stored value.
  EXPECT_EQ(s.text(3, 3), "2.346");
  EXPECT_TRUE(s.edit_cell(1, 1, "1.8"));
  // The text "受ける" is collected as ls_breaking_effect code 2.
  EXPECT_TRUE(s.edit_cell(1, 2, "受ける"));
  EXPECT_TRUE(s.edit_cell(4, 9, "-15"));
  ui::XqvGrid& h = w.Aflg_namiH(0);
  EXPECT_TRUE(h.edit_cell(1, 2, "5.5"));
  EXPECT_TRUE(h.edit_cell(1, 4, "Tより計算"));
  // Editing row 2 makes two ranks, so fatigue_wave_count is collected as 2.
  EXPECT_TRUE(h.edit_cell(2, 2, "3.0"));
  w.txt_gm21->set_text("1.5");
  // Leaving the box reformats the number to three decimals.
  w.txt_gm21_LostFocus();
  EXPECT_EQ(w.txt_gm21->text(), "1.500");
  leave();
  const data::ConditionsData& c = cond();
  EXPECT_DOUBLE_EQ(c.ls_wave_h13[2], 2.346);  // the three decimals shown
  EXPECT_DOUBLE_EQ(c.ls_tide_level[0], 1.8);
  EXPECT_EQ(c.ls_breaking_effect[0], 2);
  EXPECT_DOUBLE_EQ(c.ls_ground_h[3], -15);
  EXPECT_EQ(c.fatigue_wave_count, 2);
  EXPECT_DOUBLE_EQ(c.fatigue_h13[0], 5.5);
  EXPECT_EQ(c.fatigue_wave_length_input[0], 0);
  // Rank 2's wave-length choice was never set, so it is collected as 1, the opposite of rank 1's
  // "Tより計算" (0).
  EXPECT_EQ(c.fatigue_wave_length_input[1], 1);  // blank: the other entry
  EXPECT_EQ(c.fatigue_breaking_effect[1], 2);
  // The study level is copied into each stored rank (slots 0 and 1) only; slot 2, beyond the
  // count, stays 0.
  EXPECT_DOUBLE_EQ(c.fatigue_tide_level[0], 1.5);
  EXPECT_DOUBLE_EQ(c.fatigue_tide_level[1], 1.5);
  EXPECT_DOUBLE_EQ(c.fatigue_tide_level[2], 0);
  // Ranks within the count are flagged 1 (used) and those beyond it 2.
  EXPECT_EQ(c.fatigue_tide_used[1], 1);
  EXPECT_EQ(c.fatigue_tide_used[2], 2);
  EXPECT_EQ(c.ls_case_switches[0][1][0], 2);
  EXPECT_EQ(c.ls_case_switches[0][2][0], 1);
  // The single ground_h_prime value is copied into both the limit-state and the fatigue field.
  EXPECT_DOUBLE_EQ(c.ls_ground_h_prime, -10);
  EXPECT_DOUBLE_EQ(c.fatigue_ground_h_prime, -10);
  EXPECT_EQ(c.fatigue_forces, 0);
}

TEST_F(LimitStateScreenTest, TheFishingPortCollectGivesEveryCaseAndRankTheAPosition) {
  WaveScreen& w = load_waves();
  three_ranks();
  switch_standard(1);
  show();
  // Box 9 holds the one A position of the fishing-port standard; the collect writes it into all
  // four cases and every stored rank.
  w.txt_gm2(9).set_text("-7.25");
  EXPECT_TRUE(w.Aflg_namiH(1).edit_cell(3, 6, "1.2"));
  leave();
  const data::ConditionsData& c = cond();
  for (size_t r = 0; r < 4; ++r) EXPECT_DOUBLE_EQ(c.ls_ground_h[r], -7.25) << r;
  for (size_t b = 0; b < 3; ++b) EXPECT_DOUBLE_EQ(c.fatigue_ground_h[b], -7.25) << b;
  EXPECT_DOUBLE_EQ(c.fatigue_alpha1[2], 1.2);
  // The fishing-port fatigue grid has no hb column, so the harbour value 99 survives the collect.
  EXPECT_DOUBLE_EQ(c.fatigue_ground_hb[0], 99);  // a harbour column: kept
}

TEST_F(LimitStateScreenTest, TheSixteenthRankIsKeptAndNoSeventeenthCanBeInserted) {
  WaveScreen& w = load_waves();
  show();
  ui::XqvGrid& h = w.Aflg_namiH(0);
  open_tab(3);
  // Fills every one of the sixteen rank rows; the H1/3 of rank r is r.
  for (int r = 1; r <= 16; ++r) EXPECT_TRUE(h.edit_cell(r, 2, std::to_string(r))) << r;
  EXPECT_EQ(h.data_row_count(), 16);
  // An inserted row would shift rank 16 out of the grid, so the insert is refused and the texts
  // stay put.
  press(h, 5, 2, Qt::Key_Insert);  // would push the sixteenth rank out
  EXPECT_EQ(h.text(5, 2), "5");
  EXPECT_EQ(h.text(16, 2), "16");
  EXPECT_EQ(h.data_row_count(), 16);
  leave();
  EXPECT_EQ(cond().fatigue_wave_count, 16);
  EXPECT_DOUBLE_EQ(cond().fatigue_h13[15], 16);
  EXPECT_EQ(cond().fatigue_tide_used[15], 1);

  // Shows again to check the sixteenth rank is read back from cond() with its number.
  show();
  EXPECT_EQ(w.Aflg_namiH(0).text(16, 0), "16");
  open_tab(3);
  // Deleting row 3 removes rank 3: the count drops to 15, rank 4's 4 moves into slot 2, and slot
  // 15 becomes unused (2).
  press(w.Aflg_namiH(0), 3, 2, Qt::Key_Delete);  // row editing: one rank fewer
  leave();
  EXPECT_EQ(cond().fatigue_wave_count, 15);
  EXPECT_DOUBLE_EQ(cond().fatigue_h13[2], 4);
  EXPECT_EQ(cond().fatigue_tide_used[15], 2);
}

TEST_F(LimitStateScreenTest, TheStudyLevelBoxSelectsOnFocusAndKeepsTextThatIsNoNumber) {
  WaveScreen& w = load_waves();
  show();
  // The hint is set beforehand to prove that GotFocus leaves the status panel alone.
  form->stv_gm.set_panel_text(1, "hint");
  w.txt_gm21->set_text("abc");
  w.txt_gm21_GotFocus();
  EXPECT_EQ(form->stv_gm.panel_text(1), "hint");
  // Text that is no number stays as typed; only a number such as -2 is reformatted as -2.000.
  w.txt_gm21_LostFocus();
  EXPECT_EQ(w.txt_gm21->text(), "abc");
  w.txt_gm21->set_text("-2");
  w.txt_gm21_LostFocus();
  EXPECT_EQ(w.txt_gm21->text(), "-2.000");
  w.txt_gm21->set_text("abc");
  // The leftover "abc" is collected as 0.
  leave();
  EXPECT_DOUBLE_EQ(cond().fatigue_tide_level[0], 0);
}

TEST_F(LimitStateScreenTest, TheRankLevelCommandListsTheRanksAndWritesOnlyTheirAPositions) {
  WaveScreen& w = load_waves();
  three_ranks();
  show();
  ui::XqvGrid& h = w.Aflg_namiH(0);
  // Box 11 holds the sea bottom slope denominator, here 1/20.
  w.txt_gm2(11).set_text("20");
  open_tab(3);
  // An empty H1/3 counts as 0, so rank 3's A position equals its B, -9.500.
  EXPECT_TRUE(h.edit_cell(3, 2, ""));  // no number: counts as 0
  dialogs.answers.push_back(ui::Answer::Cancel);
  w.Cmd_GenB->click();
  // The Cancel answer is taken by the first click; the A column still shows the 99 set by
  // three_ranks.
  EXPECT_EQ(column(h, 7)[0], "99.000");  // Cancel changes nothing
  dialogs.answers.push_back(ui::Answer::OK);
  w.Cmd_GenB->click();
  // Two messages: one from the cancelled click and one from the confirmed click.
  ASSERT_EQ(dialogs.messages.size(), 2u);
  const ui::MessageRequest& m = dialogs.messages[1];
  EXPECT_EQ(m.title, "確認");
  EXPECT_EQ(m.buttons, ui::Buttons::OKCancel);
  // 5·5/20 = 1.25, 5·4/20 = 1.0, and the empty H1/3 of rank 3 gives B.
  EXPECT_EQ(m.text,
            "水深ｈにおける地盤高 , 海底面勾配1/20.0より、\r\n"
            "以下のケースの「hbにおける地盤高(A位置標高)」を書き換えますか？\r\n"
            "  No.01    -11.250m\r\n  No.02    -11.000m\r\n  No.03    -9.500m\r\n");
  std::vector<std::string> a = column(h, 7);
  EXPECT_EQ((std::vector<std::string>{a[0], a[1], a[2], a[3]}),
            (std::vector<std::string>{"-11.250", "-11.000", "-9.500", ""}));
  // Column 8 (B) is read, not changed.
  EXPECT_EQ(h.text(1, 8), "-10.000");
}

TEST_F(LimitStateScreenTest, TheBasicAndCaseLevelCommandsTakeTheirRows) {
  WaveScreen& w = load_waves();
  cond().wave_h13[0] = 6.0;
  cond().ground_h[0] = -12.0;
  // Only H.W.L. is listed in the message, so the A position of slot 1 keeps its 7.0.
  cond().ground_hb[1] = 7.0;  // slot 1 is not used
  cond().ls_wave_h13[1] = 3.0;
  cond().ls_ground_h[1] = -6.0;
  show();
  w.txt_gm2(11).set_text("30");
  dialogs.answers.push_back(ui::Answer::OK);
  w.Cmd_gm2->click();
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].text,
            "水深ｈにおける地盤高 , 海底面勾配1/30.0より、\r\n"
            "以下の潮位の「hbにおける地盤高(A位置標高)」を書き換えますか？\r\n  H.W.L. -13.000m\r\n");
  // With slope 1/30: −12 − 5·6/30 = −13.000 for H.W.L.
  EXPECT_EQ(w.Aflg_namiK(0).text(1, 8), "-13.000");
  EXPECT_EQ(w.Aflg_namiK(0).text(2, 8), "7.000");

  open_tab(2);
  dialogs.answers.push_back(ui::Answer::OK);
  w.Cmd_GenA->click();
  ASSERT_EQ(dialogs.messages.size(), 2u);
  EXPECT_EQ(dialogs.messages[1].text,
            "水深ｈにおける地盤高 , 海底面勾配1/30.0より、\r\n"
            "以下のケースの「hbにおける地盤高(A位置標高)」を書き換えますか？\r\n"
            "  終局限界／H.W.L.    0.000m\r\n  終局限界／L.W.L.    -6.500m\r\n"
            "  使用限界／H.W.L.    0.000m\r\n  使用限界／L.W.L.    0.000m\r\n");
  // Case 2: −6 − 5·3/30 = −6.500; the other cases have H1/3 and ground 0, so they get 0.000.
  EXPECT_EQ(column(w.Aflg_namiS(0), 8), (std::vector<std::string>{"0.000", "-6.500", "0.000", "0.000"}));
}

void LimitStateScreenTest::check_copy(int standard) {
  // The last copied column and the H1/3 column differ by standard: 18 and 3 for harbour, 9 and 2
  // for fishing port.
  const int last = standard == 0 ? 18 : 9, h13 = standard == 0 ? 3 : 2;
  WaveScreen& w = load_waves();
  cond().ls_wave_h13[2] = 1.25;
  cond().ls_tide_level[3] = -0.5;
  switch_standard(standard);
  show();
  ui::XqvGrid& from = w.Aflg_namiK(standard);
  ui::XqvGrid& to = w.Aflg_namiS(standard);
  EXPECT_TRUE(from.edit_cell(1, h13, "5.5"));
  EXPECT_TRUE(from.edit_cell(2, last, "12"));
  // The serviceability rows are saved before the copy to prove it leaves them unchanged.
  const std::vector<std::string> row3 = row(to, 3), row4 = row(to, 4);
  open_tab(2);
  dialogs.answers.push_back(ui::Answer::Cancel);
  w.Command1->click();
  // Cancel copies nothing, so the limit-state H1/3 still shows 0.000.
  EXPECT_EQ(to.text(1, h13), "0.000");
  dialogs.answers.push_back(ui::Answer::OK);
  w.Command1->click();
  ASSERT_EQ(dialogs.messages.size(), 2u);
  EXPECT_EQ(dialogs.messages[1].text,
            "基本設計 HWL/LWL の波浪条件を終局限界状態の波浪条件へコピーします。\r\nよろしいですか？");
  EXPECT_EQ(dialogs.messages[1].title, "確認");
  for (int r : {1, 2}) {
    // Columns 1 to last of rows 1 and 2 are copied cell for cell from the basic grid, while column
    // 0 keeps the limit-state case names.
    for (int c = 1; c <= last; ++c) EXPECT_EQ(to.text(r, c), from.text(r, c)) << r << "," << c;
    EXPECT_EQ(to.text(r, 0), r == 1 ? "終局限界／H.W.L." : "終局限界／L.W.L.");
  }
  // The copy takes the text as typed, "5.5", without reformatting it to three decimals.
  EXPECT_EQ(to.text(1, h13), "5.5");
  EXPECT_EQ(to.text(2, last), "12");
  EXPECT_EQ(row(to, 3), row3);
  EXPECT_EQ(row(to, 4), row4);
}

TEST_F(LimitStateScreenTest, TheCopyTakesTheBasicWaterLevelRowsUnderTheHarbourStandard) { check_copy(0); }

TEST_F(LimitStateScreenTest, TheCopyTakesTheBasicWaterLevelRowsUnderTheFishingPortStandard) { check_copy(1); }

TEST_F(LimitStateScreenTest, TheOtherForceButtonOpensTheLimitStateEditor) {
  WaveScreen& w = load_waves();
  show();
  open_tab(2);
  std::vector<int> modes;
  // Replaces the hook with one that records each mode the button passes, so no editor opens.
  app::screen_services().FrmGenGai = [&modes](int mode) { modes.push_back(mode); };
  w.Cmd_GenGai->click();
  EXPECT_EQ(modes, std::vector<int>{0});
  EXPECT_EQ(w.Cmd_GenGai->caption(), "限界状態時他外力の設定");
}

TEST_F(LimitStateScreenTest, TheExampleShowsItsLimitStatePagesAndClosesWithoutASaveQuestion) {
  WaveScreen& w = load_waves();
  form->subFileOpen(copy_example(), true);
  show();
  EXPECT_TRUE(w.Aflg_namiS(0).visible());
  open_tab(2);
  screenshot(*form, "waves_limit_state_harbour");
  open_tab(3);
  screenshot(*form, "waves_fatigue_harbour");
  // Opening and showing the example leave close() returning true with no message titled "保存確認".
  EXPECT_TRUE(form->close());
  for (auto& m : dialogs.messages) EXPECT_NE(m.title, "保存確認");
}

// Only screenshots of the fishing-port pages for visual inspection; the checks are limited to the
// fatigue grid being visible.
TEST_F(LimitStateScreenTest, TheFishingPortPagesForALook) {
  WaveScreen& w = load_waves();
  three_ranks();
  switch_standard(1);
  show();
  EXPECT_TRUE(w.Aflg_namiH(1).visible());
  open_tab(2);
  screenshot(*form, "waves_limit_state_fishing_port");
  open_tab(3);
  screenshot(*form, "waves_fatigue_fishing_port");
}

}  // namespace
}  // namespace qdx::waves
