#include "platform/fs/scratch_folder.h"

#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace qdx::fs {

std::string system_temporary_folder() {
  const char* dir = std::getenv("TMPDIR");
  return dir && *dir ? dir : "/tmp";
}

ScratchFolder::ScratchFolder() {
  std::string name = system_temporary_folder() + "/qdx.XXXXXX";
  // Held before a signal can come: a signal in between would leave it.
  const EndingSignalsBlocked blocked;
  if (!::mkdtemp(name.data())) {
    error_ = errno;
    return;
  }
  path_ = std::move(name);
  held_.push_back(std::make_unique<RemovedOnSignals>(path_, RemovedOnSignals::Kind::Folder));
}

ScratchFolder::~ScratchFolder() {
  if (path_.empty()) return;
  // By the names it was asked for, which needs no descriptor: a process out
  // of them, the likely reason of a failure, leaves nothing behind. Whatever
  // else came into the folder is found by reading it.
  for (const std::string& file : files_) ::unlink(file.c_str());
  if (::rmdir(path_.c_str()) != 0) {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  // Let go once removed: a signal in between finds the names gone.
  while (!held_.empty()) held_.pop_back();
}

std::string ScratchFolder::file(const std::string& name) {
  const std::string path = path_ + "/" + name;
  held_.push_back(std::make_unique<RemovedOnSignals>(path, RemovedOnSignals::Kind::File));
  files_.push_back(path);
  return path;
}

}  // namespace qdx::fs
