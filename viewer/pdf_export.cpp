#include "viewer/pdf_export.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

#include "viewer/page_painter.h"
#include "viewer/pdf_target.h"
#include "viewer/pdf_text_layer.h"

namespace qdx::view {

bool make_pdf(const std::vector<const Page*>& pages, const QString& title, QByteArray& pdf, QString& error) {
  if (pages.empty()) {
    error = QStringLiteral("書き出す頁がありません");
    return false;
  }
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  {
    QPdfWriter writer(&buffer);
    writer.setCreator(QStringLiteral("qdxview"));
    writer.setTitle(title);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    // One device unit per twip: the pages paint in their own units.
    writer.setResolution(1440);
    QPainter painter;
    if (!painter.begin(&writer)) {
      error = QStringLiteral("PDF を作れません");
      return false;
    }
    for (std::size_t i = 0; i < pages.size(); ++i) {
      if (i > 0) writer.newPage();
      paint_page(painter, *pages[i]);
    }
    painter.end();
  }
  pdf = buffer.data();
  // The text layer is mended before the file is written.
  mend_text_layer(pdf);
  return true;
}

bool write_pdf(const std::string& path, const QByteArray& pdf, const std::set<std::string>& files_read, QString& error) {
  const std::string refusal = pdf_target_refusal(path, files_read);
  if (!refusal.empty()) {
    error = QString::fromStdString(refusal);
    return false;
  }
  // Unbuffered, and written until the system refuses: the save file would
  // otherwise take a short write at its final flush (a full disk, a file
  // size limit) for a whole file, and say neither.
  QSaveFile file(QString::fromStdString(path));
  if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
    error = file.errorString();
    return false;
  }
  for (qint64 done = 0; done < pdf.size();) {
    const qint64 n = file.write(pdf.constData() + done, pdf.size() - done);
    if (n <= 0) {
      error = file.errorString();
      return false;
    }
    done += n;
  }
  if (!file.commit()) {
    error = file.errorString();
    return false;
  }
  return true;
}

}  // namespace qdx::view
