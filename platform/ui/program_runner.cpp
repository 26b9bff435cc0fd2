/*
 * Runs a child program and polls it while window events are processed, or passes the request to
 * the runner given to set_runner; also finds an executable file in a folder.
 */
#include "platform/ui/program_runner.h"

#include <unistd.h>

#include <chrono>
#include <thread>

#include "platform/fs/names.h"
#include "platform/ui/form.h"

namespace qdx::ui {

namespace {

class ChildRunner : public ProgramRunner {
 public:
  RunResult run(const RunRequest& r) override {
    process::ChildProcess child;
    RunResult out;
    if (!child.start(r.program, r.args, r.folder)) {
      out.error = child.error();
      return out;
    }
    // Only a window that was enabled is disabled and enabled again, so one its caller disabled
    // stays disabled.
    bool was_enabled = r.disable && r.disable->enabled();
    if (was_enabled) r.disable->set_enabled(false);
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(r.timeout_ms);
    do_events();
    while (child.poll() == process::ChildState::Running) {
      if (std::chrono::steady_clock::now() >= deadline) {
        child.terminate();
        break;
      }
      do_events();
      if (r.poll_sleep_ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(r.poll_sleep_ms));
    }
    if (was_enabled) r.disable->set_enabled(true);
    // A child still running after the loop was terminated at the deadline; any ending other than
    // its own exit after the deadline also counts as timed out.
    out.state = child.state() == process::ChildState::Running ? process::ChildState::TimedOut : child.state();
    if (std::chrono::steady_clock::now() >= deadline && out.state != process::ChildState::Exited)
      out.state = process::ChildState::TimedOut;
    out.exit_code = child.exit_code();
    out.error = child.error();
    return out;
  }
};

ProgramRunner* g_runner = nullptr;

}  // namespace

ProgramRunner& runner() {
  static ChildRunner real;
  // The real runner, used whenever no other runner is set.
  return g_runner ? *g_runner : real;
}
void set_runner(ProgramRunner* r) { g_runner = r; }

std::string find_program(const std::string& folder, const std::string& name) {
  if (!fs::exists_in(folder, name)) return {};
  std::string path = fs::resolve(folder, name);
  // Must be a regular file that this process may execute.
  if (!fs::is_file(path) || ::access(path.c_str(), X_OK) != 0) return {};
  return path;
}

}  // namespace qdx::ui
