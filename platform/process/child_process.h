// Starting an outside program and learning how it ended. A program is named
// by its absolute path and gets its arguments as a list: no shell and no
// search path ever come between, so nothing in a name or an argument can
// change what is run.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace qdx::process {

// How a child stands after a poll or a wait.
enum class ChildState {
  NotStarted,  // the start failed (missing, not executable, relative path)
  Running,
  Exited,      // ended by itself: exit_code() holds its code
  Crashed,     // ended by a signal (crash or kill): never a success
  TimedOut,    // the wait gave up; the child was killed and reaped
};

class ChildProcess {
 public:
  ChildProcess() = default;
  ~ChildProcess();  // a child still running is left running (not waited for)
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  // Before start(): the child's standard error goes to a pipe that
  // read_stderr() drains (the engine reports its messages there).
  void capture_stderr(bool on) { capture_ = on; }
  // What the child wrote to its standard error since the last call; never
  // blocks. Empty without capture.
  std::string read_stderr();

  // Before start(): the child leads a process group of its own, and
  // terminate() (so also a wait's time-out) ends the whole group, returning
  // once none of it runs: programs the child started do not outlive it, nor
  // keep the files they inherited (this program's standard output and
  // error) open.
  void own_process_group(bool on) { own_group_ = on; }

  // Starts `program` (an absolute path) with `args` (argv[1..]) in the
  // folder `working_folder` (empty: the current folder). False when the
  // program could not be started; error() then says why.
  bool start(const std::string& program, const std::vector<std::string>& args,
             const std::string& working_folder = {});

  // Looks once, without blocking.
  ChildState poll();
  // Blocks until the child ends or `timeout_ms` passed (then it is killed).
  ChildState wait(int timeout_ms);
  // Ends a running child (SIGTERM, then SIGKILL after a short grace), with
  // its group when it has one of its own.
  void terminate();
  // Sends one signal to a running child (the engine's stop request).
  bool signal(int signo);

  ChildState state() const { return state_; }
  int exit_code() const { return exit_code_; }   // valid for Exited
  int term_signal() const { return signal_; }    // valid for Crashed
  pid_t pid() const { return pid_; }
  const std::string& error() const { return error_; }

  // True only for a child that ended by itself with exit code 0.
  bool succeeded() const { return state_ == ChildState::Exited && exit_code_ == 0; }

 private:
  void take_status(int status);
  bool leader_ended();
  void end_group();
  pid_t pid_ = -1;
  ChildState state_ = ChildState::NotStarted;
  int exit_code_ = -1;
  int signal_ = 0;
  std::string error_;
  bool capture_ = false;
  bool own_group_ = false;
  int stderr_fd_ = -1;  // read end of the pipe
};

}  // namespace qdx::process
