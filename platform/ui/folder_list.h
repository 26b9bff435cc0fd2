// Browsing folders (VB DriveListBox and DirListBox). Linux has one root, so
// the drive list offers "/" and the folder list does the browsing: its
// entries are ".." and the sub-folders of the current folder; a double click
// (or set_path) enters one and fires on_change.
#pragma once

#include <functional>
#include <string>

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
  std::string list(int i) const;  // ".." or a sub-folder name
  // Enters entry i as a double click does.
  void open_entry(int i);
  std::function<void()> on_change;

 private:
  void fill();
  std::string path_;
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
