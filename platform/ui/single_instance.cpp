/*
 * Takes a QLockFile at construction and holds it for the object's lifetime; owner_ records whether
 * the lock was won, and QLockFile releases it when the object is destroyed.
 */
#include "platform/ui/single_instance.h"

#include <QDir>
#include <QLockFile>
#include <QStandardPaths>

#include "platform/ui/qt_bridge.h"

namespace qdx::ui {

struct SingleInstance::Lock {
  explicit Lock(const QString& path) : file(path) {}
  QLockFile file;
};

SingleInstance::SingleInstance(const std::string& name, const std::string& lock_path) {
  QString path = qs(lock_path);
  if (path.isEmpty()) {
    QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (dir.isEmpty()) dir = QDir::tempPath();
    path = dir + "/" + qs(name) + ".lock";
  }
  lock_ = std::make_unique<Lock>(path);
  // Never stale by age: only a dead owner frees the lock.
  lock_->file.setStaleLockTime(0);
  // A timeout of 0 means no waiting: a lock held by a live process fails at once.
  owner_ = lock_->file.tryLock(0);
}

SingleInstance::~SingleInstance() = default;

}  // namespace qdx::ui
