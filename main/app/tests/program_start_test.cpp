#include "main/app/program_start.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "main/app/tests/app_fixture.h"
#include "platform/ui/single_instance.h"

namespace qdx::app {
namespace {

class ProgramStartTest : public testing::AppTest {
 protected:
  void put_updater(const char* name) {
    folder.write(name, "#!/bin/sh\n");
    ::chmod(folder.file(name).c_str(), 0755);
  }
};

TEST(SettingIsTrue, VbBooleanTexts) {
  struct Case {
    const char* text;
    bool value;
  } cases[] = {{"True", true}, {"TRUE", true}, {"-1", true}, {"False", false}, {"0", false}, {"yes", false}, {"", false}};
  for (auto& c : cases) EXPECT_EQ(setting_is_true(c.text), c.value) << c.text;
}

TEST_F(ProgramStartTest, ASecondInstanceSaysSoAndEnds) {
  qdx::testing::TempFolder locks;
  ui::SingleInstance first("qdxmain", locks.file("qdxmain.lock"));
  ui::SingleInstance second("qdxmain", locks.file("qdxmain.lock"));
  ASSERT_TRUE(second.another_running());
  EXPECT_FALSE(main_prelude(folder.path(), settings, second.another_running()));
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].text, "このアプリケーションは既に起動しています。");
  EXPECT_EQ(dialogs.messages[0].title, "ロードエラー");
  EXPECT_EQ(dialogs.messages[0].icon, ui::Icon::Critical);
  EXPECT_TRUE(runner.requests.empty());
}

TEST_F(ProgramStartTest, NoCheckFlagNoUpdater) {
  put_updater("Renovo.exe");
  EXPECT_TRUE(main_prelude(folder.path(), settings, false));
  EXPECT_TRUE(runner.requests.empty());
  EXPECT_FALSE(program_state().ver_check_flag);
}

TEST_F(ProgramStartTest, TheUpdatersExitCodeThreeEndsTheStart) {
  put_updater("RENOVO.EXE");
  settings.save("Qbt_win5", "Settings", "VerCheckFlag", "True");
  runner.results.push_back({process::ChildState::Exited, 3, {}});
  EXPECT_FALSE(main_prelude(folder.path(), settings, false));
  ASSERT_EQ(runner.requests.size(), 1u);
  // Found without regard to case, started by absolute path, no arguments.
  EXPECT_EQ(runner.requests[0].program, folder.file("RENOVO.EXE"));
  EXPECT_TRUE(runner.requests[0].args.empty());
  EXPECT_GT(runner.requests[0].timeout_ms, 0);
  EXPECT_TRUE(program_state().ver_check_flag);
}

TEST_F(ProgramStartTest, AnyOtherEndOfTheUpdaterGoesOn) {
  put_updater("Renovo.exe");
  settings.save("Qbt_win5", "Settings", "VerCheckFlag", "True");
  runner.results.push_back({process::ChildState::Exited, 1, {}});
  runner.results.push_back({process::ChildState::Crashed, -1, {}});
  runner.results.push_back({process::ChildState::TimedOut, -1, {}});
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(main_prelude(folder.path(), settings, false));
}

TEST_F(ProgramStartTest, AMissingUpdaterDoesNotStopTheStart) {
  settings.save("Qbt_win5", "Settings", "VerCheckFlag", "True");
  EXPECT_TRUE(main_prelude(folder.path(), settings, false));
  EXPECT_TRUE(runner.requests.empty());
  EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(ProgramStartTest, TheSubsystemsAreInstalledBeforeTheLoadSteps) {
  load([this](Form1&) {
    calls.push_back("install");
    screen_services().subReadShdtPath = [this] { calls.push_back("subReadShdtPath"); };
  });
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0], "install");
  EXPECT_EQ(calls[1], "subReadShdtPath");
  screenshot(*form, "main_window");
}

// A subsystem's object with a control on one of the window's pages; it
// reads the control as it goes, which fails under the address sanitizer
// when the page has already gone.
struct KeptScreen {
  KeptScreen(ui::Frame& page, std::vector<std::string>& log, const char* name)
      : box(page), log(log), name(name) {}
  ~KeptScreen() { log.push_back(name + box.text()); }
  ui::TextBox box;
  std::vector<std::string>& log;
  std::string name;
};

TEST_F(ProgramStartTest, KeptObjectsGoBeforeThePagesTheyUseTheLastKeptFirst) {
  load([this](Form1& f) {
    KeptScreen& first = f.own(std::make_unique<KeptScreen>(f.page(0, 0), calls, "first:"));
    first.box.set_text("a");
    f.own(std::make_unique<KeptScreen>(f.page(6, 1), calls, "second:")).box.set_text("b");
  });
  form.reset();
  EXPECT_EQ(calls, (std::vector<std::string>{"second:b", "first:a"}));
}

}  // namespace
}  // namespace qdx::app
