// The Bishop results screen opened from the main window's menu (mode 0) and
// from the water-level trial (mode 1), on hand-made "QBTHSK.DAT", report
// copies and ".SBB" files.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "main/app/tests/app_fixture.h"
#include "main/app/tests/tab_walk.h"
#include "main/datastore/block_outline.h"
#include "main/eccentric/frm_harbors.h"
#include "main/eccentric/bishop_txw_export.h"
#include "main/eccentric/install.h"
#include "main/eccentric/tests/slope_sample.h"
#include "main/results/eccentric_load_file.h"
#include "platform/text/cp932.h"
#include "platform/text/number_text.h"
#include "platform/ui/application.h"
#include "platform/ui/tests/inside_window.h"
#include "platform/ui/tests/user_input.h"

namespace qdx::eccentric {
namespace {

namespace sfs = std::filesystem;

// One case: Hd 300, qd 111.111, 2b'd 9, the load inclination i and F.
std::string bishop_record(int slot, int pattern, double i, const std::string& f = "0.000") {
  // The inclination goes out with five decimals so values such as 0.09995, next to the 0.1 cutoff,
  // reach the file unrounded; around it the record fixes V 1000, H 300, B 10, e 0.5, allowed F
  // 1.200, N 3.5, chart F 4.25, φ 40, q 111.111, H 300 and 2b' 9, with f as the Bishop F.
  char incline[32];
  std::snprintf(incline, sizeof incline, "%.5f", i);
  return std::to_string(slot) + "," + std::to_string(pattern) +
         ",0,1.500,1000.000,300.000,10.000,9.000,4.5000,0.500,120.000,80.000,1.200," + f + ",3.500,4.250,40.000," +
         incline + ",111.111,300.000,9.000,0,950.000,280.000\r\n";
}

// kNoCopy is shown when 15HENSIN.PPP is absent: the F values are still saved to QBTHSK.DAT but no
// report is made.
const char* kDone = "帳票作成終了";
const char* kNoCopy =
    "Ｆ値は計算結果ファイル[QBTHSK.DAT]に保存しましたが、計算結果の帳票控え[15HENSIN.PPP]がないため、"
    "偏心傾斜荷重の帳票は作成できませんでした。\n計算を実行し直して下さい。";

class FrmHarborsTest : public app::testing::AppTest {
 protected:
  // Each test starts from a main form with the eccentric module installed, so its menu entries
  // exist.
  void SetUp() override { load([](app::Form1& f) { install(f); }); }

  void write_cases(const std::vector<std::string>& records) {
    std::string s = "潮位No,ﾊﾟﾀｰﾝ,断面No,潮位,V,H,B,b',x,e,p1,p2,許容F,結果F-Bishop,N,結果F漁港,φ,i,q,H,2b'\r\n";
    // The second header field is the record count; tests that later rewrite it make the file
    // disagree with its records.
    s += "   0,   " + std::to_string(records.size()) + ",   1,  26,  12,  14,   2,  11,  50,\"a.DAT\"\r\n";
    for (const std::string& r : records) s += r;
    folder.write("QBTHSK.DAT", text::to_cp932(s));
  }
  // A document named SAMPLE in the program folder.
  void titled() {
    // Study and document are both set to SAMPLE, because the .SBB file and the TXW exports take
    // their names from these, as the untitled tests below show by changing one pair or the other.
    app::program_state().study_title = "SAMPLE";
    app::program_state().study_base_path = folder.file("SAMPLE");
    app::program_state().document.title = "SAMPLE";
    app::program_state().document.base_path = folder.file("SAMPLE");
  }
  // The wall base of the hand-worked section and its mound in the boxes.
  static void sample_section(FrmHarbors& w) {
    data::DesignData& d = data::design_data();
    // One check point running from (10, −5) to (0, −5) gives the wall base the export uses; its
    // end (0, −5) is where a zero berm lands the shoulder.
    d.conditions.check_point_count = 1;
    d.check_points[0].point_x = {10, 0, 0};
    d.check_points[0].point_y = {-5, -5, 0};
    const MoundSoilData m = testing::sample_mound();
    // Fills every mound and soil box from testing::sample_mound as text, the way a user would type
    // them, since the window reads the boxes and not the data.
    for (int k = 0; k < kMoundSoilValues; ++k) w.Txt_Sbr(k).set_text(text::format_real(m[static_cast<size_t>(k)]));
  }
  // Opens the window (mode 0 from the menu) and runs `inside` while it is shown.
  int open(int mode, const std::function<void(FrmHarbors&)>& inside = {}) {
    int shown = 0;
    // Counts each modal show, so a refused open returns 0, and checks that the window came up in
    // the requested mode.
    dialogs.on_modal = [&](ui::Form& f) {
      ++shown;
      ASSERT_EQ(f.name, "frmHarbors");
      auto& w = static_cast<FrmHarbors&>(f);
      EXPECT_EQ(w.TRL_Mode, mode);
      if (inside) inside(w);
    };
    // Mode 0 goes through the menu, which checks the case file first; mode 1 calls the screen
    // service directly as the water-level trial would.
    if (mode == 0)
      form->menu("henshin").click();
    else
      app::screen_services().frmHarbors(mode);
    return shown;
  }
  std::vector<std::string> message_texts() const {
    std::vector<std::string> t;
    for (const auto& m : dialogs.messages) t.push_back(m.text);
    return t;
  }
  // F is taken and reformatted only when the box loses focus, so set_text alone is not enough;
  // GotFocus first marks the start of an edit.
  static void type_f(FrmHarbors& w, int r, const std::string& text) {
    w.txtF_GotFocus(r);
    w.txtF(r).set_text(text);
    w.txtF_LostFocus(r);
  }
  results::EccentricLoadFile written_cases() {
    results::EccentricLoadFile f;
    // Rereads the file written by the window and requires it to parse, so later checks run on real
    // records.
    EXPECT_EQ(f.read(folder.path()), results::EccentricLoadFile::Status::Read);
    return f;
  }
};

// Black and other pixels of the rulings along y between x1 and x2.
std::pair<int, int> ruling(FrmHarbors& w, double x1, double x2, double y) {
  // Samples the table frame every 15 units along y: a solid ruling gives only black, a dotted one
  // both, and no ruling no black.
  int black = 0, other = 0;
  for (double x = x1; x < x2; x += 15) (w.Frame3.point(x, y) == ui::kBlack ? black : other)++;
  return {black, other};
}

TEST_F(FrmHarborsTest, TableShowsTheCasesGroupedWithTheirRulings) {
  // With slot 3's tide name empty its group shows a blank tide label, while the clipboard test
  // below shows a fixed name in its place.
  data::design_data().conditions.tide_name[3] = "";
  // Inclinations 0.3, 0.09995 and 0.0998 sit on both sides of the 0.1 cutoff for the F box.
  write_cases({bishop_record(0, 0, 0.3, "2.000"), bishop_record(0, 1, 0.09995), bishop_record(0, 2, 0.0998, "1.700"),
               bishop_record(1, 2, 0.3), bishop_record(3, 0, 0.3)});
  EXPECT_EQ(open(0, [&](FrmHarbors& w) {
              EXPECT_EQ(w.lblT(2).caption(), "H");
              EXPECT_EQ(w.lblT(3).caption(), "q");
              EXPECT_EQ(w.lblT(4).caption(), "2b'");
              EXPECT_EQ(w.lblT(5).caption(), "荷重傾斜率 i");
              EXPECT_EQ(w.lblT(6).caption(), "安全率 F");
              EXPECT_EQ(w.CmdCLIP.caption(), "クリップボードへ H ，q ，2b' をコピー");
              // A label is shown only where it changes or a new tide group starts: row 3 repeats
              // 地震時 because slot 1 begins there, and row 1 shows no tide under row 0's H.W.L.
              const char* tide[5] = {"H.W.L.", "", "", "L.W.L.", ""};
              const char* situation[5] = {"波圧時", "", "地震時", "地震時", "波圧時"};
              const char* direction[5] = {"波の山", "波の谷", "港外側", "港外側", "波の山"};
              for (int r = 0; r < 5; ++r) {
                EXPECT_EQ(w.LblT1(r).caption(), tide[r]) << r;
                EXPECT_EQ(w.lblT2(r).caption(), situation[r]) << r;
                EXPECT_EQ(w.lblT3(r).caption(), direction[r]) << r;
              }
              EXPECT_EQ(w.txtT5(0).text(), "300.000");
              EXPECT_EQ(w.txtT6(0).text(), "111.111");
              EXPECT_EQ(w.txtT7(0).text(), "9.000");
              EXPECT_EQ(w.txtT8(0).text(), "0.300");
              EXPECT_EQ(w.txtF(0).text(), "2.000");
              EXPECT_TRUE(w.txtF(0).enabled());
              EXPECT_TRUE(w.txtF(1).enabled());  // 0.09995 is within 0.0001 of 0.1
              // At 0.0998 the row is below the cutoff, so its box shows 検討不要 and is disabled,
              // although the file gives it F 1.700.
              EXPECT_EQ(w.txtF(2).text(), "検討不要");
              EXPECT_FALSE(w.txtF(2).enabled());
              EXPECT_TRUE(w.txtF(4).visible());
              EXPECT_TRUE(w.txtT5(4).visible());
              EXPECT_FALSE(w.txtF(5).visible());
              EXPECT_FALSE(w.txtT8(23).visible());
              EXPECT_TRUE(w.cmnMakePDT.enabled());
              EXPECT_TRUE(w.CmdCLIP.enabled());
              // Row boundaries at 660 (new pattern), 900 (new situation),
              // 1140 (new water level), 1380 (new water level) and 1620
              // (under the last row).
              EXPECT_EQ(ruling(w, 200, 1100, 660).first, 0);
              EXPECT_EQ(ruling(w, 1200, 3100, 660).first, 0);
              const auto pattern_line = ruling(w, 3200, 4000, 660);
              EXPECT_GT(pattern_line.first, 0);
              EXPECT_GT(pattern_line.second, 0);
              EXPECT_EQ(ruling(w, 200, 1100, 900).first, 0);
              const auto situation_line = ruling(w, 1200, 3100, 900);
              EXPECT_GT(situation_line.first, 0);
              EXPECT_GT(situation_line.second, 0);
              // Water-level breaks and the line under the last row are solid across the whole
              // table: no pixel there is other than black.
              for (double y : {1140, 1380, 1620}) EXPECT_EQ(ruling(w, 200, 8200, y).second, 0) << y;
              EXPECT_EQ(ruling(w, 200, 1100, 1860).first, 0);
              app::testing::AppTest::screenshot(w, "frmHarbors");
              EXPECT_EQ(ui::testing::controls_outside(w), std::vector<std::string>{}) << "frmHarbors";
            }),
            1);
}

// Tab reads the window as it stands, the boxes before the buttons they
// serve: the table's F boxes; the mound and soil boxes under the table, the
// harbour and the sea side row by row, the 基礎捨石 frame and the 支持層
// frame each from the top; then the buttons beside the table from the top,
// 終了 last. The window opens on the first box. In the trial's mode the
// table is empty and the buttons it serves are off.
TEST_F(FrmHarborsTest, TabReadsTheBoxesRowByRowThenTheButtons) {
  write_cases({bishop_record(0, 0, 0.3), bishop_record(0, 1, 0.05), bishop_record(1, 0, 0.2)});
  // Txt_Sbr indexes paired with their names, listed in the order Tab should reach them; the
  // indexes are not in numeric order.
  const std::vector<std::pair<int, std::string>> boxes = {
      {4, "壁体底面高"},  {17, "内天端"},      {15, "外天端"},     {18, "内下端"},     {16, "外下端"},
      {2, "内法肩"},      {0, "外法肩"},       {3, "内勾配"},      {1, "外勾配"},      {21, "内根固B"},
      {19, "外根固B"},    {22, "内根固H"},     {20, "外根固H"},    {23, "根固γ"},      {5, "捨石φ"},
      {6, "捨石γ飽和"},   {7, "捨石γ湿潤"},    {24, "捨石γ水中"},  {8, "捨石粘着力"},  {9, "捨石粘着力勾配"},
      {10, "支持層φ"},    {11, "支持層γ飽和"}, {12, "支持層γ湿潤"}, {25, "支持層γ水中"}, {13, "支持層粘着力"},
      {14, "支持層粘着力勾配"}};
  for (int mode : {0, 1}) {
    std::vector<std::string> walks[2];
    std::string opened;
    EXPECT_EQ(open(mode,
                   [&](FrmHarbors& w) {
                     std::vector<app::testing::TabStop> stops{
                         {"TXW1", &w.CmdTXW(0)},  {"TXW2", &w.CmdTXW(1)}, {"CLIP", &w.CmdCLIP},
                         {"帳票作成", &w.cmnMakePDT}, {"終了", &w.cmdClose}};
                     // All kBishopRows F boxes join the stops; hidden or disabled ones must simply
                     // never be reached.
                     for (int r = 0; r < kBishopRows; ++r) stops.push_back({"F" + std::to_string(r), &w.txtF(r)});
                     for (const auto& [k, name] : boxes) stops.push_back({name, &w.Txt_Sbr(k)});
                     ASSERT_TRUE(ui::testing::show_active(w));
                     // Records which stop holds the focus right after showing, to check where the
                     // window opens.
                     for (const auto& s : stops)
                       if (s.control->has_focus()) opened = s.label;
                     app::testing::AppTest::screenshot(w, "frmHarbors_opened_" + std::to_string(mode));
                     // In mode 1 the table is empty, so the walk starts at the wall-base box,
                     // index 4.
                     ui::Control& first = mode == 0 ? static_cast<ui::Control&>(w.txtF(0)) : w.Txt_Sbr(4);
                     walks[0] = app::testing::tab_walk(w, first, stops);
                     walks[1] = app::testing::tab_walk(w, first, stops, true);
                     w.hide();
                   }),
              1);
    // F1 holds "検討不要" (i below 0.1) and takes no focus.
    std::vector<std::string> want;
    // F1's inclination 0.05 is below 0.1, so only F0 and F2 take focus.
    if (mode == 0) want = {"F0", "F2"};
    for (const auto& b : boxes) want.push_back(b.second);
    if (mode == 0)
      want.insert(want.end(), {"TXW1", "TXW2", "CLIP", "帳票作成", "終了"});
    else
      want.insert(want.end(), {"TXW1", "終了"});
    EXPECT_EQ(opened, want.front()) << mode;
    EXPECT_EQ(walks[0], want) << mode;
    std::vector<std::string> back{want.front()};
    // Shift+Tab from the first stop wraps to the last, so the backward walk is the first stop then
    // the rest reversed.
    back.insert(back.end(), want.rbegin(), want.rend() - 1);
    EXPECT_EQ(walks[1], back) << mode;
  }
}

// The window opens on F of the first case, "0.000" selected: the first
// click into it keeps it selected and 2 typed replaces it, F 2 and not
// 20.000.
TEST_F(FrmHarborsTest, TheFirstClickIntoTheOpeningFSelectsItForTheNextKey) {
  write_cases({bishop_record(0, 0, 0.3), bishop_record(0, 1, 0.3)});
  EXPECT_EQ(open(0,
                 [&](FrmHarbors& w) {
                   ASSERT_TRUE(ui::testing::show_active(w));
                   ASSERT_TRUE(w.txtF(0).has_focus());
                   ASSERT_EQ(w.txtF(0).text(), "0.000");
                   // The click at offset 1 would leave a caret inside the text; the focus-bringing
                   // first click keeps the selection instead, so 2 replaces 0.000.
                   ui::testing::click_at(w.txtF(0), 1);
                   ui::testing::type_key('2');
                   EXPECT_EQ(w.txtF(0).text(), "2");
                   app::testing::AppTest::screenshot(w, "frmHarbors_first_click_typed");
                   ui::testing::press_key(Qt::Key_Tab);
                   EXPECT_EQ(w.txtF(0).text(), "2.000");
                   EXPECT_EQ(w.cases().cases[0].FBishop, 2);
                   w.hide();
                 }),
            1);
}

TEST_F(FrmHarborsTest, PartialFactorCaptionsAndEveryRowTakesFWhenAsked) {
  data::design_data().conditions.partial_factor_method = 1;
  // bishop_low_inclination 1 lifts the cutoff, so every row takes F, and the partial factor method
  // turns the captions to design values.
  data::design_data().conditions.bishop_low_inclination = 1;
  write_cases({bishop_record(0, 0, 0.3), bishop_record(0, 1, 0.0998, "1.700"), bishop_record(2, 5, 0.0)});
  open(0, [&](FrmHarbors& w) {
    EXPECT_EQ(w.lblT(2).caption(), "Hd");
    EXPECT_EQ(w.lblT(3).caption(), "qd");
    EXPECT_EQ(w.lblT(4).caption(), "2b'd");
    EXPECT_EQ(w.lblT(6).caption(), "耐力作用比");
    EXPECT_EQ(w.CmdCLIP.caption(), "クリップボードへ Hd ，qd ，2b'd をコピー");
    EXPECT_EQ(w.lblT2(0).caption(), "変動状態(波浪)");
    EXPECT_EQ(w.lblT2(2).caption(), "偶発状態(津波)");
    EXPECT_EQ(w.lblT3(2).caption(), "引き波");
    for (int r = 0; r < 3; ++r) EXPECT_TRUE(w.txtF(r).enabled()) << r;
    // Row 1 keeps its file F 1.700 and is now editable.
    EXPECT_EQ(w.txtF(1).text(), "1.700");
    app::testing::AppTest::screenshot(w, "frmHarbors_partial");
    EXPECT_EQ(ui::testing::controls_outside(w), std::vector<std::string>{}) << "frmHarbors_partial";
  });
}

TEST_F(FrmHarborsTest, ClipboardHoldsTheLoadsWithTheNamesOfTheRun) {
  data::design_data().conditions.tide_name[3] = "";
  write_cases({bishop_record(3, 1, 0.3)});
  open(0, [&](FrmHarbors& w) { w.CmdCLIP.click(); });
  // Slot 3 with an empty tide name reads 任意潮位; values lose their trailing zeros and the fields are
  // tab separated, each line ending in CRLF.
  EXPECT_EQ(ui::clipboard_text(),
            "安全率法\r\n検討パターン\t\tV\tH\ti\tq\t2b'\r\n任意潮位\t波圧時-波の谷\t1000\t300\t0.3\t111.111\t9\r\n");
}

// The report copy with the markers of cases 0, 1, 2 and 3 (slot 0).
const std::string kMarkedCopy = text::to_cp932(
    "偏心傾斜荷重に対する検討\r\n  26  12  14   2  11  50        a.DAT\r\n$0  1行.PFM\r\n## HSK END    0\r\n"
    "## HSK END    1\r\n## HSK END    2\r\n## HSK END    3\r\n$E\r\n");

TEST_F(FrmHarborsTest, TypedFIsStoredReportedAndWrittenBack) {
  titled();
  write_cases({bishop_record(0, 0, 0.3), bishop_record(0, 1, 0.05, "1.700"), bishop_record(0, 2, 0.3, "0.900"),
               bishop_record(0, 3, 0.3, "2.500"), bishop_record(0, 4, 0.3)});
  folder.write("15HENSIN.PPP", kMarkedCopy);
  open(0, [&](FrmHarbors& w) {
    // 1.23456 is kept to three places, 1.235, both in the box and in the case.
    type_f(w, 0, "1.23456");
    EXPECT_EQ(w.txtF(0).text(), "1.235");
    EXPECT_EQ(w.cases().cases[0].FBishop, 1.235);
    // An empty box, the not-needed text and a text that is no number all store F 0, though the
    // last two stay shown as typed.
    type_f(w, 2, "");
    EXPECT_EQ(w.cases().cases[2].FBishop, 0);
    type_f(w, 3, "検討不要");
    EXPECT_EQ(w.txtF(3).text(), "検討不要");
    EXPECT_EQ(w.cases().cases[3].FBishop, 0);
    type_f(w, 4, "abc");
    EXPECT_EQ(w.txtF(4).text(), "abc");
    EXPECT_EQ(w.cases().cases[4].FBishop, 0);
    w.cmnMakePDT.click();
  });
  EXPECT_EQ(message_texts(), std::vector<std::string>{kDone});
  const results::EccentricLoadFile f = written_cases();
  ASSERT_EQ(f.records.size(), 5u);
  // Row 1 keeps its file F 1.700 even though its i of 0.05 disables the box.
  const double bishop[5] = {1.235, 1.7, 0, 0, 0};
  for (int r = 0; r < 5; ++r) {
    EXPECT_EQ(f.records[r][results::f_bishop], bishop[r]) << r;
    // Chart F is written as 0 although the record read in had 4.25, while N 3.5 and φ 40 pass
    // through unchanged.
    EXPECT_EQ(f.records[r][results::f_chart], 0) << r;
    EXPECT_EQ(f.records[r][results::chart_n], 3.5) << r;
    EXPECT_EQ(f.records[r][results::chart_phi], 40) << r;
  }
  const std::string bytes = text::from_cp932(folder.read("QBTHSK.DAT"));
  // The rewritten header carries the count 5 and no padding.
  EXPECT_EQ(bytes.substr(0, bytes.find("\r\n", bytes.find("\r\n") + 2) + 2),
            "潮位No,ﾊﾟﾀｰﾝ,断面No,潮位,V,H,B,b',x,e,p1,p2,許容F,結果F-Bishop,N,結果F漁港,φ,i,qd,Hd,2b'd\r\n"
            "0,5,1,26,12,14,2,11,50,\"a.DAT\"\r\n");
  // Case 1 shows "検討不要" but keeps its F: its block is written all the same.
  EXPECT_EQ(text::from_cp932(folder.read("15HENSIN.PDT")),
            "偏心傾斜荷重に対する検討\r\n  26  12  14   2  11  50        a.DAT\r\n$0  1行.PFM\r\n"
            "$0  MBM_HKK4.PFM\r\n00   1.235\r\n01   1.200\r\n02  ≧\r\n03  OK\r\n"
            "$0  MBM_HKK4.PFM\r\n00   1.700\r\n01   1.200\r\n02  ≧\r\n03  OK\r\n$E\r\n");
  const std::string sbb = folder.read("SAMPLE.SBB");
  // The .SBB is written with one value per line, 26 lines in all.
  EXPECT_EQ(std::count(sbb.begin(), sbb.end(), '\n'), 26);
}

TEST_F(FrmHarborsTest, MissingReportCopyIsToldAndTheOldReportStays) {
  titled();
  write_cases({bishop_record(0, 0, 0.3)});
  // An old report is planted so the test can show it is left as it was when the copy is missing.
  folder.write("15HENSIN.PDT", "the engine's report");
  open(0, [&](FrmHarbors& w) {
    type_f(w, 0, "1.5");
    w.cmnMakePDT.click();
  });
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].text, kNoCopy);
  // F is still saved to the case file before the report step gives up, and the .SBB is still
  // written.
  EXPECT_EQ(written_cases().records[0][results::f_bishop], 1.5);
  EXPECT_EQ(folder.read("15HENSIN.PDT"), "the engine's report");
  EXPECT_TRUE(folder.exists("SAMPLE.SBB"));
}

TEST_F(FrmHarborsTest, DamagedOrMissingCaseFileOpensAnEmptyTableThatIsNotWrittenBack) {
  write_cases({bishop_record(0, 0, 0.3), bishop_record(0, 1, 0.3)});
  std::string bytes = folder.read("QBTHSK.DAT");
  // The count 3 against two records makes the file unreadable, so the menu opens the window on an
  // empty table.
  bytes.replace(bytes.find("   0,   2,"), 10, "   0,   3,");
  folder.write("QBTHSK.DAT", bytes);
  open(0, [&](FrmHarbors& w) {
    EXPECT_EQ(w.cases().CaseCount(), 0);
    EXPECT_FALSE(w.txtF(0).visible());
    EXPECT_FALSE(w.cmnMakePDT.enabled());
    EXPECT_FALSE(w.CmdTXW(0).enabled());
    EXPECT_FALSE(w.CmdTXW(1).enabled());
    // Called directly, bypassing the disabled buttons, neither writes anything: the case file
    // keeps its bytes.
    w.cmnMakePDT_Click();  // even when called: nothing is written
    w.subMakeBishopTXW(0);
  });
  EXPECT_EQ(message_texts(), std::vector<std::string>{"--- ERROR ---\n\n計算結果ファイル[QBTHSK.DAT]が読めません!"});
  EXPECT_EQ(dialogs.messages[0].icon, ui::Icon::Critical);
  EXPECT_EQ(folder.read("QBTHSK.DAT"), bytes);

  // The file vanished after the menu's check: the window opens empty.
  dialogs.messages.clear();
  // Removed after the menu would have checked it, so the screen service is called directly and the
  // window still opens, empty, with nothing written and no file created.
  sfs::remove(folder.file("QBTHSK.DAT"));
  int shown = 0;
  dialogs.on_modal = [&](ui::Form& f) {
    ++shown;
    auto& w = static_cast<FrmHarbors&>(f);
    EXPECT_FALSE(w.cmnMakePDT.enabled());
    w.cmnMakePDT_Click();
  };
  app::screen_services().frmHarbors(0);
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(message_texts(), std::vector<std::string>{"--- ERROR ---\n\n計算結果ファイル[QBTHSK.DAT]が開けません!"});
  EXPECT_FALSE(folder.exists("QBTHSK.DAT"));
}

TEST_F(FrmHarborsTest, FileThatCannotBeWrittenIsNamedAndStopsTheLaterSteps) {
  struct Case {
    const char* blocked;  // made a folder while the window is open
    const char* message;
    bool report_written, sbb_written;
  };
  const Case cases[] = {
      {"QBTHSK.DAT", "--- ERROR ---\n\n計算結果ファイル[QBTHSK.DAT]に書き込めません!", false, false},
      {"15HENSIN.PDT", nullptr, false, false},
      {"SAMPLE.SBB", nullptr, true, false},
  };
  for (const Case& c : cases) {
    qdx::testing::TempFolder docs;
    titled();
    // Leftovers from the previous pass are removed so each case starts with neither output
    // present.
    sfs::remove_all(folder.file("15HENSIN.PDT"));
    sfs::remove_all(folder.file("SAMPLE.SBB"));
    write_cases({bishop_record(0, 0, 0.3)});
    folder.write("15HENSIN.PPP", kMarkedCopy);
    dialogs.messages.clear();
    open(0, [&](FrmHarbors& w) {
      sfs::remove(folder.file(c.blocked));
      // A folder under the file's name makes opening it for writing fail.
      sfs::create_directory(folder.file(c.blocked));
      type_f(w, 0, "1.5");
      w.cmnMakePDT.click();
    });
    // The steps run in order, case file, report, .SBB: a blocked case file stops both later steps,
    // a blocked report stops the .SBB, and a blocked .SBB leaves the report written; only the
    // first failure is told.
    ASSERT_EQ(dialogs.messages.size(), 1u) << c.blocked;
    const std::string expected =
        c.message ? c.message : "--- ERROR ---\n\nファイル[" + folder.file(c.blocked) + "]に書き込めません!";
    EXPECT_EQ(dialogs.messages[0].text, expected) << c.blocked;
    EXPECT_EQ(sfs::is_regular_file(folder.file("15HENSIN.PDT")), c.report_written) << c.blocked;
    EXPECT_EQ(sfs::is_regular_file(folder.file("SAMPLE.SBB")), c.sbb_written) << c.blocked;
    sfs::remove_all(folder.file(c.blocked));
  }
}

TEST_F(FrmHarborsTest, TrialModeShowsOnlyTheMoundAndSoilValues) {
  titled();
  std::string sbb;
  // Values 0 to 25, one per line, so each box's index equals its value.
  for (int k = 0; k < 26; ++k) sbb += std::to_string(k) + "\r\n";
  folder.write("SAMPLE.SBB", sbb);
  EXPECT_EQ(open(1, [&](FrmHarbors& w) {
              EXPECT_EQ(w.cases().CaseCount(), 0);
              EXPECT_FALSE(w.txtF(0).visible());
              EXPECT_FALSE(w.cmnMakePDT.enabled());
              EXPECT_FALSE(w.CmdCLIP.enabled());
              EXPECT_EQ(w.CmdTXW(0).caption(), "Bishopデータ作成（TXW Ver1.0）");
              EXPECT_EQ(w.CmdTXW(1).caption(), "Bishopデータ作成（TXW Ver2.0）");
              EXPECT_NE(w.CmdTXW(1).tool_tip().find("2.0"), std::string::npos);
              EXPECT_EQ(w.Txt_Sbr(25).text(), "25.000");
              app::testing::AppTest::screenshot(w, "frmHarbors_trial");
              EXPECT_EQ(ui::testing::controls_outside(w), std::vector<std::string>{}) << "frmHarbors_trial";
            }),
            1);
  EXPECT_TRUE(dialogs.messages.empty());  // no case file is read in this mode
  write_cases({bishop_record(0, 0, 0.3)});
  // Even with a valid case file, mode 1 reads none and shows an empty table.
  open(1, [&](FrmHarbors& w) {
    EXPECT_EQ(w.cases().CaseCount(), 0);
    EXPECT_FALSE(w.txtF(0).visible());
  });
}

TEST_F(FrmHarborsTest, ClosingWritesNothing) {
  titled();
  write_cases({bishop_record(0, 0, 0.3)});
  const std::string before = folder.read("QBTHSK.DAT");
  // Typed F and an edited box are dropped when 終了 is pressed: the case file is unchanged and no
  // .SBB appears.
  open(0, [&](FrmHarbors& w) {
    type_f(w, 0, "1.5");
    w.Txt_Sbr(0).set_text("3");
    w.cmdClose.click();
  });
  EXPECT_EQ(folder.read("QBTHSK.DAT"), before);
  EXPECT_FALSE(folder.exists("SAMPLE.SBB"));
  EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(FrmHarborsTest, UntitledDocumentShowsTheDefaultsAndWritesNoSbb) {
  // The document opened before left its companion path behind.
  app::program_state().study_title = app::kUntitled;
  // A stale base path from another document; the untitled study must neither read nor write its
  // .SBB.
  app::program_state().study_base_path = folder.file("OTHER");
  folder.write("OTHER.SBB", "5\r\n5\r\n");
  // A wall block from -12.5 up: the wall base of the defaults.
  data::BlocksData& b = data::design_data().blocks;
  // A wall block whose reference point is at −12.5, so the defaults put the wall base at −12.500
  // in boxes 4, 15 and 17.
  b.block_table[0].block_type = 1;
  b.block_table[0].polygon.ref_x = 0, b.block_table[0].polygon.ref_y = -12.5;
  b.block_table[0].polygon.vertex_x[0] = 10, b.block_table[0].polygon.vertex_y[0] = 8;
  data::subSetBlkPts(b, 0);
  write_cases({bishop_record(0, 0, 0.3)});
  open(0, [&](FrmHarbors& w) {
    const char* shown[26] = {"0.000",  "2.000",  "0.000", "2.000", "-12.500", "35.000", "20.000",
                             "18.000", "20.000", "0.000", "45.000", "20.000", "18.000", "0.000",
                             "0.000",  "-12.500", "0.000", "-12.500", "0.000", "0.000", "0.000",
                             "0.000",  "0.000",  "22.600", "10.000", "10.000"};
    for (int k = 0; k < 26; ++k) EXPECT_EQ(w.Txt_Sbr(k).text(), shown[k]) << k;
    w.cmnMakePDT.click();
  });
  // Without a report copy the run ends with kNoCopy, and no .SBB is written under the old path,
  // the untitled name or an empty name.
  EXPECT_EQ(message_texts(), std::vector<std::string>{kNoCopy});
  EXPECT_EQ(folder.read("OTHER.SBB"), "5\r\n5\r\n");
  EXPECT_FALSE(folder.exists("無題.SBB"));
  EXPECT_FALSE(folder.exists(".SBB"));
}

TEST_F(FrmHarborsTest, OlderSbbGetsItsLastTwoValuesAndIsWrittenWhole) {
  titled();
  std::string older;
  // An older file with 24 values: the last two boxes get their defaults of 10.000.
  for (int k = 0; k < 24; ++k) older += std::to_string(2 * k) + "\r\n";
  folder.write("SAMPLE.SBB", older);
  write_cases({bishop_record(0, 0, 0.3)});
  folder.write("15HENSIN.PPP", kMarkedCopy);
  open(0, [&](FrmHarbors& w) {
    EXPECT_EQ(w.Txt_Sbr(1).text(), "2.000");
    EXPECT_EQ(w.Txt_Sbr(23).text(), "46.000");
    EXPECT_EQ(w.Txt_Sbr(24).text(), "10.000");
    EXPECT_EQ(w.Txt_Sbr(25).text(), "10.000");
    // A text that is no number stays shown but is written as 0; 1.23456 becomes 1.235 in the box
    // and in the file.
    w.Txt_Sbr(3).set_text("abc");
    w.Txt_Sbr(3).on_lost_focus();
    EXPECT_EQ(w.Txt_Sbr(3).text(), "abc");
    w.Txt_Sbr(5).set_text("1.23456");
    w.Txt_Sbr(5).on_lost_focus();
    EXPECT_EQ(w.Txt_Sbr(5).text(), "1.235");
    w.cmnMakePDT.click();
  });
  EXPECT_EQ(message_texts(), std::vector<std::string>{kDone});
  std::string expected;
  for (int k = 0; k < 24; ++k) expected += (k == 3 ? "0" : k == 5 ? "1.235" : std::to_string(2 * k)) + "\r\n";
  // The two defaulted values are appended, so the file is written back with all 26.
  expected += "10\r\n10\r\n";
  EXPECT_EQ(folder.read("SAMPLE.SBB"), expected);
}

TEST_F(FrmHarborsTest, TwentySixValuesComeBackUnchanged) {
  titled();
  std::string file;
  // Untouched boxes write back their stored digits, so the file comes back byte for byte.
  for (int k = 0; k < 26; ++k) file += (k % 2 ? "-" : "") + std::to_string(k) + ".125\r\n";
  folder.write("SAMPLE.SBB", file);
  write_cases({bishop_record(0, 0, 0.3)});
  folder.write("15HENSIN.PPP", kMarkedCopy);
  open(0, [&](FrmHarbors& w) {
    EXPECT_EQ(w.Txt_Sbr(1).text(), "-1.125");
    w.cmnMakePDT.click();
  });
  EXPECT_EQ(folder.read("SAMPLE.SBB"), file);
}

// A value typed over a stored one is the typed number, also when leaving the
// box shows it as the stored value was shown; an untouched box keeps its
// stored digits.
TEST_F(FrmHarborsTest, TypedValueIsWrittenEvenWhenItShowsAsTheStoredOne) {
  titled();
  std::vector<std::string> values(26, "1");
  // 20.0004 shows as 20.000; typing 20 over it shows 20.000 too, but the typed 20 is what gets
  // written, while 1.33333, untouched, keeps its digits.
  values[6] = "20.0004";
  values[7] = "1.33333";
  std::string file;
  for (const std::string& v : values) file += v + "\r\n";
  folder.write("SAMPLE.SBB", file);
  write_cases({bishop_record(0, 0, 0.3)});
  folder.write("15HENSIN.PPP", kMarkedCopy);
  open(0, [&](FrmHarbors& w) {
    ui::NumberBox& box = w.Txt_Sbr(6);
    EXPECT_EQ(box.text(), "20.000");
    box.on_got_focus();
    box.set_text("20");
    box.on_lost_focus();
    EXPECT_EQ(box.text(), "20.000");
    w.cmnMakePDT.click();
  });
  values[6] = "20";
  std::string expected;
  for (const std::string& v : values) expected += v + "\r\n";
  EXPECT_EQ(folder.read("SAMPLE.SBB"), expected);
}

// In mode 0 both exports are on; in mode 1 only the Ver1.0 export is.
TEST_F(FrmHarborsTest, ExportButtonsByMode) {
  write_cases({bishop_record(0, 0, 0.3)});
  open(0, [&](FrmHarbors& w) {
    EXPECT_TRUE(w.CmdTXW(0).enabled());
    EXPECT_TRUE(w.CmdTXW(1).enabled());
    app::testing::AppTest::screenshot(w, "frmHarbors_exports");
    EXPECT_EQ(ui::testing::controls_outside(w), std::vector<std::string>{}) << "frmHarbors_exports";
  });
  open(1, [&](FrmHarbors& w) {
    EXPECT_TRUE(w.CmdTXW(0).enabled());
    EXPECT_FALSE(w.CmdTXW(1).enabled());
  });
}

TEST_F(FrmHarborsTest, ExportWritesTheSbbAndOneTxwPerCase) {
  titled();
  // The first case is below the cutoff yet still gets a TXW file; names are the base, Bishop, the
  // slot number plus one with its tide, then situation and direction.
  write_cases({bishop_record(0, 0, 0.05), bishop_record(1, 3, 0.3)});  // the first shows "検討不要"
  open(0, [&](FrmHarbors& w) {
    sample_section(w);
    w.CmdTXW(1).click();
  });
  EXPECT_EQ(message_texts(), std::vector<std::string>{"Bishopデータ(TXW Ver2.0) 作成終了"});
  EXPECT_TRUE(folder.exists("SAMPLE.SBB"));
  std::vector<std::string> first;
  ASSERT_TRUE(text::read_lines(folder.file("SAMPLE-Bishop-1H.W.L.-波圧時-波の山.TXW"), first));
  // The Ver2.0 file starts with version number 3300.
  EXPECT_EQ(first[0], "3300   $バージョン番号");
  EXPECT_TRUE(folder.exists("SAMPLE-Bishop-2L.W.L.-地震時-港内側.TXW"));
}

TEST_F(FrmHarborsTest, ZeroBermIsAskedOnceAndReversedLevelsAreRefused) {
  titled();
  write_cases({bishop_record(0, 0, 0.3), bishop_record(0, 1, 0.3)});
  const std::string name = "SAMPLE-Bishop-1H.W.L.-波圧時-波の山.TXW";
  // Answering No writes nothing and leaves only the question; Yes writes the file and adds the
  // completion message.
  for (ui::Answer answer : {ui::Answer::No, ui::Answer::Yes}) {
    dialogs.messages.clear();
    dialogs.answers.push_back(answer);
    open(0, [&](FrmHarbors& w) {
      sample_section(w);
      w.Txt_Sbr(BermWidthSea).set_text("0");
      w.CmdTXW(0).click();
    });
    ASSERT_FALSE(dialogs.messages.empty());
    EXPECT_EQ(dialogs.messages[0].text, kZeroBermQuestion);
    EXPECT_EQ(dialogs.messages[0].title, "入力確認");
    EXPECT_EQ(dialogs.messages[0].buttons, ui::Buttons::YesNo);
    EXPECT_EQ(folder.exists(name), answer == ui::Answer::Yes);
    EXPECT_EQ(dialogs.messages.size(), answer == ui::Answer::Yes ? 2u : 1u);
  }
  // The shoulder falls on the base end: the later point is merged into it.
  std::vector<std::string> lines;
  ASSERT_TRUE(text::read_lines(folder.file(name), lines));
  const auto points = std::find(lines.begin(), lines.end(), "$   点番号、Ｘ座標、Ｙ座標");
  ASSERT_NE(points, lines.end());
  EXPECT_EQ(points[4], "-1,0,-5");  // K3 on K0

  sfs::remove(folder.file(name));
  dialogs.messages.clear();
  open(0, [&](FrmHarbors& w) {
    sample_section(w);
    // With the harbour-side rubble bottom at −5 the sample section's levels are reversed: the
    // export is refused with an error, without asking about the berm.
    w.Txt_Sbr(RubbleBottomHarbour).set_text("-5");
    w.CmdTXW(0).click();
  });
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].text, kMoundLevelsReversed);
  EXPECT_EQ(dialogs.messages[0].title, "エラー");
  EXPECT_FALSE(folder.exists(name));
}

TEST_F(FrmHarborsTest, UntitledDocumentExportsUnderTheRunBase) {
  // An untitled document exports as untitled in the program folder, never under the stale base
  // path, whose file stays untouched.
  app::program_state().document.title = app::kUntitled;
  app::program_state().document.program_folder = folder.path();
  app::program_state().document.base_path = folder.file("OTHER");
  folder.write("OTHER-Bishop-1H.W.L.-波圧時-波の山.TXW", "another document's");
  write_cases({bishop_record(0, 0, 0.3)});
  open(0, [&](FrmHarbors& w) {
    sample_section(w);
    w.CmdTXW(0).click();
  });
  EXPECT_EQ(message_texts(), std::vector<std::string>{"Bishopデータ(TXW Ver1.0) 作成終了"});
  EXPECT_EQ(folder.read("OTHER-Bishop-1H.W.L.-波圧時-波の山.TXW"), "another document's");
  EXPECT_TRUE(folder.exists("untitled-Bishop-1H.W.L.-波圧時-波の山.TXW"));
}

TEST_F(FrmHarborsTest, TrialModeWritesThePushAndPullFiles) {
  titled();
  // Two ten-field lines of trial results; the export writes the .SBB and one TXW and TXD pair for
  // push and for pull waves.
  folder.write("SAMPLE_TUBSP.CSV",
               "5.0,1.200,0.600,0,1,100.000,40.000,3.000,10.000,0.200\r\n"
               "6.0,0.200,0.600,1,1,80.000,35.000,2.000,10.000,0.300\r\n");
  open(1, [&](FrmHarbors& w) {
    sample_section(w);
    w.CmdTXW(0).click();
  });
  EXPECT_EQ(message_texts(), std::vector<std::string>{kTrialDone});
  for (const char* name : {"SAMPLE.SBB", "SAMPLE-押し波.TXW", "SAMPLE-押し波.TXD", "SAMPLE-引き波.TXW", "SAMPLE-引き波.TXD"})
    EXPECT_TRUE(folder.exists(name)) << name;

  // A damaged trial file: told, and nothing of the trial is written.
  for (const char* name : {"SAMPLE-押し波.TXW", "SAMPLE-押し波.TXD", "SAMPLE-引き波.TXW", "SAMPLE-引き波.TXD"})
    sfs::remove(folder.file(name));
  // A line of six fields is refused with a message naming the file and its first line, and no
  // trial file is written.
  folder.write("SAMPLE_TUBSP.CSV", "5.0,1.200,0.600,0,1,100.000\r\n");
  dialogs.messages.clear();
  open(1, [&](FrmHarbors& w) {
    sample_section(w);
    w.CmdTXW(0).click();
  });
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].icon, ui::Icon::Critical);
  EXPECT_NE(dialogs.messages[0].text.find("SAMPLE_TUBSP.CSV]の1行目"), std::string::npos);
  EXPECT_FALSE(folder.exists("SAMPLE-押し波.TXW"));
}

}  // namespace
}  // namespace qdx::eccentric
