/*
 * Holds one process-wide fault in a function-local static; while it is empty, write_fails is false
 * for every path.
 */
#include "platform/fs/write_fault.h"

namespace qdx::fs {
namespace {
WriteFault& current_fault() {
  static WriteFault fault;
  return fault;
}
}  // namespace

void set_write_fault(WriteFault fault) { current_fault() = std::move(fault); }

bool write_fails(const std::string& path) { return current_fault() && current_fault()(path); }

}  // namespace qdx::fs
