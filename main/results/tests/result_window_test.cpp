#include "main/results/result_window.h"

#include <gtest/gtest.h>

#include <QFont>
#include <QWidget>

#include "main/app/dialog_message_sink.h"
#include "main/app/tests/tab_walk.h"
#include "main/datastore/data_set_files.h"
#include "main/results/tests/result_window_fixture.h"
#include "platform/ui/tests/user_input.h"
#include "platform/ui/tests/inside_window.h"

namespace qdx::results {
namespace {

using testing::block;
using testing::BlockText;
using testing::ResultWindowTest;
using testing::result_text;

bool bold(const ui::Control& c) { return c.widget()->font().bold(); }

std::vector<std::string> row_texts(const ui::DisplayGrid& g, int row) {
  std::vector<std::string> out;
  for (int c = 0; c < g.cols(); ++c) out.push_back(g.text(row, c));
  return out;
}

// Column widths in whole pixels, as the screen shows twips.
std::vector<int> widths(const ui::DisplayGrid& g) {
  std::vector<int> out;
  for (int c = 0; c < g.cols(); ++c) out.push_back(ui::to_pixels(g.col_width(c)));
  return out;
}

std::vector<int> pixels(std::initializer_list<double> twips) {
  std::vector<int> out;
  for (double t : twips) out.push_back(ui::to_pixels(t));
  return out;
}

// Two points and one sand section, for the layouts.
BlockText two_points() {
  BlockText b = block("   0,   0,   0,   1.500", 2);
  b.points[1].xy = "  16.000, -10.000";
  b.ground = {testing::ground_line(0, " -10.000, 812.500, 300.000, 100.000,  16.000", testing::kNoGroup,
                                   testing::kNoGroup, 1)};
  return b;
}

using Texts = std::vector<std::string>;

TEST_F(ResultWindowTest, PartialFactorLayoutShowsBothResultSetsInAWideGrid) {
  write_results("   2,   1,   1,\"x\"", {two_points()});
  open([&](ResultWindow& w) {
    EXPECT_EQ(w.caption(), "重力式防波堤 安定計算結果");
    const ui::DisplayGrid& g = w.grd1(0);
    EXPECT_EQ(g.rows(), 18);
    EXPECT_EQ(g.fixed_rows(), 3);
    EXPECT_EQ(g.cols(), 15);
    EXPECT_EQ(g.fixed_cols(), 1);
    EXPECT_EQ(row_texts(g, 0), (Texts{" ", " ", " ", "部分係数法", "部分係数法", "部分係数法", "部分係数法",
                                      "部分係数法", "部分係数法", "安全率法(参考)", "安全率法(参考)",
                                      "安全率法(参考)", "安全率法(参考)", "安全率法(参考)", "安全率法(参考)"}));
    EXPECT_EQ(row_texts(g, 1), (Texts{" ", "検討点", "検討点", "滑  動", "滑  動", "滑  動", "転  倒", "転  倒",
                                      "転  倒", "滑  動", "滑  動", "滑  動", "転  倒", "転  倒", "転  倒"}));
    EXPECT_EQ(row_texts(g, 2), (Texts{"No", "Ｘ座標", "Ｙ座標", "計算値", "許容", "判定", "計算値", "許容", "判定",
                                      "計算値", "許容", "判定", "計算値", "許容", "判定"}));
    EXPECT_EQ(widths(g),
              pixels({600, 780, 780, 780, 600, 600, 780, 600, 600, 1260, 600, 600, 1260, 600, 600}));
    EXPECT_EQ(g.merged_span(0, 3), 6);  // "部分係数法" over both checks
    EXPECT_EQ(g.merged_span(0, 9), 6);
    EXPECT_EQ(g.merged_span(1, 3), 3);  // "滑  動"
    EXPECT_EQ(g.merged_span(1, 6), 3);
    EXPECT_EQ(g.merged_span(2, 3), 1);
    EXPECT_TRUE(g.cell_bold(0, 3));
    EXPECT_FALSE(g.cell_bold(0, 9));
    EXPECT_EQ(g.left(), 300);
    EXPECT_EQ(ui::to_pixels(g.width()), ui::to_pixels(11760));
    EXPECT_EQ(w.grd1(0).text(3, 0), "a");  // data from row 3
    EXPECT_EQ(w.grd1(0).text(4, 0), "b");
    // Three columns of pairs right of Grd3: wave, earthquake, tsunami.
    EXPECT_EQ(w.cmdYama(0).left(), 7860);
    EXPECT_EQ(w.cmdYama(0).top(), 2640);
    EXPECT_EQ(w.cmdTani(0).top(), 3120);
    EXPECT_EQ(w.cmdSoto(0).left(), 8940);
    EXPECT_EQ(w.cmdHiki(0).left(), 10020);
    EXPECT_EQ(w.cmdHiki(0).top(), 3120);
    EXPECT_EQ(w.cmdHiki(0).width(), 930);
    EXPECT_EQ(w.cmdHiki(0).height(), 405);
    app::testing::AppTest::screenshot(w, "result_window_partial_factor");
    EXPECT_EQ(ui::testing::controls_outside(w), std::vector<std::string>{}) << "result_window_partial_factor";
  });
}

TEST_F(ResultWindowTest, SafetyFactorLayoutAndTheGridsOfBothMethods) {
  write_results("   2,   1,   0,\"x\"", {two_points()});
  open([&](ResultWindow& w) {
    const ui::DisplayGrid& g = w.grd1(0);
    EXPECT_EQ(g.rows(), 17);
    EXPECT_EQ(g.fixed_rows(), 2);
    EXPECT_EQ(g.cols(), 9);
    EXPECT_EQ(row_texts(g, 0), (Texts{"", "検討点", "検討点", "滑  動", "滑  動", "滑  動", "転  倒", "転  倒", "転  倒"}));
    EXPECT_EQ(row_texts(g, 1), (Texts{"No", "Ｘ座標", "Ｙ座標", "計算値", "安全率", "判定", "計算値", "安全率", "判定"}));
    EXPECT_EQ(widths(g), pixels({550, 900, 900, 1260, 900, 650, 1260, 900, 650}));
    EXPECT_EQ(g.merged_span(0, 1), 2);
    EXPECT_EQ(g.merged_span(0, 3), 3);
    EXPECT_EQ(g.merged_span(1, 3), 1);
    EXPECT_EQ(ui::to_pixels(g.width()), ui::to_pixels(8330));
    EXPECT_EQ(g.text(2, 0), "a");  // data from row 2
    // Three rows of pairs right of the narrower grd1.
    const double places[6][2] = {{9000, 720}, {10080, 720}, {9000, 1260}, {10080, 1260}, {9000, 1800}, {10080, 1800}};
    for (int j = 0; j < 6; ++j) {
      EXPECT_EQ(w.case_button(0, j).left(), places[j][0]) << j;
      EXPECT_EQ(w.case_button(0, j).top(), places[j][1]) << j;
    }

    const ui::DisplayGrid& base = w.Grd3(0);
    EXPECT_EQ(base.rows(), 3);
    EXPECT_EQ(base.fixed_rows(), 2);
    EXPECT_EQ(base.fixed_cols(), 0);
    EXPECT_EQ(base.merged_span(0, 0), 6);
    EXPECT_EQ(row_texts(base, 1), (Texts{"Level", "反力P1", "反力P2", "幅b", "許容端趾圧", "判定"}));
    EXPECT_EQ(widths(base), pixels({780, 900, 900, 780, 1050, 540}));

    const ui::DisplayGrid& ground = w.grd2(0);
    EXPECT_EQ(ground.rows(), 7);
    EXPECT_EQ(ground.fixed_rows(), 2);
    EXPECT_EQ(ground.cols(), 16);
    EXPECT_EQ(ground.text(0, 0), "");
    EXPECT_EQ(ground.text(0, 1), "砂質土地盤");
    EXPECT_EQ(ground.text(0, 6), "粘性土地盤");
    EXPECT_EQ(ground.text(0, 15), "改良地盤");
    EXPECT_EQ(ground.merged_span(0, 11), 5);
    EXPECT_EQ(row_texts(ground, 1), (Texts{"", "Level", "反力P1", "反力P2", "許容qa", "判定", "Level", "反力P1",
                                           "反力P2", "許容qa", "判定", "Level", "反力P1", "反力P2", "許容qa", "判定"}));
    EXPECT_EQ(widths(ground), pixels({300, 720, 840, 840, 840, 540, 720, 840, 840, 840, 540, 720, 840, 840, 840, 540}));
    app::testing::AppTest::screenshot(w, "result_window_safety_factor");
    EXPECT_EQ(ui::testing::controls_outside(w), std::vector<std::string>{}) << "result_window_safety_factor";
  });
}

TEST_F(ResultWindowTest, PagesButtonsAndTheFirstCaseOfEachPage) {
  data::design_data().conditions.tide_name[2] = "";
  // Slot 1: wave trough and both earthquake cases; slot 2: earthquake only.
  write_results("   1,   0,   0,\"x\"", {block("   1,   1,   0,   0.800", 1), block("   1,   2,   0,   0.800", 1),
                                          block("   1,   3,   0,   0.800", 1), block("   2,   2,   0,   2.100", 1)});
  open([&](ResultWindow& w) {
    EXPECT_EQ(w.tabs.tab_caption(0), "H.W.L.");
    EXPECT_EQ(w.tabs.tab_caption(1), "L.W.L.");
    EXPECT_EQ(w.tabs.tab_caption(2), "潮位C");
    EXPECT_EQ(w.tabs.tab_caption(3), "潮位D");
    EXPECT_FALSE(w.tabs.tab_enabled(0));
    EXPECT_TRUE(w.tabs.tab_enabled(1));
    EXPECT_TRUE(w.tabs.tab_enabled(2));
    EXPECT_FALSE(w.tabs.tab_enabled(3));
    EXPECT_EQ(w.tabs.tab(), 1);  // the first page with results
    const bool enabled[2][6] = {{false, true, true, true, false, false}, {false, false, true, false, false, false}};
    for (int j = 0; j < 6; ++j) {
      EXPECT_EQ(w.case_button(1, j).enabled(), enabled[0][j]) << j;
      EXPECT_EQ(w.case_button(2, j).enabled(), enabled[1][j]) << j;
      EXPECT_FALSE(w.case_button(0, j).enabled()) << j;
    }
    // The lowest present pattern is open, its button bold.
    EXPECT_EQ(w.current_pattern(1), 1);
    EXPECT_EQ(w.lblTT(1).caption(), "波圧時 波の谷が作用する場合");
    EXPECT_TRUE(bold(w.cmdTani(1)));
    EXPECT_FALSE(bold(w.cmdSoto(1)));
    EXPECT_EQ(w.current_pattern(2), 2);
    EXPECT_EQ(w.lblTT(2).caption(), "地震時 港外側から作用する場合");
    EXPECT_EQ(w.lblT(2).caption(), "《時 +2.100m》");

    w.cmdUti(1).click();
    EXPECT_EQ(w.current_pattern(1), 3);
    EXPECT_EQ(w.lblTT(1).caption(), "地震時 港内側から作用する場合");
    EXPECT_TRUE(bold(w.cmdUti(1)));
    EXPECT_FALSE(bold(w.cmdTani(1)));
    EXPECT_TRUE(w.cmdClose.visible());
    EXPECT_EQ(w.cmdClose.caption(), "終  了");
  });
}

TEST_F(ResultWindowTest, TitlesOfWaterLevelAndCase) {
  const struct {
    const char* head;
    const char* level_title;
    const char* case_title;
  } cases[] = {
      {"   0,   0,   0,  -0.500", "《H.W.L.時 -0.500m》", "波圧時 （合田式） 波の山が作用する場合"},
      {"   0,   0,   9,   0.000", "《H.W.L.時 +0.000m》", "波圧時  波の山が作用する場合"},
      {"   0,   0,   3,   1.234", "《H.W.L.時 +1.234m》", "波圧時 （砕  波） 波の山が作用する場合"},
      {"   0,   4,  10,   2.500", "《H.W.L.時 +2.500m》", "津波時 （谷本式）押し波が作用する場合"},
      {"   0,   4,  14,   2.500", "《H.W.L.時 +2.500m》", "津波時 押し波が作用する場合"},
      {"   0,   5,   0,   2.500", "《H.W.L.時 +2.500m》", "津波時 引き波が作用する場合"},
  };
  for (const auto& c : cases) {
    write_results("   1,   0,   0,\"x\"", {block(c.head, 1)});
    open([&](ResultWindow& w) {
      EXPECT_EQ(w.lblT(0).caption(), c.level_title) << c.head;
      EXPECT_EQ(w.lblTT(0).caption(), c.case_title) << c.head;
    });
  }
}

TEST_F(ResultWindowTest, TheTwoCheckBoxesExcludeEachOtherAndFillTheGridsOnce) {
  BlockText both = block("   0,   0,   0,   1.500", 1);
  both.backfill_flag = "   1";
  both.cellular_flag = "   1";
  both.points[0].backfill = "   1,   1.800,    1.20,   0,   1.700,    1.00,   0,   3.800,    1.20,   0,   3.700,    1.00,   0";
  both.points[0].cellular = "   1,   2.500,   1.200,   0.500,   1.000";
  BlockText plain = block("   0,   1,   0,   1.500", 1);
  write_results("   1,   0,   0,\"x\"", {both, plain});
  open([&](ResultWindow& w) {
    EXPECT_TRUE(w.Chk_Zan(0).enabled());
    EXPECT_TRUE(w.Chk_Snk(0).enabled());
    int fills = w.grid_fills(0);
    w.Chk_Snk(0).click();
    EXPECT_EQ(w.grid_fills(0), fills + 1);
    EXPECT_EQ(w.grd1(0).text(2, 6), "2.500");  // pull-out
    EXPECT_EQ(w.grd1(0).text(2, 3), "----");

    fills = w.grid_fills(0);
    w.Chk_Zan(0).click();
    EXPECT_EQ(w.grid_fills(0), fills + 1);  // clearing the other box fills nothing more
    EXPECT_EQ(w.Chk_Zan(0).value(), 1);
    EXPECT_EQ(w.Chk_Snk(0).value(), 0);
    EXPECT_EQ(w.grd1(0).text(2, 3), "1.800");  // provisional backfill
    EXPECT_EQ(w.grd1(0).text(2, 6), "3.800");

    fills = w.grid_fills(0);
    w.Chk_Zan(0).click();  // unchecked: the plain results again
    EXPECT_EQ(w.grid_fills(0), fills + 1);
    EXPECT_EQ(w.grd1(0).text(2, 3), "1.500");

    // A case without backfill unchecks and disables the box, and shows its
    // own plain results under its own title.
    w.Chk_Zan(0).click();
    fills = w.grid_fills(0);
    w.cmdTani(0).click();
    EXPECT_EQ(w.grid_fills(0), fills + 1);
    EXPECT_EQ(w.Chk_Zan(0).value(), 0);
    EXPECT_FALSE(w.Chk_Zan(0).enabled());
    EXPECT_FALSE(w.Chk_Snk(0).enabled());
    EXPECT_EQ(w.grd1(0).text(2, 3), "1.500");
    EXPECT_EQ(w.grd1(0).text(2, 6), "3.000");
    EXPECT_EQ(w.lblTT(0).caption(), "波圧時 波の谷が作用する場合");
  });
}

// Scrolled down to the last points, the check-point grid still shows its
// column heads above them and the point names beside them.
TEST_F(ResultWindowTest, AScrolledPointGridKeepsItsHeads) {
  write_results("  15,   0,   0,\"x\"", {block("   0,   0,   0,   1.500", 15)});
  open([&](ResultWindow& w) {
    ASSERT_TRUE(ui::testing::show_active(w));
    EXPECT_TRUE(w.cmdClose.has_focus());  // the window gives its button the focus itself
    ui::DisplayGrid& g = w.grd1(0);
    g.set_top_row(9);  // point h
    EXPECT_EQ(g.top_row(), 9);
    // Every cell shown, from the top down, in the middle of the columns
    // "No" and "計算値" (sliding): the two head rows, then points h to o.
    const int x_no = 550 / 15 / 2, x_value = (550 + 900 + 900 + 1260 / 2) / 15;
    std::vector<std::pair<int, int>> no_column, value_column;
    for (int y = 2; y < ui::to_pixels(g.height()); y += 4) {
      for (auto [x, seen] : {std::pair{x_no, &no_column}, std::pair{x_value, &value_column}}) {
        const auto cell = ui::testing::cell_seen_at(g, QPoint(x, y));
        if (cell.first >= 0 && (seen->empty() || seen->back() != cell)) seen->push_back(cell);
      }
    }
    ASSERT_GE(value_column.size(), 4u);
    EXPECT_EQ(value_column[0], std::make_pair(0, 3));  // "滑  動"
    EXPECT_EQ(value_column[1], std::make_pair(1, 3));  // "計算値"
    EXPECT_EQ(value_column[2], std::make_pair(9, 3));  // point h
    EXPECT_EQ(no_column[1], std::make_pair(1, 0));     // "No"
    EXPECT_EQ(no_column[2], std::make_pair(9, 0));
    EXPECT_EQ(g.text(9, 0), "h");
    EXPECT_EQ(g.text(1, 3), "計算値");
    app::testing::AppTest::screenshot(w, "result_window_scrolled");
    EXPECT_EQ(ui::testing::controls_outside(w), std::vector<std::string>{}) << "result_window_scrolled";
  });
}

// Each display grid of the page is one stop of Tab; in it the arrow keys
// go over the points, never onto the heads.
TEST_F(ResultWindowTest, TabPassesThroughTheGridsAndTheArrowsGoOverThePoints) {
  write_results("  15,   0,   0,\"x\"", {block("   0,   0,   0,   1.500", 15)});
  open([&](ResultWindow& w) {
    ASSERT_TRUE(ui::testing::show_active(w));
    const std::vector<ui::testing::Stop> stops{
        {"点", &w.grd1(0)}, {"底面", &w.Grd3(0)}, {"地盤", &w.grd2(0)}, {"波の山", &w.cmdYama(0)}};
    w.grd1(0).set_focus();
    EXPECT_EQ(ui::testing::focus_label(stops), "点 2,1");
    EXPECT_EQ(ui::testing::focus_after_keys(stops, 2, Qt::Key_Up), (std::vector<std::string>{"点 2,1", "点 2,1"}));
    EXPECT_EQ(ui::testing::focus_after_keys(stops, 2, Qt::Key_Down), (std::vector<std::string>{"点 3,1", "点 4,1"}));
    EXPECT_EQ(ui::testing::focus_after_keys(stops, 3), (std::vector<std::string>{"波の山", "底面 2,0", "地盤 2,1"}));
    EXPECT_EQ(ui::testing::focus_after_keys(stops, 3, Qt::Key_Backtab, Qt::ShiftModifier),
              (std::vector<std::string>{"底面 2,0", "波の山", "点 4,1"}));
  });
}

// Tab reads a page as it stands, from the tab row at the top: the point
// grid, the case buttons pair by pair (beside the point grid in the safety-
// factor layout, beside the wall-bottom grid in the partial-factor one),
// the wall-bottom grid and the two boxes at its right, the bearing grid,
// and 終  了 last before the tab row again.
TEST_F(ResultWindowTest, TabReadsThePageFromTheTabRowDownAndEndsOnTheCloseButton) {
  const char* cases[] = {"波の山", "波の谷", "港外側", "港内側", "押し波", "引き波"};
  for (int partial : {0, 1}) {
    std::vector<BlockText> blocks;
    for (int j = 0; j < 6; ++j) {
      BlockText b = two_points();
      b.head = "   0,   " + std::to_string(j) + ",   0,   1.500";
      b.backfill_flag = "   1";
      b.cellular_flag = "   1";
      blocks.push_back(b);
    }
    write_results("   2,   1,   " + std::to_string(partial) + ",\"x\"", blocks);
    open([&](ResultWindow& w) {
      std::vector<app::testing::TabStop> stops{{"点", &w.grd1(0)},        {"底面", &w.Grd3(0)},
                                               {"地盤", &w.grd2(0)},      {"暫定裏込", &w.Chk_Zan(0)},
                                               {"セルラー", &w.Chk_Snk(0)}, {"終了", &w.cmdClose}};
      for (int j = 0; j < 6; ++j) stops.push_back({cases[j], &w.case_button(0, j)});
      stops.push_back({"タブ", &w.tabs});  // last: it holds the pages' controls too
      ASSERT_TRUE(w.Chk_Zan(0).enabled());
      std::vector<std::string> want{"タブ", "点"};
      const std::vector<std::string> buttons(std::begin(cases), std::end(cases));
      if (partial == 0) want.insert(want.end(), buttons.begin(), buttons.end());
      want.insert(want.end(), {"底面", "暫定裏込", "セルラー"});
      if (partial == 1) want.insert(want.end(), buttons.begin(), buttons.end());
      want.insert(want.end(), {"地盤", "終了"});
      EXPECT_EQ(app::testing::tab_walk(w, w.tabs, stops), want) << partial;
      std::vector<std::string> back{want.front()};
      back.insert(back.end(), want.rbegin(), want.rend() - 1);
      EXPECT_EQ(app::testing::tab_walk(w, w.tabs, stops, true), back) << partial;
      app::testing::AppTest::screenshot(w, "result_window_tab_row_" + std::to_string(partial));
      w.hide();
    });
  }
}

TEST_F(ResultWindowTest, CheckPointsAreLettersOrSectionNumbers) {
  write_results("  15,   0,   0,\"x\"", {block("   0,   0,   0,   1.500", 15)});
  open([&](ResultWindow& w) {
    EXPECT_EQ(w.grd1(0).text(2, 0), "a");
    EXPECT_EQ(w.grd1(0).text(16, 0), "o");
    // All fifteen rows are reached through the scroll bar.
    w.grd1(0).set_top_row(16);
    EXPECT_GT(w.grd1(0).top_row(), 0);
  });
  data::design_data().conditions.point_label_style = 1;
  open([&](ResultWindow& w) {
    EXPECT_EQ(w.grd1(0).text(2, 0), "Sec.1");
    EXPECT_EQ(w.grd1(0).text(16, 0), "Sec.15");
  });
  // The run's own "CAL" set names the points when it can be read.
  auto run = std::make_unique<data::DesignData>();
  data::subInitData(*run);
  run->conditions.point_label_style = 0;
  app::DialogMessageSink sink;
  ASSERT_TRUE(data::subWriteDataFiles(*run, "CAL", 1, folder.path(), sink));
  open([&](ResultWindow& w) { EXPECT_EQ(w.grd1(0).text(2, 0), "a"); });
}

TEST_F(ResultWindowTest, AMissingOrBrokenFileShowsItsMessageAndNoWindow) {
  const std::string broken_block = result_text("   1,   0,   0,\"x\"", {block("   0,   0,   0,   1.500", 1)});
  std::string slot7 = broken_block;
  slot7.replace(slot7.find("   0,   0,   0,   1.500"), 4, "   7");
  const struct {
    const char* what;
    std::string file;  // empty: no file
    const char* text;
  } cases[] = {
      {"missing", "", "--- ERROR ---\n\n計算結果ファイル[QBTRES.DAT]が開けません!"},
      {"cut inside a block", broken_block.substr(0, broken_block.size() - 20),
       "--- ERROR ---\n\n計算結果ファイル[QBTRES.DAT]が正しく読めません!"},
      {"slot 7", slot7, "--- ERROR ---\n\n計算結果ファイル[QBTRES.DAT]が正しく読めません!"},
  };
  for (const auto& c : cases) {
    folder.write("QBTRES.DAT", c.file);
    if (c.file.empty()) std::remove(folder.file("QBTRES.DAT").c_str());
    dialogs.messages.clear();
    EXPECT_FALSE(try_open([](ResultWindow&) {})) << c.what;
    ASSERT_EQ(dialogs.messages.size(), 1u) << c.what;
    EXPECT_EQ(dialogs.messages[0].text, c.text) << c.what;
    EXPECT_EQ(dialogs.messages[0].title, "Molvane");
    EXPECT_EQ(dialogs.messages[0].icon, ui::Icon::Critical);
    EXPECT_EQ(dialogs.messages[0].buttons, ui::Buttons::OK);
  }
}

TEST_F(ResultWindowTest, TheResultCommandOpensTheWindow) {
  write_results("   1,   0,   0,\"x\"", {block("   0,   0,   0,   1.500", 1)});
  int shown = 0;
  dialogs.on_modal = [&](ui::Form& f) {
    ++shown;
    EXPECT_EQ(f.name, "frmDispResult");
  };
  form->menu("kekka").click();
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(dialogs.modal_forms, (std::vector<std::string>{"frmDispResult"}));
}

}  // namespace
}  // namespace qdx::results
