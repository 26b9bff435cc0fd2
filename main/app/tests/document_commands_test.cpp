#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "main/app/dialog_message_sink.h"
#include "main/app/result_files.h"
#include "main/app/tests/app_fixture.h"
#include "main/datastore/data_set_files.h"
#include "platform/fs/names.h"

namespace qdx::app {
namespace {

class DocumentCommandsTest : public testing::AppTest {
 protected:
  // A document on disk: base path folder/<name>.
  std::string write_document(const std::string& name, const std::string& project) {
    data::DesignData doc;
    data::subInitData(doc);
    doc.conditions.project_name = project;
    DialogMessageSink sink;
    EXPECT_TRUE(data::subWriteDataFiles(doc, folder.file(name), 0, folder.path(), sink));
    return folder.file(name + ".MJ2");
  }
  // The screens hold `project` as the project name (what collecting would
  // bring into DesignData after an edit).
  void screens_hold(const std::string& project) {
    screen_services().subGetSekkei = [project] { data::design_data().conditions.project_name = project; };
  }
  int questions() {
    int n = 0;
    for (auto& m : dialogs.messages) n += m.title == "保存確認";
    return n;
  }
};

TEST_F(DocumentCommandsTest, AnOpenedDocumentLeftAloneClosesWithoutAQuestionAnEditedOneAsks) {
  load();
  std::string path = write_document("岸壁", "案1");
  form->subFileOpen(path, true);
  screens_hold("案1");
  EXPECT_TRUE(form->close());
  EXPECT_EQ(questions(), 0);

  screen_services().subGetSekkei = nullptr;
  load();
  form->subFileOpen(path, true);
  screens_hold("案2");
  dialogs.answers.push_back(ui::Answer::Cancel);
  EXPECT_FALSE(form->close());  // Cancel keeps the program running
  ASSERT_EQ(questions(), 1);
  EXPECT_EQ(dialogs.messages.back().text, "現在開いているデータが保存されていません。保存しますか？");
  EXPECT_EQ(dialogs.messages.back().default_button, 2);
}

TEST_F(DocumentCommandsTest, YesInTheSaveCheckSavesAndAFailedSaveKeepsTheDocumentChanged) {
  load();
  std::string path = write_document("岸壁", "案1");
  form->subFileOpen(path, true);
  screens_hold("案2");
  dialogs.answers.push_back(ui::Answer::Yes);
  EXPECT_EQ(form->funSaveKakunin(), 1);
  EXPECT_EQ(questions(), 1);
  EXPECT_EQ(form->funSaveKakunin(), 1);  // saved: no second question
  EXPECT_EQ(questions(), 1);

  // The document's folder disappears: the save fails, the check cancels the
  // calling command and asks again next time.
  std::filesystem::create_directory(folder.file("sub"));
  program_state().document.base_path = folder.file("sub/岸壁");
  std::filesystem::remove(folder.file("sub"));
  screens_hold("案3");
  dialogs.answers.push_back(ui::Answer::Yes);
  EXPECT_EQ(form->funSaveKakunin(), 2);
  dialogs.answers.push_back(ui::Answer::No);
  EXPECT_EQ(form->funSaveKakunin(), 1);
  EXPECT_EQ(questions(), 3);
}

TEST_F(DocumentCommandsTest, AFailedSaveDoesNotRenewTheSnapshot) {
  load();
  std::string path = write_document("岸壁", "案1");
  form->subFileOpen(path, true);
  program_state().document.base_path = folder.file("gone/岸壁");
  screens_hold("案2");
  form->menu("save").click();
  EXPECT_FALSE(dialogs.messages.empty());  // the data store's write message
  size_t before = dialogs.messages.size();
  EXPECT_EQ(form->funSaveKakunin(), 1);  // default answer No
  EXPECT_EQ(dialogs.messages.size(), before + 1);
  EXPECT_EQ(dialogs.messages.back().title, "保存確認");
}

TEST_F(DocumentCommandsTest, SaveOfAnUntitledDocumentAsksForANameButLeavesTheRecentList) {
  load();
  screens_hold("新しい案");
  dialogs.files.push_back(folder.file("新規.MJ2"));
  form->menu("save").click();
  ASSERT_EQ(dialogs.save_requests.size(), 1u);
  EXPECT_EQ(dialogs.save_requests[0].filter, "Molvane or Quorbel (*.MJ2)|*.MJ2");
  EXPECT_EQ(dialogs.save_requests[0].file_name, "無題");
  EXPECT_TRUE(folder.exists("新規.MJ2"));
  EXPECT_EQ(form->caption(), "Molvane Ver.1.0.0 - 新規");
  EXPECT_FALSE(form->menu("mnuRecentFile", 1).visible());
  EXPECT_EQ(form->funSaveKakunin(), 1);
  EXPECT_EQ(questions(), 0);
}

TEST_F(DocumentCommandsTest, SaveAsTakesTheCompanionFilesAlongToTheNewName) {
  load();
  std::string path = write_document("旧", "案1");
  form->subFileOpen(path, true);
  const char* companions[] = {"_TURES.CSV", "_TUTRL.CSV", "_TUBSP.CSV", ".KFD", ".SBB", ".SBL"};
  for (const char* s : companions) folder.write(std::string("旧") + s, s);
  folder.write("新.SBL", "old content");
  dialogs.files.push_back(folder.file("新.MJ2"));
  form->menu("add_save").click();
  for (const char* s : companions) EXPECT_EQ(folder.read(std::string("新") + s), s) << s;
  EXPECT_EQ(form->caption(), "Molvane Ver.1.0.0 - 新");
  EXPECT_EQ(form->menu("mnuRecentFile", 1).caption(), folder.file("新.MJ2"));

  // Save As of an untitled document copies nothing.
  form->subFileNew(0);
  dialogs.files.push_back(folder.file("三.MJ2"));
  form->menu("add_save").click();
  EXPECT_TRUE(folder.exists("三.MJ2"));
  EXPECT_FALSE(folder.exists("三.SBL"));
}

TEST_F(DocumentCommandsTest, CancelInTheSaveAsDialogChangesNothing) {
  load();
  std::string path = write_document("岸壁", "案1");
  form->subFileOpen(path, true);
  form->menu("add_save").click();  // no answer queued: cancelled
  EXPECT_EQ(program_state().document.base_path, folder.file("岸壁"));
  EXPECT_EQ(form->caption(), "Molvane Ver.1.0.0 - 岸壁");
}

TEST_F(DocumentCommandsTest, AFailedOpenLeavesTheSnapshotsAndResultsAlone) {
  load();
  std::string path = write_document("岸壁", "案1");
  form->subFileOpen(path, true);
  std::string org = folder.read("QBTJKN.ORG"), cal = folder.read("QBTJKN.CAL");
  folder.write("01HAATSU.PDT", "result");
  folder.write("bad.MJ2", "x\r\n");
  form->subFileOpen(folder.file("bad.MJ2"), true);
  EXPECT_EQ(folder.read("QBTJKN.ORG"), org);
  EXPECT_EQ(folder.read("QBTJKN.CAL"), cal);
  EXPECT_TRUE(folder.exists("01HAATSU.PDT"));
  EXPECT_EQ(data::design_data().conditions.project_name, "案1");
  EXPECT_EQ(program_state().document.base_path, folder.file("岸壁"));
}

TEST_F(DocumentCommandsTest, TheImportAsksFirstAndAFailedImportKeepsTheDocument) {
  load();
  std::string path = write_document("岸壁", "案1");
  form->subFileOpen(path, true);
  screens_hold("案1");
  int imports = 0;
  bool succeed = false;
  screen_services().subImportQuayBlk = [&](data::DesignData& d, const std::string&) {
    ++imports;
    d.conditions.project_name = "取込";
    return succeed;
  };
  dialogs.answers.push_back(ui::Answer::No);
  form->menu("mnuFileOpenMHMBLK").click();
  EXPECT_EQ(dialogs.messages.back().text,
            "重力式係船岸の壁体構成データを読み込みます\r\nこの操作を行うと現在のデータは初期化されます。よろしいですか？");
  EXPECT_TRUE(dialogs.open_requests.empty());

  dialogs.answers.push_back(ui::Answer::Yes);
  dialogs.files.push_back(folder.file("quay.rb2"));
  form->menu("mnuFileOpenMHMBLK").click();
  ASSERT_EQ(imports, 1);
  EXPECT_EQ(dialogs.messages.back().title, "重力式係船岸の壁体構成インポート");
  EXPECT_EQ(dialogs.open_requests.back().filter, "Dalvorn or Quorbel (*.rb2)|*.rb2|Kestrove (*.rbk)|*.rbk");
  EXPECT_EQ(data::design_data().conditions.project_name, "案1");
  EXPECT_EQ(form->caption(), "Molvane Ver.1.0.0 - 岸壁");

  succeed = true;
  folder.write("01HAATSU.PDT", "result");
  dialogs.answers.push_back(ui::Answer::Yes);
  dialogs.files.push_back(folder.file("quay.rb2"));
  size_t shown = dialogs.messages.size();
  form->menu("mnuFileOpenMHMBLK").click();
  EXPECT_EQ(dialogs.messages.size(), shown + 1);  // only the question
  EXPECT_EQ(data::design_data().conditions.project_name, "取込");
  EXPECT_EQ(form->caption(), "Molvane Ver.1.0.0 - 無題");
  EXPECT_EQ(program_state().document.base_path, folder.file("岸壁"));  // the paths stay
  EXPECT_EQ(form->tab_no, 0);
  EXPECT_FALSE(folder.exists("01HAATSU.PDT"));
}

TEST(ResultFiles, DeletionStaysInsideTheProgramFolderWhateverTheCurrentFolder) {
  qdx::testing::TempFolder program, elsewhere;
  for (const char* f : {"01HAATSU.PDT", "QBTRES.DAT", "地盤反力図構成点A.CSV", "doc.MJ2"}) program.write(f, "x");
  elsewhere.write("01HAATSU.PDT", "x");
  std::string cwd = std::filesystem::current_path().string();
  ASSERT_EQ(::chdir(elsewhere.path().c_str()), 0);
  EXPECT_EQ(subKekkaKill(program.path()), 3);
  EXPECT_EQ(::chdir(cwd.c_str()), 0);
  EXPECT_TRUE(elsewhere.exists("01HAATSU.PDT"));
  EXPECT_TRUE(program.exists("doc.MJ2"));
  EXPECT_FALSE(program.exists("QBTRES.DAT"));
}

}  // namespace
}  // namespace qdx::app
