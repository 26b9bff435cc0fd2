#include "engine/run/end_calc.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <vector>

#include "engine/run/messages.h"
#include "platform/fs/tests/temp_folder.h"
#include "platform/fs/write_fault.h"
#include "platform/text/c_text.h"

namespace qdx::engine {
namespace {

struct Ending {
  int how;  // 0 return, 1 end_calc(1), 2 end_calc(-1), 3 end_calc(0), 4 exception, 5 a non-finite number
};

void body(void* context) {
  switch (static_cast<Ending*>(context)->how) {
    case 1: end_calc(1);
    case 2: end_calc(-1);
    case 3: end_calc(0);
    case 4: throw std::runtime_error("unexpected");
    case 5: throw text::NonFiniteNumber("inf");
    default: return;
  }
}

TEST(EndCalc, EveryEndWritesModeFlagAndItsExitCode) {
  std::vector<std::string> messages;
  set_message_sink([&](const std::string&, const std::string& title, const std::string& text) {
    messages.push_back(title + ":" + text);
  });
  struct Case { int how; const char* flag; int exit; };
  const Case cases[] = {{0, "0\r\n", 0},   {3, "0\r\n", 0},  {1, "1\r\n", 1},
                        {2, "-1\r\n", 1}, {4, "-1\r\n", 1}, {5, "-1\r\n", 1}};
  for (const auto& c : cases) {
    testing::TempFolder dir;
    dir.write("mode.flg", "0\r\n");  // left by an earlier run
    Ending e{c.how};
    EXPECT_EQ(run_to_end(dir.path(), &body, &e), c.exit) << c.how;
    EXPECT_EQ(dir.read("mode.flg"), c.flag) << c.how;
  }
  // The unexpected failure showed a message of its own; a number no output
  // may print shows what the formatter says.
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[0].substr(0, 6), "error:");
  EXPECT_EQ(messages[1], "error:inf");
  set_message_sink(nullptr);
}

// The status of an earlier run is gone while this one runs, so a run that
// cannot write its own status (a full disk) leaves none rather than the
// earlier "0"; the exit code still tells.
TEST(EndCalc, TheStatusFileNeverClaimsWhatTheRunDidNotReach) {
  std::vector<std::string> messages;
  set_message_sink([&](const std::string&, const std::string& title, const std::string& text) {
    messages.push_back(title + ":" + text);
  });
  testing::TempFolder dir;
  dir.write("mode.flg", "0\r\n");
  struct Seen {
    std::string folder;
    bool flag_during_run = true;
  } seen{dir.path()};
  auto look = [](void* context) {
    auto* s = static_cast<Seen*>(context);
    s->flag_during_run = std::ifstream(s->folder + "/mode.flg").good();
    end_calc(-1);
  };
  {
    fs::ScopedWriteFault full([](const std::string& path) { return path.ends_with("mode.flg"); });
    EXPECT_EQ(run_to_end(dir.path(), look, &seen), 1);
  }
  EXPECT_FALSE(seen.flag_during_run);
  EXPECT_FALSE(dir.exists("mode.flg"));
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], "error:mode.flg に書き込めません。");
  // A normal end writes it in place.
  Ending normal{0};
  EXPECT_EQ(run_to_end(dir.path(), &body, &normal), 0);
  EXPECT_EQ(dir.read("mode.flg"), "0\r\n");
  set_message_sink(nullptr);
}

TEST(EndCalc, MessagesAreOneLineOnStandardError) {
  EXPECT_EQ(message_line("error", "一行目\n二行目\tタブ"), "MSG\terror\t一行目\\n二行目 タブ\n");
}

TEST(Qdxcal, TheProgramEndsWithModeFlag) {
  testing::TempFolder dir;
  std::string cmd = "cd '" + dir.path() + "' && '" + QDX_PROGRAM_DIR + "/qdxcal' 2>/dev/null";
  int rc = std::system(cmd.c_str());
  ASSERT_TRUE(WIFEXITED(rc));
  std::string flag = dir.read("mode.flg");
  ASSERT_FALSE(flag.empty());
  EXPECT_EQ(WEXITSTATUS(rc), flag == "0\r\n" ? 0 : 1);
}

}  // namespace
}  // namespace qdx::engine
