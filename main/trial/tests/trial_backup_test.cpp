// The probe of a trial file and the messages of a restore that fails.
#include "main/trial/trial_backup.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/fs/tests/temp_folder.h"

namespace qdx::trial {
namespace {

struct Recorder : data::MessageSink {
  std::vector<std::string> texts;
  void show(data::MessageIcon, const std::string&, const std::string& text) override { texts.push_back(text); }
};

TEST(TrialBackup, TheProbeTellsAbsentReadableAndUnreadable) {
  qdx::testing::TempFolder folder;
  folder.write("A_TURES.CSV", "x");
  std::filesystem::create_directory(folder.file("A_TUTRL.CSV"));
  // funFileChk gives 1 for a path that does not exist, 0 for a file that opens for reading, and 2
  // for a path that exists but cannot be read as a file, here a folder.
  EXPECT_EQ(funFileChk(folder.file("A_TUBSP.CSV")), 1);
  EXPECT_EQ(funFileChk(folder.file("A_TURES.CSV")), 0);
  EXPECT_EQ(funFileChk(folder.file("A_TUTRL.CSV")), 2);
}

TEST(TrialBackup, ARestoreThatFailsNamesItsFileAndGoesOnWithTheOthers) {
  qdx::testing::TempFolder folder;
  const std::string base = folder.file("A");
  for (const char* s : {"_TURES", "_TUTRL", "_TUBSP"}) folder.write(std::string("A") + s + ".BAK", s);
  std::filesystem::create_directory(folder.file("A_TUTRL.CSV"));  // cannot be replaced by a file
  Recorder messages;
  // Only the TUTRL restore fails, because its target is a folder; its message joins the base path
  // with "_TUTRL.CSV", and the other two files still get their backup content.
  subTrialRestore(base, messages);
  EXPECT_EQ(messages.texts,
            std::vector<std::string>{"トライアル結果ファイルを復元できません。\r\n [" + base + "_TUTRL.CSV]"});
  EXPECT_EQ(folder.read("A_TURES.CSV"), "_TURES");
  EXPECT_EQ(folder.read("A_TUBSP.CSV"), "_TUBSP");
  // The backup of the file that failed is left where it was.
  EXPECT_EQ(folder.read("A_TUTRL.BAK"), "_TUTRL");
}

}  // namespace
}  // namespace qdx::trial
