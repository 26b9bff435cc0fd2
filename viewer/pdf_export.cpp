#include "viewer/pdf_export.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <cerrno>
#include <cstring>
#include <string_view>

#include "platform/fs/safe_replace.h"
#include "viewer/fonts.h"
#include "viewer/page_painter.h"
#include "viewer/pdf_target.h"
#include "viewer/picture_budget.h"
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
    // A picture drawn again is decoded once, and the PDF holds it once.
    const KeepOnlyPictures keep(pictures_drawn_again(pages));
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

bool write_pdf(const std::string& out, const QByteArray& pdf, const std::set<std::string>& files_read, QString& error) {
  const PdfTarget target = pdf_target(out, files_read, font_files());
  if (!target.refusal.empty()) {
    error = QString::fromStdString(target.refusal);
    return false;
  }
  // By the bytes of the name checked, at the end of OUT's links: a QString
  // name would pass through UTF-8 and write a CP932 name elsewhere.
  if (!fs::replace_file(target.path, std::string_view(pdf.constData(), static_cast<std::size_t>(pdf.size())))) {
    error = QStringLiteral("PDF を書き込めません（%1）").arg(QString::fromLocal8Bit(std::strerror(errno)));
    return false;
  }
  return true;
}

}  // namespace qdx::view
