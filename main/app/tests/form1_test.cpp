/*
 * Drives Form1 through the AppTest fixture: start-up against a clean or prepared folder, switching
 * among the screens and their sub-tabs, resizing, tab order and the toolbar. Expectations read the
 * form's controls, program_state() and the log kept by record_screen_calls, so each test pins
 * which collect and display calls a switch makes and in what order. Every test calls load() before
 * touching the form.
 */
#include <gtest/gtest.h>

#include "main/app/tests/app_fixture.h"
#include "main/app/tests/tab_walk.h"
#include "platform/fs/names.h"

namespace qdx::app {
namespace {

// Adds enabled_pages, a flat list of the pages a user could act on, so a test compares all screens
// in one assertion.
class Form1Test : public testing::AppTest {
 protected:
  // Pages enabled anywhere, as "screen/sub".
  std::vector<std::string> enabled_pages() {
    std::vector<std::string> out;
    // Walks every tab page of every screen and records it as "screen/sub" when enabled; the list
    // stays in screen then sub-tab order.
    for (int s = 0; s < Form1::kScreens; ++s)
      for (int t = 0; t < form->tab_gm(s).tabs(); ++t) {
        // Screen 1's section tabs all show the same soil page, so stopping after t = 1 reports
        // that page once, as "1/1", instead of once per section.
        if (s == 1 && t > 1) continue;  // one shared soil page
        if (form->page(s, t).enabled()) out.push_back(std::to_string(s) + "/" + std::to_string(t));
      }
    return out;
  }
};

TEST_F(Form1Test, StartWithAnEmptySettingsStore) {
  // Working files left from an earlier run; start-up with an empty settings store must delete them
  // and keep only the new document's snapshot.
  for (const char* f : {"QBTJKN.EDT", "qbtblk.cal", "QBTHAP.ORG", "01HAATSU.PDT"}) folder.write(f, "old");
  load();
  EXPECT_EQ(form->caption(), "Molvane Ver.1.0.0 - 無題");
  EXPECT_EQ(form->tab_no, 0);
  EXPECT_TRUE(form->tab_gm(0).visible());
  for (int s = 1; s < Form1::kScreens; ++s) EXPECT_FALSE(form->tab_gm(s).visible()) << s;
  EXPECT_TRUE(form->opt_menu(0).value());
  // With no stored settings, recent-file entries 0 to 5 stay hidden.
  for (int i = 0; i <= 5; ++i) EXPECT_FALSE(form->menu("mnuRecentFile", i).visible());
  EXPECT_FALSE(form->menu("mnuFileRecentClear", 1).visible());
  EXPECT_FALSE(folder.exists("QBTJKN.EDT"));
  EXPECT_FALSE(folder.exists("qbtblk.cal"));
  EXPECT_FALSE(folder.exists("01HAATSU.PDT"));
  // The new document's snapshot is the only set left.
  EXPECT_TRUE(fs::exists_in(folder.path(), "QBTJKN.ORG"));
  EXPECT_FALSE(fs::exists_in(folder.path(), "QBTHAP.EDT"));
  EXPECT_EQ(enabled_pages(), (std::vector<std::string>{"0/0"}));
  EXPECT_FALSE(form->pic_gm.visible());
  EXPECT_FALSE(form->menu("mnuHelpNewver").checked());
  EXPECT_FALSE(form->menu("mnuOpt").visible());
  EXPECT_FALSE(form->Cmd_TuTrlBsp->visible());
  // With no PDT_NO.DAT, an entry keeps its own number: entry 6 is 6.
  EXPECT_EQ(program_state().report_numbers.entry(6), 6);
}

TEST_F(Form1Test, StartReadsTheSwitchFilesAndAShortReportNumberFile) {
  // Empty files: their presence alone turns on the extra button and the rim band input checked
  // below.
  folder.write("BSPTRIAL.DAT", "");
  folder.write("KSNHACHI.DAT", "");
  // The digit on the second line, padded with spaces, becomes rounding_digits 1.
  folder.write("MARUME.DAT", "x\r\n1       \r\n");
  // entry(n) takes line n, counting from 0: entry(1) is "00", entry(6) is "01", entry(9) is "04";
  // the file has ten lines, so entry(10) and above keep their own number.
  folder.write("PDT_NO.DAT", "00\r\n00\r\n02\r\n03\r\n04\r\n05\r\n01\r\n02\r\n03\r\n04\r\n");
  load();
  EXPECT_TRUE(form->Cmd_TuTrlBsp->visible());
  EXPECT_TRUE(form->Cmd_TuTrlBsp->enabled());
  EXPECT_TRUE(program_state().caisson_rim_band_input);
  EXPECT_EQ(data::design_data().memory.rounding_digits, 1);
  const ReportNumberTable& t = program_state().report_numbers;
  EXPECT_EQ(t.entry(1), 0);
  EXPECT_EQ(t.entry(6), 1);
  EXPECT_EQ(t.entry(9), 4);
  // Entries the short file does not reach keep their own number, so no two
  // reports share a prefix.
  EXPECT_EQ(t.entry(10), 10);
  EXPECT_EQ(t.entry(63), 63);
}

TEST_F(Form1Test, SwitchingCollectsTheScreenLeftThenShowsTheOneEntered) {
  load();
  record_screen_calls();
  form->opt_menu(6).click();
  // The screen being left is collected first (screen 0, subGetSekkei), then the one entered is
  // displayed (screen 6, subDispNami).
  EXPECT_EQ(calls, (std::vector<std::string>{"subGetSekkei", "subDispNami"}));
  EXPECT_TRUE(form->tab_gm(6).visible());
  EXPECT_FALSE(form->tab_gm(0).visible());
  EXPECT_FALSE(form->tab_gm(0).enabled());
  EXPECT_EQ(form->tab_no, 6);
  calls.clear();
  form->menu("inp_menu", 3).click();  // "その他の外力"
  EXPECT_EQ(form->tab_no, 2);
  EXPECT_EQ(calls, (std::vector<std::string>{"subGetNami", "subDispGairyoku"}));
  calls.clear();
  form->menu("inp_menu", 4).click();  // "壁体構成"
  // Entering the wall screen collects screen 2, then sizes and paints the picture and checks the
  // block mode instead of calling a display routine.
  EXPECT_EQ(calls, (std::vector<std::string>{"subGetGairyoku", "subSetPicRange", "pic_gm_Paint", "subBlkModeChk"}));
  EXPECT_TRUE(form->pic_gm.visible());
  EXPECT_EQ(form->ed_mode, 0);
  EXPECT_EQ(form->sn_mode, -1);
  EXPECT_TRUE(form->opt_mgm12(0).value());
  EXPECT_EQ(form->stv_gm.panel_text(1), "登録するブロックタイプを指定して詳細設定ボタンを押してください。");
  calls.clear();
  form->opt_menu(7).click();
  EXPECT_EQ(form->ed_mode, -1);  // leaving screen 3 drops a half-finished action
  // The wall screen has no collect call, so leaving it only displays screen 7.
  EXPECT_EQ(calls, (std::vector<std::string>{"subDispTrial"}));
  EXPECT_FALSE(form->pic_gm.visible());
  EXPECT_EQ(form->stv_gm.panel_text(1), "");
}

TEST_F(Form1Test, OnlyTheOpenSubTabsPageIsEnabled) {
  load();
  // Choosing sub-tab 3 disables every other page, including those of hidden screens.
  form->tab_gm(0).set_tab(3);
  EXPECT_EQ(enabled_pages(), (std::vector<std::string>{"0/3"}));
  form->opt_menu(6).click();
  form->tab_gm(6).set_tab(2);
  EXPECT_EQ(enabled_pages(), (std::vector<std::string>{"6/2"}));
  form->opt_menu(0).click();  // screen 0 reopens on the sub-tab last open
  EXPECT_EQ(form->tab_gm(0).tab(), 3);
  EXPECT_EQ(enabled_pages(), (std::vector<std::string>{"0/3"}));
}

TEST_F(Form1Test, LeavingTheGroundScreenCollectsTheOpenSectionFirst) {
  load();
  form->opt_menu(1).click();
  record_screen_calls();
  // Section tabs are offset by one: tab 3 displays section 2 and frames 3.
  form->tab_gm(1).set_tab(3);  // "断面－Ｃ"
  EXPECT_EQ(calls, (std::vector<std::string>{"subDispJiban(2)", "subJibanFrame(3)"}));
  EXPECT_TRUE(form->soil_page.enabled());
  calls.clear();
  form->tab_gm(1).set_tab(1);
  // The open section (2) is collected before section 0 is shown.
  EXPECT_EQ(calls, (std::vector<std::string>{"subGetJiban(2)", "subDispJiban(0)", "subJibanFrame(1)"}));
  form->tab_gm(1).set_tab(3);
  calls.clear();
  form->opt_menu(0).click();
  // Leaving the ground screen collects the open section, then the cross-section, before screen 0
  // is displayed.
  EXPECT_EQ(calls, (std::vector<std::string>{"subGetJiban(2)", "subGetDanmen", "subDispSekkei"}));
}

TEST_F(Form1Test, OtherForcesOpenOnTheFirstStudiedCase) {
  load();
  form->opt_menu(2).click();
  // No case is checked yet, so all twelve sub-tabs are disabled and no page is enabled.
  for (int k = 0; k < 12; ++k) EXPECT_FALSE(form->tab_gm(2).tab_enabled(k)) << k;
  EXPECT_TRUE(enabled_pages().empty());
  form->opt_menu(0).click();
  form->chk_gm1(8).set_value(1);  // second water level, earthquake towards the sea
  form->opt_menu(2).click();
  for (int k = 0; k < 12; ++k) EXPECT_EQ(form->tab_gm(2).tab_enabled(k), k == 4) << k;
  EXPECT_EQ(form->tab_gm(2).tab(), 4);
  EXPECT_EQ(enabled_pages(), (std::vector<std::string>{"2/4"}));
  EXPECT_EQ(form->tab_gm(2).tab_caption(4), "地震時\nL.W.L.");
  EXPECT_EQ(form->fra_gm9(8).caption(), "L.W.L. 地震時－港外側");
}

TEST_F(Form1Test, TheSlopeSubTabShowsOnlyWithAnUpperSlopeFormula) {
  load();
  int formula = 0;
  // The formula is read on entering screen 4, so the test leaves and re-enters it after changing
  // the value.
  screen_services().upper_slope_formula = [&] { return formula; };
  form->opt_menu(4).click();
  EXPECT_FALSE(form->tab_gm(4).tab_visible(2));
  form->opt_menu(0).click();
  formula = 1;
  form->opt_menu(4).click();
  EXPECT_TRUE(form->tab_gm(4).tab_visible(2));
}

TEST_F(Form1Test, ResizeFollowsTheWindowAndASmallWindowKeepsTheLayout) {
  load();
  form->resize(15000, 10500);
  // Worked numbers for 15000 x 10500: tab width 14775, height 8190, tab_gm(3) left 10500, picture
  // width 9855, canvas width 9795.
  EXPECT_DOUBLE_EQ(form->tab_gm(0).width(), 15000 - 225);
  EXPECT_DOUBLE_EQ(form->tab_gm(0).height(), 10500 - 2310);
  EXPECT_DOUBLE_EQ(form->tab_gm(3).left(), 15000 - 4500);
  EXPECT_DOUBLE_EQ(form->pic_gm.width(), 15000 - 4665 - 480);
  EXPECT_EQ(program_state().section_canvas_width, static_cast<int>(form->pic_gm.width()) - 60);
  // A window this small is ignored: the widths stay those of the last resize.
  form->resize(5100, 2700);
  EXPECT_DOUBLE_EQ(form->tab_gm(0).width(), 15000 - 225);
}

TEST_F(Form1Test, TabCrossesTheScreenBarFromLeftToRight) {
  load();
  std::vector<testing::TabStop> stops;
  // Stops are given in screen order; the walk must visit the screen captions left to right,
  // starting from screen 0.
  for (int i = 0; i < Form1::kScreens; ++i) stops.push_back({form->opt_menu(i).caption(), &form->opt_menu(i)});
  EXPECT_EQ(testing::tab_walk(*form, form->opt_menu(0), stops),
            (std::vector<std::string>{"設計条件", "波条件", "地盤条件", "他外力", "壁体構成", "検討点", "寸法線",
                                      "トライアル"}));
}

TEST_F(Form1Test, ToolbarHasTheFourteenButtons) {
  load();
  // Button indices run from 1, so 14 is the last of the fourteen.
  EXPECT_EQ(form->Toolbar1.button_count(), 14);
  EXPECT_EQ(form->Toolbar1.button_tool_tip(5), "計算・帳票作成");
  EXPECT_EQ(form->Toolbar1.button_tool_tip(14), "ヘルプ");
  int runs = 0;
  // The toolbar's button 5 and the "sakusei" menu both reach the same command handler, counted
  // twice.
  form->commands.sakusei_Click = [&] { ++runs; };
  form->Toolbar1.click(5);
  form->menu("sakusei").click();
  EXPECT_EQ(runs, 2);
}

}  // namespace
}  // namespace qdx::app
