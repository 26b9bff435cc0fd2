// The trial run with stand-in engines: backups, the ends of the engine, the
// restore question, and the display of an earlier trial.
#include "main/trial/trial_run_command.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <memory>
#include <string>

#include "main/app/dialog_message_sink.h"
#include "main/app/engine_run.h"
#include "main/app/tests/app_fixture.h"
#include "main/app/tests/sound_document.h"
#include "main/datastore/block_outline.h"
#include "main/datastore/data_set_files.h"
#include "main/trial/install.h"
#include "platform/fs/names.h"

namespace qdx::trial {
namespace {

// The restore question, compared whole with the text of each message.
constexpr const char* kRestoreQuestion =
    "トライアル計算はキャンセルされました。\r\n前回のトライアル結果はBAKファイルとして保存されています。\r\n"
    "ファイルを復元しますか？";

class TrialRunTest : public app::testing::AppTest {
 protected:
  // Puts the sample document into design data, collects the screens into it, sets the wave top as
  // a run does, and writes the "ORG" data files. The 8000 ms limit ends an engine that hangs.
  void SetUp() override {
    load(install);
    data::design_data() = *app::sound_document();
    form->show_all_screens();  // so that collecting the screens keeps it
    form->subGetGamen(-1);
    data::DesignData& d = data::design_data();
    data::set_wave_top_from_wall(d.conditions, d.blocks);  // as every run writes it
    app::DialogMessageSink sink;
    ASSERT_TRUE(data::subWriteDataFiles(data::design_data(), "ORG", 1, folder.path(), sink));
    form->engine_timeout_ms = 8000;
  }
  void install_engine(const std::string& body) {
    // The engine is a shell script that records its arguments in args.txt and then runs the body;
    // chmod 0755 makes it executable.
    folder.write("qdxcal", "#!/bin/sh\necho \"$@\" > args.txt\n" + body + "\n");
    ::chmod(folder.file("qdxcal").c_str(), 0755);
  }
  // The three result files of an earlier trial.
  void earlier_trial() {
    // With no document title, the files are named from "untitled".
    for (const char* s : {"_TURES", "_TUTRL", "_TUBSP"}) folder.write(std::string("untitled") + s + ".CSV", "old");
  }
  bool questioned() {
    for (auto& m : dialogs.messages)
      if (m.text == kRestoreQuestion) return true;
    return false;
  }
};

// What a stand-in engine leaves when it has begun its steps.
constexpr const char* kPartial = "printf P > untitled_TUTRL.CSV; printf P > untitled_TUBSP.CSV";

// Button 6 starts the trial with no time history. The engine gets the single argument TRIAL and
// finds DT_PATH holding the folder path plus "untitled" and a CR LF. A clean exit with a
// zero-point result file opens FrmTuWtlRes with no message, and no backups are made because no
// earlier results exist.
TEST_F(TrialRunTest, AFirstTrialFromButtonSixWithoutHistoryRunsAndOpensTheWindow) {
  ASSERT_EQ(data::design_data().time_history.sample_count, 0);
  install_engine("cat DT_PATH > dt_path.txt\nprintf '0\\r\\n' > untitled_TURES.CSV\nexit 0");
  form->Toolbar1_ButtonClick(6);
  EXPECT_EQ(folder.read("args.txt"), "TRIAL\n");
  EXPECT_EQ(folder.read("dt_path.txt"), folder.path() + "/untitled\r\n");
  EXPECT_EQ(dialogs.modal_forms, std::vector<std::string>{"FrmTuWtlRes"});
  EXPECT_TRUE(dialogs.messages.empty());
  for (const char* s : {"_TURES", "_TUTRL", "_TUBSP"}) EXPECT_FALSE(folder.exists(std::string("untitled") + s + ".BAK"));
  EXPECT_TRUE(form->enabled());
}

TEST_F(TrialRunTest, ARunRefreshesTheBackupsBeforeTheEngineStarts) {
  earlier_trial();
  folder.write("untitled_TUBSP.BAK", "older");
  // The engine copies TURES.BAK to seen.txt, so finding "old" there shows the backups are written
  // before it starts. The earlier TUBSP.BAK content "older" is replaced.
  install_engine("cat untitled_TURES.BAK > seen.txt\nprintf '0\\r\\n' > untitled_TURES.CSV\nexit 0");
  form->menu("mnuCalWTrial").set_visible(true);
  form->commands.mnuCalWTrial_Click();
  EXPECT_EQ(folder.read("seen.txt"), "old");
  for (const char* s : {"_TURES", "_TUTRL", "_TUBSP"}) EXPECT_EQ(folder.read(std::string("untitled") + s + ".BAK"), "old");
  EXPECT_EQ(dialogs.modal_forms, std::vector<std::string>{"FrmTuWtlRes"});
}

// Exit 1 shows only the restore question; exit 3 first shows a message naming the code; a kill
// first shows an abnormal-end message. Yes restores each CSV to "old", TURES included, while No
// leaves none of the three CSVs. Either way the backups stay and the form is enabled again.
TEST_F(TrialRunTest, EveryOtherEndDeletesThePartialFilesAndOffersTheBackups) {
  const struct {
    std::string script;
    const char* failure;  // the engine message shown first, or nullptr
    ui::Answer answer;
  } cases[] = {
      {std::string(kPartial) + "; exit 1", nullptr, ui::Answer::Yes},
      {std::string(kPartial) + "; exit 1", nullptr, ui::Answer::No},
      {std::string(kPartial) + "; exit 3", "計算プログラムが予期しない終了コード（3）で終了しました。", ui::Answer::Yes},
      {std::string(kPartial) + "; kill -KILL $$", "計算プログラムが異常終了しました。", ui::Answer::Yes},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.script);
    // Each case starts from fresh dialogs and fresh earlier files, because the previous case
    // deleted or restored them.
    dialogs.messages.clear();
    dialogs.modal_forms.clear();
    earlier_trial();
    install_engine(c.script);
    dialogs.answers = {c.answer};
    form->commands.mnuCalWTrial_Click();
    EXPECT_TRUE(dialogs.modal_forms.empty());
    ASSERT_EQ(dialogs.messages.size(), c.failure ? 2u : 1u);
    if (c.failure) {
      // The failure message is matched only by its start.
      EXPECT_EQ(dialogs.messages[0].text.rfind(c.failure, 0), 0u) << dialogs.messages[0].text;
    }
    EXPECT_EQ(dialogs.messages.back().text, kRestoreQuestion);
    EXPECT_EQ(dialogs.messages.back().buttons, ui::Buttons::YesNo);
    for (const char* s : {"_TURES", "_TUTRL", "_TUBSP"}) {
      std::string csv = std::string("untitled") + s + ".CSV";
      if (c.answer == ui::Answer::Yes)
        EXPECT_EQ(folder.exists(csv) ? folder.read(csv) : "(none)", "old") << csv;
      else
        EXPECT_FALSE(folder.exists(csv)) << csv;
      EXPECT_EQ(folder.read(std::string("untitled") + s + ".BAK"), "old");
    }
    EXPECT_TRUE(form->enabled());
  }
}

TEST_F(TrialRunTest, AConfirmedStopShowsNoFailureAndOffersTheBackups) {
  earlier_trial();
  // The engine writes its partial files, reports progress on stderr so the progress handler runs,
  // then sleeps well past the 8000 ms limit. The stop button is what ends it.
  install_engine(std::string(kPartial) + "\nprintf 'PROGRESS\\tt=1\\n' >&2\nexec sleep 30");
  // The first Yes answers the stop question and the second answers the restore question; no engine
  // failure message comes between them.
  dialogs.answers = {ui::Answer::Yes, ui::Answer::Yes};  // stop, then restore
  form->on_engine_progress = [](app::ProgressWindow& p) { p.trial_stop_button.click(); };
  form->commands.mnuCalWTrial_Click();
  ASSERT_EQ(dialogs.messages.size(), 2u);
  EXPECT_EQ(dialogs.messages[0].text, "水位トライアル　計算を中止しますか？");
  EXPECT_EQ(dialogs.messages[1].text, kRestoreQuestion);
  EXPECT_EQ(folder.read("untitled_TUTRL.CSV"), "old");
  EXPECT_TRUE(dialogs.modal_forms.empty());
}

// With no earlier results there are no backups, so the partial files are deleted and nothing is
// asked or shown.
TEST_F(TrialRunTest, AStopOfAFirstTrialDeletesWithoutAQuestion) {
  install_engine(std::string(kPartial) + "; exit 1");
  form->commands.mnuCalWTrial_Click();
  EXPECT_FALSE(questioned());
  EXPECT_TRUE(dialogs.messages.empty());
  EXPECT_FALSE(folder.exists("untitled_TUTRL.CSV"));
  EXPECT_FALSE(folder.exists("untitled_TUBSP.CSV"));
}

// TUTRL is a folder, so the access check fails before the engine runs. The TURES backup already
// made stays, the other files keep their content, and neither DT_PATH nor QBTJKN.CAL is written.
TEST_F(TrialRunTest, AFileThatCannotBeReadStopsTheRunBeforeAnythingIsRewritten) {
  folder.write("untitled_TURES.CSV", "old");
  std::filesystem::create_directory(folder.file("untitled_TUTRL.CSV"));  // cannot be opened as a file
  folder.write("QBTRES.DAT", "results");
  folder.write("01HAATSU.PDT", "report");
  install_engine("echo ran > ran.txt");
  form->commands.mnuCalWTrial_Click();
  EXPECT_FALSE(folder.exists("ran.txt"));
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].text, "トライアル結果ファイル(TUTRL)にアクセスできません。\r\n [" +
                                          folder.file("untitled_TUTRL.CSV") +
                                          "]\r\n\r\n他のアプリケーションで開いていないか確認して下さい。\r\n処理を中止します。");
  EXPECT_EQ(folder.read("untitled_TURES.BAK"), "old");  // the copy made before stays
  EXPECT_EQ(folder.read("QBTRES.DAT"), "results");
  EXPECT_EQ(folder.read("01HAATSU.PDT"), "report");
  EXPECT_FALSE(folder.exists("DT_PATH"));
  EXPECT_FALSE(fs::exists_in(folder.path(), "QBTJKN.CAL"));
  EXPECT_TRUE(form->enabled());
}

// With no title the display asks for a file to be opened. With a title but no DOC_TURES.CSV it
// asks for a run. In neither case does the window open.
TEST_F(TrialRunTest, TheDisplayNeedsANamedDocumentAndItsResultFile) {
  form->commands.mnuCalWTrialDisp_Click();
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].text, "データが読み込まれていません。\r\n対象ファイルを開いて下さい。");
  data::DocumentState& doc = app::program_state().document;
  doc.title = "DOC";
  doc.base_path = folder.file("DOC");
  form->commands.mnuCalWTrialDisp_Click();
  ASSERT_EQ(dialogs.messages.size(), 2u);
  EXPECT_EQ(dialogs.messages[1].text, "水位トライアル結果ファイルが見つかりません。\r\n計算を実行して下さい。");
  EXPECT_TRUE(dialogs.modal_forms.empty());
}

TEST_F(TrialRunTest, TheDisplayNotesChangedDataBeforeTheWindow) {
  data::DocumentState& doc = app::program_state().document;
  doc.title = "DOC";
  doc.base_path = folder.file("DOC");
  // A zero-point result file is enough to open the window.
  folder.write("DOC_TURES.CSV", "0\r\n");
  form->subGetGamen(-1);  // the data as the screens hold them
  app::DialogMessageSink sink;
  // Writes the "CAL" data files from the current data, so the display finds nothing changed.
  ASSERT_TRUE(data::subWriteDataFiles(data::design_data(), "CAL", 1, folder.path(), sink));
  std::vector<std::string> order;
  // Records, as each modal window opens, how many messages were shown before it, which shows
  // whether the note comes first.
  dialogs.on_modal = [&](ui::Form& f) { order.push_back(f.name + " after " + std::to_string(dialogs.messages.size())); };
  form->commands.mnuCalWTrialDisp_Click();
  EXPECT_TRUE(dialogs.messages.empty());  // unchanged: no note
  EXPECT_EQ(order, std::vector<std::string>{"FrmTuWtlRes after 0"});
  // The last run was made with other settings.
  auto run = std::make_unique<data::DesignData>(data::design_data());
  // A different still level in the CAL files is enough for the display to show the note, titled
  // "計算結果表示", before the window.
  run->conditions.trial.trial_still_level = 0.75;
  ASSERT_TRUE(data::subWriteDataFiles(*run, "CAL", 1, folder.path(), sink));
  order.clear();
  form->commands.mnuCalWTrialDisp_Click();
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].text, "前回のトライアル計算よりデータが更新されています。\r\n前回の計算結果を表示します。");
  EXPECT_EQ(dialogs.messages[0].title, "計算結果表示");
  EXPECT_EQ(order, std::vector<std::string>{"FrmTuWtlRes after 1"});
}

}  // namespace
}  // namespace qdx::trial
