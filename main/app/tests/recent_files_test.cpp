#include <gtest/gtest.h>

#include "main/app/dialog_message_sink.h"
#include "main/app/tests/app_fixture.h"
#include "main/datastore/data_set_files.h"
#include "platform/fs/names.h"

namespace qdx::app {
namespace {

class RecentFilesTest : public testing::AppTest {
 protected:
  std::vector<std::string> shown() {
    std::vector<std::string> out;
    for (int i = 1; i <= 5; ++i)
      if (form->menu("mnuRecentFile", i).visible()) out.push_back(form->menu("mnuRecentFile", i).caption());
    return out;
  }
  std::vector<std::string> stored_keys() {
    std::vector<std::string> out;
    for (auto& [k, v] : settings.get_all("Qbt_win5", "Recent Files")) out.push_back(k);
    return out;
  }
};

TEST_F(RecentFilesTest, ReopeningMovesAnEntryToTheTopWithoutGrowingTheList) {
  load();
  for (const char* f : {"/d/A.MJ2", "/d/B.MJ2", "/d/C.MJ2"}) form->recent().UpdateFileMenu(f);
  EXPECT_EQ(shown(), (std::vector<std::string>{"/d/C.MJ2", "/d/B.MJ2", "/d/A.MJ2"}));
  form->recent().UpdateFileMenu("/d/A.MJ2");
  EXPECT_EQ(shown(), (std::vector<std::string>{"/d/A.MJ2", "/d/C.MJ2", "/d/B.MJ2"}));
  EXPECT_EQ(stored_keys(), (std::vector<std::string>{"RecentFile1", "RecentFile2", "RecentFile3"}));
  EXPECT_TRUE(form->menu("mnuRecentFile", 0).visible());
  EXPECT_TRUE(form->menu("mnuFileRecentClear", 1).visible());
}

TEST_F(RecentFilesTest, TheSixthFileDropsTheFirstAndCaseCounts) {
  load();
  for (const char* f : {"/1.MJ2", "/2.MJ2", "/3.MJ2", "/4.MJ2", "/5.MJ2", "/6.MJ2"}) form->recent().UpdateFileMenu(f);
  EXPECT_EQ(shown(), (std::vector<std::string>{"/6.MJ2", "/5.MJ2", "/4.MJ2", "/3.MJ2", "/2.MJ2"}));
  form->recent().UpdateFileMenu("/6.mj2");
  EXPECT_EQ(shown().front(), "/6.mj2");
  EXPECT_EQ(shown()[1], "/6.MJ2");
  EXPECT_EQ(stored_keys().size(), 5u);
}

TEST_F(RecentFilesTest, ClearingHidesEverythingUntilTheNextOpen) {
  load();
  form->recent().UpdateFileMenu("/A.MJ2");
  form->recent().UpdateFileMenu("/B.MJ2");
  form->menu("mnuFileRecentClear", 1).click();
  EXPECT_TRUE(shown().empty());
  EXPECT_FALSE(form->menu("mnuFileRecentClear", 0).visible());
  EXPECT_TRUE(stored_keys().empty());
  form->recent().UpdateFileMenu("/D.MJ2");
  EXPECT_EQ(shown(), (std::vector<std::string>{"/D.MJ2"}));
  EXPECT_TRUE(form->menu("mnuRecentFile", 0).visible());
  EXPECT_TRUE(form->menu("mnuFileRecentClear", 1).visible());
}

TEST_F(RecentFilesTest, TheNextStartShowsTheStoredListAndTakesItsDataFolder) {
  folder.write("doc.MJ2", "");
  settings.save("Qbt_win5", "Recent Files", "RecentFile1", folder.file("doc.MJ2"));
  settings.save("Qbt_win5", "Recent Files", "RecentFile2", "/gone/X.MJ2");
  load();
  EXPECT_EQ(shown(), (std::vector<std::string>{folder.file("doc.MJ2"), "/gone/X.MJ2"}));
  EXPECT_EQ(program_state().document.data_folder, folder.path() + "/");
}

TEST_F(RecentFilesTest, AMissingListedFileIsReportedAndStaysListed) {
  settings.save("Qbt_win5", "Recent Files", "RecentFile1", "/gone/X.MJ2");
  load();
  EXPECT_EQ(program_state().document.data_folder, folder.path() + "/DATA");
  form->menu("mnuRecentFile", 1).click();
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].title, "確認");
  EXPECT_EQ(dialogs.messages[0].text,
            "指定されたファイルが見つかりません。\n [/gone/X.MJ2]\n\nファイル名およびファイルの保存場所を確認して下さい。");
  EXPECT_EQ(shown(), (std::vector<std::string>{"/gone/X.MJ2"}));
}

}  // namespace
}  // namespace qdx::app

namespace qdx::app {
namespace {

TEST_F(RecentFilesTest, AListedDocumentOpensOnTheWallScreen) {
  load();
  data::DesignData doc;
  data::subInitData(doc);
  doc.conditions.tide_name[0] = "朔望平均満潮位";
  DialogMessageSink sink;
  ASSERT_TRUE(data::subWriteDataFiles(doc, folder.file("防波堤"), 0, folder.path(), sink));
  form->recent().UpdateFileMenu(folder.file("防波堤.MJ2"));
  form->recent().UpdateFileMenu("/other.MJ2");
  form->menu("mnuRecentFile", 2).click();
  EXPECT_TRUE(dialogs.messages.empty());
  EXPECT_EQ(form->caption(), "Molvane Ver.1.0.0 - 防波堤");
  EXPECT_EQ(form->tab_no, 3);
  EXPECT_EQ(data::design_data().conditions.tide_name[0], "朔望平均満潮位");
  EXPECT_EQ(shown().front(), folder.file("防波堤.MJ2"));
  EXPECT_TRUE(fs::exists_in(folder.path(), "QBTJKN.CAL"));
}

TEST_F(RecentFilesTest, ADocumentThatCannotBeReadLeavesTheOpenOne) {
  load();
  folder.write("bad.MJ2", "not a conditions file\r\n");
  data::design_data().conditions.tide_name[0] = "前の文書";
  data::DesignData before = data::design_data();
  form->recent().UpdateFileMenu(folder.file("bad.MJ2"));
  // The open document counts as changed: answer No to the save question.
  dialogs.answers.push_back(ui::Answer::No);
  form->menu("mnuRecentFile", 1).click();
  EXPECT_GE(dialogs.messages.size(), 2u);  // the save question, then the read failure
  EXPECT_EQ(form->caption(), "Molvane Ver.1.0.0 - 無題");
  EXPECT_EQ(data::design_data().conditions.tide_name[0], "前の文書");
  EXPECT_EQ(program_state().document.title, "無題");
}

}  // namespace
}  // namespace qdx::app
