/*
 * Drives a helper program, whose absolute path the build passes in, through ChildProcess. Exit
 * codes pass through, and a signal or a time-out never counts as success. Ending a child that
 * leads its own group also ends what it started. Arguments arrive literally, captured standard
 * error drains without blocking, and bad names or folders fail.
 */
#include "platform/process/child_process.h"

#include <gtest/gtest.h>
#include <signal.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "platform/fs/tests/temp_folder.h"

using qdx::process::ChildProcess;
using qdx::process::ChildState;

namespace {

const std::string kFake = QDX_FAKE_CHILD;

TEST(ChildProcess, ExitCodesArePassedThrough) {
  for (int code : {0, 1, 3, 42}) {
    ChildProcess child;
    ASSERT_TRUE(child.start(kFake, {"exit", std::to_string(code)}));
    // Ten seconds only guards against a hang; reaching it would give TimedOut and fail here.
    EXPECT_EQ(child.wait(10000), ChildState::Exited);
    EXPECT_EQ(child.exit_code(), code);
    EXPECT_EQ(child.succeeded(), code == 0);
  }
}

TEST(ChildProcess, CrashIsAFailureNotASuccess) {
  ChildProcess child;
  ASSERT_TRUE(child.start(kFake, {"crash"}));
  EXPECT_EQ(child.wait(10000), ChildState::Crashed);
  EXPECT_FALSE(child.succeeded());
  EXPECT_EQ(child.term_signal(), SIGSEGV);
}

TEST(ChildProcess, KilledChildIsAFailure) {
  ChildProcess child;
  ASSERT_TRUE(child.start(kFake, {"sleep", "20000"}));
  EXPECT_EQ(child.poll(), ChildState::Running);
  // signal() sends only to a child that poll() still finds Running, and SIGKILL cannot be caught.
  EXPECT_TRUE(child.signal(SIGKILL));
  EXPECT_EQ(child.wait(10000), ChildState::Crashed);
  EXPECT_FALSE(child.succeeded());
}

TEST(ChildProcess, WaitGivesUpAfterItsTimeOutAndEndsTheChild) {
  ChildProcess child;
  ASSERT_TRUE(child.start(kFake, {"sleep", "20000"}));
  auto t0 = std::chrono::steady_clock::now();
  EXPECT_EQ(child.wait(200), ChildState::TimedOut);
  // terminate() gives SIGTERM about a second before SIGKILL, so five seconds leaves margin.
  EXPECT_LT(std::chrono::steady_clock::now() - t0, std::chrono::seconds(5));
  EXPECT_FALSE(child.succeeded());
  // Signal 0 only probes for the process, which is gone once reaped.
  EXPECT_NE(::kill(child.pid(), 0), 0);  // reaped, gone
}

// Still running: not ended, and not merely waiting to be collected by its
// parent (a zombie holds no file).
bool running(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string line;
  if (!std::getline(stat, line)) return false;
  const size_t close = line.rfind(')');
  // The state letter sits two characters after the last ')', since the name may hold ')': '7 (a)
  // b) S 1' gives 'S'.
  return close != std::string::npos && close + 2 < line.size() && line[close + 2] != 'Z';
}

// A child in a group of its own starts a program of its own, which must end
// with it, whichever of the two would outlast SIGTERM.
TEST(ChildProcess, TerminatingAGroupEndsWhatTheChildStarted) {
  struct Case {
    const char* what;
    const char* before;  // shell commands before the child's own start
    const char* prefix;  // of the grandchild's command
  };
  const Case cases[] = {
      {"both end on SIGTERM", "", ""},
      {"the grandchild ignores SIGTERM", "", "trap '' TERM; "},
      {"the child ignores SIGTERM", "trap '' TERM; ", ""},
  };
  for (const Case& k : cases) {
    qdx::testing::TempFolder dir;
    // The number is written under another name and then renamed, so the loop never reads it half
    // written.
    const std::string script = std::string(k.before) + "(" + k.prefix + "exec '" + kFake +
                               "' sleep 100000) & echo $! > grandchild.tmp; mv grandchild.tmp grandchild; wait";
    ChildProcess child;
    child.own_process_group(true);
    ASSERT_TRUE(child.start("/bin/sh", {"-c", script}, dir.path()));
    while (!dir.exists("grandchild") && child.poll() == ChildState::Running) std::this_thread::yield();
    ASSERT_TRUE(dir.exists("grandchild")) << k.what;
    const pid_t grandchild = std::stoi(dir.read("grandchild"));
    ASSERT_TRUE(running(grandchild)) << k.what;
    child.terminate();
    // Ended by the group's signal, the shell counts as Crashed, not Exited.
    EXPECT_EQ(child.state(), ChildState::Crashed) << k.what;
    EXPECT_FALSE(running(grandchild)) << k.what;
    if (running(grandchild)) ::kill(grandchild, SIGKILL);
  }
}

TEST(ChildProcess, ArgumentsReachTheChildUnchangedInItsFolder) {
  qdx::testing::TempFolder dir;
  std::string out = dir.file("out.txt");
  ChildProcess child;
  // Characters a shell would act on arrive as plain text.
  ASSERT_TRUE(child.start(kFake, {"write", out, "a b", "$(rm -rf x); *", "設計"}, dir.path()));
  EXPECT_EQ(child.wait(10000), ChildState::Exited);
  std::ifstream in(out);
  std::stringstream ss;
  ss << in.rdbuf();
  // Expected: the working folder with links resolved, then each argument on its own line, byte for
  // byte.
  EXPECT_EQ(ss.str(), std::filesystem::canonical(dir.path()).string() + "\na b\n$(rm -rf x); *\n設計\n");
}

TEST(ChildProcess, CapturedStandardErrorIsReadWithoutBlocking) {
  ChildProcess child;
  child.capture_stderr(true);
  // The message holds tabs and a literal backslash before n, which must come back unchanged.
  ASSERT_TRUE(child.start(kFake, {"stderr", "MSG\terror\tline 1\\nline 2\n"}));
  std::string text;
  while (child.poll() == ChildState::Running) text += child.read_stderr();
  // Collects what was still in the pipe when poll() saw the end.
  text += child.read_stderr();
  EXPECT_EQ(text, "MSG\terror\tline 1\\nline 2\n");
  EXPECT_EQ(child.read_stderr(), "");
  ChildProcess quiet;  // without capture nothing is read
  ASSERT_TRUE(quiet.start(kFake, {"exit", "0"}));
  quiet.wait(10000);
  EXPECT_EQ(quiet.read_stderr(), "");
}

TEST(ChildProcess, RefusesRelativeNamesAndMissingPrograms) {
  ChildProcess child;
  EXPECT_FALSE(child.start("true", {}));  // never looked up on the search path
  EXPECT_EQ(child.state(), ChildState::NotStarted);
  EXPECT_FALSE(child.start("/nonexistent/Renovo.exe", {}));
  // poll() returns any state but Running unchanged, so a failed start stays NotStarted.
  EXPECT_EQ(child.poll(), ChildState::NotStarted);
  EXPECT_FALSE(child.succeeded());
}

TEST(ChildProcess, MissingWorkingFolderIsAFailure) {
  ChildProcess child;
  // A missing folder may fail start() or show as exit code 127 from the failed chdir; either way
  // there is no success.
  if (child.start(kFake, {"exit", "0"}, "/nonexistent-folder-qdx")) {
    child.wait(10000);
  }
  EXPECT_FALSE(child.succeeded());
}

}  // namespace
