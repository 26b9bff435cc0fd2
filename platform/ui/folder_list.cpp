/*
 * Browses folders in a QListWidget: the open folder's path from the root, one entry per folder,
 * then its sub-folders one level deeper. targets_ holds each row's folder in row order, so a
 * double click or open_entry turns a row into a path and set_path refills the list. Each item
 * stores its depth in a data role, which IndentDelegate uses to shift its painting and widen its
 * size hint. DriveList is a combo box holding only "/".
 */
#include "platform/ui/folder_list.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QListWidget>
#include <QStyle>
#include <QStyledItemDelegate>

#include "platform/ui/qt_bridge.h"

namespace qdx::ui {

namespace {

constexpr int kDepthRole = Qt::UserRole + 1;
constexpr int kIndentPixels = 10;

// Draws an entry moved in by its depth, as a folder tree does.
class IndentDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QStyleOptionViewItem moved(option);
    // Depth 2 moves the entry 20 pixels right.
    moved.rect.adjust(index.data(kDepthRole).toInt() * kIndentPixels, 0, 0, 0);
    QStyledItemDelegate::paint(p, moved, index);
  }
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QSize s = QStyledItemDelegate::sizeHint(option, index);
    // The hint grows by the same indent, so shifted text is not cut off.
    return {s.width() + index.data(kDepthRole).toInt() * kIndentPixels, s.height()};
  }
};

}  // namespace

FolderList::FolderList(Container& parent) : Control(new QListWidget, parent) {
  auto* l = static_cast<QListWidget*>(widget());
  l->setItemDelegate(new IndentDelegate(l));
  QObject::connect(l, &QListWidget::itemDoubleClicked, [this, l](QListWidgetItem* item) { open_entry(l->row(item)); });
}

bool FolderList::set_path(const std::string& path) {
  QDir dir(qs(path));
  // An empty path is refused before QDir sees it, as QDir takes an empty path as the current
  // folder.
  if (path.empty() || !dir.exists() || !dir.isReadable()) return false;
  // The cleaned absolute path makes "/a/b/../c" and "/a/c" compare equal; the list is refilled
  // even when unchanged, picking up new sub-folders, but on_change fires only on a change.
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
  targets_.clear();
  const QIcon open_icon = l->style()->standardIcon(QStyle::SP_DirOpenIcon);
  const QIcon closed_icon = l->style()->standardIcon(QStyle::SP_DirClosedIcon);
  auto add = [&](const QString& name, const QString& target, int depth, const QIcon& icon) {
    auto* item = new QListWidgetItem(icon, name);
    item->setData(kDepthRole, depth);
    item->setToolTip(target);
    l->addItem(item);
    targets_.push_back(ss(target));
  };
  // The path from the root down to the open folder.
  const QString path = qs(path_);
  // For "/home/x": "/" at depth 0, "home" (target "/home") at 1, "x" (target "/home/x") at 2, then
  // its sub-folders at 3.
  const QStringList parts = path.split('/', Qt::SkipEmptyParts);
  add("/", "/", 0, open_icon);
  QString at;
  for (int i = 0; i < parts.size(); ++i) {
    at += "/" + parts[i];
    add(parts[i], at, i + 1, open_icon);
  }
  // Set before the sub-folders are added, so it is the open folder's own row.
  current_ = l->count() - 1;
  // Its sub-folders, one step further in.
  QDir dir(path);
  // Folders only, without "." and "..", sorted by name ignoring case.
  for (const QString& name : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase))
    add(name, dir.absoluteFilePath(name), static_cast<int>(parts.size()) + 1, closed_icon);
  l->setCurrentRow(current_);
  l->scrollToItem(l->item(current_));
  l->setToolTip(path);
}

int FolderList::list_count() const { return static_cast<QListWidget*>(widget())->count(); }
std::string FolderList::list(int i) const {
  auto* item = static_cast<QListWidget*>(widget())->item(i);
  return item ? ss(item->text()) : std::string();
}

void FolderList::open_entry(int i) {
  // A row outside targets_ is ignored.
  if (i < 0 || i >= static_cast<int>(targets_.size())) return;
  set_path(targets_[static_cast<size_t>(i)]);
}

DriveList::DriveList(Container& parent) : Control(new QComboBox, parent) {
  static_cast<QComboBox*>(widget())->addItem("/");
}

// Only checks that the path is absolute; nothing changes and on_change is not fired.
bool DriveList::set_drive(const std::string& path) { return !path.empty() && path[0] == '/'; }

}  // namespace qdx::ui
