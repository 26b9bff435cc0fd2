// A seam that makes writes fail, for tests: a full disk or a failing device
// cannot be arranged in a test, yet every writer must be seen to stop on it.
#pragma once

#include <functional>
#include <string>

namespace qdx::fs {

// Decides, by the path a writer means to write, whether its writes fail.
using WriteFault = std::function<bool(const std::string& path)>;

// Installs the fault (an empty one: every write succeeds again).
void set_write_fault(WriteFault fault);

// True when writes to `path` are made to fail.
bool write_fails(const std::string& path);

// Installs a fault for the life of a scope.
class ScopedWriteFault {
 public:
  explicit ScopedWriteFault(WriteFault fault) { set_write_fault(std::move(fault)); }
  ~ScopedWriteFault() { set_write_fault({}); }
  ScopedWriteFault(const ScopedWriteFault&) = delete;
  ScopedWriteFault& operator=(const ScopedWriteFault&) = delete;
};

}  // namespace qdx::fs
