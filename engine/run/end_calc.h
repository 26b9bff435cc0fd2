// The end of an engine run. Every way the engine ends goes through end_calc:
// it unwinds to main, which writes "mode.flg" and exits 0 for a normal end,
// 1 otherwise. No failure can leave the "mode.flg" of an earlier run behind.
#pragma once

#include <string>

namespace qdx::engine {

// Thrown by end_calc and caught only in main.
struct EndOfRun {
  int status;
};

// RunStatus: 0 normal end, 1 stopped by the user, -1 error after its message.
[[noreturn]] void end_calc(int status);

// Removes the "mode.flg" of an earlier run from `folder` (or, where it
// cannot be removed, empties it). False when neither can be done.
bool clear_mode_flag(const std::string& folder);
// Writes "mode.flg" with the status into `folder` ("%d" and a line end), in
// place. False, and no file left, when it cannot be written whole.
bool write_mode_flag(const std::string& folder, int status);

// The exit code of a status: 0 for 0, else 1.
inline int exit_code_of(int status) { return status == 0 ? 0 : 1; }

// Runs `body` as the engine's whole run in `folder` and ends it the one way:
// the earlier "mode.flg" is cleared first (when it cannot be, the run does
// not start), and written for a normal end, for end_calc anywhere below, and
// for any unexpected failure (which is reported as a message first, and
// counts as an error). Returns the process exit code.
int run_to_end(const std::string& folder, void (*body)(void*), void* context);

}  // namespace qdx::engine
