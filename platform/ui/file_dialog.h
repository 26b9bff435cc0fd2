// The open and save dialogs of the Qt implementation of the dialog seam,
// built from a request: Qt's own dialog rather than the desktop's, so that
// its type column names the file types given to set_file_type_name
// (dialogs.h) instead of guessing them from the name.
#pragma once

#include <QFileIconProvider>
#include <QFileDialog>
#include <memory>

#include "platform/ui/dialogs.h"

namespace qdx::ui {

// The types of the dialogs' type column: a registered name by the file's
// suffix, else the desktop's guess.
class FileTypeProvider : public QFileIconProvider {
 public:
  QString type(const QFileInfo& info) const override;
};

// A dialog for `request`, open or save, whose icon provider is `types`
// (which must outlive it); not yet shown.
std::unique_ptr<QFileDialog> make_file_dialog(const FileRequest& request, bool save, FileTypeProvider& types,
                                              QWidget* parent = nullptr);

}  // namespace qdx::ui
