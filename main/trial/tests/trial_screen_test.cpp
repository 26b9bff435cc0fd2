// Screen 7 "トライアル" on the main window: show and collect, the import
// command, the trial buttons and the Bishop export.
#include "main/trial/trial_screen.h"

#include <gtest/gtest.h>

#include <string>

#include "main/app/tests/app_fixture.h"
#include "main/app/tests/tab_walk.h"
#include "platform/ui/tests/inside_window.h"
#include "main/datastore/design_data.h"
#include "main/trial/install.h"

namespace qdx::trial {
namespace {

// Test fixture over the application test base. Each test opens the trial screen through screen()
// and reads or writes the live design data through trial() and history().
class TrialScreenTest : public app::testing::AppTest {
 protected:
  // Loads the install data before choosing menu option 7, so the screen it returns is filled from
  // that data.
  TrialScreen& screen() {
    load(install);
    form->opt_menu_Click(7);
    return *trial_screen();
  }
  static std::string selected(const ui::ComboBox& list) {
    // A list index below 0 means nothing is chosen; it reads as the empty string instead of
    // indexing the list.
    return list.list_index() < 0 ? std::string() : list.list(list.list_index());
  }
  // Both return references into the shared design data, so what a test writes here is what
  // subDispTrial shows, and subGetTrial writes back into the same data.
  static data::TrialSettings& trial() { return data::design_data().conditions.trial; }
  static data::TimeHistory& history() { return data::design_data().time_history; }
};

TEST_F(TrialScreenTest, ANewDocumentShowsTheDefaults) {
  TrialScreen& s = screen();
  screenshot(*form, "trial_screen");
  // Pattern p's front factor is in box 2p and its back factor in box 2p+1. The first three
  // patterns default to 1.10 in front and 0.90 behind; the last three are the reverse.
  const char* front[] = {"1.10", "1.10", "1.10", "0.90", "0.90", "0.90"};
  const char* back[] = {"0.90", "0.90", "0.90", "1.10", "1.10", "1.10"};
  for (int p = 0; p < 6; ++p) {
    SCOPED_TRACE(p);
    EXPECT_EQ(selected(s.Cmb_TrialFc(p)), "水工研提案式");
    EXPECT_EQ(s.Txt_Trial(2 * p).text(), front[p]);
    EXPECT_EQ(s.Txt_Trial(2 * p + 1).text(), back[p]);
  }
  // Pattern 4's formula list and both of its boxes stay hidden and disabled; the next test shows
  // its values come from pattern 3's row.
  for (ui::Control* c : std::initializer_list<ui::Control*>{&s.Cmb_TrialFc(4), &s.Txt_Trial(8), &s.Txt_Trial(9)}) {
    EXPECT_FALSE(c->visible());
    EXPECT_FALSE(c->enabled());
  }
  EXPECT_EQ(s.Txt_TrialW->text(), "0.000");
  EXPECT_TRUE(s.Opt_Trial(4).value());
  EXPECT_FALSE(s.Opt_Trial(5).value());
  EXPECT_EQ(s.Label8(0).caption(), "");
  // Four formulas are listed, and the fourth carries item data 4 rather than its index 3.
  EXPECT_EQ(s.Cmb_TrialFc(0).list_count(), 4);
  EXPECT_EQ(s.Cmb_TrialFc(0).item_data(3), 4);
}

TEST_F(TrialScreenTest, EveryControlLiesInsideTheMainWindowAtItsOpeningSize) {
  screen();
  EXPECT_EQ(ui::testing::controls_outside(*form), std::vector<std::string>{});
}

TEST_F(TrialScreenTest, TabReadsTheLeftColumnThenTheDataThenTheButtonsFromTheLeft) {
  TrialScreen& s = screen();
  form->Cmd_TuTrlBsp->set_visible(true);  // shown when the exports are on
  form->Cmd_TuTrlBsp->set_enabled(true);
  std::vector<app::testing::TabStop> stops{{"ai/2", &s.Opt_Trial(4)},
                                           {"ai", &s.Opt_Trial(5)},
                                           {"説明", s.Command3.get()},
                                           {"他外力", s.Cmd_TuTrlGai.get()},
                                           {"検討潮位", s.Txt_TrialW.get()},
                                           {"読み込み", &s.Cmd_TuTrlWtl(0)},
                                           {"表示", &s.Cmd_TuTrlWtl(1)},
                                           {"Bishop", form->Cmd_TuTrlBsp.get()},
                                           {"計算", &s.Cmd_TuTrl(0)},
                                           {"結果", &s.Cmd_TuTrl(1)}};
  // Each pattern row adds its formula list and its front and back boxes, labelled with the pattern
  // number.
  for (int p = 0; p < 6; ++p) {
    stops.push_back({"式" + std::to_string(p), &s.Cmb_TrialFc(p)});
    stops.push_back({"前" + std::to_string(p), &s.Txt_Trial(2 * p)});
    stops.push_back({"背" + std::to_string(p), &s.Txt_Trial(2 * p + 1)});
  }
  // The formula frame (its pattern rows, the amplitude, its button) and
  // "他外力の設定" under it; the water-level data to the right; the bottom
  // buttons from the left. Pattern 4 is hidden.
  EXPECT_EQ(app::testing::tab_walk(*form, s.Cmb_TrialFc(0), stops),
            (std::vector<std::string>{"式0", "前0", "背0", "式1", "前1", "背1", "式2", "前2", "背2", "式3", "前3", "背3",
                                      "式5", "前5", "背5", "ai/2", "ai", "説明", "他外力", "検討潮位", "読み込み", "表示",
                                      "Bishop", "計算", "結果"}));
}

// Choosing the non-overflow static-pressure formula for pattern 3 and filling boxes 6 and 7 must,
// after subGetTrial, also give pattern 4 formula 4 and those factors.
TEST_F(TrialScreenTest, ThePullRowGovernsPatternsThreeAndFour) {
  TrialScreen& s = screen();
  ui::ComboBox& pull = s.Cmb_TrialFc(3);
  for (int k = 0; k < pull.list_count(); ++k)
    if (pull.list(k) == "静水圧差式（非越流）") pull.set_list_index(k);
  s.Txt_Trial(6).set_text("0.95");
  s.Txt_Trial(7).set_text("1.05abc");  // the number it begins with
  // With option 5 selected, subGetTrial stores trial_ai_mode 1.
  s.Opt_Trial(5).set_value(true);
  s.Txt_TrialW->set_text("1.25");
  s.subGetTrial();
  EXPECT_EQ(trial().trial_formula[3], 4);
  EXPECT_EQ(trial().trial_formula[4], 4);
  EXPECT_DOUBLE_EQ(trial().trial_alpha_front[4], 0.95);
  EXPECT_DOUBLE_EQ(trial().trial_alpha_rear[4], 1.05);
  EXPECT_EQ(trial().trial_ai_mode, 1);
  EXPECT_DOUBLE_EQ(trial().trial_still_level, 1.25);
}

// Boxes show two decimals, so 1.234 displays as 1.23. A box that only loses focus must not write
// that rounded text back, but a typed value is reformatted to two decimals.
TEST_F(TrialScreenTest, BoxesGiveBackTheStoredValuesUnlessTypedInto) {
  TrialScreen& s = screen();
  trial().trial_alpha_front[0] = 1.234;
  trial().trial_still_level = 2.34567;
  s.subDispTrial();
  EXPECT_EQ(s.Txt_Trial(0).text(), "1.23");
  s.Txt_Trial(0).on_lost_focus();
  s.subGetTrial();
  EXPECT_DOUBLE_EQ(trial().trial_alpha_front[0], 1.234);
  EXPECT_DOUBLE_EQ(trial().trial_still_level, 2.34567);
  s.Txt_Trial(1).set_text("1.2");
  s.Txt_Trial(1).on_lost_focus();
  EXPECT_EQ(s.Txt_Trial(1).text(), "1.20");
}

// With no samples the run shows an error and never calls the run command. One sample is enough to
// let both the run and result commands through.
TEST_F(TrialScreenTest, TheRunButtonWantsAHistory) {
  TrialScreen& s = screen();
  int runs = 0, displays = 0;
  form->commands.mnuCalWTrial_Click = [&] { ++runs; };
  form->commands.mnuCalWTrialDisp_Click = [&] { ++displays; };
  s.Cmd_TuTrl(0).click();
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].text, "時刻歴水位データが選択されていません。\r\n計算を中止します。");
  EXPECT_EQ(dialogs.messages[0].title, "エラー");
  EXPECT_EQ(runs, 0);
  history().sample_count = 1;
  s.Cmd_TuTrl(0).click();
  s.Cmd_TuTrl(1).click();
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(displays, 1);
  // "水位データ表示" opens nothing without samples.
  history().sample_count = 0;
  s.Cmd_TuTrlWtl(1).click();
  EXPECT_TRUE(dialogs.modal_forms.empty());
}

// The file declares 4 samples at 0.5 s, so the times are 0, 0.5, 1.0 and 1.5 and the trial span
// becomes 0 to 1.5. The level 1.2346 is rounded to 1.235, and the title is the file name without
// its folder.
TEST_F(TrialScreenTest, ImportReplacesTheHistoryAndOpensTheWindow) {
  TrialScreen& s = screen();
  folder.write("WAVE1.TXT", "4,0.5\r\n1.2346,0\r\n2,0\r\n3,0\r\n4,0\r\n");
  dialogs.files.push_back(folder.path() + "/WAVE1.TXT");
  s.Cmd_TuTrlWtl(0).click();
  ASSERT_EQ(dialogs.open_requests.size(), 1u);
  EXPECT_EQ(dialogs.open_requests[0].filter, "時刻歴水位ファイル (*.*)|*.*");
  EXPECT_EQ(dialogs.open_requests[0].initial_folder, app::program_state().document.program_folder);
  EXPECT_TRUE(dialogs.open_requests[0].file_must_exist);
  EXPECT_EQ(history().history_title, "WAVE1.TXT");
  EXPECT_EQ(history().sample_count, 4);
  EXPECT_DOUBLE_EQ(history().front_level[0], 1.235);
  EXPECT_DOUBLE_EQ(trial().trial_time_from, 0);
  EXPECT_DOUBLE_EQ(trial().trial_time_to, 1.5);
  EXPECT_EQ(s.Label8(0).caption(), "WAVE1.TXT");
  ASSERT_EQ(dialogs.modal_forms.size(), 1u);
  EXPECT_EQ(dialogs.modal_forms[0], "FrmTuWtl");
  EXPECT_TRUE(dialogs.messages.empty());
}

// GOOD.TXT is imported first as the state to keep. SHORT.TXT declares 4 samples but holds only 3
// pairs, so its import fails with one message; the cancelled dialog adds no message.
TEST_F(TrialScreenTest, AFailedOrCancelledImportLeavesEverythingAsItWas) {
  TrialScreen& s = screen();
  folder.write("GOOD.TXT", "2,1\r\n1,0\r\n2,0\r\n");
  folder.write("SHORT.TXT", "4,0.5\r\n1,0\r\n2,0\r\n3,0\r\n");
  dialogs.files.push_back(folder.path() + "/GOOD.TXT");
  s.Cmd_TuTrlWtl(0).click();
  const data::TimeHistory before = history();
  const data::TrialSettings trial_before = trial();

  dialogs.files.push_back(folder.path() + "/SHORT.TXT");
  s.Cmd_TuTrlWtl(0).click();
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].text, "データが正しく読めない！");
  dialogs.files.push_back(std::nullopt);  // cancelled
  s.Cmd_TuTrlWtl(0).click();
  EXPECT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(history(), before);
  EXPECT_EQ(trial(), trial_before);
  EXPECT_EQ(s.Label8(0).caption(), "GOOD.TXT");
  EXPECT_EQ(dialogs.modal_forms.size(), 1u);  // only the first import's window
}

// BSPTRIAL.DAT is written before the screen opens, and the button is then expected visible at
// 5520. The export needs a document, then the _TUBSP result file beside it, before it calls
// frmHarbors with mode 1.
TEST_F(TrialScreenTest, BishopExportChecksTitleAndFile) {
  folder.write("BSPTRIAL.DAT", "");
  TrialScreen& s = screen();
  ui::CommandButton& bsp = *form->Cmd_TuTrlBsp;
  EXPECT_EQ(bsp.caption(), "Bishopデータ（TXW）作成");
  EXPECT_TRUE(bsp.visible());
  EXPECT_DOUBLE_EQ(bsp.left(), 5520);
  std::vector<int> opened;
  app::screen_services().frmHarbors = [&](int mode) { opened.push_back(mode); };
  (void)s;

  bsp.click();
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].text, "データが読み込まれていません。\r\n対象ファイルを開いて下さい。");

  data::DocumentState& doc = app::program_state().document;
  // With the document at PIER.MJ2, the export looks for PIER_TUBSP.CSV in the same folder, which
  // is written further down.
  data::subSetFileName(doc, folder.path() + "/PIER.MJ2");
  bsp.click();
  ASSERT_EQ(dialogs.messages.size(), 2u);
  EXPECT_EQ(dialogs.messages[1].text, "水位トライアル結果ファイルが見つかりません。\r\n計算を実行して下さい。");
  EXPECT_TRUE(opened.empty());

  folder.write("PIER_TUBSP.CSV", "");
  bsp.click();
  EXPECT_EQ(dialogs.messages.size(), 2u);
  EXPECT_EQ(opened, std::vector<int>{1});
}

}  // namespace
}  // namespace qdx::trial
