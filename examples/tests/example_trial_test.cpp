// The built engine in trial mode (`qdxcal TRIAL`) on the example document:
// a complete trial ends with exit code 0, and the stop button (SIGINT or
// SIGTERM, sent once the trial log has a row) ends a long one with 1 and
// without the ranked file.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "examples/example_document.h"
#include "examples/tests/message_text.h"
#include "main/datastore/data_set_files.h"
#include "platform/fs/tests/temp_folder.h"
#include "platform/process/child_process.h"
#include "platform/text/cp932.h"

namespace qdx::examples::testing {
namespace {

namespace fs = std::filesystem;
using qdx::testing::TempFolder;

// The example's exchange set with a trial from 0 s to 1e6 s over `samples`
// samples one second apart, alternating push and pull, and its DT_PATH.
void prepare_trial(const TempFolder& dir, int samples) {
  fs::path data = fs::path(qdx_source_dir) / "data";
  for (const char* name : {"PDT_NO.DAT", "SYSVER.DAT", "TIBULANK.DAT", "sj_keisu"}) fs::copy_file(data / name, dir.file(name));
  fs::copy_file(fs::path(QDX_PROGRAM_DIR) / "NAMI", dir.file("NAMI"));
  auto design = std::make_unique<data::DesignData>();
  make_caisson_breakwater(*design);
  design->conditions.trial.trial_time_to = 1e6;
  Sink sink;
  ASSERT_TRUE(data::subWriteDataFiles(*design, "CAL", 1, dir.path(), sink)) << sink.all;
  std::string history = "trial\r\n" + std::to_string(samples) + "\r\n";
  for (int i = 0; i < samples; ++i) history += std::to_string(i) + (i % 2 == 0 ? ",2.5,0.5\r\n" : ",0.5,2.5\r\n");
  dir.write("QBTTSU.CAL", history);
  dir.write("DT_PATH", text::to_cp932(dir.path() + "/example") + "\r\n");
}

std::string qdxcal() { return fs::absolute(fs::path(QDX_PROGRAM_DIR) / "qdxcal").string(); }

int line_count(const std::string& bytes) {
  int n = 0;
  for (char c : bytes) n += c == '\n' ? 1 : 0;
  return n;
}

TEST(ExampleTrial, ACompleteTrialEndsWithZeroAndItsThreeFiles) {
  TempFolder dir;
  prepare_trial(dir, 3);
  process::ChildProcess child;
  child.capture_stderr(true);
  ASSERT_TRUE(child.start(qdxcal(), {"TRIAL"}, dir.path())) << child.error();
  ASSERT_EQ(child.wait(120000), process::ChildState::Exited);
  const std::string err = child.read_stderr();
  EXPECT_EQ(child.exit_code(), 0) << err;
  EXPECT_EQ(dir.read("mode.flg"), "0\r\n");
  EXPECT_NE(err.find("MSG\t水位トライアル計算\t正常終了しました。"), std::string::npos) << err;
  EXPECT_EQ(line_count(dir.read("example_TUBSP.CSV")), 3);
  EXPECT_EQ(dir.read("example_TURES.CSV").substr(0, 7), "#0003\r\n");
}

// Waits (with a time-out) until the trial log holds a step row, then sends
// the signal and waits for the end.
TEST(ExampleTrial, AStopSignalEndsALongTrialWithOne) {
  for (int signo : {SIGINT, SIGTERM}) {
    SCOPED_TRACE(signo);
    TempFolder dir;
    prepare_trial(dir, 100000);
    process::ChildProcess child;
    child.capture_stderr(true);  // the progress lines, drained while waiting
    ASSERT_TRUE(child.start(qdxcal(), {"TRIAL"}, dir.path())) << child.error();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    while (line_count(dir.read("example_TUTRL.CSV")) < 3 && child.poll() == process::ChildState::Running &&
           std::chrono::steady_clock::now() < deadline) {
      child.read_stderr();
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_EQ(child.poll(), process::ChildState::Running);
    ASSERT_GE(line_count(dir.read("example_TUTRL.CSV")), 3);
    ASSERT_TRUE(child.signal(signo));
    const auto stop_deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (child.poll() == process::ChildState::Running && std::chrono::steady_clock::now() < stop_deadline) {
      child.read_stderr();
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_EQ(child.wait(1000), process::ChildState::Exited);
    EXPECT_EQ(child.exit_code(), 1);
    EXPECT_EQ(dir.read("mode.flg"), "1\r\n");
    EXPECT_FALSE(dir.exists("example_TURES.CSV"));
    // The log and the Bishop file end with whole rows of the same samples.
    const std::string log = dir.read("example_TUTRL.CSV"), bishop = dir.read("example_TUBSP.CSV");
    EXPECT_EQ(log.substr(log.size() - 2), "\r\n");
    EXPECT_EQ(line_count(log) - 2, line_count(bishop));
  }
}

}  // namespace
}  // namespace qdx::examples::testing
