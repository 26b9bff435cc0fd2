// The open and save dialogs: the type column names the registered file
// types, whatever the desktop guesses from their extensions.
#include "platform/ui/file_dialog.h"

#include <gtest/gtest.h>

#include <QEventLoop>
#include <QFileSystemModel>
#include <QTimer>
#include <cstdlib>
#include <filesystem>

#include "platform/fs/tests/temp_folder.h"
#include "platform/ui/qt_bridge.h"
#include "platform/ui/qt_test_environment.h"

namespace qdx::ui {
namespace {

// Registers a type name for one test.
class TypeName {
 public:
  TypeName(std::string suffix, const std::string& name) : suffix_(std::move(suffix)) {
    set_file_type_name(suffix_, name);
  }
  ~TypeName() { set_file_type_name(suffix_, ""); }

 private:
  std::string suffix_;
};

// The dialog's listing of its folder, once the model has read it.
QFileSystemModel& loaded_listing(QFileDialog& dlg) {
  auto* model = dlg.findChild<QFileSystemModel*>();
  QEventLoop wait;
  QObject::connect(model, &QFileSystemModel::directoryLoaded, &wait, &QEventLoop::quit);
  // A bound on the wait, not a measurement: a listing never read fails below.
  QTimer::singleShot(10000, &wait, &QEventLoop::quit);
  if (model->rowCount(model->index(dlg.directory().absolutePath())) == 0) wait.exec();
  return *model;
}

QString listed_type(QFileSystemModel& model, const std::string& path) {
  return model.type(model.index(qs(path)));
}

TEST(FileDialog, TypeColumnNamesTheRegisteredTypes) {
  TypeName document("MJ2", "Molvane 条件ファイル");
  qdx::testing::TempFolder folder;
  folder.write("SAMPLE.MJ2", "4004\r\n");
  folder.write("lower.mj2", "4004\r\n");
  folder.write("NOTES.TXT", "plain\r\n");
  FileRequest request;
  request.filter = "Molvane or Quorbel (*.MJ2)|*.MJ2|All (*.*)|*.*";
  request.filter_index = 2;
  request.initial_folder = folder.path();
  FileTypeProvider types;
  auto dlg = make_file_dialog(request, false, types);
  EXPECT_TRUE(dlg->testOption(QFileDialog::DontUseNativeDialog));
  dlg->resize(760, 420);
  dlg->show();
  QFileSystemModel& model = loaded_listing(*dlg);
  EXPECT_EQ(ss(listed_type(model, folder.file("SAMPLE.MJ2"))), "Molvane 条件ファイル");
  EXPECT_EQ(ss(listed_type(model, folder.file("lower.mj2"))), "Molvane 条件ファイル");
  // A file of no registered type keeps the desktop's name for it.
  const QString other = listed_type(model, folder.file("NOTES.TXT"));
  EXPECT_FALSE(other.isEmpty());
  EXPECT_NE(ss(other), "Molvane 条件ファイル");
  if (const char* dir = std::getenv("QDX_SCREENSHOT_DIR"); dir && *dir) {
    std::filesystem::create_directories(dir);
    dlg->grab().save(qs(std::string(dir) + "/file_dialog.png"));
  }
}

TEST(FileDialog, TypeNamesGoByTheLastSuffixWithoutRegardToCase) {
  TypeName partial("psf", "Molvane 部分係数ファイル");
  const struct {
    const char* file;
    const char* type;
  } cases[] = {
      {"/data/A.PSF", "Molvane 部分係数ファイル"},
      {"/data/b.Psf", "Molvane 部分係数ファイル"},
      {"/data/A.psf.bak", ""},
      {"/data.psf/psf", ""},
      {"psf", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(file_type_name(c.file), c.type) << c.file;
}

}  // namespace
}  // namespace qdx::ui
