#include "viewer/printing.h"

#include <cups/cups.h>

#include <QFile>
#include <QLineEdit>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrintEngine>
#include <QRadioButton>
#include <QTemporaryDir>
#include <algorithm>
#include <cerrno>
#include <string_view>

#include "platform/fs/safe_replace.h"
#include "platform/ui/dialogs.h"
#include "viewer/page_geometry.h"
#include "viewer/page_painter.h"
#include "viewer/pdf_text_layer.h"
#include "viewer/picture_budget.h"

namespace qdx::view {

namespace {

// The property in which Qt's CUPS printing keeps the printer's own options
// the dialog set (Qt's private PPK_CupsOptions).
constexpr auto kCupsOptions = QPrintEngine::PrintEnginePropertyKey(0xfe00);

// The pages painted for the paper of `printer` into a PDF at `path`, by a
// PDF printer of its settings: as Qt's own printing paints for a CUPS
// printer, and for a file as the dialog set it up (paper, colour).
bool paint_for(const QPrinter& printer, const QString& path, const std::vector<const Page*>& pages) {
  QPrinter pdf(QPrinter::HighResolution);
  pdf.setOutputFormat(QPrinter::PdfFormat);
  pdf.setOutputFileName(path);
  pdf.setPdfVersion(printer.pdfVersion());
  // One device unit per twip, as "PDF保存" paints: an A4 page lies on A4
  // paper where it lies in the PDF saved.
  pdf.setResolution(1440);
  pdf.setPageLayout(printer.pageLayout());
  pdf.setFullPage(printer.fullPage());
  pdf.setColorMode(printer.colorMode());
  pdf.setDocName(printer.docName());
  pdf.setCreator(printer.creator());
  QPainter painter;
  if (!painter.begin(&pdf)) return false;
  // The A4 page made to fit the paper, whatever its size; on A4 paper
  // (595 x 842 points, a little off the page's twips) as in the PDF saved.
  const QRectF paper = pdf.paperRect(QPrinter::DevicePixel);
  const double scale = pdf.pageLayout().pageSize().id() == QPageSize::A4
                           ? 1.0
                           : std::min(paper.width() / kPageWidth, paper.height() / kPageHeight);
  // A picture drawn again (a page printed again included) is decoded once.
  const KeepOnlyPictures keep(pictures_drawn_again(pages));
  for (std::size_t i = 0; i < pages.size(); ++i) {
    if (i > 0) pdf.newPage();
    painter.save();
    painter.translate((paper.width() - kPageWidth * scale) / 2, 0);
    painter.scale(scale, scale);
    paint_page(painter, *pages[i]);
    painter.restore();
  }
  return painter.end() && pdf.printerState() != QPrinter::Error;
}

// The painted PDF copied into `file` with its text layer mended; false
// when the painted PDF cannot be read (a write that failed is told by the
// file).
bool mended_copy(const QString& painted, fs::ReplacementFile& file) {
  QFile in(painted);
  if (!in.open(QIODevice::ReadOnly)) return false;
  constexpr qint64 kChunk = 1 << 20;
  while (!file.failed()) {
    const QByteArray chunk = in.read(kChunk);
    if (chunk.isEmpty()) break;
    file.append(std::string_view(chunk.constData(), static_cast<std::size_t>(chunk.size())));
  }
  if (in.error() != QFileDevice::NoError || (file.size() == 0 && !file.failed())) return false;
  mend_text_layer(file);
  return true;
}

bool print_to_file(QPrinter& printer, const QString& painted, const std::vector<const Page*>& pages,
                   const FilesRead& files_read, QString& error) {
  // By the bytes of the name, as the dialog gave it.
  const std::string out = QFile::encodeName(printer.outputFileName()).toStdString();
  if (out.empty()) {
    error = QStringLiteral("出力ファイルの名前がありません");
    return false;
  }
  const auto make = [&](fs::ReplacementFile& file) {
    return paint_for(printer, painted, pages) && mended_copy(painted, file);
  };
  return write_pdf_file(out, files_read, make, error);
}

bool print_to_cups(const QPrinter& printer, const QTemporaryDir& work, const std::vector<const Page*>& pages,
                   QString& error) {
  CupsJob job = cups_job(cups_settings(printer));
  if (job.printer.isEmpty()) {
    error = QStringLiteral("プリンタが選ばれていません");
    return false;
  }
  const QString painted = work.filePath(QStringLiteral("painted.pdf"));
  if (!paint_for(printer, painted, pages)) {
    error = QStringLiteral("PDF を作れません");
    return false;
  }
  const std::string printed = QFile::encodeName(work.filePath(QStringLiteral("printed.pdf"))).toStdString();
  fs::ReplacementFile file(printed);
  if (!mended_copy(painted, file)) {
    error = QStringLiteral("PDF を作れません");
    return false;
  }
  if (!file.commit()) {
    error = cannot_write(errno);
    return false;
  }
  std::vector<cups_option_t> options;
  for (auto& [name, value] : job.options) options.push_back({name.data(), value.data()});
  if (cupsPrintFile(job.printer.constData(), printed.c_str(), job.title.constData(), static_cast<int>(options.size()),
                    options.data()) == 0) {
    error = QStringLiteral("CUPS が受け付けません（%1）").arg(QString::fromUtf8(cupsLastErrorString()));
    return false;
  }
  return true;
}

}  // namespace

PrintChoice print_choice(const QPrinter& printer, int current_page) {
  PrintChoice c;
  c.range = printer.printRange();
  c.pages = printer.pageRanges();
  c.current = current_page;
  c.last_first = printer.pageOrder() == QPrinter::LastPageFirst;
  // A printer that does not make the copies itself (a PDF file) has them
  // in what it is given.
  if (!printer.supportsMultipleCopies()) {
    c.copies = printer.copyCount();
    c.collate = printer.collateCopies();
  }
  return c;
}

std::vector<int> printed_pages(const PrintChoice& choice, int page_count) {
  std::vector<int> once;
  if (choice.range == QPrinter::CurrentPage) {
    if (choice.current >= 1 && choice.current <= page_count) once.push_back(choice.current);
  } else if (choice.range == QPrinter::PageRange && !choice.pages.isEmpty()) {
    for (const QPageRanges::Range& r : choice.pages.toRangeList())
      for (int p = std::max(1, r.from); p <= std::min(page_count, r.to); ++p) once.push_back(p);
  } else {
    for (int p = 1; p <= page_count; ++p) once.push_back(p);
  }
  if (choice.last_first) std::reverse(once.begin(), once.end());
  const int copies = std::max(1, choice.copies);
  std::vector<int> out;
  out.reserve(once.size() * static_cast<std::size_t>(copies));
  if (choice.collate) {
    for (int c = 0; c < copies; ++c) out.insert(out.end(), once.begin(), once.end());
  } else {
    for (int p : once) out.insert(out.end(), static_cast<std::size_t>(copies), p);
  }
  return out;
}

std::optional<QPageRanges> page_list(const QString& text, int page_count, std::string& why) {
  const std::string example = "「1-3,5」のように、頁の番号を「,」で区切り、続く頁は「-」でつないで指定してください。";
  QString list = text.normalized(QString::NormalizationForm_KC);
  list.replace(QChar(0x3001), QLatin1Char(','));  // "、"
  if (list.trimmed().isEmpty()) {
    why = "印刷する頁が指定されていません。\n" + example;
    return std::nullopt;
  }
  const QPageRanges pages = QPageRanges::fromString(list);
  if (pages.isEmpty()) {
    why = "頁の指定「" + text.toStdString() + "」を読めません。\n" + example;
    return std::nullopt;
  }
  if (pages.lastPage() > page_count) {
    why = "頁の指定「" + text.toStdString() + "」に、この帳票にない頁があります。\nこの帳票の頁は 1 から " +
          std::to_string(page_count) + " までです。";
    return std::nullopt;
  }
  return pages;
}

ReportPrintDialog::ReportPrintDialog(QPrinter* printer, int page_count, QWidget* parent)
    : QPrintDialog(printer, parent), page_count_(page_count) {
  setWindowTitle(QStringLiteral("印刷"));
  setMinMax(1, std::max(1, page_count));
  // The names of Qt's own form of the dialog; Qt's Japanese translation
  // leaves the choice's caption in English.
  list_choice_ = findChild<QRadioButton*>(QStringLiteral("pagesRadioButton"));
  list_field_ = findChild<QLineEdit*>(QStringLiteral("pagesLineEdit"));
  every_page_ = findChild<QRadioButton*>(QStringLiteral("printAll"));
  if (!list_choice_ || !list_field_ || !every_page_) {
    list_choice_ = nullptr;
    list_field_ = nullptr;
    return;
  }
  list_choice_->setText(QStringLiteral("ページ指定"));
  list_field_->setPlaceholderText(QStringLiteral("例: 1-3,5"));
  list_field_->setToolTip(QStringLiteral("印刷する頁の番号を「,」で区切り、続く頁は「-」でつなぎます（例: 1-3,5）"));
}

void ReportPrintDialog::accept() {
  if (!list_choice_ || !list_choice_->isChecked()) {
    QPrintDialog::accept();
    return;
  }
  std::string why;
  const std::optional<QPageRanges> pages = page_list(list_field_->text(), page_count_, why);
  if (!pages) {
    ui::msg_box(why, ui::Buttons::OK, ui::Icon::Exclamation, "印刷");
    list_field_->setFocus();
    return;
  }
  // The pages are the viewer's to choose: Qt's dialog sets up the rest as
  // for every page, and the list is put in the printer after it.
  every_page_->setChecked(true);
  setResult(QDialog::Rejected);
  QPrintDialog::accept();
  if (result() != QDialog::Accepted) {
    list_choice_->setChecked(true);
    return;
  }
  printer()->setPrintRange(QPrinter::PageRange);
  printer()->setPageRanges(*pages);
}

CupsSettings cups_settings(const QPrinter& printer) {
  CupsSettings s;
  s.printer = printer.printerName();
  s.title = printer.docName();
  s.media = printer.pageLayout().pageSize().key();
  s.copies = printer.copyCount();
  s.collate = printer.collateCopies();
  s.duplex = printer.duplex();
  s.landscape = printer.pageLayout().orientation() == QPageLayout::Landscape;
  if (QPrintEngine* engine = printer.printEngine()) s.printer_options = engine->property(kCupsOptions).toStringList();
  return s;
}

CupsJob cups_job(const CupsSettings& s) {
  CupsJob job;
  // A printer's instance ("printer/instance") is known to CUPS by the
  // printer's name.
  job.printer = s.printer.section(QLatin1Char('/'), 0, 0).toLocal8Bit();
  job.title = s.title.toLocal8Bit();
  auto add = [&job](QByteArray name, QByteArray value) { job.options.emplace_back(std::move(name), std::move(value)); };
  add("media", s.media.toLocal8Bit());
  if (s.copies > 1) add("copies", QByteArray::number(s.copies));
  if (s.copies > 1 && s.collate) add("Collate", "True");
  switch (s.duplex) {
    case QPrinter::DuplexNone: add("sides", "one-sided"); break;
    case QPrinter::DuplexAuto: add("sides", s.landscape ? "two-sided-short-edge" : "two-sided-long-edge"); break;
    case QPrinter::DuplexLongSide: add("sides", "two-sided-long-edge"); break;
    case QPrinter::DuplexShortSide: add("sides", "two-sided-short-edge"); break;
  }
  if (s.landscape) add("landscape", "");
  for (qsizetype i = 0; i + 1 < s.printer_options.size(); i += 2)
    add(s.printer_options[i].toLocal8Bit(), s.printer_options[i + 1].toLocal8Bit());
  return job;
}

bool print_pages(QPrinter& printer, const std::vector<const Page*>& pages, const FilesRead& files_read,
                 QString& error) {
  if (pages.empty()) {
    error = QStringLiteral("印刷する頁がありません");
    return false;
  }
  // The painted PDF, before its text layer is mended.
  const QTemporaryDir work;
  if (!work.isValid()) {
    error = cannot_write(errno);
    return false;
  }
  if (printer.outputFormat() == QPrinter::PdfFormat)
    return print_to_file(printer, work.filePath(QStringLiteral("painted.pdf")), pages, files_read, error);
  return print_to_cups(printer, work, pages, error);
}

}  // namespace qdx::view
