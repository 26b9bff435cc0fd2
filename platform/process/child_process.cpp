#include "platform/process/child_process.h"

#include "platform/process/process_group.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <thread>

extern char** environ;

namespace qdx::process {

namespace {

bool is_executable_file(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return false;
  return S_ISREG(st.st_mode) && ::access(path.c_str(), X_OK) == 0;
}

}  // namespace

ChildProcess::~ChildProcess() {
  if (stderr_fd_ >= 0) ::close(stderr_fd_);
}

std::string ChildProcess::read_stderr() {
  std::string out;
  if (stderr_fd_ < 0) return out;
  char buf[4096];
  for (;;) {
    ssize_t n = ::read(stderr_fd_, buf, sizeof buf);
    if (n > 0) {
      out.append(buf, static_cast<size_t>(n));
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    break;  // nothing more now (EAGAIN) or the end (0)
  }
  return out;
}

bool ChildProcess::start(const std::string& program, const std::vector<std::string>& args,
                         const std::string& working_folder) {
  state_ = ChildState::NotStarted;
  exit_code_ = -1;
  signal_ = 0;
  error_.clear();
  pid_ = -1;
  if (program.empty() || program[0] != '/') {
    error_ = "not an absolute path: " + program;
    return false;
  }
  if (!is_executable_file(program)) {
    error_ = "no executable file: " + program;
    return false;
  }
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(program.c_str()));
  for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);

  if (stderr_fd_ >= 0) {
    ::close(stderr_fd_);
    stderr_fd_ = -1;
  }
  int pipe_fds[2] = {-1, -1};
  if (capture_ && ::pipe2(pipe_fds, O_CLOEXEC) != 0) {
    error_ = std::string("cannot make a pipe: ") + std::strerror(errno);
    return false;
  }

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (capture_) posix_spawn_file_actions_adddup2(&actions, pipe_fds[1], 2);
  if (!working_folder.empty()) posix_spawn_file_actions_addchdir_np(&actions, working_folder.c_str());
  // The child gets default signal handling whatever the parent set up.
  posix_spawnattr_t attr;
  posix_spawnattr_init(&attr);
  sigset_t defaults;
  sigemptyset(&defaults);
  sigaddset(&defaults, SIGINT);
  sigaddset(&defaults, SIGTERM);
  sigaddset(&defaults, SIGPIPE);
  posix_spawnattr_setsigdefault(&attr, &defaults);
  sigset_t none;
  sigemptyset(&none);
  posix_spawnattr_setsigmask(&attr, &none);
  short flags = POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK;
  if (own_group_) {
    posix_spawnattr_setpgroup(&attr, 0);  // the group takes the child's number
    flags |= POSIX_SPAWN_SETPGROUP;
  }
  posix_spawnattr_setflags(&attr, flags);

  pid_t pid = -1;
  // posix_spawn, not posix_spawnp: the search path is never consulted.
  int rc = ::posix_spawn(&pid, program.c_str(), &actions, &attr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attr);
  if (capture_) {
    ::close(pipe_fds[1]);
    if (rc == 0) {
      ::fcntl(pipe_fds[0], F_SETFL, ::fcntl(pipe_fds[0], F_GETFL) | O_NONBLOCK);
      stderr_fd_ = pipe_fds[0];
    } else {
      ::close(pipe_fds[0]);
    }
  }
  if (rc != 0) {
    error_ = std::string("cannot start ") + program + ": " + std::strerror(rc);
    return false;
  }
  pid_ = pid;
  state_ = ChildState::Running;
  return true;
}

void ChildProcess::take_status(int status) {
  if (WIFEXITED(status)) {
    state_ = ChildState::Exited;
    exit_code_ = WEXITSTATUS(status);
    // A failed chdir or exec inside posix_spawn shows as exit code 127.
  } else if (WIFSIGNALED(status)) {
    state_ = ChildState::Crashed;
    signal_ = WTERMSIG(status);
  }
}

ChildState ChildProcess::poll() {
  if (state_ != ChildState::Running) return state_;
  int status = 0;
  pid_t r = ::waitpid(pid_, &status, WNOHANG);
  if (r == pid_) {
    take_status(status);
  } else if (r < 0 && errno != EINTR) {
    state_ = ChildState::Crashed;  // lost the child: never count it a success
    error_ = std::string("waitpid: ") + std::strerror(errno);
  }
  return state_;
}

ChildState ChildProcess::wait(int timeout_ms) {
  auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
  while (poll() == ChildState::Running) {
    if (std::chrono::steady_clock::now() >= deadline) {
      terminate();
      state_ = ChildState::TimedOut;
      return state_;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return state_;
}

bool ChildProcess::signal(int signo) {
  if (poll() != ChildState::Running) return false;
  return ::kill(pid_, signo) == 0;
}

void ChildProcess::terminate() {
  if (own_group_ && state_ == ChildState::Running) return end_group();
  if (poll() != ChildState::Running) return;
  ::kill(pid_, SIGTERM);
  for (int i = 0; i < 100 && poll() == ChildState::Running; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  if (state_ == ChildState::Running) {
    ::kill(pid_, SIGKILL);
    int status = 0;
    if (::waitpid(pid_, &status, 0) == pid_) take_status(status);
  }
}

// Looks whether the child has ended, without collecting it.
bool ChildProcess::leader_ended() {
  siginfo_t info{};
  if (::waitid(P_PID, static_cast<id_t>(pid_), &info, WEXITED | WNOHANG | WNOWAIT) != 0) return errno != EINTR;
  return info.si_pid == pid_;
}

// The child, ended or not, is collected last: while it is not, its number
// (the group's) cannot be given to another group, so the signals below reach
// only its own.
void ChildProcess::end_group() {
  ::kill(-pid_, SIGTERM);
  for (int i = 0; i < 100 && !leader_ended(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  // What ignored SIGTERM or outlived the child; bounded, should a process
  // hang in the kernel.
  for (int i = 0; i < 200; ++i) {
    ::kill(-pid_, SIGKILL);
    if (!group_has_running_member(pid_)) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  ::kill(pid_, SIGKILL);  // a child that left its group
  int status = 0;
  if (::waitpid(pid_, &status, 0) == pid_) {
    take_status(status);
  } else {
    state_ = ChildState::Crashed;  // lost the child: never count it a success
    error_ = std::string("waitpid: ") + std::strerror(errno);
  }
}

}  // namespace qdx::process
