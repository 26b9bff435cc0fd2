/*
 * Checks that a caught SIGINT or SIGTERM sets a stop request that ends the trial with status 1 at
 * its next stop-button check, and that the progress display sends fixed-width PROGRESS lines,
 * captured through a message sink, for a design run and for a trial step.
 */
#include <gtest/gtest.h>

#include <csignal>

#include "engine/run/run_control.h"
#include "engine/run/stop_signal.h"
#include "engine/run/tests/run_fixture.h"
#include "platform/text/cp932.h"

namespace qdx::engine {
namespace {

// SIGINT and SIGTERM stand for the trial's stop button: the run ends with 1
// where the trial takes its window messages, not inside the handler.
TEST(StopSignal, ASignalStopsTheTrialAtItsNextCheck) {
  for (int sig : {SIGINT, SIGTERM}) {
    // Clears the flag the previous signal left, so each signal is tested on its own.
    clear_stop_request();
    install_stop_handlers();
    // Checked before raising, so the status 1 below comes from the signal and not from the check
    // itself.
    EXPECT_EQ(testing::ending_status([] { check_stop_button(); }), 99);
    std::raise(sig);
    EXPECT_TRUE(stop_requested());
    EXPECT_EQ(testing::ending_status([] { check_stop_button(); }), 1);
  }
  // Restores the default handlers so later tests do not run with the stop handler installed.
  std::signal(SIGINT, SIG_DFL);
  std::signal(SIGTERM, SIG_DFL);
  clear_stop_request();
}

TEST(Progress, LinesOfTheDesignRunAndOfTheTrial) {
  std::vector<std::string> lines;
  set_message_sink([&](const std::string& kind, const std::string&, const std::string& text) {
    if (kind == "PROGRESS") lines.push_back(text);
  });
  engine::Run run;
  run.design.data_file_name = "CASE1";
  // Stored as CP932, so the three characters take 6 bytes and the field is padded with 58 spaces
  // to 64.
  run.design.project_name = text::to_cp932("防波堤");
  disp_progress(run, 0);
  disp_progress(run, 3);
  disp_trial_progress(run, 0, 120, 12.5, 1.25, -0.5, 1);
  // Detached here because the sink holds a reference to lines.
  set_message_sink({});
  ASSERT_EQ(lines.size(), 7u);
  EXPECT_EQ(lines[0], "処理FILE [CASE1   ]");
  EXPECT_EQ(lines[1], "業務名称 [防波堤" + std::string(58, ' ') + "]");  // 64 CP932 bytes
  EXPECT_EQ(lines[2], "浮力の算定                ");
  EXPECT_EQ(lines[5], "水位トライアル  計算範囲 [0.00]～[120.00]");
  EXPECT_EQ(lines[6], "  計算時刻 [  12.50]   前面水位 [ +1.250]   背面水位 [ -0.500]    ");
}

}  // namespace
}  // namespace qdx::engine
