// The real engine started from the main window on a small document.
#include <gtest/gtest.h>

#include <filesystem>

#include "main/app/dialog_message_sink.h"
#include "main/app/tests/app_fixture.h"
#include "main/app/tests/caisson_document.h"
#include "main/app/tests/engine_folder.h"
#include "main/datastore/block_outline.h"
#include "main/datastore/data_set_files.h"
#include "platform/fs/names.h"
#include "platform/text/cp932.h"

namespace qdx::app {
namespace {

namespace sfs = std::filesystem;

TEST(RealEngine, OpenAndRunTheDocument) {
  qdx::testing::TempFolder folder, config, docs;
  program_state() = ProgramState{};
  screen_services() = ScreenServices{};
  ui::ScriptedDialogs dialogs;
  ui::SettingsStore settings{config.path()};
  // The program folder: the engine and the installed data beside it.
  app::testing::install_engine(folder);

  auto doc = std::make_unique<data::DesignData>();
  make_caisson_document(*doc);
  DialogMessageSink sink;
  ASSERT_TRUE(data::subWriteDataFiles(*doc, docs.file("試験"), 0, folder.path(), sink));

  data::subInitData(data::design_data());
  Form1 form(folder.path(), settings);
  int result_windows = 0;
  screen_services().frmDispResult = [&] { ++result_windows; };
  form.Form_Load();
  form.subFileOpen(docs.file("試験.MJ2"), true);
  ASSERT_EQ(form.caption(), "Molvane Ver." + program_state().version + " - 試験");
  // Every question of the input checks is answered Yes.
  for (int i = 0; i < 4; ++i) dialogs.answers.push_back(ui::Answer::Yes);
  form.engine_timeout_ms = 120 * 1000;
  form.menu("sakusei").click();

  EXPECT_TRUE(form.enabled());
  EXPECT_EQ(folder.read("DT_PATH"), text::to_cp932(docs.file("試験")) + "\r\n");
  EXPECT_TRUE(fs::exists_in(folder.path(), "QBTJKN.CAL"));
  // The engine ran and ended with a status of its own.
  EXPECT_TRUE(fs::exists_in(folder.path(), "mode.flg"));
  ASSERT_FALSE(dialogs.messages.empty());
  EXPECT_EQ(dialogs.messages.back().title, "END");
  EXPECT_EQ(dialogs.messages.back().text, "正常終了しました。");
  EXPECT_TRUE(fs::exists_in(folder.path(), "QBTRES.DAT"));
  EXPECT_EQ(result_windows, 1);
}

}  // namespace
}  // namespace qdx::app
