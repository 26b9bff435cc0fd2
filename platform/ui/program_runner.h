// Running an outside program from the window: started by absolute path with
// an argument list (platform/process), waited for while window events keep
// being processed and the given window is disabled, and given up after a
// time-out. Goes through a seam so that tests decide the outcome.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "platform/process/child_process.h"

namespace qdx::ui {

class Form;

struct RunResult {
  process::ChildState state = process::ChildState::NotStarted;
  int exit_code = -1;  // valid when state is Exited
  std::string error;
  bool started() const { return state != process::ChildState::NotStarted; }
  // True only for a child that ended by itself with exactly this code.
  bool exited_with(int code) const { return state == process::ChildState::Exited && exit_code == code; }
};

struct RunRequest {
  std::string program;             // absolute path
  std::vector<std::string> args;
  std::string folder;              // working folder; empty = current
  int timeout_ms = 30 * 60 * 1000;
  int poll_sleep_ms = 10;          // pause between polls
  Form* disable = nullptr;         // window disabled during the wait
};

class ProgramRunner {
 public:
  virtual ~ProgramRunner() = default;
  virtual RunResult run(const RunRequest& request) = 0;
};

ProgramRunner& runner();
void set_runner(ProgramRunner* r);  // nullptr restores the real one

// The path of the program `name` in `folder`, found without regard to case;
// empty when there is no such regular, executable file.
std::string find_program(const std::string& folder, const std::string& name);

// For tests: records requests and answers from a queue (default: exit 0).
class ScriptedRunner : public ProgramRunner {
 public:
  ScriptedRunner() { set_runner(this); }
  ~ScriptedRunner() override { set_runner(nullptr); }
  RunResult run(const RunRequest& r) override {
    requests.push_back(r);
    if (results.empty()) return {process::ChildState::Exited, 0, {}};
    RunResult out = results.front();
    results.pop_front();
    return out;
  }
  std::deque<RunResult> results;
  std::vector<RunRequest> requests;
};

}  // namespace qdx::ui
