/*
 * Keeps VB-style settings in one INI file per application through QSettings. Each call opens the
 * file anew, and writes are synced before returning, so nothing is cached between calls and a save
 * shows in the next read. A section is an INI group and a key is a name inside it, joined by
 * key_path.
 */
#include "platform/ui/settings.h"

#include <QSettings>
#include <QStandardPaths>

#include "platform/ui/qt_bridge.h"

namespace qdx::ui {

namespace {
// Section and key names may hold blanks ("Recent Files"); QSettings keeps
// them as written in INI files.
QString key_path(const std::string& section, const std::string& key) { return qs(section) + "/" + qs(key); }
}  // namespace

SettingsStore::SettingsStore(std::string folder) : folder_(std::move(folder)) {
  // An empty folder is resolved once, here, to the user's configuration folder.
  if (folder_.empty()) folder_ = ss(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
}

std::string SettingsStore::file_path(const std::string& app) const { return folder_ + "/" + app + ".ini"; }

std::string SettingsStore::get(const std::string& app, const std::string& section, const std::string& key,
                               const std::string& default_value) const {
  QSettings s(qs(file_path(app)), QSettings::IniFormat);
  QVariant v = s.value(key_path(section, key));
  // Only a missing key gives the default; a stored empty string comes back empty.
  return v.isValid() ? ss(v.toString()) : default_value;
}

void SettingsStore::save(const std::string& app, const std::string& section, const std::string& key,
                         const std::string& value) {
  QSettings s(qs(file_path(app)), QSettings::IniFormat);
  s.setValue(key_path(section, key), qs(value));
  s.sync();
}

std::vector<std::pair<std::string, std::string>> SettingsStore::get_all(const std::string& app,
                                                                        const std::string& section) const {
  QSettings s(qs(file_path(app)), QSettings::IniFormat);
  s.beginGroup(qs(section));
  std::vector<std::pair<std::string, std::string>> out;
  // childKeys lists the keys directly in the group, not those of nested groups.
  for (const QString& k : s.childKeys()) out.emplace_back(ss(k), ss(s.value(k).toString()));
  s.endGroup();
  return out;
}

void SettingsStore::delete_section(const std::string& app, const std::string& section) {
  QSettings s(qs(file_path(app)), QSettings::IniFormat);
  // Removing the group name drops every key under it.
  s.remove(qs(section));
  s.sync();
}

bool SettingsStore::has_key(const std::string& app, const std::string& section, const std::string& key) const {
  QSettings s(qs(file_path(app)), QSettings::IniFormat);
  return s.contains(key_path(section, key));
}

}  // namespace qdx::ui
