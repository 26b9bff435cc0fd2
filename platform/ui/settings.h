// The per-user settings store (VB GetSetting / SaveSetting /
// GetAllSettings / DeleteSetting): application, section and key strings.
// Kept in an INI file per application in the user's configuration folder
// (or in a folder given by tests).
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace qdx::ui {

class SettingsStore {
 public:
  // folder: where "<application>.ini" lives; empty = the user's
  // configuration folder.
  explicit SettingsStore(std::string folder = {});
  std::string get(const std::string& app, const std::string& section, const std::string& key,
                  const std::string& default_value = {}) const;
  void save(const std::string& app, const std::string& section, const std::string& key,
            const std::string& value);
  // Every key of a section with its value, in the order they were written.
  std::vector<std::pair<std::string, std::string>> get_all(const std::string& app,
                                                           const std::string& section) const;
  void delete_section(const std::string& app, const std::string& section);
  bool has_key(const std::string& app, const std::string& section, const std::string& key) const;
  std::string file_path(const std::string& app) const;

 private:
  std::string folder_;
};

}  // namespace qdx::ui
