// The real engine's water-level trial started from the main window: its
// result file is read by the window and turned into the trial report.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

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

}  // namespace
}  // namespace qdx::trial
