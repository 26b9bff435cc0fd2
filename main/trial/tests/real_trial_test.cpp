// The real engine's water-level trial started from the main window: its
// result file is read by the window and turned into the trial report.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "examples/tests/small_sections.h"
#include "main/app/dialog_message_sink.h"
#include "main/app/tests/app_fixture.h"
#include "main/app/tests/caisson_document.h"
#include "main/app/tests/engine_folder.h"
#include "main/datastore/data_set_files.h"
#include "main/trial/frm_tu_wtl_res.h"
#include "main/trial/frm_tu_wtl_res_rank.h"
#include "main/trial/install.h"
#include "main/trial/time_history_import.h"
#include "platform/fs/names.h"
#include "platform/text/cp932.h"

namespace qdx::trial {
namespace {

namespace sfs = std::filesystem;

TEST(RealTrial, ATrialOfADocumentWithAHistoryShowsItsResultsAndWritesTheReport) {
  qdx::testing::TempFolder folder, config, docs;
  app::program_state() = app::ProgramState{};
  app::screen_services() = app::ScreenServices{};
  ui::ScriptedDialogs dialogs;
  ui::SettingsStore settings{config.path()};
  app::testing::install_engine(folder);

  auto doc = std::make_unique<data::DesignData>();
  app::make_caisson_document(*doc);
  // Three samples one second apart: the front rises above the back, then falls below it.
  auto history = read_time_history_import("3,1\r\n2.0,0.5\r\n3.0,0.5\r\n0.5,2.5\r\n", "津波.csv",
                                          data::rounding_settings(*doc));
  ASSERT_TRUE(history);
  doc->time_history = *history;
  doc->conditions.trial.trial_time_from = 0;
  doc->conditions.trial.trial_time_to = 10;
  app::DialogMessageSink sink;
  ASSERT_TRUE(data::subWriteDataFiles(*doc, docs.file("試験"), 0, folder.path(), sink));

  data::subInitData(data::design_data());
  app::Form1 form(folder.path(), settings);
  install(form);
  form.Form_Load();
  form.subFileOpen(docs.file("試験.MJ2"), true);
  ASSERT_EQ(data::design_data().time_history.sample_count, 3);
  for (int i = 0; i < 4; ++i) dialogs.answers.push_back(ui::Answer::Yes);
  form.engine_timeout_ms = 120 * 1000;
  int points = -1, version = -1;
  std::string first_name;
  dialogs.on_modal = [&](ui::Form& f) {
    if (auto* rank = dynamic_cast<FrmTuWtlResRank*>(&f)) {
      rank->Command1.click();
      return;
    }
    auto& w = dynamic_cast<FrmTuWtlRes&>(f);
    points = w.results().point_count;
    version = w.results().version;
    first_name = w.FGrid(0).text(1, 1);
    w.Command3_Click();
  };
  form.Toolbar1_ButtonClick(6);
  std::vector<std::string> texts;
  for (auto& m : dialogs.messages) texts.push_back(m.text);
  EXPECT_EQ(texts, (std::vector<std::string>{"正常終了しました。", "帳票作成 終了"}));
  if (const char* keep = std::getenv("QDX_KEEP_REPORT")) sfs::copy_file(folder.file("24TRIAL.PDT"), keep, sfs::copy_options::overwrite_existing);
  EXPECT_TRUE(fs::is_file(docs.file("試験_TURES.CSV")));
  EXPECT_TRUE(fs::is_file(docs.file("試験_TUTRL.CSV")));
  EXPECT_EQ(version, 3);
  EXPECT_EQ(points, 1);
  EXPECT_EQ(first_name, "a点");
  EXPECT_TRUE(folder.exists("24TRIAL.PDT"));
  EXPECT_TRUE(folder.exists("24TRIAL.PZA"));
  EXPECT_TRUE(form.enabled());
}

// The dry block of the engine's trial tests (dry_block_trial_test.cpp, by
// hand in dry_block_trial_hand_check.py) through the real engine and into
// the window, under either design method: a block 10 m wide, W = 1000 kN/m,
// allowable toe pressure 500, a trial push of 470 kN/m 5 m above its base
// and 24 samples of the hydrostatic-difference tsunami (front coefficient
// 1.1). At 12 s (front +6.0: x = -0.163, Fo 0.968) and 24 s (+5.5: x =
// -0.038, Fo 0.992) no ground reaction carries the block: the two steps
// lead the push side's largest reactions with "∞ OUT" in red, and the
// others follow by p1, equal ones in the order of time.
class RealTrialWindowTest : public app::testing::AppTest {
 protected:
  void SetUp() override { load(install); }
};

TEST_F(RealTrialWindowTest, StepsWithoutGroundReactionLeadTheLargestReactions) {
  app::testing::install_engine(folder);
  const double front[24] = {1.0, 2.0, 2.5, 3.0, 3.5, 4.0, 4.25, 4.5, 4.75, 5.0, 5.25, 6.0,
                            4.5, 3.0, 1.0, 0.5, 2.0, 3.0, 4.0, 4.5, 4.75, 5.0, 5.25, 5.5};
  const struct {
    int time;
    const char* p1;
  } largest[20] = {{12, "∞ OUT"},     {24, "∞ OUT"},    {11, "20833.334"}, {23, "20833.334"}, {10, "5291.006"},
                   {22, "5291.006"},  {9, "3174.604"},  {21, "3174.604"},  {8, "2364.067"},   {13, "2364.067"},
                   {20, "2364.067"},  {7, "1926.783"},  {6, "1666.667"},   {19, "1666.667"},  {5, "1377.411"},
                   {4, "1234.568"},   {14, "1234.568"}, {18, "1234.568"},  {3, "1161.441"},   {2, "1126.127"}};
  for (int partial : {0, 1}) {
    SCOPED_TRACE(partial == 0 ? "safety factors" : "partial factors");
    auto d = examples::testing::small_block();
    d->conditions.partial_factor_method = static_cast<int16_t>(partial);
    data::TrialSettings& t = d->conditions.trial;
    t.trial_still_level = 0;
    t.trial_time_from = 0;
    t.trial_time_to = 100;
    t.trial_formula.fill(2);
    t.trial_alpha_front.fill(1.1);
    d->forces.trial_force_table.entry_counts[0] = 1;
    d->forces.trial_force_table.entries[0][0] = examples::testing::force(0, 470, 5, 6);
    data::TimeHistory& h = d->time_history;
    h.history_title = "津波";
    h.sample_count = 24;
    h.sample_time.assign(25, 0);
    h.front_level.assign(25, 0);
    h.back_level.assign(25, 0);
    for (int k = 0; k < 24; ++k) h.sample_time[static_cast<size_t>(k)] = k + 1, h.front_level[static_cast<size_t>(k)] = front[k];
    data::subTuWtlStat(h);
    app::DialogMessageSink sink;
    ASSERT_TRUE(data::subWriteDataFiles(*d, "CAL", 1, folder.path(), sink));
    folder.write("DT_PATH", text::to_cp932(folder.file("untitled")) + "\r\n");
    ASSERT_EQ(std::system(("cd '" + folder.path() + "' && ./qdxcal TRIAL >/dev/null 2>&1").c_str()), 0);

    FrmTuWtlRes w(form.get(), trial_run_view());
    w.Form_Load();
    EXPECT_TRUE(dialogs.messages.empty());
    const ui::DisplayGrid& push = w.FGridH(0);
    for (int i = 0; i < 20; ++i) {
      EXPECT_EQ(push.text(i + 1, 1), largest[i].p1) << "rank " << i + 1;
      EXPECT_EQ(push.text(i + 1, 4), std::to_string(largest[i].time)) << "rank " << i + 1;
      EXPECT_EQ(push.cell_fore_color(i + 1, 1), i < 2 ? ui::rgb(255, 0, 0) : ui::kBlack) << "rank " << i + 1;
    }
    EXPECT_EQ(push.text(1, 3), "0.000");  // b
    EXPECT_EQ(push.text(1, 5), "6.000");
    EXPECT_EQ(w.FGridH(1).text(1, 1), "");  // no pull step
    // The smallest Fo of the push side: the step at 12 s (safety factors).
    if (partial == 0) {
      EXPECT_EQ(w.FGrid(1).text(1, 2), "0.968");
      EXPECT_EQ(w.FGrid(1).text(1, 4), "12");
    }
    w.hide();
  }
}

}  // namespace
}  // namespace qdx::trial
