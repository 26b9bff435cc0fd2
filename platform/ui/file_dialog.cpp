/*
 * Keeps one process-wide list of suffix and type-name pairs and builds Qt file dialogs that show
 * those names. set_file_type_name replaces or drops a suffix's entry, file_type_name looks a
 * file's suffix up, and FileTypeProvider answers the dialog's type column from that lookup before
 * falling back to Qt's own guess. make_file_dialog installs that provider on a non-native
 * QFileDialog, turns the VB filter into Qt's form and applies the request's folder, file name,
 * mode and save options.
 */
#include "platform/ui/file_dialog.h"

#include <QHeaderView>
#include <QTreeView>
#include <algorithm>
#include <string_view>
#include <vector>

#include "platform/fs/names.h"
#include "platform/ui/qt_bridge.h"

namespace qdx::ui {

namespace {

// Columns of the dialog's detail view.
constexpr int kNameColumn = 0;
constexpr int kTypeColumn = 2;

struct TypeName {
  std::string suffix, name;
};

// A function-local static, so the list exists on its first use whatever order statics are set up
// in.
std::vector<TypeName>& type_names() {
  static std::vector<TypeName> names;
  return names;
}

// The first entry whose suffix fs::same_name matches, or end(); since set_file_type_name erases
// before it adds, each suffix keeps at most one entry.
std::vector<TypeName>::iterator type_name_of(std::string_view suffix) {
  auto& names = type_names();
  return std::find_if(names.begin(), names.end(), [&](const TypeName& t) { return fs::same_name(t.suffix, suffix); });
}

// "A (*.x)|*.x|B|*.y" -> "A (*.x);;B (*.y)" with the chosen entry.
QString qt_filter(const std::string& vb, int index, QString* selected) {
  // Parts pair up as name and patterns; an odd last part has no patterns and is dropped.
  QStringList parts = qs(vb).split('|');
  QStringList out;
  for (int i = 0; i + 1 < parts.size(); i += 2) {
    QString name = parts[i];
    QString patterns = parts[i + 1];
    // VB separates several patterns with ';', Qt with spaces.
    patterns.replace(';', ' ');
    // The text before any '(' is kept and the patterns are rebuilt from the pattern part, so the
    // list shown matches what filters: "A (*.x)|*.x|B|*.y" gives "A (*.x);;B (*.y)".
    QString entry = name.contains('(') ? name.left(name.indexOf('(')).trimmed() + " (" + patterns + ")"
                                       : name + " (" + patterns + ")";
    out << entry;
    // filter_index counts from 1; with index 2 above, selected is "B (*.y)", and an index matching
    // no entry leaves it empty.
    if (i / 2 + 1 == index) *selected = entry;
  }
  return out.join(";;");
}

}  // namespace

void set_file_type_name(const std::string& suffix, const std::string& name) {
  auto found = type_name_of(suffix);
  if (found != type_names().end()) type_names().erase(found);
  if (!name.empty()) type_names().push_back({suffix, name});
}

std::string file_type_name(const std::string& file_name) {
  // Searching for '/' as well keeps a dot in a folder name from being taken: "/a.b/c" stops at the
  // '/' and has no suffix.
  const size_t dot = file_name.find_last_of("./");
  if (dot == std::string::npos || file_name[dot] != '.') return {};
  const auto found = type_name_of(std::string_view(file_name).substr(dot + 1));
  return found == type_names().end() ? std::string() : found->name;
}

QString FileTypeProvider::type(const QFileInfo& info) const {
  // Only files get a registered name; folders keep Qt's type.
  if (info.isFile())
    if (std::string name = file_type_name(ss(info.fileName())); !name.empty()) return qs(name);
  return QFileIconProvider::type(info);
}

std::unique_ptr<QFileDialog> make_file_dialog(const FileRequest& r, bool save, FileTypeProvider& types,
                                              QWidget* parent) {
  auto dlg = std::make_unique<QFileDialog>(parent, qs(r.title));
  // The desktop's own dialog would name the types by its guesses.
  dlg->setOption(QFileDialog::DontUseNativeDialog);
  dlg->setIconProvider(&types);
  // The names are longer than the guesses the column is sized for; the file
  // names leave it room.
  if (auto* details = dlg->findChild<QTreeView*>()) {
    details->header()->setSectionResizeMode(kNameColumn, QHeaderView::ResizeToContents);
    details->header()->setSectionResizeMode(kTypeColumn, QHeaderView::ResizeToContents);
  }
  QString selected;
  QString filter = qt_filter(r.filter, r.filter_index, &selected);
  if (!filter.isEmpty()) dlg->setNameFilter(filter);
  // Empty when filter_index matched no entry, leaving Qt's first filter chosen.
  if (!selected.isEmpty()) dlg->selectNameFilter(selected);
  dlg->setDirectory(qs(r.initial_folder));
  if (!r.file_name.empty()) dlg->selectFile(qs(r.file_name));
  dlg->setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dlg->setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  // Qt asks before replacing by default, so that question is switched off unless the request asks
  // for it.
  if (save && !r.overwrite_prompt) dlg->setOption(QFileDialog::DontConfirmOverwrite);
  if (save && !r.default_suffix.empty()) dlg->setDefaultSuffix(qs(r.default_suffix));
  return dlg;
}

}  // namespace qdx::ui
