// Running the engine from the main window: started by absolute path in the
// program folder, its messages shown as message boxes and its progress in a
// small window (with the stop button for the water-level trial), the main
// window disabled for the wait, and the wait always ended: by the engine's
// exit, a crash or kill, or the time-out.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "main/app/progress_rows.h"
#include "platform/process/child_process.h"
#include "platform/ui/control_array.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"

namespace qdx::app {

// The engine's progress window: the progress lines, each in its row (see
// ProgressRows), and, for the trial, the button "計算中止".
class ProgressWindow : public ui::Form {
 public:
  ProgressWindow(ui::Form* owner, bool trial);
  // Shows one progress line of the engine in its row.
  void show_line(const std::string& line);
  ui::ControlArray<ui::Label> lblProgress{"lblProgress"};  // row r of ProgressRows
  ui::CommandButton trial_stop_button;
  std::function<void()> on_stop;

 private:
  ProgressRows rows_;
};

struct EngineRunRequest {
  std::string program_folder;
  std::vector<std::string> args;  // {"TRIAL"} for the water-level trial
  bool trial = false;
  int timeout_ms = 60 * 60 * 1000;
  ui::Form* owner = nullptr;  // disabled during the wait
  // Called after each progress line is shown (tests press the stop button).
  std::function<void(ProgressWindow&)> on_progress;
};

struct EngineRunResult {
  process::ChildState state = process::ChildState::NotStarted;
  int exit_code = -1;
  int signal = 0;
  bool stopped = false;  // the user confirmed the trial's stop
  bool exited_with(int code) const { return state == process::ChildState::Exited && exit_code == code; }
};

// The engine of the program folder ("qdxcal", any case); empty when absent.
std::string engine_program(const std::string& program_folder);

// Starts the engine and waits for it. Returns NotStarted when it is missing
// or cannot start (no message: the caller says so).
EngineRunResult run_engine(const EngineRunRequest& request);

// The message for an end other than exit code 0 or 1 (empty for those and
// for a confirmed stop).
std::string engine_failure_text(const EngineRunResult& r);

}  // namespace qdx::app
