#include "viewer/pdf_export.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QBuffer>

#include "viewer/fonts.h"
#include "viewer/page_geometry.h"
#include "viewer/page_painter.h"
#include "viewer/pdf_text_layer.h"

namespace qdx::view {

bool write_pdf(const QString& path, const std::vector<const Page*>& pages, QString& error) {
  if (pages.empty()) {
    error = QStringLiteral("書き出す頁がありません");
    return false;
  }
  // Made in memory first: the text layer is mended before the file is
  // written.
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  {
    QPdfWriter pdf(&buffer);
    pdf.setCreator(QStringLiteral("qdxview"));
    pdf.setTitle(display_text(pages.front()->document->title).trimmed());
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    // One device unit per twip: the pages paint in their own units.
    pdf.setResolution(1440);
    QPainter painter;
    if (!painter.begin(&pdf)) {
      error = QStringLiteral("PDF を作れません");
      return false;
    }
    for (std::size_t i = 0; i < pages.size(); ++i) {
      if (i > 0) pdf.newPage();
      paint_page(painter, *pages[i]);
    }
    painter.end();
  }
  QByteArray bytes = buffer.data();
  mend_text_layer(bytes);
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
    error = file.errorString();
    return false;
  }
  return true;
}

}  // namespace qdx::view
