// Browsing folders (VB DriveListBox and DirListBox). Linux has one root, so
// the drive list offers "/" and the folder list does the browsing. As the
// folder list it stands for, it shows where it is: the open folder's path
// from the root down, one entry per folder, each a step further in, then the
// open folder's sub-folders; a double click (or set_path) enters an entry
// and fires on_change.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/ui/control.h"

namespace qdx::ui {

class FolderList : public Control {
 public:
  explicit FolderList(Container& parent);
  // Enters `path`; false (and nothing changes) when it is not a folder that
  // can be listed. Fires on_change when the folder changed.
  bool set_path(const std::string& path);
  const std::string& path() const { return path_; }
  int list_count() const;
  // The name of entry i: "/" for the root, else the folder's own name.
  std::string list(int i) const;
  // The entry of the open folder (the last of its path).
  int current_index() const { return current_; }
  // Enters entry i as a double click does.
  void open_entry(int i);
  std::function<void()> on_change;

 private:
  void fill();
  std::string path_;
  std::vector<std::string> targets_;  // the folder each entry leads to
  int current_ = -1;
};

class DriveList : public Control {
 public:
  explicit DriveList(Container& parent);
  // The drive of a path ("/"); false for a path that is not absolute.
  bool set_drive(const std::string& path);
  std::string drive() const { return "/"; }
  std::function<void()> on_change;
};

}  // namespace qdx::ui
