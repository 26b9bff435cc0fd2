/*
 * The settings store is the lasting copy of the list, and the menu captions are its copy on
 * screen. OnRecentFilesList searches the captions, while WriteRecentFiles reorders the stored
 * keys. UpdateFileMenu chains them as find, shift and write, then reshow. GetRecentFiles copies
 * the stored keys back into the captions.
 */
#include "main/app/recent_files.h"

#include "main/app/program_state.h"
#include "platform/fs/names.h"

namespace qdx::app {

namespace {
const char* const kSection = "Recent Files";
std::string key(int n) { return "RecentFile" + std::to_string(n); }
}  // namespace

RecentFiles::RecentFiles(ui::SettingsStore& store, std::array<ui::MenuItem*, 6> entries,
                         std::array<ui::MenuItem*, 2> clear)
    : store_(store), entries_(entries), clear_(clear) {}

std::string RecentFiles::caption(int i) const { return entries_[static_cast<size_t>(i)]->caption(); }

// Captions survive clear_list, so a cleared name can still be found here.
bool RecentFiles::OnRecentFilesList(const std::string& FileName, int& npos) const {
  for (int i = 1; i <= kEntries; ++i) {
    if (caption(i) == FileName) {
      npos = i;
      return true;
    }
  }
  // Not found gives position 5, so writing shifts 4 to 5 down to 1 to 2 and the old fifth entry
  // drops out.
  npos = kEntries;
  return false;
}

void RecentFiles::WriteRecentFiles(const std::string& OpenFileName, int npos) {
  // The loop goes bottom-up so each key is copied before it is overwritten. For npos 3, key 2 goes
  // to 3 and key 1 to 2, so the old copy of the name is replaced rather than duplicated. For npos
  // 1 nothing moves.
  for (int n = npos - 1; n >= 1; --n) {
    std::string path = store_.get(kSettingsApplication, kSection, key(n));
    if (!path.empty()) store_.save(kSettingsApplication, kSection, key(n + 1), path);
  }
  store_.save(kSettingsApplication, kSection, key(1), OpenFileName);
}

void RecentFiles::GetRecentFiles() {
  // An empty first key leaves the menu exactly as it was.
  if (store_.get(kSettingsApplication, kSection, key(1)).empty()) return;
  // Keys written by other means than this program (gaps, more than five)
  // end the list at the first missing key.
  for (int i = 1; i <= kEntries; ++i) {
    std::string path = store_.get(kSettingsApplication, kSection, key(i));
    if (path.empty()) break;
    // The separator is shown as soon as one stored entry exists.
    entries_[0]->set_visible(true);
    entries_[static_cast<size_t>(i)]->set_caption(path);
    entries_[static_cast<size_t>(i)]->set_visible(true);
  }
  clear_[0]->set_visible(true);
  clear_[1]->set_visible(true);
}

void RecentFiles::UpdateFileMenu(const std::string& FileName) {
  int npos = kEntries;
  OnRecentFilesList(FileName, npos);
  WriteRecentFiles(FileName, npos);
  GetRecentFiles();
}

void RecentFiles::clear_list() {
  store_.delete_section(kSettingsApplication, kSection);
  for (auto* e : entries_) e->set_visible(false);
  for (auto* c : clear_) c->set_visible(false);
}

bool RecentFiles::funRecentFileExist() const {
  std::string first = caption(1);
  if (first == key(1)) return false;  // the list was never filled
  return fs::is_file(first);
}

}  // namespace qdx::app
