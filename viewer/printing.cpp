#include "viewer/printing.h"

#include <cups/cups.h>
#include <sys/stat.h>

#include <QAbstractButton>
#include <QChildEvent>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrintEngine>
#include <QPrinterInfo>
#include <QRadioButton>
#include <QTabWidget>
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <memory>

#include "platform/fs/safe_replace.h"
#include "platform/fs/scratch_folder.h"
#include "platform/ui/dialogs.h"
#include "viewer/fonts.h"
#include "viewer/page_geometry.h"
#include "viewer/page_painter.h"
#include "viewer/pdf_target.h"
#include "viewer/pdf_text_layer.h"
#include "viewer/picture_budget.h"
#include "viewer/printer_pipe.h"

namespace qdx::view {

namespace {

// The property in which Qt's CUPS printing keeps the printer's own options
// the dialog set (Qt's private PPK_CupsOptions).
constexpr auto kCupsOptions = QPrintEngine::PrintEnginePropertyKey(0xfe00);

// Marks on the dialog of Qt's "プロパティ": shown once, and set up then; a
// paper chosen there by the person ("OK").
constexpr const char* kPropertiesShown = "qdx_properties_shown";
constexpr const char* kPaperChosen = "qdx_paper_chosen";

// How long handing a job to CUPS waits for the server to connect, and for
// each answer or room to write, before it gives up.
constexpr int kCupsConnectSeconds = 10;
constexpr double kCupsStallSeconds = 10;

// CUPS's own, unless a test put another in its place.
CupsSubmit& cups_submit() {
  static CupsSubmit submit;
  return submit;
}

bool submit_to_cups(const CupsJob& job, const std::string& pdf, QString& error) {
  if (const CupsSubmit& submit = cups_submit()) return submit(job, pdf, error);
  return cups_print_file(job, pdf, error);
}

// The pages painted for the paper of `output` into `file`, by a PDF printer
// of its settings: as Qt's own printing paints for a CUPS printer, and for
// a file as the dialog set it up (paper, colour). False when no PDF can be
// made, `error_number` saying why where it is known; a write that failed
// is told by the file, and ends the painting.
bool paint_for(const PrintOutput& output, fs::ReplacementFile& file, const std::vector<const Page*>& pages,
               int& error_number) {
  if (file.failed()) return true;
  PrinterPipe pipe(file);
  if (pipe.name().isEmpty()) {
    error_number = pipe.error();
    return false;
  }
  QPrinter pdf(QPrinter::HighResolution);
  pdf.setOutputFormat(QPrinter::PdfFormat);
  pdf.setOutputFileName(pipe.name());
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
  const bool begun = painter.begin(&pdf);
  if (!begun) error_number = pipe.why_unopened();
  pipe.printer_opened();
  if (!begun) return false;
  // The area painted in, from the painter's origin: the whole paper, or
  // what its margins leave.
  const QRectF area = pdf.pageRect(QPrinter::DevicePixel);
  const PagePlacement at = page_placement(area.width(), area.height());
  // A picture drawn again (a page printed again included) is decoded once.
  const KeepOnlyPictures keep(pictures_drawn_again(pages));
  for (std::size_t i = 0; i < pages.size() && !pipe.failed(); ++i) {
    if (i > 0) pdf.newPage();
    painter.save();
    painter.translate(at.left, at.top);
    painter.scale(at.scale, at.scale);
    paint_page(painter, *pages[i]);
    painter.restore();
  }
  const bool ended = painter.end() && pdf.printerState() != QPrinter::Error;
  return pipe.finish() && ended;
}

// The printed PDF made in `file`, its text layer mended as "PDF保存" mends
// it; false when no PDF can be made, `error_number` saying why where it is
// known (a write that failed is told by the file).
bool print_into(const PrintOutput& output, fs::ReplacementFile& file, const std::vector<const Page*>& pages,
                int& error_number) {
  if (!paint_for(output, file, pages, error_number)) return false;
  mend_text_layer(file);
  return true;
}

// Why the print cannot be made in the system's temporary folder, which is
// named: the folder the user can look at and clear, where the print's own
// folder in it is gone by then.
QString temporary_folder_failure(int error_number) {
  const QString folder = QFile::decodeName(QByteArray::fromStdString(fs::system_temporary_folder()));
  const QString reason = QString::fromLocal8Bit(std::strerror(error_number));
  if (error_number == ENOSPC || error_number == EDQUOT)
    return QStringLiteral("一時フォルダ %1 がいっぱいで、印刷する PDF を作れません（%2）").arg(folder, reason);
  return QStringLiteral("一時フォルダ %1 に印刷する PDF を作れません（%2）").arg(folder, reason);
}

// Straight into the file, beside it until it is whole, as "PDF保存" writes:
// the system's temporary folder plays no part.
bool print_to_file(const PrintOutput& output, const std::vector<const Page*>& pages, const FilesRead& files_read,
                   QString& error) {
  // By the bytes of the name, as the dialog gave it.
  const std::string out = QFile::encodeName(output.file).toStdString();
  if (out.empty()) {
    error = QStringLiteral("出力ファイルの名前がありません");
    return false;
  }
  const auto make = [&](fs::ReplacementFile& file, int& error_number) {
    return print_into(output, file, pages, error_number);
  };
  return write_pdf_file(out, files_read, make, error);
}

// CUPS is handed a file: made whole in a folder of the system's temporary
// folder first, and handed only when it is.
bool print_to_cups(const PrintOutput& output, const std::vector<const Page*>& pages, QString& error) {
  const CupsJob job = cups_job(output.cups);
  if (job.printer.isEmpty()) {
    error = QStringLiteral("プリンタが選ばれていません");
    return false;
  }
  fs::ScratchFolder scratch;
  if (!scratch.valid()) {
    error = temporary_folder_failure(scratch.error());
    return false;
  }
  const std::string printed = scratch.file("printed.pdf");
  fs::ReplacementFile file(printed);
  if (file.failed()) {
    error = temporary_folder_failure(file.error());
    return false;
  }
  int reason = 0;
  if (!print_into(output, file, pages, reason)) {
    error = cannot_make(reason);
    return false;
  }
  if (!file.commit()) {
    error = temporary_folder_failure(errno);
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

ReportPrintDialog::ReportPrintDialog(QPrinter* printer, int page_count, FilesRead files_read, QWidget* parent,
                                     DialogChoices last)
    : QPrintDialog(printer, parent),
      page_count_(page_count),
      files_read_(std::move(files_read)),
      last_(std::move(last)) {
  setWindowTitle(QStringLiteral("印刷"));
  setMinMax(1, std::max(1, page_count));
  // The names of Qt's own form of the dialog.
  file_field_ = findChild<QLineEdit*>(QStringLiteral("filename"));
  page_set_ = findChild<QComboBox*>(QStringLiteral("pageSetCombo"));
  if (page_set_) page_set_->installEventFilter(this);
  // "印刷" comes here, not to Qt's check of the fields, which opens the
  // file for appending (a FIFO holds the window until something reads it,
  // a link to a file not yet there is followed, and the link then
  // removed) before the viewer's rules could refuse it.
  if (auto* buttons = findChild<QDialogButtonBox*>(QString(), Qt::FindDirectChildrenOnly)) {
    disconnect(buttons, SIGNAL(accepted()), this, nullptr);
    connect(buttons, &QDialogButtonBox::accepted, this, &ReportPrintDialog::accept);
  }
  // Captions Qt's Japanese translation leaves in English.
  const std::pair<const char*, const char*> captions[] = {
      {"noDuplex", "オフ"}, {"duplexLong", "長辺とじ"}, {"duplexShort", "短辺とじ"}};
  for (const auto& [name, caption] : captions)
    if (auto* button = findChild<QAbstractButton*>(QLatin1String(name))) button->setText(QString::fromUtf8(caption));
  if (auto* duplex = findChild<QGroupBox*>(QStringLiteral("duplex"))) duplex->setTitle(QStringLiteral("両面印刷"));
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
  // A paper the person chose in "プロパティ" (for the printer chosen: Qt
  // drops the page setup of a printer left) is the print's; else the last
  // print's, which Qt's page setup gives up for the printer's own default.
  bool paper_chosen = false;
  for (const QObject* child : children())
    if (child->inherits("QPrintPropertiesDialog")) paper_chosen = child->property(kPaperChosen).toBool();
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
  if (!paper_chosen) keep_paper();
  leave_page_set();
  chosen_.listed = listed;
  chosen_.page_set = page_set_made();
  chosen_.paper = printer()->pageLayout().pageSize();
}

void ReportPrintDialog::setVisible(bool visible) {
  // Qt's dialog sets its fields from the printer as it is shown.
  QPrintDialog::setVisible(visible);
  if (visible) show_choices();
}

void ReportPrintDialog::show_choices() {
  // Qt's dialog opens on the default printer whenever the printer holds no
  // printer's name, as it does after a print into a file, whose name it
  // keeps (a print to a printer clears it): that print's choice is made
  // again.
  auto* printers = findChild<QComboBox*>(QStringLiteral("printers"));
  if (printers && printers->count() > 0 && !printer()->outputFileName().isEmpty())
    printers->setCurrentIndex(printers->count() - 1);
  if (file_field_ && !last_.file.isEmpty()) file_field_->setText(last_.file);
  // Qt shows a list of pages as the range from its first page to its last;
  // and greys the list for a PDF file, leaving it chosen, which the print
  // into the file then took.
  if (last_.listed && list_choice_ && printer()->printRange() == QPrinter::PageRange &&
      !printer()->pageRanges().isEmpty()) {
    list_choice_->setChecked(true);
    list_field_->setText(printer()->pageRanges().toString());
  }
  if (!page_set_) return;
  // Qt's QCUPSSupport::PageSet: all, odd, even.
  const int chosen = last_.page_set == PageSet::Odd ? 1 : last_.page_set == PageSet::Even ? 2 : 0;
  for (int i = 0; i < page_set_->count(); ++i) {
    if (page_set_->itemData(i).toInt() != chosen) continue;
    greyed_page_set_ = i;
  }
  grey_page_set();
}

void ReportPrintDialog::childEvent(QChildEvent* event) {
  // Qt makes the dialog of "プロパティ" anew for every printer chosen, as
  // a child of this one; it is watched from the moment it is made.
  if (event->added() && event->child()->isWidgetType()) event->child()->installEventFilter(this);
  QPrintDialog::childEvent(event);
}

bool ReportPrintDialog::eventFilter(QObject* watched, QEvent* event) {
  if (watched == page_set_ && event->type() == QEvent::EnabledChange) grey_page_set();
  if (event->type() == QEvent::Show && watched->inherits("QPrintPropertiesDialog") &&
      !watched->property(kPropertiesShown).toBool())
    prepare_properties(static_cast<QDialog*>(watched));
  return QPrintDialog::eventFilter(watched, event);
}

void ReportPrintDialog::prepare_properties(QDialog* properties) {
  properties->setProperty(kPropertiesShown, true);
  // Captions Qt's Japanese translation leaves in English.
  auto* tabs = properties->findChild<QTabWidget*>(QStringLiteral("tabs"));
  if (auto* advanced = properties->findChild<QWidget*>(QStringLiteral("cupsPropertiesPage")); tabs && advanced)
    tabs->setTabText(tabs->indexOf(advanced), QStringLiteral("詳細設定"));
  if (auto* conflicts = properties->findChild<QLabel*>(QStringLiteral("conflictsLabel")))
    conflicts->setText(QStringLiteral("両立しない設定があります。設定を直してください。"));
  // Qt's page setup opens on the printer's default paper: the last print's
  // is shown as it first opens, and again after a "キャンセル" that Qt
  // answers by going back to the default, unless the person chose a paper
  // there before ("OK").
  show_paper(properties);
  connect(properties, &QDialog::finished, this, [this, properties](int result) {
    if (result == QDialog::Accepted) properties->setProperty(kPaperChosen, true);
    else if (!properties->property(kPaperChosen).toBool()) show_paper(properties);
  });
}

void ReportPrintDialog::grey_page_set() {
  if (!page_set_->isEnabled()) {
    if (page_set_->currentIndex() > 0) greyed_page_set_ = page_set_->currentIndex();
    page_set_->setCurrentIndex(0);
  } else if (greyed_page_set_ > 0) {
    page_set_->setCurrentIndex(greyed_page_set_);
    greyed_page_set_ = 0;
  }
}

void ReportPrintDialog::show_paper(QDialog* properties) {
  if (!last_.paper) return;
  auto* papers = properties->findChild<QComboBox*>(QStringLiteral("pageSizeCombo"));
  if (!papers) return;
  for (int i = 0; i < papers->count(); ++i) {
    if (!papers->itemData(i).value<QPageSize>().isEquivalentTo(*last_.paper)) continue;
    papers->setCurrentIndex(i);
    return;
  }
}

void ReportPrintDialog::keep_paper() {
  if (!last_.paper) return;
  // A PDF file takes any paper; a CUPS printer those it names.
  const QList<QPageSize> offered = printer()->outputFormat() == QPrinter::PdfFormat
                                       ? QList<QPageSize>{*last_.paper}
                                       : QPrinterInfo(*printer()).supportedPageSizes();
  if (std::any_of(offered.begin(), offered.end(), [this](const QPageSize& p) { return p.isEquivalentTo(*last_.paper); }))
    printer()->setPageSize(*last_.paper);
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
  const std::string bytes = QFile::encodeName(name).toStdString();
  const PdfTarget target = pdf_target(bytes, files_read_ ? files_read_() : std::set<std::string>(), font_files());
  if (!target.refusal.empty()) return refuse(target.refusal);
  // Where Qt's check found a folder it cannot write in, as the print would
  // only after the dialog is gone.
  if (const std::string why = folder_refusal(target.path); !why.empty()) return refuse(why);
  // Asked as Qt's dialog asked, of the file the print would replace: at
  // the end of a link, named whole.
  struct stat st;
  if (::stat(target.path.c_str(), &st) != 0) return true;
  const std::string replaced = target.path == bytes ? name.section(QLatin1Char('/'), -1).toStdString() : target.path;
  const std::string question = replaced + " は既に存在します。\n置き換えますか？";
  if (ui::msg_box(question, ui::Buttons::YesNo, ui::Icon::Exclamation, "印刷", 2) == ui::Answer::Yes) return true;
  file_field_->setFocus();
  return false;
}

PageSet ReportPrintDialog::page_set_made() const {
  if (!page_set_) return PageSet::All;
  // Qt's QCUPSSupport::PageSet: all, odd, even.
  const int made = page_set_->itemData(page_set_->isEnabled() ? page_set_->currentIndex() : greyed_page_set_).toInt();
  return made == 1 ? PageSet::Odd : made == 2 ? PageSet::Even : PageSet::All;
}

void ReportPrintDialog::leave_page_set() {
  QPrintEngine* engine = printer()->printEngine();
  if (!engine) return;
  QStringList options = engine->property(kCupsOptions).toStringList();
  for (qsizetype i = 0; i + 1 < options.size();) {
    if (options[i] == QLatin1String("page-set")) options.remove(i, 2);
    else i += 2;
  }
  // Qt's dialog offers the choice for CUPS printers only, and not for the
  // page shown.
  const PageSet set = page_set_ && page_set_->isEnabled() ? page_set_made() : PageSet::All;
  if (set == PageSet::Odd) options << QStringLiteral("page-set") << QStringLiteral("odd");
  if (set == PageSet::Even) options << QStringLiteral("page-set") << QStringLiteral("even");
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
  // "true": an empty value, as Qt's own printing sends it, is read by
  // CUPS as false.
  if (s.landscape) add("landscape", "true");
  for (qsizetype i = 0; i + 1 < s.printer_options.size(); i += 2) {
    const QString& name = s.printer_options[i];
    if (name == QLatin1String("page-set") || name == QLatin1String("page-ranges")) continue;
    add(name.toLocal8Bit(), s.printer_options[i + 1].toLocal8Bit());
  }
  return job;
}

void set_cups_submit(CupsSubmit submit) { cups_submit() = std::move(submit); }

bool cups_print_file(const CupsJob& job, const std::string& pdf, QString& error,
                     const std::function<void()>& handing_over) {
  // A connection of its own, which gives up a server that does not answer
  // within seconds: libcups's shared one waits a minute for every answer,
  // and asks again.
  http_t* http = httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1,
                              kCupsConnectSeconds * 1000, nullptr);
  const int unconnected = errno;
  // A server that did not answer leaves libcups's own reason at "Success":
  // the connection's is told then.
  const auto refused = [&error, http, unconnected] {
    const int lost = http ? httpError(http) : unconnected;
    const QString why = lost ? QString::fromLocal8Bit(std::strerror(lost)) : QString::fromUtf8(cupsLastErrorString());
    error = QStringLiteral("CUPS が受け付けません（%1）").arg(why);
    return false;
  };
  if (!http) return refused();
  const std::unique_ptr<http_t, void (*)(http_t*)> connection(http, httpClose);
  httpSetTimeout(http, kCupsStallSeconds, nullptr, nullptr);
  // As cupsPrintFile hands a file: the printer looked up (where an ending
  // signal still ends the program at once, as nothing is made at CUPS
  // yet), the job made, then its one document sent.
  const std::unique_ptr<cups_dest_t, void (*)(cups_dest_t*)> dest(
      cupsGetNamedDest(http, job.printer.constData(), nullptr), [](cups_dest_t* d) { cupsFreeDests(1, d); });
  if (!dest) return refused();
  const std::unique_ptr<cups_dinfo_t, void (*)(cups_dinfo_t*)> info(cupsCopyDestInfo(http, dest.get()),
                                                                     cupsFreeDestInfo);
  if (!info) return refused();
  std::vector<cups_option_t> options;
  for (const auto& [name, value] : job.options)
    options.push_back({const_cast<char*>(name.constData()), const_cast<char*>(value.constData())});
  // A job made is handed its document, or cancelled, before an ending
  // signal ends the program: it waits that long, each answer of the server
  // at most kCupsStallSeconds.
  const fs::EndingSignalsBlocked whole_job;
  if (handing_over) handing_over();
  int id = 0;
  cupsCreateDestJob(http, dest.get(), info.get(), &id, job.title.constData(), static_cast<int>(options.size()),
                    options.data());
  if (id == 0) return refused();
  cups_file_t* file = cupsFileOpen(pdf.c_str(), "rb");
  const int open_error = errno;
  http_status_t status = HTTP_STATUS_ERROR;
  if (file) {
    status = cupsStartDocument(http, job.printer.constData(), id, "printed.pdf", CUPS_FORMAT_AUTO, 1);
    char buffer[8192];
    for (ssize_t n; status == HTTP_STATUS_CONTINUE && (n = cupsFileRead(file, buffer, sizeof buffer)) > 0;)
      status = cupsWriteRequestData(http, buffer, static_cast<std::size_t>(n));
    cupsFileClose(file);
  }
  // The answer read here: cupsFinishDocument tells the status of the
  // request before when none comes, the job's "successful-ok".
  if (status == HTTP_STATUS_CONTINUE) {
    ipp_t* answer = cupsGetResponse(http, ("/printers/" + job.printer).constData());
    const bool taken = answer && ippGetStatusCode(answer) < IPP_STATUS_REDIRECTION_OTHER_SITE;
    ippDelete(answer);
    if (taken) return true;
  }
  if (file) refused();
  else error = QStringLiteral("CUPS に渡す PDF を開けません（%1）").arg(QString::fromLocal8Bit(std::strerror(open_error)));
  cupsCancelJob2(http, job.printer.constData(), id, 0);
  return false;
}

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

PagePlacement page_placement(double paper_width, double paper_height) {
  const double fit = std::min(paper_width / kPageWidth, paper_height / kPageHeight);
  // A4 portrait: the page's own paper, 595 x 842 points against the page's
  // 595.3 x 841.9.
  const bool own_paper =
      std::abs(paper_width / kPageWidth - 1) < 0.001 && std::abs(paper_height / kPageHeight - 1) < 0.001;
  if (own_paper) return {};
  return {fit, (paper_width - kPageWidth * fit) / 2, (paper_height - kPageHeight * fit) / 2};
}

bool print_pages(const PrintOutput& output, const std::vector<const Page*>& pages, const FilesRead& files_read,
                 QString& error) {
  if (pages.empty()) {
    error = QStringLiteral("印刷する頁がありません");
    return false;
  }
  if (output.to_file) return print_to_file(output, pages, files_read, error);
  return print_to_cups(output, pages, error);
}

}  // namespace qdx::view
