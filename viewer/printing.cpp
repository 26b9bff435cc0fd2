#include "viewer/printing.h"

#include <cups/cups.h>
#include <sys/stat.h>

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrintEngine>
#include <QRadioButton>
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <string_view>

#include "platform/fs/safe_replace.h"
#include "platform/fs/scratch_folder.h"
#include "platform/ui/dialogs.h"
#include "viewer/fonts.h"
#include "viewer/page_geometry.h"
#include "viewer/page_painter.h"
#include "viewer/pdf_target.h"
#include "viewer/pdf_text_layer.h"
#include "viewer/picture_budget.h"

namespace qdx::view {

namespace {

// The property in which Qt's CUPS printing keeps the printer's own options
// the dialog set (Qt's private PPK_CupsOptions).
constexpr auto kCupsOptions = QPrintEngine::PrintEnginePropertyKey(0xfe00);

// CUPS's own, unless a test put another in its place.
CupsSubmit& cups_submit() {
  static CupsSubmit submit;
  return submit;
}

bool submit_to_cups(const CupsJob& job, const std::string& pdf, QString& error) {
  if (const CupsSubmit& submit = cups_submit()) return submit(job, pdf, error);
  std::vector<cups_option_t> options;
  for (const auto& [name, value] : job.options)
    options.push_back({const_cast<char*>(name.constData()), const_cast<char*>(value.constData())});
  if (cupsPrintFile(job.printer.constData(), pdf.c_str(), job.title.constData(), static_cast<int>(options.size()),
                    options.data()) != 0)
    return true;
  error = QStringLiteral("CUPS が受け付けません（%1）").arg(QString::fromUtf8(cupsLastErrorString()));
  return false;
}

// The pages painted for the paper of `output` into a PDF at `path`, by a
// PDF printer of its settings: as Qt's own printing paints for a CUPS
// printer, and for a file as the dialog set it up (paper, colour).
bool paint_for(const PrintOutput& output, const std::string& path, const std::vector<const Page*>& pages) {
  QPrinter pdf(QPrinter::HighResolution);
  pdf.setOutputFormat(QPrinter::PdfFormat);
  pdf.setOutputFileName(QFile::decodeName(QByteArray::fromStdString(path)));
  pdf.setPdfVersion(output.pdf_version);
  // One device unit per twip, as "PDF保存" paints: an A4 page lies on A4
  // paper where it lies in the PDF saved.
  pdf.setResolution(1440);
  pdf.setPageLayout(output.layout);
  pdf.setFullPage(output.full_page);
  pdf.setColorMode(output.color);
  pdf.setDocName(output.title);
  pdf.setCreator(output.creator);
  QPainter painter;
  if (!painter.begin(&pdf)) return false;
  // The area painted in, from the painter's origin: the whole paper, or
  // what its margins leave.
  const QRectF area = pdf.pageRect(QPrinter::DevicePixel);
  const double scale = page_scale(area.width(), area.height());
  // Across the middle of the paper; on the page's own paper where it lies
  // in the PDF saved.
  const double left = scale == 1.0 ? 0.0 : (area.width() - kPageWidth * scale) / 2;
  // A picture drawn again (a page printed again included) is decoded once.
  const KeepOnlyPictures keep(pictures_drawn_again(pages));
  for (std::size_t i = 0; i < pages.size(); ++i) {
    if (i > 0) pdf.newPage();
    painter.save();
    painter.translate(left, 0);
    painter.scale(scale, scale);
    paint_page(painter, *pages[i]);
    painter.restore();
  }
  return painter.end() && pdf.printerState() != QPrinter::Error;
}

// The painted PDF copied into `file` with its text layer mended; false
// when the painted PDF cannot be read (a write that failed is told by the
// file).
bool mended_copy(const std::string& painted, fs::ReplacementFile& file) {
  QFile in(QFile::decodeName(QByteArray::fromStdString(painted)));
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

bool print_to_file(const PrintOutput& output, fs::ScratchFolder& scratch, const std::vector<const Page*>& pages,
                   const FilesRead& files_read, QString& error) {
  // By the bytes of the name, as the dialog gave it.
  const std::string out = QFile::encodeName(output.file).toStdString();
  if (out.empty()) {
    error = QStringLiteral("出力ファイルの名前がありません");
    return false;
  }
  const std::string painted = scratch.file("painted.pdf");
  const auto make = [&](fs::ReplacementFile& file) {
    return paint_for(output, painted, pages) && mended_copy(painted, file);
  };
  return write_pdf_file(out, files_read, make, error);
}

bool print_to_cups(const PrintOutput& output, fs::ScratchFolder& scratch, const std::vector<const Page*>& pages,
                   QString& error) {
  const CupsJob job = cups_job(output.cups);
  if (job.printer.isEmpty()) {
    error = QStringLiteral("プリンタが選ばれていません");
    return false;
  }
  const std::string painted = scratch.file("painted.pdf");
  if (!paint_for(output, painted, pages)) {
    error = QStringLiteral("PDF を作れません");
    return false;
  }
  const std::string printed = scratch.file("printed.pdf");
  fs::ReplacementFile file(printed);
  if (!mended_copy(painted, file)) {
    error = QStringLiteral("PDF を作れません");
    return false;
  }
  if (!file.commit()) {
    error = cannot_write(errno);
    return false;
  }
  return submit_to_cups(job, printed, error);
}

// The choice of odd or even pages kept in the printer's CUPS options
// (ReportPrintDialog leaves it there as the dialog shows it).
PageSet page_set_of(const QPrinter& printer) {
  QPrintEngine* engine = printer.printEngine();
  if (!engine) return PageSet::All;
  const QStringList options = engine->property(kCupsOptions).toStringList();
  for (qsizetype i = 0; i + 1 < options.size(); i += 2) {
    if (options[i] != QLatin1String("page-set")) continue;
    if (options[i + 1] == QLatin1String("odd")) return PageSet::Odd;
    if (options[i + 1] == QLatin1String("even")) return PageSet::Even;
  }
  return PageSet::All;
}

}  // namespace

PrintChoice print_choice(const QPrinter& printer, int current_page) {
  PrintChoice c;
  c.range = printer.printRange();
  c.pages = printer.pageRanges();
  c.current = current_page;
  c.page_set = page_set_of(printer);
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
  // Odd or even by the report's own numbers, of the pages listed; the
  // page shown is printed as it is.
  if (choice.page_set != PageSet::All && choice.range != QPrinter::CurrentPage) {
    const int left = choice.page_set == PageSet::Odd ? 0 : 1;
    std::erase_if(once, [left](int p) { return p % 2 == left; });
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

ReportPrintDialog::ReportPrintDialog(QPrinter* printer, int page_count, FilesRead files_read, QWidget* parent)
    : QPrintDialog(printer, parent), page_count_(page_count), files_read_(std::move(files_read)) {
  setWindowTitle(QStringLiteral("印刷"));
  setMinMax(1, std::max(1, page_count));
  // The names of Qt's own form of the dialog.
  file_field_ = findChild<QLineEdit*>(QStringLiteral("filename"));
  page_set_ = findChild<QComboBox*>(QStringLiteral("pageSetCombo"));
  // "印刷" comes here, not to Qt's check of the fields, which opens the
  // file for appending (a FIFO holds the window until something reads it,
  // a link to a file not yet there is followed, and the link then
  // removed) before the viewer's rules could refuse it.
  if (auto* buttons = findChild<QDialogButtonBox*>(QString(), Qt::FindDirectChildrenOnly)) {
    disconnect(buttons, SIGNAL(accepted()), this, nullptr);
    connect(buttons, &QDialogButtonBox::accepted, this, &ReportPrintDialog::accept);
  }
  // Qt's Japanese translation leaves the choice's caption in English.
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
  const bool listed = list_choice_ && list_choice_->isChecked();
  std::optional<QPageRanges> pages;
  if (listed) {
    std::string why;
    pages = page_list(list_field_->text(), page_count_, why);
    if (!pages) {
      ui::msg_box(why, ui::Buttons::OK, ui::Icon::Exclamation, "印刷");
      list_field_->setFocus();
      return;
    }
  }
  if (!file_allowed()) return;
  // The pages are the viewer's to choose: Qt's dialog sets up the rest as
  // for every page, and the list is put in the printer after it.
  if (listed) every_page_->setChecked(true);
  setResult(QDialog::Rejected);
  QPrintDialog::accept();
  if (result() != QDialog::Accepted) {
    if (listed) list_choice_->setChecked(true);
    return;
  }
  if (listed) {
    printer()->setPrintRange(QPrinter::PageRange);
    printer()->setPageRanges(*pages);
  }
  leave_page_set();
}

bool ReportPrintDialog::file_allowed() {
  if (!file_field_ || !file_field_->isEnabled()) return true;
  // Where Qt's dialog puts the file of a relative name.
  QString name = file_field_->text();
  if (QDir::isRelativePath(name)) name = QDir::homePath() + QDir::separator() + name;
  const auto refuse = [this, &name](const std::string& why) {
    ui::msg_box(name.toStdString() + " に印刷できません。\n" + why, ui::Buttons::OK, ui::Icon::Exclamation, "印刷");
    file_field_->setFocus();
    return false;
  };
  // As "PDF保存" refuses it: such a name stands for another file, or none.
  if (name.contains(QChar::ReplacementCharacter))
    return refuse("名前に読めない文字があります（CP932 の名前はここでは選べません）");
  const PdfTarget target = pdf_target(QFile::encodeName(name).toStdString(),
                                      files_read_ ? files_read_() : std::set<std::string>(), font_files());
  if (!target.refusal.empty()) return refuse(target.refusal);
  // Asked as Qt's dialog asked, of the file the print would replace.
  struct stat st;
  if (::stat(target.path.c_str(), &st) != 0) return true;
  const std::string question = name.section(QLatin1Char('/'), -1).toStdString() + " は既に存在します。\n置き換えますか？";
  if (ui::msg_box(question, ui::Buttons::YesNo, ui::Icon::Exclamation, "印刷", 2) == ui::Answer::Yes) return true;
  file_field_->setFocus();
  return false;
}

void ReportPrintDialog::leave_page_set() {
  QPrintEngine* engine = printer()->printEngine();
  if (!engine) return;
  QStringList options = engine->property(kCupsOptions).toStringList();
  for (qsizetype i = 0; i + 1 < options.size();) {
    if (options[i] == QLatin1String("page-set")) options.remove(i, 2);
    else i += 2;
  }
  // Qt's QCUPSSupport::PageSet: all, odd, even. Qt's dialog offers the
  // choice for CUPS printers only, and not for the page shown.
  const int chosen = page_set_ && page_set_->isEnabled() ? page_set_->currentData().toInt() : 0;
  if (chosen == 1) options << QStringLiteral("page-set") << QStringLiteral("odd");
  if (chosen == 2) options << QStringLiteral("page-set") << QStringLiteral("even");
  engine->setProperty(kCupsOptions, options);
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
  for (qsizetype i = 0; i + 1 < s.printer_options.size(); i += 2) {
    const QString& name = s.printer_options[i];
    if (name == QLatin1String("page-set") || name == QLatin1String("page-ranges")) continue;
    add(name.toLocal8Bit(), s.printer_options[i + 1].toLocal8Bit());
  }
  return job;
}

void set_cups_submit(CupsSubmit submit) { cups_submit() = std::move(submit); }

PrintOutput print_output(const QPrinter& printer) {
  PrintOutput o;
  o.to_file = printer.outputFormat() == QPrinter::PdfFormat;
  if (o.to_file) o.file = printer.outputFileName();
  o.layout = printer.pageLayout();
  o.full_page = printer.fullPage();
  o.color = printer.colorMode();
  o.pdf_version = printer.pdfVersion();
  o.title = printer.docName();
  o.creator = printer.creator();
  if (!o.to_file) o.cups = cups_settings(printer);
  return o;
}

double page_scale(double paper_width, double paper_height) {
  const double fit = std::min(paper_width / kPageWidth, paper_height / kPageHeight);
  return std::abs(fit - 1) < 0.001 ? 1.0 : fit;
}

bool print_pages(const PrintOutput& output, const std::vector<const Page*>& pages, const FilesRead& files_read,
                 QString& error) {
  if (pages.empty()) {
    error = QStringLiteral("印刷する頁がありません");
    return false;
  }
  fs::ScratchFolder scratch;
  if (!scratch.valid()) {
    error = cannot_write(scratch.error());
    return false;
  }
  if (output.to_file) return print_to_file(output, scratch, pages, files_read, error);
  return print_to_cups(output, scratch, pages, error);
}

}  // namespace qdx::view
