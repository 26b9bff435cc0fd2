// The straight-line sliding window opened from "検討(&K)" → "直線すべり":
// its defaults and side files, the calculation from the grid, the colours
// of the judgement and the files it writes.
#include "main/sliding/frm_suberi.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "main/app/tests/app_fixture.h"
#include "main/app/tests/tab_walk.h"
#include "main/sliding/install.h"
#include "platform/ui/tests/user_input.h"
#include "platform/ui/tests/inside_window.h"

namespace qdx::sliding {
namespace {

// "QBTHSK.DAT" with the worked wave case (slot 0, pattern 0) and a second
// case of slot 1, pattern 2.
const char* kHsk =
    "names\r\n0,2,1,26,12,14,1,54,3,\"SAMPLE.MJ2\"\r\n"
    "0,0,0,1.5,1000,300,10,7,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0\r\n"
    "1,2,0,0.5,1000,300,10,7,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0\r\n";

// Each test opens the window through the menu, with the test's actions run inside the modal call.
class FrmSuberiTest : public app::testing::AppTest {
 protected:
  void SetUp() override { load(install); }
  // The modal record is cleared first, so the final check proves that exactly one frmSuberi was
  // opened by this click.
  void open(const std::function<void(FrmSuberi&)>& act) {
    dialogs.modal_forms.clear();
    dialogs.on_modal = [&act](ui::Form& f) { act(dynamic_cast<FrmSuberi&>(f)); };
    ui::MenuItem* entry = form->menu_bar().find("mnuSuberi");
    ASSERT_NE(entry, nullptr);
    entry->click();
    ASSERT_EQ(dialogs.modal_forms, std::vector<std::string>{"frmSuberi"});
  }
  std::vector<std::string> messages() const {
    std::vector<std::string> out;
    for (const auto& m : dialogs.messages) out.push_back(m.title + ":" + m.text);
    return out;
  }
  // A titled study gives the side file the name "SAMPLE.SBL"; without a title, no side file is
  // written.
  void titled() {
    app::program_state().study_title = "SAMPLE";
    app::program_state().study_base_path = folder.file("SAMPLE");
  }
  // The worked wave case's mound on both sides.
  static void worked_mound(FrmSuberi& w) {
    // Wall base and both mound tops are at -5, both bottoms at -8 and both shoulders at 2: a 3 m
    // mound on each side.
    const std::pair<int, const char*> boxes[] = {{0, "-5"}, {1, "-5"}, {2, "-8"}, {3, "2"},
                                                 {9, "-5"}, {10, "-8"}, {11, "2"}};
    for (const auto& [i, t] : boxes) w.Txt_Sbr(i).set_text(t);
  }
};

// With no result file, the window reports it, shows the values of suberi_defaults(0), and still
// calculates.
TEST_F(FrmSuberiTest, WithoutResultsItOpensEmptyAndWritesEmptyFiles) {
  open([this](FrmSuberi& w) {
    EXPECT_EQ(messages(), std::vector<std::string>{"Error:計算結果ファイル[QBTHSK.DAT]が開けません"});
    EXPECT_EQ(w.caption(), "直線すべりの検討");
    const char* expected[kSuberiBoxes] = {"0.000", "0.000",  "0.000",  "0.000", "1.500", "40.000", "20.000", "10.000",
                                          "0.100", "0.000",  "0.000",  "0.000", "1.500", "1.200",  "1.000",  "0.000",
                                          "0.000", "0.000",  "0.000",  "22.600", "12.500", "1.000"};
    for (int i = 0; i < kSuberiBoxes; ++i) EXPECT_EQ(w.Txt_Sbr(i).text(), expected[i]) << i;
    EXPECT_TRUE(w.Opt_Sbr(0).value());
    EXPECT_EQ(w.Lbl_Sbr(13).caption(), "安全率（波圧時）");
    EXPECT_EQ(w.Lbl_Sbr(19).caption(), "根固ブロックB（港内側）");
    EXPECT_EQ(w.XQVGrd.text(0, 10), "Ｆ");
    EXPECT_EQ(w.XQVGrd.text(1, 0), "");
    screenshot(w, "frm_suberi_empty");
    EXPECT_EQ(ui::testing::controls_outside(w), std::vector<std::string>{}) << "frm_suberi_empty";
    // Bottoms at -3 below tops at 0 give a positive mound thickness, so the calculation gets past
    // the thickness check with no cases.
    w.Txt_Sbr(2).set_text("-3");
    w.Txt_Sbr(10).set_text("-3");
    w.Command2.click();
  });
  EXPECT_EQ(folder.read("19SUBERIL.PZA"), "$E\r\n");
  EXPECT_EQ(folder.read("QBTSBL.DAT"), "");
  // The stamp line carries zeros when no case file was read.
  EXPECT_TRUE(folder.read("19SUBERIL.PDT").find("   0   0   0   0   0   0        \r\n") != std::string::npos);
  EXPECT_FALSE(folder.exists("無題.SBL"));
}

// The window opens in its grid, on the first force of the first case; Tab
// goes over the forces of the cases and on to the boxes.
TEST_F(FrmSuberiTest, TheWindowOpensInItsGridAndTabGoesOnToTheBoxes) {
  folder.write("QBTHSK.DAT", kHsk);
  open([](FrmSuberi& w) {
    ASSERT_TRUE(ui::testing::show_active(w));
    const std::vector<ui::testing::Stop> stops{{"表", &w.XQVGrd}, {"壁体底面高", &w.Txt_Sbr(0)}, {"内天端", &w.Txt_Sbr(1)}};
    // Focus starts at row 1, column 3, the first force of the first case.
    EXPECT_EQ(ui::testing::focus_label(stops), "表 1,3");
    EXPECT_EQ(ui::testing::focus_after_keys(stops, 5),
              (std::vector<std::string>{"表 1,4", "表 2,3", "表 2,4", "壁体底面高", "内天端"}));
    EXPECT_EQ(ui::testing::focus_after_keys(stops, 2, Qt::Key_Backtab, Qt::ShiftModifier),
              (std::vector<std::string>{"壁体底面高", "表 2,4"}));
  });
}

// Tab reads the boxes under the grid row by row, each row from the left:
// the harbour side, the sea side and the mound material side by side, the
// width options beside the factors; then the buttons.
TEST_F(FrmSuberiTest, TabReadsTheBoxesRowByRow) {
  open([](FrmSuberi& w) {
    // The box numbers are paired with the short labels that the tab order is checked against.
    const std::pair<int, const char*> names[] = {
        {0, "壁体底面高"},    {1, "内天端"},   {2, "内下端"},   {3, "内法肩"},    {4, "内勾配"},  {15, "内根固B"},
        {16, "内根固H"},     {8, "設計震度"}, {13, "波圧時"},  {14, "地震時"},   {21, "津波時"}, {9, "外天端"},
        {10, "外下端"},      {11, "外法肩"},  {12, "外勾配"},  {17, "外根固B"},  {18, "外根固H"}, {5, "φ"},
        {6, "γ"},            {7, "γ'"},       {19, "根固γ"},   {20, "根固γ'"}};
    std::vector<app::testing::TabStop> stops{{"表", &w.XQVGrd},
                                             {"底面幅", &w.Opt_Sbr(0)},
                                             {"分布幅", &w.Opt_Sbr(1)},
                                             {"計算", &w.Command2},
                                             {"終了", &w.Command1}};
    for (const auto& [box, name] : names) stops.push_back({name, &w.Txt_Sbr(box)});
    const std::vector<std::string> reading{
        "表",      "壁体底面高", "内天端",  "外天端", "φ",       "内下端", "外下端", "γ",
        "内法肩",  "外法肩",     "γ'",      "内勾配", "外勾配",  "内根固B", "外根固B", "根固γ",
        "内根固H", "外根固H",    "根固γ'",  "設計震度", "波圧時", "底面幅", "地震時", "分布幅",
        "津波時",  "計算",       "終了"};
    EXPECT_EQ(app::testing::tab_walk(w, w.XQVGrd, stops), reading);
    w.Txt_Sbr(9).set_focus();  // 捨石天端高（港外側）, after 捨石天端高（港内側）
    screenshot(w, "frm_suberi_tab");
    // Shift+Tab goes the same way back.
    std::vector<std::string> back{reading.front()};
    // Backward, the walk starts at the grid and visits the reading order in reverse.
    back.insert(back.end(), reading.rbegin(), reading.rend() - 1);
    EXPECT_EQ(app::testing::tab_walk(w, w.XQVGrd, stops, true), back);
  });
}

// Boxes 1 and 2 are both 0, so the mound thickness is 0 and the calculation is refused before
// anything is written.
TEST_F(FrmSuberiTest, AThinMoundIsRefusedAndNothingIsWritten) {
  folder.write("QBTHSK.DAT", kHsk);
  open([this](FrmSuberi& w) {
    dialogs.messages.clear();
    w.Command2.click();  // boxes 1 and 2 both 0.000
    EXPECT_EQ(messages(), std::vector<std::string>{
                              "入力確認:マウンド厚が0.0以下となります。\r\n捨石天端、下端高を確認して下さい。"});
    EXPECT_EQ(w.XQVGrd.text(1, 10), "");
  });
  EXPECT_FALSE(folder.exists("19SUBERIL.PDT"));
  EXPECT_FALSE(folder.exists("QBTSBL.DAT"));
}

TEST_F(FrmSuberiTest, CalculatesShowsAndWritesEveryFile) {
  folder.write("QBTHSK.DAT", kHsk);
  titled();
  open([this](FrmSuberi& w) {
    worked_mound(w);
    EXPECT_EQ(w.XQVGrd.text(1, 3), "1000.000");
    EXPECT_EQ(w.XQVGrd.text(1, 7), "");  // no result before the first calculation
    w.Command2.click();
    EXPECT_EQ(w.XQVGrd.text(1, 0), "H.W.L.");
    EXPECT_EQ(w.XQVGrd.text(1, 1), "波圧時");
    EXPECT_EQ(w.XQVGrd.text(1, 2), "波の山");
    // V of 1000 plus the 180 added by the calculation gives 1180.
    EXPECT_EQ(w.XQVGrd.text(1, 7), "1180.000");
    EXPECT_EQ(w.XQVGrd.text(1, 8), "300.000");
    EXPECT_EQ(w.XQVGrd.text(1, 9), "10.305");
    EXPECT_EQ(w.XQVGrd.text(1, 10), "1.835");
    // F 1.835 reaches the default Fa of 1.2 in box 13, so the cell is colour 9.
    EXPECT_EQ(w.XQVGrd.cell_fore_color(1, 10), ui::qb_color(9));
    screenshot(w, "frm_suberi_results");
    EXPECT_EQ(ui::testing::controls_outside(w), std::vector<std::string>{}) << "frm_suberi_results";
  });
  EXPECT_TRUE(folder.exists("19SUBERIL.PDT"));
  EXPECT_TRUE(folder.read("19SUBERIL.PZA").find("B_SBR00.PZK\r\n45  15\r\n") == 0);
  // The first row starts with slot 0, pattern 0, F 1.835 and Fa 1.2.
  EXPECT_EQ(folder.read("QBTSBL.DAT").substr(0, 20), "0,0,1.835,1.2,1.529\r");
  std::string side = folder.read("SAMPLE.SBL");
  // The side file has 23 lines, the current length.
  EXPECT_EQ(std::count(side.begin(), side.end(), '\n'), 23);
  // The next opening shows the same inputs.
  open([](FrmSuberi& w) {
    EXPECT_EQ(w.Txt_Sbr(0).text(), "-5.000");
    EXPECT_EQ(w.Txt_Sbr(2).text(), "-8.000");
    EXPECT_EQ(w.Txt_Sbr(11).text(), "2.000");
  });
}

// A V typed into the grid is used for that calculation only; reopening reloads 1000 from
// QBTHSK.DAT.
TEST_F(FrmSuberiTest, ATypedVIsUsedAndGoneAfterReopening) {
  folder.write("QBTHSK.DAT", kHsk);
  open([](FrmSuberi& w) {
    worked_mound(w);
    ASSERT_TRUE(w.XQVGrd.edit_cell(1, 3, "500"));
    w.Command2.click();
    EXPECT_EQ(w.XQVGrd.text(1, 3), "500.000");
    EXPECT_EQ(w.XQVGrd.text(1, 7), "680.000");  // 500 + 180
    EXPECT_DOUBLE_EQ(w.results()[0].V, 500);
  });
  open([](FrmSuberi& w) { EXPECT_EQ(w.XQVGrd.text(1, 3), "1000.000"); });
}

TEST_F(FrmSuberiTest, ColoursOfTheJudgement) {
  folder.write("QBTHSK.DAT", kHsk);
  open([](FrmSuberi& w) {
    worked_mound(w);
    // An Fa one thousandth above F makes the cell colour 12.
    w.Txt_Sbr(13).set_text("1.836");
    w.Command2.click();
    EXPECT_EQ(w.XQVGrd.cell_fore_color(1, 10), ui::qb_color(12));
    w.Txt_Sbr(13).set_text("1.835");  // F equal to Fa: blue
    w.Command2.click();
    EXPECT_EQ(w.XQVGrd.cell_fore_color(1, 10), ui::qb_color(9));
    // A horizontal force of 8000 drives F below zero, and such a case shows no F at all.
    ASSERT_TRUE(w.XQVGrd.edit_cell(1, 4, "8000"));  // F -0.028: no value
    w.Command2.click();
    EXPECT_EQ(w.XQVGrd.text(1, 10), "");
  });
}

TEST_F(FrmSuberiTest, ARatioOfOneIsBlueUnderThePartialFactorMethod) {
  // The method is switched before opening, so the labels and the grid header are built for it.
  data::design_data().conditions.partial_factor_method = 1;
  folder.write("QBTHSK.DAT", kHsk);
  open([](FrmSuberi& w) {
    EXPECT_EQ(w.Lbl_Sbr(13).caption(), "部分係数γR（波圧時）");
    EXPECT_EQ(w.XQVGrd.text(0, 10), "耐力作用比");
    worked_mound(w);
    // γR 1.835: S = 506.249… · 1.835 = 928.967, R / S = 1.00018, down to 1.000.
    w.Txt_Sbr(13).set_text("1.835");
    w.Command2.click();
    EXPECT_EQ(w.XQVGrd.text(1, 1), "変動状態(波浪)");
    EXPECT_EQ(w.XQVGrd.text(1, 10), "1.000");
    EXPECT_EQ(w.XQVGrd.cell_fore_color(1, 10), ui::qb_color(9));
  });
}

TEST_F(FrmSuberiTest, SideFilesOfTheOlderLengths) {
  titled();
  std::string sixteen;
  // The sixteenth line is "1", so the width option becomes 1. Boxes 0–14 get 1–15, and the armour
  // and tsunami boxes keep their defaults.
  for (int i = 1; i <= 16; ++i) sixteen += (i == 16 ? "1" : std::to_string(i)) + "\r\n";
  folder.write("SAMPLE.SBL", sixteen);
  open([](FrmSuberi& w) {
    EXPECT_EQ(w.Txt_Sbr(14).text(), "15.000");
    EXPECT_TRUE(w.Opt_Sbr(1).value());
    EXPECT_EQ(w.Txt_Sbr(15).text(), "0.000");
    EXPECT_EQ(w.Txt_Sbr(18).text(), "0.000");
    EXPECT_EQ(w.Txt_Sbr(19).text(), "22.600");
    EXPECT_EQ(w.Txt_Sbr(20).text(), "12.500");
    EXPECT_EQ(w.Txt_Sbr(21).text(), "1.000");
  });
}

TEST_F(FrmSuberiTest, ABrokenResultFileIsNamedAndGivesNoCases) {
  // A text where a number is due makes the whole file unreadable, and no cases are kept.
  folder.write("QBTHSK.DAT", "names\r\n0,1,1,26,12,14,1,54,3,\"S\"\r\n0,0,0,x\r\n");
  open([this](FrmSuberi& w) {
    EXPECT_EQ(messages(), std::vector<std::string>{"Error:計算結果ファイル[QBTHSK.DAT]が読み込めません"});
    EXPECT_TRUE(w.cases().empty());
    EXPECT_EQ(w.XQVGrd.text(1, 0), "");
  });
}

TEST_F(FrmSuberiTest, ReportNumberNineteenNamesBothFiles) {
  // Report number 19 set to 5 makes both files start with "05".
  app::program_state().report_numbers.set(19, 5);
  open([](FrmSuberi& w) {
    w.Txt_Sbr(2).set_text("-3");
    w.Txt_Sbr(10).set_text("-3");
    w.Command2.click();
  });
  EXPECT_TRUE(folder.exists("05SUBERIL.PDT"));
  EXPECT_TRUE(folder.exists("05SUBERIL.PZA"));
}

TEST_F(FrmSuberiTest, ACaseWithoutSlidingPlaneIsNamedAndLeftOut) {
  // B 0 with slope 0, shoulder 0 and the mound top at the wall base: L3 = 0.
  folder.write("QBTHSK.DAT",
               "names\r\n0,1,1,26,12,14,1,54,3,\"S\"\r\n"
               "0,0,0,1.5,1000,300,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0\r\n");
  open([this](FrmSuberi& w) {
    w.Txt_Sbr(2).set_text("-3");
    w.Txt_Sbr(4).set_text("0");
    w.Txt_Sbr(10).set_text("-3");
    dialogs.messages.clear();
    w.Command2.click();
    EXPECT_EQ(messages(), std::vector<std::string>{
                              "入力確認:次のケースはすべり面が定まらないため計算できません。\r\nH.W.L. 波圧時 波の山"});
    for (int c = 7; c <= 10; ++c) EXPECT_EQ(w.XQVGrd.text(1, c), "") << c;
  });
  // The case still gets a row in QBTSBL.DAT with F 0, but the bundle holds only its end line.
  EXPECT_EQ(folder.read("QBTSBL.DAT"), "0,0,0,1.2,0\r\n");
  EXPECT_EQ(folder.read("19SUBERIL.PZA"), "$E\r\n");
  EXPECT_EQ(folder.read("19SUBERIL.PDT").find("$M1"), std::string::npos);
}

TEST_F(FrmSuberiTest, AFileThatCannotBeWrittenIsNamedAndStopsTheRest) {
  // A folder with the bundle's name makes the first write fail. The error names the path, and
  // neither the report nor QBTSBL.DAT is written afterwards.
  std::filesystem::create_directory(folder.file("19SUBERIL.PZA"));  // a folder in the way
  open([this](FrmSuberi& w) {
    w.Txt_Sbr(2).set_text("-3");
    w.Txt_Sbr(10).set_text("-3");
    dialogs.messages.clear();
    w.Command2.click();
  });
  EXPECT_EQ(messages(), std::vector<std::string>{"Error:ファイル[" + folder.file("19SUBERIL.PZA") + "]に書き込めません"});
  EXPECT_FALSE(folder.exists("19SUBERIL.PDT"));
  EXPECT_FALSE(folder.exists("QBTSBL.DAT"));
}

}  // namespace
}  // namespace qdx::sliding
