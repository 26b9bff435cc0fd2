// A folder of the system's temporary folder for the files a piece of work
// makes on the way (a PDF painted before it is put where it goes): removed
// with them when the work is done, whatever became of it, and by the ending
// signals once remove_temporary_files_on_signals (safe_replace.h) is in
// force, so that an interrupted program leaves nothing there either.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/fs/safe_replace.h"

namespace qdx::fs {

// The system's temporary folder: $TMPDIR, else /tmp.
std::string system_temporary_folder();

class ScratchFolder {
 public:
  // Made in $TMPDIR, else /tmp; valid() says whether it was, error() why
  // not (errno).
  ScratchFolder();
  // Removes the folder and all it holds (without a descriptor, when it
  // holds only the files named by file()).
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  bool valid() const { return !path_.empty(); }
  int error() const { return error_; }
  const std::string& path() const { return path_; }

  // The path of the file `name` in the folder, which the ending signals
  // remove from now on: asked before the file is made.
  std::string file(const std::string& name);

 private:
  std::string path_;
  int error_ = 0;
  // The folder's name first, then its files'.
  std::vector<std::unique_ptr<RemovedOnSignals>> held_;
  std::vector<std::string> files_;
};

}  // namespace qdx::fs
