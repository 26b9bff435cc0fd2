// The bundled example through the real engine and into the result window:
// the page "H.W.L." with the wave crest shows the values of the independent
// hand check beside the example. Small sections built at test time show
// what the window makes of the cases at the edges of the checks.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "examples/tests/small_sections.h"
#include "main/app/dialog_message_sink.h"
#include "main/app/tests/caisson_document.h"
#include "main/app/tests/engine_folder.h"
#include "main/datastore/data_set_files.h"
#include "main/results/tests/result_window_fixture.h"
#include "platform/fs/names.h"
#include "platform/text/cp932.h"
#include "platform/ui/tests/inside_window.h"

namespace qdx::results {
namespace {

namespace sfs = std::filesystem;
using testing::ResultWindowTest;

const sfs::path kSource = sfs::path(QDX_SOURCE_DIR);

// Fs, Fo and p1 of the hand check by point, for slot 0 and pattern 0.
std::map<int, std::map<std::string, double>> hand_check_wave_crest() {
  std::ifstream in(kSource / "examples/tests/hand_check_expected.csv");
  std::string line;
  std::getline(in, line);
  std::vector<std::string> names;
  auto split = [](const std::string& l) {
    std::vector<std::string> f;
    std::stringstream s(l);
    for (std::string x; std::getline(s, x, ',');) f.push_back(x);
    return f;
  };
  names = split(line);
  std::map<int, std::map<std::string, double>> rows;
  while (std::getline(in, line)) {
    std::vector<std::string> f = split(line);
    if (f.size() != names.size() || f[0] != "0" || f[1] != "0") continue;
    for (size_t k = 3; k < f.size(); ++k) rows[std::stoi(f[2])][names[k]] = std::stod(f[k]);
  }
  return rows;
}

// The agreement the example's own end-to-end test allows: the file's three
// decimals and the engine's rounding of intermediate values.
void expect_agrees(const std::string& shown, double hand, const std::string& what) {
  EXPECT_NEAR(std::stod(shown), hand, 0.002 + 0.001 * std::fabs(hand)) << what << ": " << shown;
}

TEST_F(ResultWindowTest, TheExampleRunShowsTheHandCheckedValues) {
  app::testing::install_engine(folder);
  qdx::testing::TempFolder docs;
  for (const char* ext : {".MJ2", ".MB2", ".MK2", ".MH2", ".MV2"})
    sfs::copy_file(kSource / ("examples/caisson_breakwater" + std::string(ext)),
                   docs.file("caisson_breakwater" + std::string(ext)));
  form->subFileOpen(docs.file("caisson_breakwater.MJ2"), true);
  for (int i = 0; i < 4; ++i) dialogs.answers.push_back(ui::Answer::Yes);
  form->engine_timeout_ms = 120 * 1000;

  auto hand = hand_check_wave_crest();
  ASSERT_EQ(hand.size(), 2u);
  int shown = 0;
  dialogs.on_modal = [&](ui::Form& f) {
    ++shown;
    auto& w = dynamic_cast<ResultWindow&>(f);
    ASSERT_EQ(w.tabs.tab_caption(0), "H.W.L.");
    EXPECT_EQ(w.tabs.tab(), 0);
    EXPECT_EQ(w.current_pattern(0), 0);
    const ui::DisplayGrid& g = w.grd1(0);
    ASSERT_EQ(g.cols(), 9);  // the example uses the safety-factor method
    for (int p = 0; p < 2; ++p) {
      const std::string point = p == 0 ? "a" : "b";
      EXPECT_EQ(g.text(2 + p, 0), point);
      expect_agrees(g.text(2 + p, 3), hand[p]["Fs"], point + " Fs");
      expect_agrees(g.text(2 + p, 6), hand[p]["Fo"], point + " Fo");
    }
    expect_agrees(w.Grd3(0).text(2, 1), hand[1]["p1"], "p1");
    expect_agrees(w.Grd3(0).text(2, 2), hand[1]["p2"], "p2");
    app::testing::AppTest::screenshot(w, "result_window_example");
    EXPECT_EQ(ui::testing::controls_outside(w), std::vector<std::string>{}) << "result_window_example";
  };
  form->menu("sakusei").click();
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(dialogs.messages.back().text, "正常終了しました。");
  // The result command shows the same results again, without a notice.
  const size_t messages = dialogs.messages.size();
  form->menu("kekka").click();
  EXPECT_EQ(shown, 2);
  EXPECT_EQ(dialogs.messages.size(), messages);
}

// The caisson document of the main window's tests with limit-state waves
// so high that the limit-state pass meets a negative bottom reaction, while
// the design wave leaves every reaction positive.
void limit_state_document(data::DesignData& d) {
  app::make_caisson_document(d);
  auto& c = d.conditions;
  for (int r = 0; r < 4; ++r) {
    c.ls_tide_level[r] = 1.5;
    c.ls_wave_h13[r] = 12;
    c.ls_wave_hmax[r] = 21.6;
    c.ls_wave_period[r] = 14;
    c.ls_ground_h[r] = -12;
    c.ls_ground_hb[r] = -13;
  }
  c.ls_ground_h_prime = -8;
  c.ls_ground_d = -7;
}

TEST_F(ResultWindowTest, ALimitStatePassEndingWithItsErrorBoxStillShowsTheDesignResults) {
  app::testing::install_engine(folder);
  qdx::testing::TempFolder docs;
  auto doc = std::make_unique<data::DesignData>();
  limit_state_document(*doc);
  app::DialogMessageSink sink;
  ASSERT_TRUE(data::subWriteDataFiles(*doc, docs.file("限界"), 0, folder.path(), sink));
  form->subFileOpen(docs.file("限界.MJ2"), true);
  form->engine_timeout_ms = 120 * 1000;
  int shown = 0;
  std::string first_pressure;
  dialogs.on_modal = [&](ui::Form& f) {
    auto& w = dynamic_cast<ResultWindow&>(f);
    ++shown;
    if (shown == 1) first_pressure = w.Grd3(0).text(2, 1);
    EXPECT_EQ(w.Grd3(0).text(2, 1), first_pressure);  // the design pass's toe pressure
  };
  auto run = [&] {
    dialogs.messages.clear();
    for (int i = 0; i < 4; ++i) dialogs.answers.push_back(ui::Answer::Yes);
    form->menu("sakusei").click();
    dialogs.answers.clear();
  };

  // Without the limit-state pass, then with it.
  run();
  ASSERT_EQ(shown, 1);
  const std::string design_results = folder.read("QBTRES.DAT");
  data::design_data().conditions.limit_state_forces = 1;
  run();

  // The design pass ends normally, the limit-state pass with its box; the
  // run ends with status 0 and the results of the design pass are shown.
  std::vector<std::string> closing;
  for (const auto& m : dialogs.messages)
    if (m.title == "END" || m.title == "error") closing.push_back(m.title + ": " + m.text);
  EXPECT_EQ(closing, (std::vector<std::string>{
                         "END: 正常終了しました。",
                         "error: 《限界状態時外力計算》\n\n底面反力値がマイナスとなるケースがありました。    \n"
                         "データを確認して下さい。"}));
  EXPECT_EQ(folder.read("mode.flg"), "0\r\n");
  bool genkai = false;  // the limit-state pass wrote its report
  for (const std::string& n : fs::list_files(folder.path())) genkai = genkai || fs::wildcard_match("*GENKAI.PDT", n);
  EXPECT_TRUE(genkai);
  EXPECT_EQ(shown, 2);
  EXPECT_EQ(folder.read("QBTRES.DAT"), design_results);
  EXPECT_TRUE(form->enabled());
}

// The engine of the build run on `doc` in the program folder, as the main
// program runs it: the exchange files, DT_PATH, then qdxcal.
void run_engine(qdx::testing::TempFolder& folder, data::DesignData& doc) {
  app::DialogMessageSink sink;
  ASSERT_TRUE(data::subWriteDataFiles(doc, "CAL", 1, folder.path(), sink));
  folder.write("DT_PATH", text::to_cp932(folder.file("edge")) + "\r\n");
  ASSERT_EQ(std::system(("cd '" + folder.path() + "' && ./qdxcal >/dev/null 2>&1").c_str()), 0);
}

// The small block of the engine's edge-case runs with cases that no ground
// reaction carries: its resultant at the toe (H 1000 at 5 m above the base,
// x = 0) and 1 m beyond it (H 1200, x = -1, in the twin case towards the
// sea), the wall lifted by an upward force of 1100 (V = -100, x = 5, once
// shown with p1 -10.000 as a red "---"), and the resultant 1 m beyond the
// heel (H -1200, x = 11, once spread uniformly by the option "等分布とする",
// p1 100.000 "OK"). The engine writes the reaction of a resultant at the
// toe, p1 0.000 and b 0.000 with the ground not checked. The window reads
// each as the failure it is: the toe pressure without bound, "OUT" against
// the allowable one, the ground not checked; Fs and Fo as the forces give
// them (Fo not computed without a horizontal moment).
TEST_F(ResultWindowTest, ACaseWithoutGroundReactionReadsAsFailed) {
  const ui::Color red = ui::rgb(255, 0, 0);
  struct Row {
    const char* what;
    data::OtherForce force;
    int side;
    const char *fs, *fs_judge, *fo, *fo_judge;
  };
  using examples::testing::force;
  const Row rows[] = {
      {"at the toe", force(0, 1000, 5, 6), 0, "0.600", "OUT", "1.000", "OUT"},
      {"beyond the toe", force(0, 1200, 5, 6), 1, "0.500", "OUT", "0.833", "OUT"},
      {"lifted", force(-1100, 60, 5, 1), 0, "-1.000", "OUT", "0.000", "---"},
      {"beyond the heel", force(0, -1200, 5, 6), 0, "-0.500", "OUT", "-0.833", "OUT"},
  };
  app::testing::install_engine(folder);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    auto d = examples::testing::small_block();
    examples::testing::earthquake_case(*d, row.force, row.side);
    run_engine(folder, *d);
    ASSERT_NE(folder.read("QBTRES.DAT").find("   1.000,   0.000,   0.000, 500.000,   0.000\r\n"), std::string::npos);
    open([&](ResultWindow& w) {
      w.case_button(0, 2 + row.side).click();
      const ui::DisplayGrid& base = w.Grd3(0);
      const std::vector<std::string> cells = {"1.000", "∞", "0.000", "0.000", "500.000", "OUT"};
      for (int col = 0; col < 6; ++col) EXPECT_EQ(base.text(2, col), cells[static_cast<size_t>(col)]) << col;
      EXPECT_EQ(base.cell_fore_color(2, 5), red);
      const ui::DisplayGrid& points = w.grd1(0);
      EXPECT_EQ(points.text(2, 3), row.fs);
      EXPECT_EQ(points.text(2, 5), row.fs_judge);
      EXPECT_EQ(points.text(2, 6), row.fo);
      EXPECT_EQ(points.text(2, 8), row.fo_judge);
      const ui::DisplayGrid& ground = w.grd2(0);
      for (int col = 1; col < 5; ++col) EXPECT_EQ(ground.text(2, col), " ----- ") << col;
      EXPECT_EQ(ground.text(2, 5), " --- ");
      if (std::string(row.what) == "beyond the toe") {
        app::testing::AppTest::screenshot(w, "result_window_beyond_the_toe");
        EXPECT_EQ(ui::testing::controls_outside(w), std::vector<std::string>{}) << "result_window_beyond_the_toe";
      }
      if (std::string(row.what) == "lifted") {
        app::testing::AppTest::screenshot(w, "result_window_lifted_wall");
        EXPECT_EQ(ui::testing::controls_outside(w), std::vector<std::string>{}) << "result_window_lifted_wall";
      }
    });
  }
}

}  // namespace
}  // namespace qdx::results
