#include "platform/ui/folder_list.h"

#include <QComboBox>
#include <QDir>
#include <QListWidget>

#include "platform/ui/qt_bridge.h"

namespace qdx::ui {

FolderList::FolderList(Container& parent) : Control(new QListWidget, parent) {
  auto* l = static_cast<QListWidget*>(widget());
  QObject::connect(l, &QListWidget::itemDoubleClicked, [this, l](QListWidgetItem* item) { open_entry(l->row(item)); });
}

bool FolderList::set_path(const std::string& path) {
  QDir dir(qs(path));
  if (path.empty() || !dir.exists() || !dir.isReadable()) return false;
  std::string next = ss(QDir::cleanPath(dir.absolutePath()));
  bool changed = next != path_;
  path_ = next;
  fill();
  if (changed && on_change) on_change();
  return true;
}

void FolderList::fill() {
  auto* l = static_cast<QListWidget*>(widget());
  l->clear();
  QDir dir(qs(path_));
  if (!dir.isRoot()) l->addItem("..");
  for (const QString& name : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase))
    l->addItem(name);
}

int FolderList::list_count() const { return static_cast<QListWidget*>(widget())->count(); }
std::string FolderList::list(int i) const {
  auto* item = static_cast<QListWidget*>(widget())->item(i);
  return item ? ss(item->text()) : std::string();
}

void FolderList::open_entry(int i) {
  std::string name = list(i);
  if (name.empty()) return;
  set_path(ss(QDir(qs(path_)).absoluteFilePath(qs(name))));
}

DriveList::DriveList(Container& parent) : Control(new QComboBox, parent) {
  static_cast<QComboBox*>(widget())->addItem("/");
}

bool DriveList::set_drive(const std::string& path) { return !path.empty() && path[0] == '/'; }

}  // namespace qdx::ui
