// The trial result window: the six grids, folding, judgements against the
// run's allowable values, the detail file and the report button.
#include "main/trial/frm_tu_wtl_res.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <cstdint>
#include <string>
#include <vector>

#include "main/app/dialog_message_sink.h"
#include "main/app/tests/app_fixture.h"
#include "main/app/tests/tab_walk.h"
#include "platform/ui/tests/inside_window.h"
#include "platform/ui/tests/user_input.h"
#include "main/datastore/data_set_files.h"
#include "main/datastore/design_data.h"
#include "main/trial/frm_tu_wtl_res_rank.h"
#include "main/trial/install.h"
#include "main/trial/tests/crlf_text.h"
#include "platform/text/cp932.h"

namespace qdx::trial {
namespace {

using testing::crlf;

constexpr const char* kTail = ",0,3,0,1,1,1,1\n";

// Three points: a has three push sliding entries, b and c one each; no
// other list but the push bottom reaction has entries.
std::string three_points() {
  std::string s = "#0003\n26,12,14,4,5,6\n3\n";
  s += std::string("3\n1.19995,0,1234.25,1.2,0.3") + kTail + "1.1998,1.1,1300,1.25,0.31" + kTail + "1.25,0.9,1400,1,0" +
       kTail;
  s += std::string("1\n1.5,0,10,1,0") + kTail + "1\n1.6,0,20,1,0" + kTail;
  s += "0\n0\n0\n0\n0\n0\n0\n0\n0\n";
  s += "1\n150.5,80.25,4.5,12,1.2,0.3,1,3,0.5,1.1,0.9,1.1,0.9\n0\n";
  return s;
}

class TrialResultWindowTest : public app::testing::AppTest {
 protected:
  void SetUp() override {
    load(install);
    inpnRank() = 0;
  }
  void write_results(const std::string& content) { folder.write("untitled_TURES.CSV", crlf(content)); }
  std::unique_ptr<FrmTuWtlRes> open() {
    auto w = std::make_unique<FrmTuWtlRes>(form.get(), trial_run_view());
    w->Form_Load();
    return w;
  }
};

TEST_F(TrialResultWindowTest, EachPointOpensFoldedOnAGreyRowWithItsJudgements) {
  write_results(three_points());
  auto w = open();
  screenshot(*w, "trial_result_window");
  EXPECT_TRUE(dialogs.messages.empty());
  ui::DisplayGrid& g = w->FGrid(0);
  EXPECT_EQ(g.rows(), 81);
  EXPECT_EQ(g.text(0, 2), "Fs");
  EXPECT_EQ(g.text(0, 3), "Fs(裏込時)");
  EXPECT_EQ(w->FGrid(1).text(0, 2), "Fo");
  EXPECT_EQ(g.text(1, 0), "+");
  EXPECT_EQ(g.cell_picture(1, 0).argb, fold_picture(1).argb);
  for (int c = 0; c < 7; ++c) EXPECT_EQ(g.cell_back_color(1, c), ui::rgb(242, 242, 242)) << c;
  EXPECT_EQ(g.cell_back_color(2, 1), ui::kWhite);
  EXPECT_EQ(g.text(1, 1), "a点");
  EXPECT_EQ(g.text(1, 2), "1.200");
  EXPECT_EQ(g.cell_fore_color(1, 2), ui::rgb(0, 0, 255));  // 1.19995 reaches 1.2
  EXPECT_EQ(g.text(1, 3), "----");
  EXPECT_EQ(g.cell_fore_color(1, 3), ui::kBlack);
  EXPECT_EQ(g.text(1, 4), "1234");
  EXPECT_EQ(g.text(1, 5), "1.200");
  EXPECT_EQ(g.text(2, 2), "1.200");
  EXPECT_EQ(g.cell_fore_color(2, 2), ui::rgb(255, 0, 0));  // 1.1998 shows 1.200 but falls short
  EXPECT_EQ(g.cell_fore_color(2, 3), ui::rgb(0, 0, 255));  // 1.1 against 1.0
  EXPECT_EQ(g.row_height(2), 0);
  EXPECT_EQ(g.row_height(3), 0);
  EXPECT_EQ(g.text(4, 1), "b点");
  EXPECT_EQ(g.text(5, 1), "c点");
  EXPECT_EQ(g.text(6, 1), "");
  EXPECT_GT(g.row_height(6), 0);
  EXPECT_EQ(w->FGrid(2).text(1, 0), "");
  EXPECT_EQ(w->FGridH(0).rows(), 21);
  EXPECT_EQ(w->FGridH(0).text(0, 1), "p1");
  EXPECT_EQ(w->FGridH(0).text(1, 1), "150.500");
  EXPECT_EQ(w->FGridH(0).text(1, 2), "80.250");
  EXPECT_EQ(w->FGridH(0).text(1, 3), "4.500");
  EXPECT_EQ(w->FGridH(0).text(1, 4), "12");
  EXPECT_EQ(w->FGridH(1).text(1, 1), "");
}

// Steps that no ground reaction carries come first in the file with the
// engine's mark; the grid shows it, never p1 0: "∞ OUT" in the red of a
// failed check where the run judged the toe pressure, "∞" alone where it
// did not. The steps with a p1 follow in the file's order.
TEST_F(TrialResultWindowTest, AToePressureWithoutBoundShowsItsMarkInRed) {
  std::string s = "#0003\n26,12,14,4,5,6\n1\n0\n0\n0\n0\n";
  s += "4\n∞ OUT,0,0,12,6,0,0,2,3,6,0,1.1,0.9\n∞ OUT,0,0,24,5.5,0,0,2,2.75,5.5,0,1.1,0.9\n";
  s += "20833.334,0,0.048,11,5.25,0,0,2,2.625,5.25,0,1.1,0.9\n20833.334,0,0.048,23,5.25,0,0,2,2.625,5.25,0,1.1,0.9\n";
  s += "1\n∞,0,0,30,0,1,0,2,0,0,1,0.9,1.1\n";
  write_results(text::to_cp932(s));
  auto w = open();
  screenshot(*w, "trial_result_window_unbounded");
  EXPECT_TRUE(dialogs.messages.empty());
  ui::DisplayGrid& push = w->FGridH(0);
  const char* const rows[4][4] = {{"∞ OUT", "0.000", "0.000", "12"},
                                  {"∞ OUT", "0.000", "0.000", "24"},
                                  {"20833.334", "0.000", "0.048", "11"},
                                  {"20833.334", "0.000", "0.048", "23"}};
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) EXPECT_EQ(push.text(r + 1, c + 1), rows[r][c]) << r << "," << c;
  EXPECT_EQ(push.cell_fore_color(1, 1), ui::rgb(255, 0, 0));
  EXPECT_EQ(push.cell_fore_color(2, 1), ui::rgb(255, 0, 0));
  EXPECT_EQ(push.cell_fore_color(3, 1), ui::kBlack);
  EXPECT_EQ(push.cell_fore_color(1, 2), ui::kBlack);
  EXPECT_EQ(push.text(5, 1), "");
  EXPECT_EQ(w->FGridH(1).text(1, 1), "∞");
  EXPECT_EQ(w->FGridH(1).cell_fore_color(1, 1), ui::kBlack);
  EXPECT_EQ(w->FGridH(1).text(1, 4), "30");
}

TEST_F(TrialResultWindowTest, EveryControlLiesInsideTheWindowAndItsDepthDialog) {
  write_results(three_points());
  auto w = open();
  EXPECT_EQ(ui::testing::controls_outside(*w), std::vector<std::string>{});
  w->hide();
  FrmTuWtlResRank d(form.get());
  EXPECT_EQ(ui::testing::controls_outside(d), std::vector<std::string>{});
  d.hide();
}

// The depth dialog opens on its box with OK as its default button; OK shows
// the focus once Tab brings it there, unlike its look as the default alone.
TEST_F(TrialResultWindowTest, TheDepthDialogsDefaultButtonShowsTheFocusWhenItHasIt) {
  FrmTuWtlResRank d(form.get());
  ASSERT_TRUE(ui::testing::show_active(d));
  ASSERT_TRUE(d.TxtRank.has_focus());
  EXPECT_EQ(ui::testing::focus_marks(d.Command1), 0);
  const QImage without = d.Command1.widget()->grab().toImage();
  screenshot(d, "trial_depth_dialog_opened");
  ui::testing::press_key(Qt::Key_Tab);
  ASSERT_TRUE(d.Command1.has_focus());
  EXPECT_GT(ui::testing::focus_marks(d.Command1), 20);
  EXPECT_NE(d.Command1.widget()->grab().toImage(), without);
  screenshot(d, "trial_depth_dialog_ok_focused");
  d.hide();
}

TEST_F(TrialResultWindowTest, OnlyASignedCellFoldsAndUnfoldsItsPoint) {
  write_results(three_points());
  auto w = open();
  ui::DisplayGrid& g = w->FGrid(0);
  const double normal = g.row_height(6);
  for (auto [r, c] : {std::pair{0, 0}, {1, 1}, {1, 6}, {2, 0}, {6, 0}}) g.click(r, c);
  EXPECT_EQ(g.text(1, 0), "+");
  EXPECT_EQ(g.row_height(2), 0);
  g.click(1, 0);
  EXPECT_EQ(g.text(1, 0), "-");
  EXPECT_EQ(g.cell_picture(1, 0).argb, fold_picture(2).argb);
  EXPECT_EQ(g.row_height(2), normal);
  EXPECT_EQ(g.row_height(3), normal);
  screenshot(*w, "trial_result_window_unfolded");
  g.click(1, 0);
  EXPECT_EQ(g.text(1, 0), "+");
  EXPECT_EQ(g.row_height(3), 0);
  // b: a single entry followed by c toggles only its sign.
  g.click(4, 0);
  EXPECT_EQ(g.text(4, 0), "-");
  EXPECT_EQ(g.row_height(5), normal);
  // c, the last point, folds and unfolds the empty rows below it.
  g.click(5, 0);
  EXPECT_EQ(g.text(5, 0), "-");
  EXPECT_EQ(g.row_height(6), 0);
  EXPECT_EQ(g.row_height(80), 0);
  g.click(5, 0);
  EXPECT_EQ(g.row_height(80), normal);
}

// How the fold of every row of a grid stands: the sign and its picture in
// column 0, and whether the row shows.
std::vector<std::string> folds(const ui::DisplayGrid& g) {
  std::vector<std::string> out;
  for (int r = 1; r < g.rows(); ++r) {
    const std::vector<uint32_t> picture = g.cell_picture(r, 0).argb;
    out.push_back(g.text(r, 0) + (picture == fold_picture(1).argb   ? " [+]"
                                  : picture == fold_picture(2).argb ? " [-]"
                                  : picture.empty()                 ? ""
                                                                    : " [?]") +
                  (g.row_height(r) > 0 ? "" : " folded"));
  }
  return out;
}

// The window opens on the push side's sliding grid, on the sign of its
// first point, and Tab reads it as it stands: each side's frame from the
// top, the pull side after the push side, the bottom reactions under them,
// then the buttons along the foot from the left.
TEST_F(TrialResultWindowTest, TabReadsTheGridsFrameByFrameThenTheButtons) {
  write_results(three_points());
  auto w = open();
  const std::vector<app::testing::TabStop> stops{
      {"押し波 滑動", &w->FGrid(0)},     {"押し波 転倒", &w->FGrid(1)},     {"引き波 滑動", &w->FGrid(2)},
      {"引き波 転倒", &w->FGrid(3)},     {"押し波 底面反力", &w->FGridH(0)}, {"引き波 底面反力", &w->FGridH(1)},
      {"帳票作成", &w->Command3},        {"結果詳細", &w->Command1},        {"閉じる", &w->Command2}};
  ASSERT_TRUE(ui::testing::show_active(*w));
  EXPECT_EQ(ui::testing::focus_label({{"押し波 滑動", &w->FGrid(0)}, {"帳票作成", &w->Command3}}), "押し波 滑動 1,0");
  const std::vector<std::string> reading{"押し波 滑動", "押し波 転倒",     "引き波 滑動",     "引き波 転倒", "押し波 底面反力",
                                         "引き波 底面反力", "帳票作成", "結果詳細", "閉じる"};
  EXPECT_EQ(app::testing::tab_walk(*w, w->FGrid(0), stops), reading);
  std::vector<std::string> back{reading.front()};
  back.insert(back.end(), reading.rbegin(), reading.rend() - 1);
  EXPECT_EQ(app::testing::tab_walk(*w, w->FGrid(0), stops, true), back);
}

// Space, Enter (either key) and "+" on the focused sign of a point unfold
// it as a click does; Space and Enter fold it again as a second click does,
// while "+" leaves an unfolded point as it is. The keys do nothing on any
// other cell. Up and Down go over the rows of a folded point.
TEST_F(TrialResultWindowTest, KeysOnTheFocusedSignFoldAndUnfoldItsPointAsAClickDoes) {
  write_results(three_points());
  auto clicked = open();
  const std::vector<std::string> folded = folds(clicked->FGrid(0));
  clicked->FGrid(0).click(1, 0);
  const std::vector<std::string> unfolded = folds(clicked->FGrid(0));
  ASSERT_NE(unfolded, folded);
  EXPECT_EQ(unfolded[0], "- [-]");
  EXPECT_EQ(unfolded[1], "");  // the second entry of a shows
  clicked->hide();

  struct Case {
    const char* name;
    Qt::Key key;
    bool folds_again;
  };
  for (const Case& c : {Case{"Space", Qt::Key_Space, true}, Case{"Return", Qt::Key_Return, true},
                        Case{"Enter", Qt::Key_Enter, true}, Case{"+", Qt::Key_Plus, false}}) {
    auto w = open();
    ui::DisplayGrid& g = w->FGrid(0);
    const std::vector<ui::testing::Stop> stops{{"滑動", &g}};
    ASSERT_TRUE(ui::testing::show_active(*w));
    g.set_focus();
    ASSERT_EQ(ui::testing::focus_label(stops), "滑動 1,0") << c.name;
    // Beside the sign, under the signs and on a row with no point: nothing.
    const std::pair<Qt::Key, const char*> walk[] = {
        {Qt::Key_Right, "滑動 1,1"}, {Qt::Key_Down, "滑動 4,1"}, {Qt::Key_Left, "滑動 4,0"},
        {Qt::Key_Down, "滑動 5,0"}, {Qt::Key_Down, "滑動 6,0"}};
    for (const auto& [move, where] : walk) {
      ui::testing::press_key(move);
      EXPECT_EQ(ui::testing::focus_label(stops), where) << c.name;
      if (std::string(where) == "滑動 4,0" || std::string(where) == "滑動 5,0") continue;
      ui::testing::press_key(c.key);
      EXPECT_EQ(folds(g), folded) << c.name << " at " << where;
    }
    for (int i = 0; i < 3; ++i) ui::testing::press_key(Qt::Key_Up);
    ASSERT_EQ(ui::testing::focus_label(stops), "滑動 1,0") << c.name;
    ui::testing::press_key(c.key);
    EXPECT_EQ(folds(g), unfolded) << c.name;
    if (c.key == Qt::Key_Space) screenshot(*w, "trial_result_window_unfolded_by_key");
    ui::testing::press_key(Qt::Key_Down);
    EXPECT_EQ(ui::testing::focus_label(stops), "滑動 2,0") << c.name;  // the unfolded entry shows
    ui::testing::press_key(Qt::Key_Up);
    ui::testing::press_key(c.key);
    EXPECT_EQ(folds(g), c.folds_again ? folded : unfolded) << c.name;
    EXPECT_TRUE(w->visible()) << c.name;  // Enter made no report and closed nothing
    EXPECT_TRUE(dialogs.messages.empty()) << c.name;
    EXPECT_TRUE(dialogs.modal_forms.empty()) << c.name;
    w->hide();
  }
}

TEST_F(TrialResultWindowTest, PartialFactorsAndPointNamesComeFromTheRunsSet) {
  write_results("#0002\n1,1,1,1,1,1\n1\n1\n0.99995,0.5,5,1,0" + std::string(kTail) + "0\n0\n0\n");
  data::DesignData& d = data::design_data();
  d.conditions.partial_factor_method = 1;
  auto w = open();
  screenshot(*w, "trial_result_window_partial_factors");
  EXPECT_EQ(w->FGrid(0).text(0, 2), "耐力作用比");
  EXPECT_EQ(w->FGrid(0).text(0, 3), "耐力作用比\n(裏込時)");
  EXPECT_EQ(w->FGrid(0).cell_fore_color(1, 2), ui::rgb(0, 0, 255));  // against 1.0, not 1.2
  EXPECT_EQ(w->FGrid(0).cell_fore_color(1, 3), ui::rgb(255, 0, 0));
  EXPECT_EQ(w->FGrid(0).text(1, 1), "a点");
  // The run's own settings win over the document's.
  auto run = std::make_unique<data::DesignData>(d);
  run->conditions.partial_factor_method = 0;
  run->conditions.point_label_style = 1;
  app::DialogMessageSink sink;
  ASSERT_TRUE(data::subWriteDataFiles(*run, "CAL", 1, folder.path(), sink));
  w = open();
  EXPECT_EQ(w->FGrid(0).text(0, 2), "Fs");
  EXPECT_EQ(w->FGrid(0).text(1, 1), "Sec.1");
  EXPECT_EQ(w->FGrid(0).cell_fore_color(1, 2), ui::rgb(255, 0, 0));  // against 1.2
}

TEST_F(TrialResultWindowTest, AMissingOrUnreadableFileGivesOneMessageAndEmptyGrids) {
  const struct {
    const char* content;  // nullptr: no file
    const char* message_start;
  } cases[] = {
      {nullptr, "水位トライアル結果ファイルが見つかりません。\r\n計算を実行して下さい。"},
      {"#0003\n1,1,1,1,1,1\n17\n", "水位トライアル結果ファイルを読み込めません。"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message_start);
    std::filesystem::remove(folder.file("untitled_TURES.CSV"));
    if (c.content) write_results(c.content);
    dialogs.messages.clear();
    auto w = open();
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text.rfind(c.message_start, 0), 0u) << dialogs.messages[0].text;
    EXPECT_EQ(w->results().version, 0);
    for (int g = 0; g < 4; ++g) EXPECT_EQ(w->FGrid(g).rows(), 21);
    EXPECT_EQ(w->FGrid(0).text(1, 1), "");
  }
}

TEST_F(TrialResultWindowTest, TheDetailFileGoesToTheShellOrIsReportedMissing) {
  write_results(three_points());
  auto w = open();
  w->Command1_Click();
  EXPECT_TRUE(shell.documents.empty());
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].text, "津波時 水位トライアル結果詳細ファイルが見つかりません。\r\n計算を実行して下さい。");
  folder.write("untitled_TUTRL.CSV", "log\r\n");
  w->Command1_Click();
  EXPECT_EQ(shell.documents, std::vector<std::string>{folder.file("untitled_TUTRL.CSV")});
  EXPECT_EQ(dialogs.messages.size(), 1u);
}

TEST_F(TrialResultWindowTest, TheReportTakesTheDialogsDepthAndAClosedDialogGivesZero) {
  write_results(three_points());
  auto w = open();
  dialogs.on_modal = [](ui::Form& f) {
    auto& rank = dynamic_cast<FrmTuWtlResRank&>(f);
    EXPECT_EQ(rank.TxtRank.text(), "1");
    rank.TxtRank.set_text("2.5");  // half to even: 2
    rank.Command1.click();
  };
  w->Command3_Click();
  EXPECT_EQ(dialogs.modal_forms, std::vector<std::string>{"FrmTuWtlResRank"});
  EXPECT_EQ(inpnRank(), 2);
  ASSERT_TRUE(folder.exists("24TRIAL.PDT"));
  EXPECT_NE(folder.read("24TRIAL.PDT").find("$R  17\r\n"), std::string::npos);  // 3 x 2 x 2 + 5
  ASSERT_FALSE(dialogs.messages.empty());
  EXPECT_EQ(dialogs.messages.back().text, "帳票作成 終了");

  inpnRank() = 0;
  dialogs.on_modal = [](ui::Form&) {};  // closed by its close box
  w->Command3_Click();
  EXPECT_NE(folder.read("24TRIAL.PDT").find("$R  5\r\n"), std::string::npos);
  EXPECT_FALSE(folder.exists("24TRIAL.PZA"));  // no history, no picture
}

TEST_F(TrialResultWindowTest, AReportThatCannotBeWrittenIsNamedAndNotCalledFinished) {
  write_results(three_points());
  data::design_data().memory.history_graph_file = "TSUWTL.BMP";
  std::filesystem::create_directory(folder.file("24TRIAL.PDT"));
  auto w = open();
  w->Command3_Click();
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_NE(dialogs.messages[0].text.find(folder.file("24TRIAL.PDT")), std::string::npos);
}

TEST_F(TrialResultWindowTest, TheRankDialogRewritesItsTextAsAWholeNumber) {
  FrmTuWtlResRank d(form.get());
  screenshot(d, "trial_rank_dialog");
  d.TxtRank.set_text("3.7abc");
  d.TxtRank_LostFocus();
  EXPECT_EQ(d.TxtRank.text(), "4");
  d.TxtRank.set_text("x");
  d.Command1_Click();
  EXPECT_EQ(inpnRank(), 0);
}

}  // namespace
}  // namespace qdx::trial

