#include "platform/fs/scratch_folder.h"

#include <gtest/gtest.h>
#include <pthread.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <thread>

#include "platform/fs/safe_replace.h"
#include "platform/fs/tests/temp_folder.h"

namespace qdx::fs {
namespace {

std::set<std::string> names_in(const std::string& folder) {
  std::set<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(folder)) names.insert(e.path().filename().string());
  return names;
}

// The folder is made in the temporary folder, and goes with its files,
// those named through it and others.
TEST(ScratchFolder, IsRemovedWithWhatItHolds) {
  testing::TempFolder tmp;
  const testing::TemporaryFolderIs in(tmp.path());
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

// A signal the kernel gives another thread of the program while the thread
// that makes the names is between making one and holding it is handed on
// to that thread, where it waits until the name is held: the program ends
// as the signal ends it, the name removed.
TEST(ScratchFolder, ASignalTakenByAnotherThreadWaitsUntilTheNameJustMadeIsHeld) {
  testing::TempFolder tmp;
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    remove_temporary_files_on_signals();
    // Blocks none of the ending signals, as none of the window's threads do.
    std::thread other([] {
      for (;;) ::pause();
    });
    std::string name = tmp.path() + "/qdx.XXXXXX";
    std::unique_ptr<RemovedOnSignals> held;
    {
      const EndingSignalsBlocked blocked;
      if (!::mkdtemp(name.data())) ::_exit(2);
      ::pthread_kill(other.native_handle(), SIGTERM);
      // Until it is handed on, pending here.
      sigset_t pending;
      do ::sigpending(&pending);
      while (!::sigismember(&pending, SIGTERM));
      held = std::make_unique<RemovedOnSignals>(name, RemovedOnSignals::Kind::Folder);
    }
    ::_exit(0);  // not reached
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status)) << status;
  EXPECT_EQ(WTERMSIG(status), SIGTERM);
  EXPECT_TRUE(names_in(tmp.path()).empty());
}

}  // namespace
}  // namespace qdx::fs
