#include "platform/fs/safe_replace.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>

#include "platform/fs/names.h"
#include "platform/fs/tests/temp_folder.h"
#include "platform/fs/write_fault.h"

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


// A file whose permissions deny writing is kept, even where the folder
// allows replacing it.
TEST(SafeReplace, AReadOnlyFileIsNotReplaced) {
  testing::TempFolder dir;
  dir.write("DOC.MJ2", "old");
  ASSERT_EQ(::chmod(dir.file("DOC.MJ2").c_str(), 0444), 0);
  EXPECT_FALSE(replace_file(dir.file("DOC.MJ2"), "new"));
  EXPECT_EQ(dir.read("DOC.MJ2"), "old");
  EXPECT_EQ(list_files(dir.path()).size(), 1u);
}

TEST(SafeReplace, AFailingWriteKeepsTheOldFile) {
  testing::TempFolder dir;
  dir.write("DOC.MJ2", "old");
  ScopedWriteFault fault([](const std::string&) { return true; });
  EXPECT_FALSE(replace_file(dir.file("DOC.MJ2"), "new"));
  EXPECT_EQ(dir.read("DOC.MJ2"), "old");
  EXPECT_EQ(list_files(dir.path()).size(), 1u);
}

// The reason of a failure is the system's, so that a caller can say it.
TEST(SafeReplace, AFailureSaysWhy) {
  struct Case {
    const char* what;
    std::string name;
    int error;
  };
  const Case cases[] = {
      {"a folder at the name", "SUB", EISDIR},
      {"a read-only file", "RO.MJ2", EACCES},
      {"a folder that does not exist", "missing/DOC.MJ2", ENOENT},
      {"a file in place of the folder", "DOC.MJ2/DOC.MJ2", ENOTDIR},
      {"a write that fails", "FULL.MJ2", ENOSPC},
      {"a name of 256 bytes", std::string(256, 'a'), ENAMETOOLONG},
  };
  for (const Case& k : cases) {
    testing::TempFolder dir;
    dir.write("DOC.MJ2", "old");
    dir.write("RO.MJ2", "old");
    ::chmod(dir.file("RO.MJ2").c_str(), 0444);
    std::filesystem::create_directory(dir.file("SUB"));
    ScopedWriteFault fault([](const std::string& p) { return p.ends_with("FULL.MJ2"); });
    errno = 0;
    EXPECT_FALSE(replace_file(dir.file(k.name), "new")) << k.what;
    EXPECT_EQ(errno, k.error) << k.what << ": " << std::strerror(errno);
    EXPECT_EQ(list_files(dir.path()).size(), 2u) << k.what;
  }
}

// The temporary name beside a long name stays within the longest name a
// folder takes, cut between characters.
TEST(SafeReplace, TheLongestNamesAreReplaced) {
  std::string kanji;
  for (int i = 0; i < 85; ++i) kanji += "設";  // 255 bytes
  for (const std::string& name : {std::string(250, 'a'), std::string(255, 'b'), kanji}) {
    testing::TempFolder dir;
    dir.write(name, "old");
    EXPECT_TRUE(replace_file(dir.file(name), "new")) << name.size() << ": " << std::strerror(errno);
    EXPECT_EQ(dir.read(name), "new");
    EXPECT_EQ(list_files(dir.path()), std::vector<std::string>{name});
  }
}

// A file written bit by bit: pieces smaller and larger than its buffer,
// bytes written over in place and read back; the old file, its mode and
// its folder stay as they were until commit(), which puts the whole in its
// place with that mode.
TEST(SafeReplace, AFileWrittenBitByBitTakesThePlaceOfTheOldOneOnlyWhenCommitted) {
  testing::TempFolder dir;
  dir.write("OUT.PDF", "old");
  ASSERT_EQ(::chmod(dir.file("OUT.PDF").c_str(), 0640), 0);
  std::string expected;
  {
    ReplacementFile file(dir.file("OUT.PDF"));
    ASSERT_FALSE(file.failed()) << std::strerror(file.error());
    for (std::size_t piece : {std::size_t{5}, std::size_t{3} << 20, std::size_t{700000}, std::size_t{700000}}) {
      const std::string bytes(piece, static_cast<char>('a' + expected.size() % 26));
      file.append(bytes);
      expected += bytes;
    }
    EXPECT_EQ(file.size(), expected.size());
    // Over the end of the first megabyte and the start of the second.
    const std::uint64_t at = (std::uint64_t{1} << 20) - 2;
    file.overwrite(at, "WXYZ");
    expected.replace(at, 4, "WXYZ");
    EXPECT_EQ(file.read(at - 1, 6), expected.substr(at - 1, 6));
    EXPECT_EQ(file.read(expected.size() - 2, 10), expected.substr(expected.size() - 2));
    EXPECT_EQ(dir.read("OUT.PDF"), "old");
    EXPECT_EQ(list_files(dir.path()).size(), 2u);
    ASSERT_TRUE(file.commit()) << std::strerror(errno);
  }
  EXPECT_TRUE(dir.read("OUT.PDF") == expected);
  struct stat st;
  ASSERT_EQ(::stat(dir.file("OUT.PDF").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
  EXPECT_EQ(list_files(dir.path()), std::vector<std::string>{"OUT.PDF"});
}

// A write that fails once some of the file is on disk (the seam lets the
// first buffer through): the temporary file goes at once, nothing more is
// written, the first reason is kept, and the old file stays.
TEST(SafeReplace, AFailureMidWriteRemovesTheTemporaryFileAtOnce) {
  testing::TempFolder dir;
  dir.write("OUT.PDF", "old");
  int writes = 0;
  ScopedWriteFault fault([&writes](const std::string&) { return ++writes > 1; });
  ReplacementFile file(dir.file("OUT.PDF"));
  const std::string megabyte(std::size_t{1} << 20, 'x');
  file.append(megabyte);
  file.append("y");
  EXPECT_FALSE(file.failed());
  const std::vector<std::string> files = list_files(dir.path());
  ASSERT_EQ(files.size(), 2u);
  EXPECT_EQ(std::filesystem::file_size(dir.file(files[0] == "OUT.PDF" ? files[1] : files[0])), megabyte.size());
  file.append(megabyte);
  EXPECT_TRUE(file.failed());
  EXPECT_EQ(file.error(), ENOSPC);
  EXPECT_EQ(list_files(dir.path()), std::vector<std::string>{"OUT.PDF"});
  file.append(megabyte);
  EXPECT_TRUE(file.read(0, 10).empty());
  errno = 0;
  EXPECT_FALSE(file.commit());
  EXPECT_EQ(errno, ENOSPC);
  EXPECT_EQ(dir.read("OUT.PDF"), "old");
  EXPECT_EQ(list_files(dir.path()), std::vector<std::string>{"OUT.PDF"});
}

// A set of files is replaced whole or not at all: whichever of them fails
// (a failing write, a folder or a read-only file at its name), every old
// file stays and no temporary file is left.
TEST(SafeReplace, ASetIsReplacedOnlyWhenEveryFileIsComplete) {
  enum Obstacle { kWriteFails, kFolder, kReadOnly };
  for (Obstacle obstacle : {kWriteFails, kFolder, kReadOnly}) {
    for (int failing = 0; failing < 3; ++failing) {
      testing::TempFolder dir;
      const std::string names[3] = {"A.MJ2", "A.MB2", "A.MK2"};
      for (const auto& n : names) dir.write(n, "old " + n);
      std::string blocked = dir.file(names[failing]);
      if (obstacle == kFolder) {
        std::filesystem::remove(blocked);
        std::filesystem::create_directory(blocked);
      }
      if (obstacle == kReadOnly) ::chmod(blocked.c_str(), 0444);
      ScopedWriteFault fault([&](const std::string& p) { return obstacle == kWriteFails && p == blocked; });
      std::vector<Replacement> set;
      for (const auto& n : names) set.push_back({dir.file(n), "new " + n});
      EXPECT_EQ(replace_files(set), failing) << obstacle;
      for (int i = 0; i < 3; ++i) {
        if (obstacle == kFolder && i == failing) continue;
        EXPECT_EQ(dir.read(names[i]), "old " + names[i]) << obstacle << " " << failing;
      }
      EXPECT_EQ(list_files(dir.path()).size(), obstacle == kFolder ? 2u : 3u) << obstacle;
    }
  }
  testing::TempFolder dir;
  dir.write("A.MJ2", "old");
  EXPECT_EQ(replace_files({{dir.file("A.MJ2"), "new 1"}, {dir.file("A.MB2"), "new 2"}}), -1);
  EXPECT_EQ(dir.read("A.MJ2"), "new 1");
  EXPECT_EQ(dir.read("A.MB2"), "new 2");
  EXPECT_EQ(list_files(dir.path()).size(), 2u);
}

}  // namespace
}  // namespace qdx::fs
