#include "platform/fs/safe_replace.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "platform/fs/names.h"
#include "platform/fs/tests/temp_folder.h"

namespace qdx::fs {
namespace {

TEST(SafeReplace, ReplacesContentAndLeavesNoTemporaryFile) {
  testing::TempFolder dir;
  dir.write("DOC.MJ2", "old content that is longer");
  ASSERT_TRUE(replace_file(dir.file("DOC.MJ2"), "new"));
  EXPECT_EQ(dir.read("DOC.MJ2"), "new");
  EXPECT_EQ(list_files(dir.path()).size(), 1u);
}

TEST(SafeReplace, AFailedWriteKeepsTheOldFile) {
  testing::TempFolder dir;
  dir.write("DOC.MJ2", "old");
  // The target is a folder that cannot be replaced by a file: the rename
  // fails and nothing else changes.
  std::filesystem::create_directory(dir.file("SUB"));
  EXPECT_FALSE(replace_file(dir.file("SUB"), "new"));
  EXPECT_FALSE(replace_file(dir.file("missing/DOC.MJ2"), "new"));
  EXPECT_EQ(dir.read("DOC.MJ2"), "old");
  EXPECT_EQ(list_files(dir.path()).size(), 1u);
}

}  // namespace
}  // namespace qdx::fs
