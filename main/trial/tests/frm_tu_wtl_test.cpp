// The time-history window and its axis dialog: the grid and the legend by
// pixels, "終了" with its bitmap, the close box and the axis refusals.
#include "main/trial/frm_tu_wtl.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <set>
#include <string>

#include "main/app/tests/app_fixture.h"
#include "main/app/tests/tab_walk.h"
#include "platform/ui/tests/inside_window.h"
#include "main/datastore/design_data.h"
#include "main/trial/frm_tu_wtl_inf.h"
#include "main/trial/install.h"
#include "main/trial/tests/every_three_seconds.h"
#include "platform/ui/tests/user_input.h"

namespace qdx::trial {
namespace {

class FrmTuWtlTest : public app::testing::AppTest {
 protected:
  // The trial's time history (every_three_seconds.h) under a wave top
  // of 1.5 m.
  void every_three_seconds() {
    testing::every_three_seconds();
    data::design_data().conditions.wave_top_level = 1.5;
  }
  // The window over the installed trial's time history, loaded and shown
  // as the active one: false when it cannot be made active.
  bool opened(FrmTuWtl& w) {
    w.Form_Load();
    const bool active = ui::testing::show_active(w);
    ui::do_events();
    return active;
  }
  static int32_t le32(const std::string& b, size_t at) {
    return static_cast<int32_t>(static_cast<uint8_t>(b[at]) | static_cast<uint8_t>(b[at + 1]) << 8 |
                                static_cast<uint8_t>(b[at + 2]) << 16 | static_cast<uint32_t>(static_cast<uint8_t>(b[at + 3])) << 24);
  }
};

TEST_F(FrmTuWtlTest, TimeGridEveryHalfHourButNotAtTheEnd) {
  load(install);
  every_three_seconds();
  FrmTuWtl w(form.get());
  w.Form_Load();
  screenshot(w, "frm_tu_wtl");
  EXPECT_EQ(w.caption(), "水位データ [EVERY3.TXT]");
  EXPECT_DOUBLE_EQ(w.axes().time_max, 7200);
  EXPECT_DOUBLE_EQ(w.axes().level_min, -2);
  EXPECT_DOUBLE_EQ(w.axes().level_max, 2);
  // The grey columns of the row at level -1.5, as times.
  ui::PictureBox& plot = w.Picture1;
  const int py = static_cast<int>(std::floor(plot.to_pixel_y(-1.5)));
  std::set<long> grid_times;
  for (int px = 0; px < plot.pixel_width(); ++px) {
    if (plot.pixel(px, py) != ui::rgb(191, 191, 191)) continue;
    const double t = plot.from_pixel_x(px + 0.5);
    const long step = std::lround(t / 1800);
    EXPECT_LT(std::fabs(t - step * 1800.0), 2 * 7200.0 / plot.pixel_width()) << t;
    grid_times.insert(step * 1800);
  }
  EXPECT_EQ(grid_times, (std::set<long>{0, 1800, 3600, 5400}));
}

TEST_F(FrmTuWtlTest, UncheckingTheBackLevelKeepsTheDifferenceLegendInRowThree) {
  load(install);
  every_three_seconds();
  FrmTuWtl w(form.get());
  w.Form_Load();
  w.Check1(1).click();
  ui::PictureBox& plot = w.Picture1;
  const double wd = plot.text_width("前面水位"), th = plot.text_height("前面水位");
  const double x = w.axes().time_max - 0.5 * wd, top = w.axes().level_max;
  EXPECT_EQ(plot.point(x, top - 0.5 * th), ui::qb_color(9));   // front, row 1
  EXPECT_EQ(plot.point(x, top - 1.5 * th), ui::kWhite);        // back, row 2: empty
  EXPECT_EQ(plot.point(x, top - 2.5 * th), ui::qb_color(10));  // difference, row 3
}

TEST_F(FrmTuWtlTest, EndStoresTheWindowAndWritesTheBitmapOfTheRecordedSize) {
  load(install);
  every_three_seconds();
  data::design_data().conditions.trial.trial_time_from = 12.4;
  FrmTuWtl w(form.get());
  w.Form_Load();
  EXPECT_EQ(w.Text1(0).text(), "12");
  w.Text1(1).set_text("6000");
  w.CmdEnd.click();
  const data::DesignData& d = data::design_data();
  EXPECT_DOUBLE_EQ(d.conditions.trial.trial_time_from, 12.4);  // untouched box: the stored value
  EXPECT_DOUBLE_EQ(d.conditions.trial.trial_time_to, 6000);
  ASSERT_TRUE(folder.exists("TSUWTL.BMP"));
  const std::string bmp = folder.read("TSUWTL.BMP");
  ASSERT_GE(bmp.size(), 26u);
  EXPECT_EQ(bmp.substr(0, 2), "BM");
  EXPECT_EQ(d.memory.history_graph_file, "TSUWTL.BMP");
  EXPECT_GT(d.memory.history_graph_width, 0);
  EXPECT_EQ(le32(bmp, 18), d.memory.history_graph_width);
  EXPECT_EQ(std::abs(le32(bmp, 22)), d.memory.history_graph_height);
}

TEST_F(FrmTuWtlTest, TheCloseBoxStoresNothing) {
  load(install);
  every_three_seconds();
  const data::TrialSettings before = data::design_data().conditions.trial;
  FrmTuWtl w(form.get());
  w.Form_Load();
  w.Text1(0).set_text("500");
  w.Text1(0).on_lost_focus();
  w.close();
  EXPECT_EQ(data::design_data().conditions.trial, before);
  EXPECT_FALSE(folder.exists("TSUWTL.BMP"));
  EXPECT_EQ(data::design_data().memory.history_graph_file, "");
}

TEST_F(FrmTuWtlTest, ABitmapThatCannotBeWrittenKeepsTheOldRecord) {
  load(install);
  every_three_seconds();
  folder.write("TSUWTL.BMP", "");
  std::filesystem::remove(folder.file("TSUWTL.BMP"));
  std::filesystem::create_directory(folder.file("TSUWTL.BMP"));  // a folder in its place
  data::design_data().memory.history_graph_file = "OLD.BMP";
  FrmTuWtl w(form.get());
  w.Form_Load();
  EXPECT_FALSE(w.MakeTuWtlBMP());
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_NE(dialogs.messages[0].text.find("TSUWTL.BMP"), std::string::npos);
  EXPECT_EQ(data::design_data().memory.history_graph_file, "OLD.BMP");
}

TEST_F(FrmTuWtlTest, BothWindowsOpenOnTheirFirstControlAndTabReadsThemFromTheTopDown) {
  load(install);
  every_three_seconds();
  FrmTuWtl w(form.get());
  ASSERT_TRUE(opened(w));
  EXPECT_TRUE(w.Check1(0).has_focus());
  std::vector<app::testing::TabStop> stops{{"一覧1", &w.Text3(0)},  {"一覧2", &w.Text3(1)},  {"前面水位", &w.Check1(0)},
                                           {"背面水位", &w.Check1(1)}, {"水位差", &w.Check1(2)}, {"軸設定", &w.Command1},
                                           {"開始時刻", &w.Text1(0)},  {"終了時刻", &w.Text1(1)}, {"終了", &w.CmdEnd}};
  // Beside the graph from the top down, then the lists under it from the
  // left, "終了" at the foot.
  EXPECT_EQ(app::testing::tab_walk(w, w.Check1(0), stops),
            (std::vector<std::string>{"前面水位", "背面水位", "水位差", "軸設定", "開始時刻", "終了時刻", "一覧1",
                                      "一覧2", "終了"}));
  w.hide();
  FrmTuWtlInf inf(form.get());
  ASSERT_TRUE(ui::testing::show_active(inf));
  ui::do_events();
  EXPECT_TRUE(inf.Text1(0).has_focus());
  const char* boxes[] = {"水位最小", "水位最大", "水位間隔", "時刻最小", "時刻最大", "時刻間隔"};
  std::vector<app::testing::TabStop> axis_stops{{"分", &inf.Option1(0)}, {"秒", &inf.Option1(1)}, {"終了", &inf.Command1}};
  for (int k = 0; k < 6; ++k) axis_stops.push_back({boxes[k], &inf.Text1(k)});
  EXPECT_EQ(app::testing::tab_walk(inf, inf.Text1(0), axis_stops),
            (std::vector<std::string>{"水位最小", "水位最大", "水位間隔", "時刻最小", "時刻最大", "時刻間隔", "分", "秒",
                                      "終了"}));
  inf.hide();
}

// The window opens on the check box 前面水位, which shows the focus before
// any key is pressed, as it shows it after Tab.
TEST_F(FrmTuWtlTest, TheCheckBoxTheWindowOpensOnShowsTheFocusBeforeAnyKey) {
  load(install);
  every_three_seconds();
  FrmTuWtl w(form.get());
  ASSERT_TRUE(opened(w));
  ASSERT_TRUE(w.Check1(0).has_focus());
  const int with_focus = ui::testing::focus_tinted(w.Check1(0).widget());
  screenshot(w, "frm_tu_wtl_opened");
  w.CmdEnd.set_focus();
  ui::do_events();
  EXPECT_GT(with_focus, ui::testing::focus_tinted(w.Check1(0).widget()) + 20);
  w.hide();
}

// The two lists under the graph show the focus in their frames when Tab
// brings it to them.
TEST_F(FrmTuWtlTest, TheListsShowTheFocusInTheirFrames) {
  load(install);
  every_three_seconds();
  FrmTuWtl w(form.get());
  w.Form_Load();
  ASSERT_TRUE(ui::testing::show_active(w));
  w.Text1(1).set_focus();
  for (int k = 0; k < 2; ++k) {
    ui::testing::press_key(Qt::Key_Tab);
    ui::do_events();
    ASSERT_TRUE(w.Text3(k).has_focus()) << k;
    EXPECT_EQ(ui::testing::edge_color(w.Text3(k)), ui::testing::focus_color(w.Text3(k))) << k;
    EXPECT_NE(ui::testing::edge_color(w.Text3(1 - k)), ui::testing::focus_color(w.Text3(1 - k))) << k;
  }
  screenshot(w, "frm_tu_wtl_second_list_focused");
  w.hide();
}

TEST_F(FrmTuWtlTest, EveryControlLiesInsideBothWindows) {
  load(install);
  every_three_seconds();
  FrmTuWtl w(form.get());
  w.Form_Load();
  EXPECT_EQ(ui::testing::controls_outside(w), std::vector<std::string>{});
  // Enlarged, the graph takes the room and the controls beside and under
  // it follow the window's edges.
  w.resize(w.width() + 4500, w.height() + 3000);
  EXPECT_EQ(ui::testing::controls_outside(w), std::vector<std::string>{});
  screenshot(w, "frm_tu_wtl_enlarged");
  w.hide();
  FrmTuWtlInf inf(form.get());
  inf.Form_Load();
  EXPECT_EQ(ui::testing::controls_outside(inf), std::vector<std::string>{});
  inf.hide();
}

TEST_F(FrmTuWtlTest, TheAxisDialogRefusesAxesTheGraphCannotWalk) {
  load(install);
  every_three_seconds();
  FrmTuWtl w(form.get());
  w.Form_Load();
  int refusals = 0;
  dialogs.on_modal = [&](ui::Form& f) {
    auto& inf = dynamic_cast<FrmTuWtlInf&>(f);
    screenshot(inf, "frm_tu_wtl_inf");
    EXPECT_EQ(inf.caption(), "軸設定");
    EXPECT_EQ(inf.Text1(0).text(), "-2.00");
    EXPECT_EQ(inf.Text1(5).text(), "1800");
    inf.Text1(5).set_text("0");
    inf.Command1.click();
    inf.Text1(5).set_text("600");
    inf.Text1(1).set_text("-3");  // maximum below the minimum
    inf.Command1.click();
    refusals = static_cast<int>(dialogs.messages.size());
    inf.Text1(1).set_text("3");
    inf.Text1(2).set_text("0.5");
    inf.Command1.click();
  };
  w.Command1.click();
  EXPECT_EQ(refusals, 2);
  EXPECT_DOUBLE_EQ(w.axes().time_step, 600);
  EXPECT_DOUBLE_EQ(w.axes().level_max, 3);
  EXPECT_DOUBLE_EQ(w.axes().level_step, 0.5);
}

}  // namespace
}  // namespace qdx::trial
