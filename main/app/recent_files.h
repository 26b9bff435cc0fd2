// The recent-file list of the File menu: up to five documents, the most
// recent first, kept in the per-user settings ("Recent Files",
// "RecentFile1".."RecentFile5") and shown as menu entries.
#pragma once

#include <array>
#include <string>

#include "platform/ui/form.h"
#include "platform/ui/settings.h"

namespace qdx::app {

class RecentFiles {
 public:
  static constexpr int kEntries = 5;
  // entries: the separator (0) and the five file entries (1..5); clear: the
  // separator (0) and "最近開いたファイル一覧の消去(&C)" (1).
  RecentFiles(ui::SettingsStore& store, std::array<ui::MenuItem*, 6> entries, std::array<ui::MenuItem*, 2> clear);

  // True when FileName equals (case-sensitive) the caption of entry 1..5,
  // hidden entries included; npos := that entry, or 5 when none.
  bool OnRecentFilesList(const std::string& FileName, int& npos) const;
  // Moves the stored entries 1..npos-1 down by one and stores OpenFileName
  // as "RecentFile1".
  void WriteRecentFiles(const std::string& OpenFileName, int npos);
  // Shows the stored entries (never hides one).
  void GetRecentFiles();
  // Puts FileName at the top of the list.
  void UpdateFileMenu(const std::string& FileName);
  // Deletes the stored list and hides the entries (captions stay).
  void clear_list();
  // True when entry 1 names an existing file.
  bool funRecentFileExist() const;
  std::string caption(int i) const;

 private:
  ui::SettingsStore& store_;
  std::array<ui::MenuItem*, 6> entries_;
  std::array<ui::MenuItem*, 2> clear_;
};

}  // namespace qdx::app
