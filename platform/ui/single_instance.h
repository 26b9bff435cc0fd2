// Detection of another running instance of a program (VB App.PrevInstance):
// the first instance holds a lock file; a later one finds it held. A lock
// left by a program that died is taken over.
#pragma once

#include <memory>
#include <string>

namespace qdx::ui {

class SingleInstance {
 public:
  // lock_path: empty = a per-user file named after `name` in the runtime
  // (or temporary) folder.
  explicit SingleInstance(const std::string& name, const std::string& lock_path = {});
  ~SingleInstance();
  // True when another instance held the lock when this one started.
  bool another_running() const { return !owner_; }

 private:
  struct Lock;
  std::unique_ptr<Lock> lock_;
  bool owner_ = false;
};

}  // namespace qdx::ui
