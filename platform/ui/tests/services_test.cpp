/*
 * Covers the services around the windows: a settings store kept in an ini file per application, a
 * single-instance lock file, the filter that lets shell open only web addresses, looking up a
 * program by name in a folder, and the runner that waits for a child program. Each test works in
 * its own temporary folder or with the fake child program, so the tests do not depend on each
 * other.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/fs/tests/temp_folder.h"
#include "platform/ui/form.h"
#include "platform/ui/program_runner.h"
#include "platform/ui/qt_test_environment.h"
#include "platform/ui/settings.h"
#include "platform/ui/shell.h"
#include "platform/ui/single_instance.h"

namespace qdx::ui {
namespace {

TEST(SettingsStore, ReadWriteListAndDeleteASection) {
  qdx::testing::TempFolder dir;
  SettingsStore store(dir.path());
  // A key that was never saved returns the default passed in.
  EXPECT_EQ(store.get("Qbt_win5", "Settings", "VerCheckFlag", "False"), "False");
  store.save("Qbt_win5", "Recent Files", "RecentFile1", "/データ/防波堤.MJ2");
  store.save("Qbt_win5", "Recent Files", "RecentFile2", "/b.MJ2");
  store.save("Qbt_win5", "Settings", "VerCheckFlag", "True");
  // A second store on the same folder sees the saves, so save reaches the file, not only memory.
  SettingsStore again(dir.path());  // what the next start reads
  EXPECT_EQ(again.get("Qbt_win5", "Recent Files", "RecentFile1"), "/データ/防波堤.MJ2");
  auto all = again.get_all("Qbt_win5", "Recent Files");
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[1].first, "RecentFile2");
  again.delete_section("Qbt_win5", "Recent Files");
  EXPECT_TRUE(again.get_all("Qbt_win5", "Recent Files").empty());
  // delete_section leaves other sections of the same file alone.
  EXPECT_EQ(again.get("Qbt_win5", "Settings", "VerCheckFlag"), "True");
  EXPECT_TRUE(dir.exists("Qbt_win5.ini"));
}

TEST(SingleInstance, TheSecondFindsTheFirstAndTheLockIsFreedAtItsEnd) {
  qdx::testing::TempFolder dir;
  std::string lock = dir.file("qdxmain.lock");
  {
    SingleInstance first("qdxmain", lock);
    EXPECT_FALSE(first.another_running());
    SingleInstance second("qdxmain", lock);
    EXPECT_TRUE(second.another_running());
  }
  SingleInstance later("qdxmain", lock);
  EXPECT_FALSE(later.another_running());
}

TEST(SingleInstance, ALockLeftByAProgramThatDiedIsTakenOver) {
  qdx::testing::TempFolder dir;
  std::string lock = dir.file("qdxmain.lock");
  // The child takes the lock and ends through _exit, so no destructor releases it and the lock
  // file stays behind. Exit status 0 means the child found no other instance.
  pid_t child = ::fork();
  if (child == 0) {
    SingleInstance crashed("qdxmain", lock);
    ::_exit(crashed.another_running() ? 1 : 0);  // ends without releasing
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  ASSERT_EQ(WEXITSTATUS(status), 0);
  ASSERT_TRUE(dir.exists("qdxmain.lock"));
  SingleInstance next("qdxmain", lock);
  EXPECT_FALSE(next.another_running());
}

TEST(Shell, OnlyHttpAndHttpsAddressesAreOpened) {
  struct Case {
    const char* text;
    bool ok;
  } cases[] = {
      {"https://example.com/history?20260101-120000", true},
      {"http://example.com", true},
      {"HTTPS://EXAMPLE.COM/x", true},
      {"file:///etc/passwd", false},
      {"/usr/bin/xterm", false},
      {"javascript:alert(1)", false},
      {"https://", false},
      {"https://example.com/a b", false},
      {"", false},
      {"smb://host/share", false},
  };
  // Only http and https pass, with the scheme matched without case. A host is required and spaces
  // are refused.
  for (auto& c : cases) EXPECT_EQ(is_web_address(c.text), c.ok) << c.text;
  RecordingShell rec;
  // With rec alive, the single recorded address shows that the refused file address never reached
  // the shell.
  EXPECT_FALSE(shell().open_web("file:///etc/passwd"));
  EXPECT_TRUE(shell().open_web("https://example.com"));
  EXPECT_EQ(rec.addresses.size(), 1u);
}

TEST(FindProgram, MatchesWithoutCaseAndOnlyExecutableFiles) {
  qdx::testing::TempFolder dir;
  dir.write("RENOVO.EXE", "#!/bin/sh\n");
  ::chmod(dir.file("RENOVO.EXE").c_str(), 0755);
  dir.write("Lumadoc.EXE", "not executable");
  // Names match without regard to case, but only files with the executable bit set count. A name
  // with path parts finds nothing.
  EXPECT_EQ(find_program(dir.path(), "Renovo.exe"), dir.file("RENOVO.EXE"));
  EXPECT_EQ(find_program(dir.path(), "Lumadoc.EXE"), "");
  EXPECT_EQ(find_program(dir.path(), "Vectrel.EXE"), "");
  EXPECT_EQ(find_program(dir.path(), "../etc/passwd"), "");
}

TEST(ProgramRunner, WaitsWithTheWindowDisabledAndHasATimeOut) {
  Form f;
  f.show();
  RunRequest r;
  r.program = QDX_FAKE_CHILD;
  r.args = {"exit", "3"};
  r.disable = &f;
  // The fake child exits with the code it is given. After run the form is enabled again, whether
  // the child exits, times out after 200 ms, or never starts.
  RunResult out = runner().run(r);
  EXPECT_TRUE(out.exited_with(3));
  EXPECT_TRUE(f.enabled());
  r.args = {"sleep", "20000"};
  r.timeout_ms = 200;
  out = runner().run(r);
  EXPECT_EQ(out.state, process::ChildState::TimedOut);
  EXPECT_FALSE(out.exited_with(0));
  EXPECT_TRUE(f.enabled());
  r.program = "/nonexistent/Renovo.exe";
  out = runner().run(r);
  EXPECT_FALSE(out.started());
  f.hide();
}

}  // namespace
}  // namespace qdx::ui
