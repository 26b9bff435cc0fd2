#include "platform/fs/scratch_folder.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "platform/fs/safe_replace.h"
#include "platform/fs/tests/temp_folder.h"

namespace qdx::fs {
namespace {

std::set<std::string> names_in(const std::string& folder) {
  std::set<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(folder)) names.insert(e.path().filename().string());
  return names;
}

// The system's temporary folder is $TMPDIR while the object lives.
class TemporaryFolderIs {
 public:
  explicit TemporaryFolderIs(const std::string& folder) {
    if (const char* was = std::getenv("TMPDIR")) before_ = was;
    ::setenv("TMPDIR", folder.c_str(), 1);
  }
  ~TemporaryFolderIs() {
    if (before_.empty()) ::unsetenv("TMPDIR");
    else ::setenv("TMPDIR", before_.c_str(), 1);
  }

 private:
  std::string before_;
};

// The folder is made in the temporary folder, and goes with its files,
// those named through it and others.
TEST(ScratchFolder, IsRemovedWithWhatItHolds) {
  testing::TempFolder tmp;
  const TemporaryFolderIs in(tmp.path());
  std::string path;
  {
    ScratchFolder scratch;
    ASSERT_TRUE(scratch.valid()) << scratch.error();
    path = scratch.path();
    EXPECT_EQ(std::filesystem::path(path).parent_path().string(), tmp.path());
    std::ofstream(scratch.file("painted.pdf")) << "pages";
    std::ofstream(path + "/other") << "made by another";
    EXPECT_EQ(names_in(path), (std::set<std::string>{"other", "painted.pdf"}));
  }
  EXPECT_TRUE(names_in(tmp.path()).empty());
}

// Ended by a signal in the middle of its work, a program that removes its
// temporary files on signals leaves nothing in the temporary folder (the
// files named through the scratch folder, then the folder) and nothing
// beside the file it was replacing, which stays as it was.
TEST(ScratchFolder, AnEndingSignalRemovesItWithTheReplacementsUnderWay) {
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
    SCOPED_TRACE(signal);
    testing::TempFolder tmp, out;
    out.write("out.pdf", "the PDF before");
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::setenv("TMPDIR", tmp.path().c_str(), 1);
      remove_temporary_files_on_signals();
      ScratchFolder scratch;
      std::ofstream(scratch.file("painted.pdf")) << "pages";
      ReplacementFile file(out.file("out.pdf"));
      file.append("the new PDF");
      file.finish();
      ::raise(signal);
      ::_exit(0);  // not reached
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << status;
    EXPECT_EQ(WTERMSIG(status), signal);
    EXPECT_TRUE(names_in(tmp.path()).empty());
    EXPECT_EQ(names_in(out.path()), std::set<std::string>{"out.pdf"});
    EXPECT_EQ(out.read("out.pdf"), "the PDF before");
  }
}

}  // namespace
}  // namespace qdx::fs
