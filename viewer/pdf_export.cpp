#include "viewer/pdf_export.h"

#include <QFile>
#include <QIODevice>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <cerrno>
#include <cstring>
#include <string_view>

#include "platform/fs/safe_replace.h"
#include "viewer/fonts.h"
#include "viewer/page_painter.h"
#include "viewer/pdf_target.h"
#include "viewer/pdf_text_layer.h"
#include "viewer/picture_budget.h"

namespace qdx::view {

namespace {

// Qt's PDF writer writing straight into the file being made. After a
// failed write it is told that nothing more can be written.
class ReplacementDevice final : public QIODevice {
 public:
  explicit ReplacementDevice(fs::ReplacementFile& file) : file_(file) { open(QIODevice::WriteOnly | QIODevice::Unbuffered); }
  bool isSequential() const override { return true; }

 protected:
  qint64 readData(char*, qint64) override { return -1; }
  qint64 writeData(const char* data, qint64 size) override {
    file_.append(std::string_view(data, static_cast<std::size_t>(size)));
    return file_.failed() ? -1 : size;
  }

 private:
  fs::ReplacementFile& file_;
};

// The pages painted into the file; false when no PDF can be made. A
// failed write ends the painting (the file says so).
bool paint_pdf(fs::ReplacementFile& file, const std::vector<const Page*>& pages, const QString& title) {
  ReplacementDevice device(file);
  QPdfWriter writer(&device);
  writer.setCreator(QStringLiteral("qdxview"));
  writer.setTitle(title);
  writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
  // One device unit per twip: the pages paint in their own units.
  writer.setResolution(1440);
  QPainter painter;
  if (!painter.begin(&writer)) return false;
  // A picture drawn again is decoded once, and the PDF holds it once.
  const KeepOnlyPictures keep(pictures_drawn_again(pages));
  for (std::size_t i = 0; i < pages.size() && !file.failed(); ++i) {
    if (i > 0) writer.newPage();
    paint_page(painter, *pages[i]);
  }
  painter.end();
  return true;
}

}  // namespace

QString cannot_write(int error_number) {
  return QStringLiteral("PDF を書き込めません（%1）").arg(QString::fromLocal8Bit(std::strerror(error_number)));
}

QString cannot_make(int error_number) {
  if (error_number == 0) return QStringLiteral("PDF を作れません");
  return QStringLiteral("PDF を作れません（%1）").arg(QString::fromLocal8Bit(std::strerror(error_number)));
}

bool write_pdf(const std::string& out, const std::vector<const Page*>& pages, const QString& title,
               const FilesRead& files_read, QString& error) {
  if (pages.empty()) {
    error = QStringLiteral("書き出す頁がありません");
    return false;
  }
  const auto make = [&](fs::ReplacementFile& file, int&) {
    if (!paint_pdf(file, pages, title)) return false;
    // The text layer is mended before the file is put in place.
    mend_text_layer(file);
    return true;
  };
  return write_pdf_file(out, files_read, make, error);
}

bool write_pdf_file(const std::string& out, const FilesRead& files_read, const MakePdf& make, QString& error) {
  const PdfTarget target = pdf_target(out, files_read(), font_files());
  if (!target.refusal.empty()) {
    error = QString::fromStdString(target.refusal);
    return false;
  }
  // By the bytes of the name checked, at the end of OUT's links: a QString
  // name would pass through UTF-8 and write a CP932 name elsewhere.
  fs::ReplacementFile file(target.path);
  if (file.failed()) {
    error = cannot_write(file.error());
    return false;
  }
  int reason = 0;
  if (!make(file, reason)) {
    error = cannot_make(reason);
    return false;
  }
  // The pictures read while painting may be OUT under another name.
  const PdfTarget painted = pdf_target(out, files_read(), font_files());
  if (!painted.refusal.empty()) {
    error = QString::fromStdString(painted.refusal);
    return false;
  }
  if (!file.commit()) {
    error = cannot_write(errno);
    return false;
  }
  return true;
}

bool make_pdf(const std::vector<const Page*>& pages, const QString& title, QByteArray& pdf, QString& error) {
  const QTemporaryDir dir;
  if (!dir.isValid()) {
    error = cannot_write(errno);
    return false;
  }
  const QString path = dir.filePath(QStringLiteral("made.pdf"));
  if (!write_pdf(path.toStdString(), pages, title, [] { return std::set<std::string>(); }, error)) return false;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    error = cannot_write(errno);
    return false;
  }
  pdf = file.readAll();
  return true;
}

}  // namespace qdx::view
