#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>

#include "main/app/dialog_message_sink.h"
#include "main/app/result_files.h"
#include "main/app/tests/app_fixture.h"
#include "main/datastore/block_file.h"
#include "main/datastore/conditions_records.h"
#include "main/datastore/data_set_files.h"
#include "platform/fs/names.h"
#include "platform/text/cp932.h"
#include "platform/text/fields.h"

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

TEST_F(DocumentCommandsTest, SaveAsWritesTheDocumentUnderTheNameTypedWithItsExtension) {
  // What the dialog returns as typed (a dialog may or may not add the
  // extension itself): the files, the title and the recent entry agree.
  struct Case {
    const char* typed;
    const char* written;  // the conditions file
    const char* title;
  };
  const Case cases[] = {
      {"caisson_H6", "caisson_H6.MJ2", "caisson_H6"},    {"岸壁.MJ2", "岸壁.MJ2", "岸壁"},
      {"lower.mj2", "lower.MJ2", "lower"},               {"caisson.v2", "caisson.v2.MJ2", "caisson.v2"},
      {"caisson.v2.MJ2", "caisson.v2.MJ2", "caisson.v2"}, {"H6", "H6.MJ2", "H6"},
      {"abcd", "abcd.MJ2", "abcd"},                      {"a.MJ2", "a.MJ2", "a"},
  };
  for (const Case& c : cases) {
    load();
    screens_hold(c.typed);
    dialogs.files.push_back(folder.file(c.typed));
    form->menu("add_save").click();
    ASSERT_EQ(dialogs.save_requests.back().default_suffix, "MJ2");
    const std::string base = std::string(c.written).substr(0, std::strlen(c.written) - 4);
    for (const char* ext : {".MJ2", ".MB2", ".MK2", ".MH2", ".MV2"})
      EXPECT_TRUE(fs::is_file(folder.file(base + ext))) << c.typed << ext;
    EXPECT_EQ(program_state().document.base_path, folder.file(base)) << c.typed;
    EXPECT_EQ(program_state().document.full_path, folder.file(c.written)) << c.typed;
    EXPECT_EQ(form->caption(), std::string("Molvane Ver.1.0.0 - ") + c.title) << c.typed;
    EXPECT_EQ(form->menu("mnuRecentFile", 1).caption(), folder.file(c.written)) << c.typed;
    // Open, from the list, reads what was written.
    data::design_data().conditions.project_name.clear();
    form->menu("mnuRecentFile", 1).click();
    EXPECT_EQ(data::design_data().conditions.project_name, c.typed);
    EXPECT_EQ(form->caption(), std::string("Molvane Ver.1.0.0 - ") + c.title) << c.typed;
    EXPECT_EQ(dialogs.messages.size(), 0u) << c.typed << ": " << dialogs.messages.front().text;
  }
  // No file of another name appeared (nothing was cut from a name).
  std::vector<std::string> documents;
  for (const std::string& n : fs::list_files(folder.path()))
    if (n.size() > 4 && n.substr(n.size() - 4) == ".MJ2") documents.push_back(n);
  std::sort(documents.begin(), documents.end());
  EXPECT_EQ(documents, (std::vector<std::string>{"H6.MJ2", "a.MJ2", "abcd.MJ2", "caisson.v2.MJ2", "caisson_H6.MJ2",
                                                 "lower.MJ2", "岸壁.MJ2"}));
}

TEST_F(DocumentCommandsTest, AFileTheCompletedNameWouldReplaceIsAskedAbout) {
  load();
  std::string existing = write_document("pier.v2", "old");
  screens_hold("new");
  dialogs.files.push_back(folder.file("pier.v2"));
  form->menu("add_save").click();  // default answer No
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].text, "pier.v2.MJ2 は既に存在します。\n置き換えますか？");
  EXPECT_EQ(dialogs.messages[0].default_button, 2);
  EXPECT_EQ(form->caption(), "Molvane Ver.1.0.0 - 無題");
  auto read = std::make_unique<data::DesignData>();
  DialogMessageSink sink;
  data::subInitData(*read);
  ASSERT_TRUE(data::subReadDataFiles(*read, existing, folder.file("pier.v2"), sink));
  EXPECT_EQ(read->conditions.project_name, "old");

  dialogs.files.push_back(folder.file("pier.v2"));
  dialogs.answers.push_back(ui::Answer::Yes);
  form->menu("add_save").click();
  data::subInitData(*read);
  ASSERT_TRUE(data::subReadDataFiles(*read, existing, folder.file("pier.v2"), sink));
  EXPECT_EQ(read->conditions.project_name, "new");
  EXPECT_EQ(form->caption(), "Molvane Ver.1.0.0 - pier.v2");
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
  screen_services().subImportQuayBlk = [&](data::DesignData& d, const std::string&, data::MessageSink&) {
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

// Files from before the sea-side ground level and the crown height were
// stored take both from the wall: its lowest and its highest block point.
struct LevelCase {
  const char* what;  // also the test's name
  int version;
  bool block;
  double ground_sea;
  double crown;
  friend void PrintTo(const LevelCase& c, std::ostream* os) { *os << c.what; }
};

class OpenOfOlderFiles : public DocumentCommandsTest, public ::testing::WithParamInterface<LevelCase> {
 protected:
  // A document whose conditions and block files are those of `version`.
  std::string write_as(const std::string& name, int version, data::DesignData& doc) {
    DialogMessageSink sink;
    EXPECT_TRUE(data::subWriteDataFiles(doc, folder.file(name), 0, folder.path(), sink));
    text::FieldWriter conditions, blocks;
    data::write_conditions_as(conditions, doc, version);
    data::write_blocks_as(blocks, doc, version);
    EXPECT_TRUE(conditions.save(folder.file(name + ".MJ2")));
    EXPECT_TRUE(blocks.save(folder.file(name + ".MB2")));
    return folder.file(name + ".MJ2");
  }
};

TEST_P(OpenOfOlderFiles, TakeTheSeaSideGroundAndTheCrownFromTheWall) {
  const LevelCase& c = GetParam();
  auto doc = std::make_unique<data::DesignData>();
  data::subInitData(*doc);
  doc->conditions.dynamic_ground_level_sea = -7;
  doc->conditions.wave_top_level = 4.5;
  // A typed-in crown: one that follows the wall is brought up to date by
  // every Open, whatever the version.
  doc->conditions.wave_top_input = 1;
  if (c.block) {
    // A polygon keeps its vertices relative to its reference point (3, -12.5):
    // lowest point -12.5, highest 13.25 - 12.5 = 0.75. The fifth vertex lies
    // beyond the vertex count and is no part of the wall.
    data::BlockRecord& b = doc->blocks.block_table[0];
    b.block_type = 0;
    b.polygon.name = "本体";
    b.polygon.ref_x = 3;
    b.polygon.ref_y = -12.5;
    b.polygon.vertex_count = 4;
    const double xs[] = {0, 6, 6, 1, 2}, ys[] = {0, 0, 10, 13.25, 40};
    for (int i = 0; i < 5; ++i) b.polygon.vertex_x[i] = xs[i], b.polygon.vertex_y[i] = ys[i];
    doc->blocks.block_count = 1;
  }
  load();
  form->subFileOpen(write_as("古い岸壁", c.version, *doc), true);
  const data::ConditionsData& read = data::design_data().conditions;
  EXPECT_EQ(read.dynamic_ground_level_sea, c.ground_sea) << c.what;
  EXPECT_EQ(read.wave_top_level, c.crown) << c.what;
  EXPECT_EQ(form->caption(), "Molvane Ver.1.0.0 - 古い岸壁");
  // "ORG" holds the levels as read: a change made by the Open is one the
  // user is asked to save.
  EXPECT_EQ(form->funSaveKakunin(), 1);
  EXPECT_EQ(questions(), c.version < 2200 ? 1 : 0) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Versions, OpenOfOlderFiles,
                         ::testing::Values(LevelCase{"v2199_with_a_block", 2199, true, -12.5, 0.75},
                                           LevelCase{"v2199_without_blocks", 2199, false, 0, 10},
                                           LevelCase{"v2200_keeps_the_stored_levels", 2200, true, -7, 4.5}),
                         [](const auto& info) { return std::string(info.param.what); });

// One slot of the quay-wall product's block file in the polygon layout:
// type, two spare integers, name, reference point and a real, six unit
// weights, label anchor, centre of gravity, vertex count and a spare, 118
// x and 118 y values, three spare integers.
std::string quay_polygon(int type, const std::string& name, int ref_x) {
  std::string zeros;
  for (int i = 0; i < 118; ++i) zeros += i ? ",0" : "0";
  return std::to_string(type) + "\r\n0,0\r\n" + name + "\r\n" + std::to_string(ref_x) +
         ",-3,0\r\n24,14,0,0,0,0\r\n1,2\r\n3,4\r\n0,0\r\n" + zeros + "\r\n" + zeros + "\r\n0,0,0\r\n";
}

// The quay-wall program's block of type 5, which this program does not have: type,
// two integers, name, 13 reals, 2 integers, 32 reals, an integer, 8 layer
// names, 32 reals, an integer, 148 outline values and a point count.
std::string quay_type5() {
  auto nines = [](int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += i ? ",9" : "9";
    return s + "\r\n";
  };
  std::string s = "5\r\n0,0\r\nX\r\n" + nines(13) + nines(2) + nines(32) + nines(1);
  for (int j = 0; j < 8; ++j) s += "L" + std::to_string(j) + "\r\n";
  return s + nines(32) + nines(1) + nines(148) + nines(1);
}

TEST_F(DocumentCommandsTest, TheImportTellsWhichBlocksItLeftEmpty) {
  load();
  // Version 2100 (from the ".RJ2"): 20 slots, labels in slot order, nothing after.
  std::string file = "0\r\n2\r\n" + quay_type5() + quay_polygon(1, "後壁", 7);
  for (int s = 2; s < 20; ++s) file += quay_polygon(-1, "", 0);
  folder.write("quay.rb2", text::to_cp932(file));
  folder.write("quay.RJ2", "2100\r\n");
  dialogs.answers.push_back(ui::Answer::Yes);
  dialogs.files.push_back(folder.file("quay.rb2"));
  form->menu("mnuFileOpenMHMBLK").click();
  ASSERT_EQ(dialogs.messages.size(), 2u);  // the question, then the notice
  const ui::MessageRequest& notice = dialogs.messages[1];
  EXPECT_EQ(notice.title, "Molvane");
  EXPECT_EQ(notice.icon, ui::Icon::Information);
  EXPECT_EQ(notice.text, "このプログラムにない種別のブロックは読み込まず、空きとしました。\n   1番目のブロック（種別 5）");
  const data::BlocksData& b = data::design_data().blocks;
  EXPECT_EQ(b.block_table[0].block_type, -1);
  EXPECT_EQ(b.block_table[0].polygon, data::PolygonBlockData{});
  EXPECT_EQ(b.block_table[1].block_type, 1);
  EXPECT_EQ(b.block_table[1].polygon.name, "後壁");
  EXPECT_EQ(b.block_table[1].polygon.ref_x, 7);
  EXPECT_EQ(b.block_count, 1);
  EXPECT_EQ(form->caption(), "Molvane Ver.1.0.0 - 無題");

  // Without its companion the same file cannot be read: the open document
  // stays, with no notice but the command's own message.
  std::filesystem::remove(folder.file("quay.RJ2"));
  dialogs.answers.push_back(ui::Answer::Yes);
  dialogs.files.push_back(folder.file("quay.rb2"));
  form->menu("mnuFileOpenMHMBLK").click();
  ASSERT_EQ(dialogs.messages.size(), 4u);
  EXPECT_EQ(dialogs.messages[3].title, "重力式係船岸の壁体構成インポート");
  EXPECT_EQ(data::design_data().blocks.block_table[1].polygon.name, "後壁");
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
