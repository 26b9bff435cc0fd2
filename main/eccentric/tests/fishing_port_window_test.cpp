// The chart-method window opened from the main window's menu, on hand-made
// charts whose N at |ε| 0.30, tanθ 0.30 is 10 (φ 30), 16 (35), 30 (40) and
// 37 (45): the mean of their two vertical curves.
#include <gtest/gtest.h>

#include "main/app/tests/app_fixture.h"
#include "main/app/tests/tab_walk.h"
#include "main/eccentric/fishing_port_window.h"
#include "main/eccentric/install.h"
#include "main/results/eccentric_load_file.h"
#include "platform/text/cp932.h"
#include "platform/ui/tests/inside_window.h"
#include "platform/ui/tests/user_input.h"

namespace qdx::eccentric {
namespace {

std::string commented_chart(double n0, double n1) {
  return "# hand-made\r\n2\r\n" + std::to_string(n0) + ",2,20,40\r\n20,80\r\n20,0\r\n" + std::to_string(n1) +
         ",2,40,40\r\n40,80\r\n40,0\r\n";
}

// One case: V 100, H 30, B 10, e 1.5 (tanθ 0.300, |ε| 0.300), with N, F, φ.
std::string chart_record(int slot, int pattern, double v, double b, double n, double phi) {
  return std::to_string(slot) + "," + std::to_string(pattern) + ",0,1.500," + std::to_string(v) + ",30.000," +
         std::to_string(b) + ",9.000,3.5000,1.500,10.000,5.000,1.200,0.000," + std::to_string(n) + ",0.000," +
         std::to_string(phi) + ",0.300,10.000,30.000,7.000,0,0.000,0.000\r\n";
}

class FishingPortWindowTest : public app::testing::AppTest {
 protected:
  void SetUp() override {
    write_charts();
    load([](app::Form1& f) { install(f); });
    data::design_data().ground.sections[0].rubble_unit_weight[1] = 10;
  }
  void write_charts(bool all = true) {
    const std::string charts[] = {commented_chart(12, 8), commented_chart(18, 14), commented_chart(32, 28),
                                  commented_chart(39, 35)};
    for (int h = 0; h < (all ? 4 : 3); ++h) folder.write(kChartFileNames[h], charts[h]);
  }
  void write_cases(const std::vector<std::string>& records) {
    std::string s = "潮位No,ﾊﾟﾀｰﾝ,断面No,潮位,V,H,B,b',x,e,p1,p2,許容F,結果F-Bishop,N,結果F漁港,φ,i,q,H,2b'\r\n";
    s += "   0,   " + std::to_string(records.size()) + ",   1,  26,  12,  14,   2,  11,  50,\"a.DAT\"\r\n";
    for (const std::string& r : records) s += r;
    folder.write("QBTHSK.DAT", text::to_cp932(s));
  }
  // Opens the window from the menu and runs `inside` while it is shown.
  int open(const std::function<void(FishingPortWindow&)>& inside = {}) {
    int shown = 0;
    dialogs.on_modal = [&](ui::Form& f) {
      ++shown;
      ASSERT_EQ(f.name, "frmFishingPort");
      if (inside) inside(static_cast<FishingPortWindow&>(f));
    };
    form->menu("henshin_OLD").click();
    return shown;
  }
  std::vector<std::string> message_texts() const {
    std::vector<std::string> t;
    for (const auto& m : dialogs.messages) t.push_back(m.text);
    return t;
  }
};

TEST_F(FishingPortWindowTest, ShowsTheCasesGroupedWithTheirRulings) {
  write_cases({chart_record(0, 0, 100, 10, 0, 45), chart_record(0, 1, 100, 10, 0, 45),
               chart_record(0, 2, 100, 10, 0, 45), chart_record(1, 2, 100, 10, 4.2, 45)});
  EXPECT_EQ(open([&](FishingPortWindow& w) {
              EXPECT_EQ(w.LblT1(0).caption(), "H.W.L.");
              EXPECT_EQ(w.lblT2(0).caption(), "波圧時");
              EXPECT_EQ(w.lblT3(0).caption(), "波の山");
              EXPECT_EQ(w.LblT1(1).caption(), "");
              EXPECT_EQ(w.lblT2(1).caption(), "");
              EXPECT_EQ(w.lblT3(1).caption(), "波の谷");
              EXPECT_EQ(w.lblT2(2).caption(), "地震時");
              EXPECT_EQ(w.LblT1(3).caption(), "L.W.L.");
              EXPECT_EQ(w.lblT3(3).caption(), "港外側");
              EXPECT_EQ(w.lblT5(0).caption(), "0.300");
              EXPECT_EQ(w.lblT6(0).caption(), "0.300");
              EXPECT_EQ(w.txtFai(0).text(), "45.0");
              // N 0 from the file is read from the φ 45 chart: 37; q 10·10·37/2
              // = 1850, F 1850·10/100.
              EXPECT_EQ(w.txtN(0).text(), "37.00");
              EXPECT_EQ(w.lblF(0).caption(), "185.000");
              // 4.2 from the file stays: q 210, F 21.
              EXPECT_EQ(w.txtN(3).text(), "4.20");
              EXPECT_EQ(w.lblF(3).caption(), "21.000");
              EXPECT_TRUE(w.txtFai(3).visible());
              EXPECT_FALSE(w.txtFai(4).visible());
              EXPECT_FALSE(w.txtN(23).visible());
              // Separators: row 1 dotted from 2160, row 2 dotted from 1020,
              // row 3 solid across.
              auto black_between = [&](double x1, double x2, double y) {
                int black = 0, other = 0;
                for (double x = x1; x < x2; x += 15) (w.table.point(x, y) == ui::kBlack ? black : other)++;
                return std::pair{black, other};
              };
              EXPECT_EQ(black_between(1100, 2100, 660).first, 0);
              auto dotted = black_between(2200, 3300, 660);
              EXPECT_GT(dotted.first, 0);
              EXPECT_GT(dotted.second, 0);
              EXPECT_GT(black_between(1100, 2100, 900).first, 0);
              EXPECT_EQ(black_between(200, 1000, 900).first, 0);
              EXPECT_EQ(black_between(200, 1000, 1140).second, 0);
              app::testing::AppTest::screenshot(w, "frmFishingPort");
              EXPECT_EQ(ui::testing::controls_outside(w), std::vector<std::string>{}) << "frmFishingPort";
            }),
            1);
}

// The window opens on the φ of the first case, and Tab reads the table row
// by row, φ then N, then the buttons under it from the left.
TEST_F(FishingPortWindowTest, OpensOnTheFirstPhiAndTabReadsTheRowsThenTheButtons) {
  write_cases({chart_record(0, 0, 100, 10, 0, 45), chart_record(0, 1, 100, 10, 0, 45)});
  EXPECT_EQ(open([&](FishingPortWindow& w) {
              std::vector<app::testing::TabStop> stops{
                  {"グラフチェック", &w.cmdG}, {"帳票作成", &w.cmnMakePDT}, {"終了", &w.cmdClose}};
              for (int r = 0; r < kTableRows; ++r) {
                stops.push_back({"φ" + std::to_string(r), &w.txtFai(r)});
                stops.push_back({"N" + std::to_string(r), &w.txtN(r)});
              }
              ASSERT_TRUE(ui::testing::show_active(w));
              EXPECT_TRUE(w.txtFai(0).has_focus());
              app::testing::AppTest::screenshot(w, "frmFishingPort_opened");
              const std::vector<std::string> reading{"φ0", "N0", "φ1", "N1", "グラフチェック", "帳票作成", "終了"};
              EXPECT_EQ(app::testing::tab_walk(w, w.txtFai(0), stops), reading);
              std::vector<std::string> back{reading.front()};
              back.insert(back.end(), reading.rbegin(), reading.rend() - 1);
              EXPECT_EQ(app::testing::tab_walk(w, w.txtFai(0), stops, true), back);
              w.hide();
            }),
            1);
}

// The window opens on φ 45.0 of the first case, selected: the first click
// into it keeps it selected, as a click that brings the focus, and 7 typed
// replaces it. Tab on: φ 7 is read (below the charts, N from their line
// floored at 0), never the 457.0 a caret in the middle would have made.
TEST_F(FishingPortWindowTest, TheFirstClickIntoTheOpeningPhiSelectsItForTheNextKey) {
  write_cases({chart_record(0, 0, 100, 10, 0, 45)});
  open([&](FishingPortWindow& w) {
    ASSERT_TRUE(ui::testing::show_active(w));
    ASSERT_TRUE(w.txtFai(0).has_focus());
    ASSERT_EQ(w.txtFai(0).text(), "45.0");
    ui::testing::click_at(w.txtFai(0), 2);
    ui::testing::type_key('7');
    EXPECT_EQ(w.txtFai(0).text(), "7");
    app::testing::AppTest::screenshot(w, "frmFishingPort_first_click_typed");
    ui::testing::press_key(Qt::Key_Tab);
    EXPECT_EQ(w.txtFai(0).text(), "7.0");
    EXPECT_EQ(mdl_hensin().results[0].Phi, 7);
    w.hide();
  });
}

// A typed φ of 37.25 is a tie of the box's "0.0": it is shown, used and
// stored as 37.3, never as the 37.2 its binary value rounds to evenly. N is
// read from the charts at 37.3 (16 + 2.3/5·14 = 22.44; 37.2 gave 22.16),
// q 10·10·22.44/2 = 112.2, F 112.2·10/100. A typed N of 1.005, held a hair
// below its tie, is 1.01 in its box and in the file.
TEST_F(FishingPortWindowTest, TypedTiesRoundHalfAwayFromZeroAsTheyRead) {
  write_cases({chart_record(0, 0, 100, 10, 0, 45), chart_record(0, 1, 100, 10, 0, 45)});
  open([&](FishingPortWindow& w) {
    ASSERT_TRUE(ui::testing::show_active(w));
    ASSERT_TRUE(w.txtFai(0).has_focus());
    ui::testing::click_at(w.txtFai(0), 2);
    for (char c : std::string("37.25")) ui::testing::type_key(c);
    ui::testing::press_key(Qt::Key_Tab);
    EXPECT_EQ(w.txtFai(0).text(), "37.3");
    EXPECT_EQ(mdl_hensin().results[0].Phi, 37.3);
    EXPECT_EQ(w.txtN(0).text(), "22.44");
    EXPECT_EQ(w.lblF(0).caption(), "112.200");
    w.txtN_GotFocus(1);
    w.txtN(1).set_text("1.005");
    w.txtN_LostFocus(1);
    EXPECT_EQ(w.txtN(1).text(), "1.01");
    EXPECT_EQ(mdl_hensin().results[1].N, 1.01);
    app::testing::AppTest::screenshot(w, "frmFishingPort_typed_ties");
    w.cmnMakePDT.click();
    w.hide();
  });
  EXPECT_EQ(message_texts(), std::vector<std::string>{"帳票作成終了"});
  // The fields of each case line, after the line of names and the header.
  const std::string file = text::from_cp932(folder.read("QBTHSK.DAT"));
  std::vector<std::vector<std::string>> records;
  size_t line = 0;
  for (size_t at = 0; at < file.size(); at = file.find("\r\n", at) + 2, ++line) {
    if (line < 2) continue;
    records.emplace_back(1);
    for (size_t c = at; file[c] != '\r'; ++c) {
      if (file[c] == ',')
        records.back().emplace_back();
      else
        records.back().back().push_back(file[c]);
    }
  }
  ASSERT_EQ(records.size(), 2u) << file;
  EXPECT_EQ(records[0][results::chart_phi], "37.3") << file;
  EXPECT_EQ(records[0][results::chart_n], "22.44") << file;
  EXPECT_EQ(records[0][results::f_chart], "112.2") << file;
  EXPECT_EQ(records[1][results::chart_n], "1.01") << file;
}

TEST_F(FishingPortWindowTest, TypedPhiAndN) {
  write_cases({chart_record(0, 0, 100, 10, 0, 45)});
  open([&](FishingPortWindow& w) {
    FishingPortResult& row = mdl_hensin().results[0];
    // 35 in a box showing 35.0 is no change: nothing recomputed.
    w.txtFai(0).set_text("35");
    w.txtFai_LostFocus(0);
    ASSERT_EQ(row.Phi, 35.0);
    ASSERT_NEAR(row.N, 16, 1e-9);
    row.N = 7;  // would be replaced by any recomputation
    w.txtFai_GotFocus(0);
    w.txtFai(0).set_text("35");
    w.txtFai_LostFocus(0);
    EXPECT_EQ(row.N, 7);
    // 95 is out of range: φ 0, N kept, q and F with N 7: q 350, F 35.
    w.txtFai_GotFocus(0);
    w.txtFai(0).set_text("95");
    w.txtFai_LostFocus(0);
    EXPECT_EQ(w.txtFai(0).text(), "0.0");
    EXPECT_EQ(row.N, 7);
    EXPECT_EQ(w.lblF(0).caption(), "35.000");
    // A typed N: 3.456 becomes 3.46; q 173, F 17.3.
    w.txtN_GotFocus(0);
    w.txtN(0).set_text("3.456");
    w.txtN_LostFocus(0);
    EXPECT_EQ(w.txtN(0).text(), "3.46");
    EXPECT_EQ(w.lblF(0).caption(), "17.300");
    // φ 40 reads the chart again: 30.
    w.txtFai_GotFocus(0);
    w.txtFai(0).set_text("40");
    w.txtFai_LostFocus(0);
    EXPECT_EQ(w.txtN(0).text(), "30.00");
    EXPECT_EQ(w.lblF(0).caption(), "150.000");
    // A text that is no number counts as 0.
    w.txtFai_GotFocus(0);
    w.txtFai(0).set_text("abc");
    w.txtFai_LostFocus(0);
    EXPECT_EQ(w.txtFai(0).text(), "0.0");
    EXPECT_EQ(w.txtN(0).text(), "30.00");
    w.cmdG.click();
  });
  EXPECT_EQ(message_texts(), std::vector<std::string>{"φ = 0 時のグラフチェックは無効です"});
}

TEST_F(FishingPortWindowTest, ZeroVerticalForceTellsTheCaseAndKeepsTheProgram) {
  write_cases({chart_record(0, 0, 100, 10, 0, 45), chart_record(0, 1, 0, 10, 0, 45)});
  data::design_data().conditions.tide_name[3] = "kept";
  EXPECT_EQ(open(), 0);
  EXPECT_EQ(message_texts(), std::vector<std::string>{"鉛直力(t)が不正です！"});
  EXPECT_TRUE(ended.empty());
  EXPECT_EQ(data::design_data().conditions.tide_name[3], "kept");
  dialogs.messages.clear();
  write_cases({chart_record(0, 0, 100, 0, 0, 45)});
  EXPECT_EQ(open(), 0);
  EXPECT_EQ(message_texts(), std::vector<std::string>{"壁体底面幅(m)が不正です！"});
  EXPECT_TRUE(ended.empty());
}

TEST_F(FishingPortWindowTest, MissingChartIsToldAndLookedForAgain) {
  std::filesystem::remove(folder.file("FAI45.CSV"));
  write_cases({chart_record(0, 0, 100, 10, 0, 45)});
  EXPECT_EQ(open(), 0);
  EXPECT_EQ(message_texts(), std::vector<std::string>{"--- ERROR ---\n\nデータファイルFAI45.CSVが開けません!"});
  EXPECT_EQ(dialogs.messages[0].icon, ui::Icon::Critical);
  EXPECT_FALSE(mdl_hensin().ChartsLoaded);
  write_charts();
  EXPECT_EQ(open(), 1);
  EXPECT_TRUE(mdl_hensin().ChartsLoaded);
}

TEST_F(FishingPortWindowTest, UnreadableCaseFileOpensNoWindow) {
  write_cases({chart_record(0, 0, 100, 10, 0, 45)});
  std::string bytes = folder.read("QBTHSK.DAT");
  bytes.replace(bytes.find("   1,   1,"), 10, "   3,   1,");
  folder.write("QBTHSK.DAT", bytes);
  EXPECT_EQ(open(), 0);
  EXPECT_EQ(message_texts(), std::vector<std::string>{"--- ERROR ---\n\n計算結果ファイル[QBTHSK.DAT]が読めません!"});
}

}  // namespace
}  // namespace qdx::eccentric
