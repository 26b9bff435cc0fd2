// The results summary window opened from "結果のまとめ": its tabs and
// navigation, the table it shows, the slip values and captions typed into
// it and the files "終 了" writes.
#include "main/summary/settle_window.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "main/app/tests/app_fixture.h"
#include "main/app/tests/tab_walk.h"
#include "main/results/tests/result_text.h"
#include "main/summary/figures_dialog.h"
#include "main/summary/install.h"
#include "main/summary/tests/summary_fixture.h"
#include "platform/text/cp932.h"
#include "platform/ui/tests/inside_window.h"
#include "platform/ui/tests/user_input.h"

namespace qdx::summary {
namespace {

using results::testing::block;
using results::testing::BlockText;
using results::testing::ground_line;
using results::testing::kNoGroup;
using testing::head;

const char* const kNoEccentricRecords = "names\r\n   0,   0,   1,  26,   1,   2,   3,   4,   5,\"a.MJ2\"\r\n";

class SettleTest : public app::testing::AppTest {
 protected:
  void SetUp() override {
    load([](app::Form1& f) { install(f); });
    data::design_data().conditions.tide_name = {"H.W.L.", "L.W.L.", "H.H.W.L.", ""};
  }

  void write_results(const std::string& header, const std::vector<BlockText>& blocks, bool eccentric = true) {
    folder.write("QBTRES.DAT", results::testing::result_text(header, blocks));
    if (eccentric) folder.write("QBTHSK.DAT", kNoEccentricRecords);
  }
  // Cases of the given slots and patterns with `points` check points each.
  void write_cases(const std::vector<std::pair<int, int>>& cases, int points = 1) {
    std::vector<BlockText> b;
    for (auto [t, n] : cases) b.push_back(block(head(t, n), points));
    write_results("   " + std::to_string(points) + ",   0,   0,\"a.MJ2\"", b);
  }

  // Opens the window from the menu and acts in it; `figures` answers the
  // decimals dialog (by default "終了" with 3 decimals).
  void open(const std::function<void(FrmSettle&)>& act) {
    dialogs.on_modal = [this, &act](ui::Form& f) {
      if (f.name == "FrmFiguresDialog") return figures(static_cast<FrmFiguresDialog&>(f));
      ASSERT_EQ(f.name, "frmSettle");
      act(static_cast<FrmSettle&>(f));
    };
    form->menu("matome").click();
  }
  std::function<void(FrmFiguresDialog&)> figures = [](FrmFiguresDialog& d) { d.CmdOK.click(); };

  std::vector<std::string> messages() const {
    std::vector<std::string> out;
    for (const auto& m : dialogs.messages) out.push_back(m.text);
    return out;
  }
  std::string read_utf8(const std::string& name) const { return text::from_cp932(folder.read(name)); }
  bool wrote_anything() const {
    return folder.exists("QBTMTM.DAT") || folder.exists("02MATOM.PDT") || folder.exists("結果のまとめ.CSV");
  }
  static std::vector<bool> tabs_shown(ui::TabContainer& t) {
    std::vector<bool> v;
    for (int i = 0; i < t.tabs(); ++i) v.push_back(t.tab_visible(i));
    return v;
  }
};

TEST_F(SettleTest, WithoutReadableResultsOnlyTheMessageShows) {
  const struct {
    const char* what;
    const char* file;  // nullptr: no "QBTRES.DAT"
    const char* message;
  } table[] = {
      {"no file", nullptr, "計算結果ファイル[QBTRES.DAT]が開けません!"},
      {"a file cut short", "   2,   0,   0,\"a.MJ2\"\r\n   0,   0,   0,   1.500\r\n   5.000\r\n",
       "計算結果ファイル[QBTRES.DAT]が正しく読めません!"},
  };
  for (const auto& c : table) {
    SCOPED_TRACE(c.what);
    dialogs.messages.clear();
    dialogs.modal_forms.clear();
    if (c.file) folder.write("QBTRES.DAT", c.file);
    folder.write("QBTHSK.DAT", kNoEccentricRecords);
    open([](FrmSettle&) { ADD_FAILURE() << "the window opened"; });
    EXPECT_EQ(messages(), std::vector<std::string>{"--- ERROR ---\n\n" + std::string(c.message)});
    EXPECT_TRUE(dialogs.modal_forms.empty());
    EXPECT_FALSE(wrote_anything());
  }
}

TEST_F(SettleTest, AFailingLaterReaderIsToldAndTheWindowOpensWithWhatWasRead) {
  write_results("   1,   0,   0,\"a.MJ2\"", {block(head(0, 0), 1)}, false);
  int opened = 0;
  open([&](FrmSettle& w) {
    ++opened;
    EXPECT_EQ(w.LblLKL(0).caption(), "1.500");
  });
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(messages(), std::vector<std::string>{"--- ERROR ---\n\n偏心傾斜荷重データファイル[QBTHSK.DAT]が開けません!"});
}

TEST_F(SettleTest, OneWaterLevelGivesOneSelectedTideTab) {
  write_results("   1,   0,   0,\"a.MJ2\"", {block(head(1, 0, "  -0.300"), 1)});
  open([&](FrmSettle& w) {
    EXPECT_EQ(w.caption(), "検討結果のまとめ");
    EXPECT_EQ(w.CurTide, 1);
    EXPECT_EQ(tabs_shown(w.Tbs1), (std::vector<bool>{false, true, false, false}));
    EXPECT_EQ(w.Tbs1.tab(), 1);
    EXPECT_EQ(w.Tbs1.tab_caption(1), "L.W.L.-0.300m");
    // Without ground sections only "Ａ断面" is left.
    EXPECT_EQ(tabs_shown(w.Tbs3), (std::vector<bool>{true, false, false, false, false}));
    EXPECT_EQ(w.Tbs3.tab_caption(0), "Ａ断面");
    EXPECT_EQ(tabs_shown(w.Tbs2), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(w.Tbs2.tab_caption(0), "波圧時-波の山");
  });
}

TEST_F(SettleTest, TideCaptionsCarryTheSignOfTheirLevel) {
  write_results("   1,   0,   0,\"a.MJ2\"",
                {block(head(0, 0, "   1.500"), 1), block(head(3, 0, "   0.000"), 1)});
  open([&](FrmSettle& w) {
    EXPECT_EQ(tabs_shown(w.Tbs1), (std::vector<bool>{true, false, false, true}));
    EXPECT_EQ(w.Tbs1.tab_caption(0), "H.W.L.+1.500m");
    EXPECT_EQ(w.Tbs1.tab_caption(3), "+0.000m");
    EXPECT_EQ(w.CurTide, 0);
    w.Tbs1.set_tab(3);
    EXPECT_EQ(w.CurTide, 3);
    EXPECT_EQ(w.PageOfSlot(0, 3), 1);
  });
}

TEST_F(SettleTest, FiveCasesOfOneLevelGiveThreePageTabs) {
  write_cases({{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}});
  open([&](FrmSettle& w) {
    EXPECT_EQ(tabs_shown(w.Tbs2), (std::vector<bool>{true, true, true}));
    EXPECT_EQ(w.Tbs2.tab_caption(0), "波圧時-波の山，波圧時-波の谷");
    EXPECT_EQ(w.Tbs2.tab_caption(1), "地震時-港外側，地震時-港内側");
    EXPECT_EQ(w.Tbs2.tab_caption(2), "津波時-押し波");
    EXPECT_EQ(w.Lbl(6).caption(), "波圧時-波の山");
    EXPECT_EQ(w.Lbl(7).caption(), "波圧時-波の谷");
    EXPECT_TRUE(w.TxtRLL(0).visible());
    w.Tbs2.set_tab(1);
    EXPECT_EQ(w.Lbl(6).caption(), "地震時-港外側");
    EXPECT_EQ(w.Lbl(7).caption(), "地震時-港内側");
    w.Tbs2.set_tab(2);
    EXPECT_EQ(w.CurPageSlot, 2);
    EXPECT_EQ(w.Lbl(6).caption(), "津波時-押し波");
    EXPECT_EQ(w.Lbl(7).caption(), "");
    // The right column is hidden: its boxes and fixed texts, its values empty.
    EXPECT_FALSE(w.TxtRLL(0).visible());
    EXPECT_FALSE(w.TxtRLR(2).visible());
    EXPECT_FALSE(w.LblR(20).visible());
    EXPECT_FALSE(w.LblR(0).visible());
    EXPECT_EQ(w.LblRKL(0).caption(), "");
    EXPECT_EQ(w.LblRSL(0).caption(), "");
    EXPECT_EQ(w.LblLKL(0).caption(), "1.500");
  });
}

TEST_F(SettleTest, TheScrollBarsFollowTheCheckPointsAndMoveTogether) {
  const struct {
    int points;
    bool shown;
    int max;
  } table[] = {{3, false, 0}, {4, true, 1}, {15, true, 12}};
  for (const auto& c : table) {
    SCOPED_TRACE(c.points);
    write_cases({{0, 0}}, c.points);
    open([&](FrmSettle& w) {
      EXPECT_EQ(w.VsbK.visible(), c.shown);
      EXPECT_EQ(w.VsbT.visible(), c.shown);
      if (!c.shown) return;
      EXPECT_EQ(w.VsbK.max(), c.max);
      EXPECT_EQ(w.VsbT.max(), c.max);
      w.VsbK.set_value(1);
      EXPECT_EQ(w.VsbT.value(), 1);
      EXPECT_EQ(w.LblKK(0).caption(), "b点(-8.000m)");
      EXPECT_EQ(w.LblKT(2).caption(), "d点(-8.000m)");
      w.VsbT.set_value(0);
      EXPECT_EQ(w.VsbK.value(), 0);
      EXPECT_EQ(w.LblKK(0).caption(), "a点(-8.000m)");
    });
  }
}

TEST_F(SettleTest, ValuesTypedOnOneTabComeBackAfterSwitchingAway) {
  BlockText a = block(head(0, 0), 1), b = block(head(0, 1), 1), c = block(head(0, 2), 1);
  for (BlockText* x : {&a, &b, &c})
    x->ground = {ground_line(0, kNoGroup, kNoGroup, kNoGroup, 0), ground_line(2, kNoGroup, kNoGroup, kNoGroup, 0)};
  write_results("   1,   2,   0,\"a.MJ2\"", {a, b, c});
  open([&](FrmSettle& w) {
    w.TxtLLL(1).set_text("1.5");
    w.TxtC(8).set_text("円弧1");
    w.Tbs2.set_tab(1);
    EXPECT_EQ(w.TxtLLL(1).text(), "0.000");
    EXPECT_EQ(w.TxtC(8).text(), "");
    w.TxtRLR(2).set_text("2");  // hidden on a one-column page; stored all the same
    w.Tbs2.set_tab(0);
    EXPECT_EQ(w.TxtLLL(1).text(), "1.500");
    EXPECT_EQ(w.TxtC(8).text(), "円弧1");
    w.Tbs3.set_tab(1);
    EXPECT_EQ(w.CurSection, 1);
    EXPECT_EQ(w.TxtLLL(1).text(), "0.000");
    w.TxtLLR(1).set_text("1.2");
    w.Tbs3.set_tab(0);
    EXPECT_EQ(w.TxtLLR(1).text(), "0.000");
    w.Tbs3.set_tab(1);
    EXPECT_EQ(w.TxtLLR(1).text(), "1.200");
  });
}

// ---- the table ----

TEST_F(SettleTest, FewerThanThreePointsLeaveBlankRowsAndEqualValuesGetEquals) {
  BlockText b = block(head(0, 0), 2);
  b.points[0].xy = "   5.000,  12.345";
  b.points[1].xy = "   5.000,  -3.500";
  b.points[1].set0 = "   1.200,    1.20,   0,   3.000,    1.20,   0";
  write_results("   2,   0,   0,\"a.MJ2\"", {b});
  open([&](FrmSettle& w) {
    EXPECT_EQ(w.LblKK(0).caption(), "a点(+12.345m)");
    EXPECT_EQ(w.LblKT(1).caption(), "b点(-3.500m)");
    EXPECT_EQ(w.LblLKL(0).caption(), "1.500");
    EXPECT_EQ(w.LblLKSign(0).caption(), ">");
    EXPECT_EQ(w.LblLKR(0).caption(), "1.200");
    EXPECT_EQ(w.LblLKSign(1).caption(), "=");
    EXPECT_EQ(w.LblLTL(1).caption(), "3.000");
    for (auto* row : {&w.LblKK, &w.LblKT, &w.LblLKL, &w.LblLKSign, &w.LblLTR}) EXPECT_EQ((*row)(2).caption(), "");
    // No right column: its labels are empty and its slip boxes hidden.
    EXPECT_EQ(w.LblRKL(0).caption(), "");
    EXPECT_EQ(w.LblRTSign(0).caption(), "");
    EXPECT_FALSE(w.TxtRLL(0).visible());
    EXPECT_TRUE(w.TxtLLL(0).visible());
  });
}

TEST_F(SettleTest, NumberedPointsAreNamedSec) {
  data::design_data().conditions.point_label_style = 1;
  BlockText b = block(head(0, 0), 2);
  b.points[1].xy = "   5.000,  -3.500";
  write_results("   2,   0,   0,\"a.MJ2\"", {b});
  open([&](FrmSettle& w) { EXPECT_EQ(w.LblKK(1).caption(), "Sec.2(-3.500m)"); });
}

TEST_F(SettleTest, TheBearingRowsShowPressuresOrOneValue) {
  const std::string sand = " -12.000, 400.000, 210.000, 190.000,  17.000";  // level, qa, P1, P2, b
  BlockText b0 = block(head(0, 0), 1), b1 = block(head(0, 1), 1);
  b0.base = " -10.000, 300.000, 100.000,   0.000,  16.000";  // no allowable toe pressure
  b1.base = " -10.000, 300.000, 100.000, 500.000,  16.000";
  b0.ground = {ground_line(1, sand, sand, kNoGroup, 1)};
  b1.ground = {ground_line(1, sand, sand, kNoGroup, -1)};
  write_results("   1,   1,   0,\"a.MJ2\"", {b0, b1});
  open([&](FrmSettle& w) {
    // Row 0 of the left column without an allowable value: no qa line.
    EXPECT_EQ(w.LblLSL(0).caption(), "300.000");
    EXPECT_EQ(w.LblLSL(4).caption(), "100.000");
    EXPECT_EQ(w.LblLSL(7).caption(), "b=16.000");
    EXPECT_FALSE(w.LblL(3).visible());
    EXPECT_FALSE(w.LblLSR(0).visible());
    EXPECT_TRUE(w.LblR(3).visible());
    EXPECT_EQ(w.LblRSR(0).caption(), "500.000");
    EXPECT_EQ(w.LblRSSign(0).caption(), "<");
    // Left column, reaction kind 1: single values in both ground rows, "qg="
    // on row 1 only.
    EXPECT_EQ(w.LblL(6).caption(), "qg=");
    EXPECT_EQ(w.LblL(12).caption(), "P =");
    for (int r : {1, 2}) {
      EXPECT_EQ(w.LblLSL(r).caption(), "210.000") << r;
      EXPECT_EQ(w.LblLSL(r).top(), 2460 + 660 * r) << r;
      EXPECT_FALSE(w.LblLSL(r + 4).visible()) << r;
      EXPECT_FALSE(w.LblLSL(r + 7).visible()) << r;
      EXPECT_EQ(w.LblLSR(r).caption(), "400.000") << r;
      EXPECT_EQ(w.LblLSSign(r).caption(), "<") << r;
    }
    // Right column not checked: the word instead of values and sign.
    for (int r : {1, 2}) {
      EXPECT_EQ(w.LblRSL(r).caption(), "未検討") << r;
      EXPECT_FALSE(w.LblRSL(r + 4).visible()) << r;
      EXPECT_EQ(w.LblRSSign(r).caption(), "") << r;
      EXPECT_FALSE(w.LblRSR(r).visible()) << r;
      EXPECT_FALSE(w.LblR(6 * r + 3).visible()) << r;
    }
    EXPECT_EQ(w.TxtC(2).text(), "砂 質 土 面");
    screenshot(w, "frm_settle_bearing");
    EXPECT_EQ(ui::testing::controls_outside(w), std::vector<std::string>{}) << "frm_settle_bearing";
    EXPECT_EQ(w.TxtC(4).text(), "粘 性 土 面");
  });
}

TEST_F(SettleTest, TheEccentricRowShowsOnlyWithFactors) {
  write_cases({{0, 0}, {0, 1}});
  folder.write("QBTHSK.DAT",
               "names\r\n   0,   1,   1,  26,   1,   2,   3,   4,   5,\"a.MJ2\"\r\n"
               "0,1,0,1.5,100,20,16,14,7,1,120,80,1.2,1.2,0,0,45,0.2,50,20,14,0,0,0\r\n");
  open([&](FrmSettle& w) {
    EXPECT_TRUE(w.TxtC(6).visible());
    EXPECT_EQ(w.TxtC(6).text(), "偏心傾斜荷重");
    EXPECT_FALSE(w.LblL(18).visible());
    EXPECT_EQ(w.LblLSL(3).caption(), "");
    EXPECT_TRUE(w.LblR(18).visible());
    EXPECT_EQ(w.LblRSL(3).caption(), "1.200");
    EXPECT_EQ(w.LblRSSign(3).caption(), "=");
    screenshot(w, "frm_settle_eccentric");
    EXPECT_EQ(ui::testing::controls_outside(w), std::vector<std::string>{}) << "frm_settle_eccentric";
  });
  write_cases({{0, 0}});
  open([&](FrmSettle& w) {
    EXPECT_FALSE(w.TxtC(6).visible());
    EXPECT_FALSE(w.LblL(18).visible());
    EXPECT_FALSE(w.LblR(19).visible());
    EXPECT_EQ(w.LblRSL(3).caption(), "");
  });
}

// ---- typed values ----

TEST_F(SettleTest, ATypedValueIsCheckedWhenTheBoxIsLeft) {
  write_cases({{0, 0}, {0, 1}});
  const struct {
    const char* typed;
    const char* shown;
  } table[] = {{"1.5", "1.500"}, {"-1", "0.000"}, {"100", "0.000"}, {"99.999", "99.999"}, {"abc", "0.000"},
               {"1.5abc", "1.500"}};
  open([&](FrmSettle& w) {
    w.TxtRLR(1).set_text("1.2");
    w.value_LostFocus(1, 1);
    for (const auto& c : table) {
      SCOPED_TRACE(c.typed);
      w.TxtRLL(1).set_text(c.typed);
      w.value_LostFocus(1, 1);
      EXPECT_EQ(w.TxtRLL(1).text(), c.shown);
      EXPECT_EQ(w.LblRLSign(1).caption(), funSign(std::stod(c.shown), 1.2));
    }
  });
}

TEST_F(SettleTest, FinishWritesTheThreeFilesAndTheValuesComeBack) {
  write_cases({{0, 0}, {0, 1}});
  open([&](FrmSettle& w) {
    w.TxtC(8).set_text("  円弧");
    w.TxtLLL(1).set_text("1.5");
    w.TxtLLR(1).set_text("1.2");
    // Typed just before "終 了", never left: checked all the same.
    w.TxtRLL(2).set_text("120");
    w.TxtRLR(2).set_text("1.5abc");
    w.cmnClose.click();
  });
  EXPECT_EQ(dialogs.modal_forms, (std::vector<std::string>{"frmSettle", "FrmFiguresDialog"}));
  ASSERT_TRUE(folder.exists("QBTMTM.DAT"));
  EXPECT_NE(folder.read("QBTMTM.DAT").find(text::to_cp932("\r\n  円弧\r\n")), std::string::npos);
  const std::string report = read_utf8("02MATOM.PDT");
  EXPECT_NE(report.find("03  Fmin= 1.500 ≧ Fa= 1.200\r\n04      ────────\r\n"), std::string::npos);
  EXPECT_NE(report.find("01  円形すべり\r\n02    円弧      \r\n"), std::string::npos);
  EXPECT_TRUE(folder.exists("結果のまとめ.CSV"));
  open([&](FrmSettle& w) {
    EXPECT_EQ(w.TxtC(8).text(), "円弧");
    EXPECT_EQ(w.TxtLLL(1).text(), "1.500");
    EXPECT_EQ(w.LblLLSign(1).caption(), ">");
    EXPECT_EQ(w.TxtRLL(2).text(), "0.000");
    EXPECT_EQ(w.TxtRLR(2).text(), "1.500");
  });
}

// The decimals dialog opens on 1桁 with 終了 as its default button; 終了
// shows the focus once Tab brings it there, unlike its look as the default
// alone.
TEST_F(SettleTest, TheDecimalsDialogsDefaultButtonShowsTheFocusWhenItHasIt) {
  write_cases({{0, 0}});
  int without_focus = -1, with_focus = -1;
  bool looks_alike = true;
  figures = [&](FrmFiguresDialog& d) {
    ASSERT_TRUE(ui::testing::show_active(d));
    ASSERT_TRUE(d.Opt(1).has_focus());
    without_focus = ui::testing::focus_marks(d.CmdOK);
    const QImage without = d.CmdOK.widget()->grab().toImage();
    screenshot(d, "decimals_dialog_opened");
    for (int k = 0; k < 3; ++k) ui::testing::press_key(Qt::Key_Tab);
    ASSERT_TRUE(d.CmdOK.has_focus());
    with_focus = ui::testing::focus_marks(d.CmdOK);
    looks_alike = d.CmdOK.widget()->grab().toImage() == without;
    screenshot(d, "decimals_dialog_ok_focused");
    d.CmdOK.click();
  };
  open([](FrmSettle& w) { w.cmnClose.click(); });
  EXPECT_EQ(without_focus, 0);
  EXPECT_GT(with_focus, 20);
  EXPECT_FALSE(looks_alike);
}

// The dialog opens on 1桁, which shows the focus before any key is
// pressed, and is the only option that does; 終了 wears the default
// button's edge without the focus mark.
TEST_F(SettleTest, TheDecimalsDialogShowsTheFocusOnTheOptionItOpensOnBeforeAnyKey) {
  write_cases({{0, 0}});
  std::vector<int> tinted;
  int ok_marks = -1;
  figures = [&](FrmFiguresDialog& d) {
    ASSERT_TRUE(ui::testing::show_active(d));
    ASSERT_TRUE(d.Opt(1).has_focus());
    ui::do_events();
    for (int i = 1; i <= 3; ++i) tinted.push_back(ui::testing::focus_tinted(d.Opt(i).widget()));
    ok_marks = ui::testing::focus_marks(d.CmdOK);
    d.CmdOK.click();
  };
  open([](FrmSettle& w) { w.cmnClose.click(); });
  ASSERT_EQ(tinted.size(), 3u);
  EXPECT_GT(tinted[0], 20);
  EXPECT_EQ(tinted[1], 0);
  EXPECT_EQ(tinted[2], 0);
  EXPECT_EQ(ok_marks, 0);
}

TEST_F(SettleTest, TabTakesTheTableRowByRowThenTheButtonsAndTheDecimalsBeforeTheirButton) {
  write_cases({{0, 0}, {0, 1}});
  std::vector<std::string> settle_order, decimals_order;
  figures = [&](FrmFiguresDialog& d) {
    decimals_order = app::testing::tab_walk(
        d, d.Opt(1), {{"1桁", &d.Opt(1)}, {"2桁", &d.Opt(2)}, {"3桁", &d.Opt(3)}, {"終了", &d.CmdOK}});
    d.CmdOK.click();
  };
  open([&](FrmSettle& w) {
    std::vector<app::testing::TabStop> stops{{"終了", &w.cmnClose}, {"取消", &w.Command1}};
    for (int i = 0; i < 10; ++i) stops.push_back({"C" + std::to_string(i), &w.TxtC(i)});
    for (int r = 0; r < kRows; ++r) {
      const std::string n = std::to_string(r);
      stops.push_back({"左F" + n, &w.TxtLLL(r)});
      stops.push_back({"左Fa" + n, &w.TxtLLR(r)});
      stops.push_back({"右F" + n, &w.TxtRLL(r)});
      stops.push_back({"右Fa" + n, &w.TxtRLR(r)});
    }
    settle_order = app::testing::tab_walk(w, w.TxtC(0), stops);
    w.cmnClose.click();
  });
  // One bearing row (its two caption boxes), no eccentric row; the three
  // slip rows, each its caption and its four values from the left; the
  // buttons to the right of the table last.
  EXPECT_EQ(settle_order, (std::vector<std::string>{"C0", "C1", "C7", "左F0", "左Fa0", "右F0", "右Fa0", "C8", "左F1",
                                                    "左Fa1", "右F1", "右Fa1", "C9", "左F2", "左Fa2", "右F2", "右Fa2",
                                                    "終了", "取消"}));
  EXPECT_EQ(decimals_order, (std::vector<std::string>{"1桁", "2桁", "3桁", "終了"}));
}

TEST_F(SettleTest, TheDecimalsOfTheReportComeFromTheDialog) {
  write_cases({{0, 0}});
  const struct {
    const char* what;
    std::function<void(FrmFiguresDialog&)> answer;
    const char* line;
  } table[] = {
      {"one decimal", [](FrmFiguresDialog& d) { d.Opt(1).click(); d.CmdOK.click(); }, "03          1.5 ≧   1.2"},
      {"two decimals", [](FrmFiguresDialog& d) { d.Opt(2).click(); d.CmdOK.click(); }, "03         1.50 ≧  1.20"},
      {"close box", [](FrmFiguresDialog& d) { d.Opt(1).click(); d.close(); }, "03        1.500 ≧ 1.200"},
  };
  for (const auto& c : table) {
    SCOPED_TRACE(c.what);
    figures = c.answer;
    open([](FrmSettle& w) {
      EXPECT_EQ(w.Tbs1.tab_caption(0), "H.W.L.+1.500m");
      screenshot(w, "frm_settle_one_case");
      EXPECT_EQ(ui::testing::controls_outside(w), std::vector<std::string>{}) << "frm_settle_one_case";
      w.cmnClose.click();
    });
    EXPECT_NE(read_utf8("02MATOM.PDT").find(std::string(c.line) + "\r\n"), std::string::npos);
  }
}

TEST_F(SettleTest, CancelAndTheCloseBoxWriteNothing) {
  write_cases({{0, 0}});
  open([](FrmSettle& w) {
    w.TxtLLL(1).set_text("1.5");
    w.Command1.click();
  });
  open([](FrmSettle& w) {
    w.TxtLLL(1).set_text("1.5");
    w.close();
  });
  EXPECT_FALSE(wrote_anything());
  open([](FrmSettle& w) { EXPECT_EQ(w.TxtLLL(1).text(), "0.000"); });
}

TEST_F(SettleTest, AFileThatCannotBeWrittenIsNamedAndTheWindowStaysWithWhatWasTyped) {
  write_cases({{0, 0}});
  std::filesystem::create_directory(folder.file("02MATOM.PDT"));  // held by something else
  open([&](FrmSettle& w) {
    w.TxtLLL(1).set_text("1.5");
    w.TxtLLR(1).set_text("1.2");
    w.cmnClose.click();
    EXPECT_EQ(messages(), std::vector<std::string>{"ファイル[" + folder.file("02MATOM.PDT") + "]に書き込めません"});
    EXPECT_FALSE(folder.exists("結果のまとめ.CSV"));
    EXPECT_EQ(w.TxtLLL(1).text(), "1.500");
    std::filesystem::remove(folder.file("02MATOM.PDT"));
    w.cmnClose.click();
  });
  EXPECT_TRUE(ended.empty());
  EXPECT_NE(read_utf8("02MATOM.PDT").find("03  Fmin= 1.500 ≧ Fa= 1.200\r\n"), std::string::npos);
  EXPECT_TRUE(folder.exists("結果のまとめ.CSV"));
}

// The decimals dialog opens on its first option, not on "終了" that was
// built first: a Space chooses the option, and only Tab brings it to
// "終了", where a Space closes the dialog with the decimals chosen.
TEST_F(SettleTest, TheDecimalsDialogOpensOnItsFirstOption) {
  write_cases({{0, 0}});
  std::vector<std::string> seen;
  bool open_after_space = false;
  int decimals = 0;
  figures = [&](FrmFiguresDialog& d) {
    ASSERT_TRUE(ui::testing::show_active(d));
    const std::vector<ui::testing::Stop> stops{
        {"1桁", &d.Opt(1)}, {"2桁", &d.Opt(2)}, {"3桁", &d.Opt(3)}, {"終了", &d.CmdOK}};
    seen.push_back(ui::testing::focus_label(stops));
    screenshot(d, "figures_dialog_opened");
    ui::testing::press_key(Qt::Key_Space);
    open_after_space = d.is_shown();
    for (const std::string& at : ui::testing::focus_after_keys(stops, 3)) seen.push_back(at);
    ui::testing::press_key(Qt::Key_Space);
    decimals = d.decimals();
    if (d.is_shown()) d.CmdOK.click();
  };
  open([&](FrmSettle& w) { w.cmnClose.click(); });
  EXPECT_EQ(seen, (std::vector<std::string>{"1桁", "2桁", "3桁", "終了"}));
  EXPECT_TRUE(open_after_space);
  EXPECT_EQ(decimals, 1);
}

}  // namespace
}  // namespace qdx::summary
