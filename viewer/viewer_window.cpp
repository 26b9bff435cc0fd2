/*
 * Builds and runs the report viewer window: a list of the folder's reports, an outline tree and a
 * PageView beside a toolbar of page turning, zoom, print and PDF saving. Choosing a report loads
 * it once into `loaded_` (or its error into `errors_`), keyed by path, and then fills the outline
 * and shows its first page. Page turns from the toolbar, the keys and the outline all go through
 * show_page, which clamps the page and refreshes the controls from `report_` and `page_`. Each
 * painting, PDF write and print drains the document's work warnings through tell_work. PDF saves
 * and prints both warn when the budgets cut the report.
 */
#include "viewer/viewer_window.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPrinter>
#include <QSplitter>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <cstdio>
#include <optional>
#include <set>
#include <tuple>
#include <utility>

#include "platform/fs/names.h"
#include "platform/fs/program_folder.h"
#include "platform/fs/safe_replace.h"
#include "platform/ui/application.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/qt_bridge.h"
#include "viewer/design_document.h"
#include "viewer/fonts.h"
#include "viewer/page_view.h"
#include "viewer/pdf_export.h"
#include "viewer/printing.h"

namespace qdx::view {

namespace {

// A zoom of 0 means the row fits the page by `fit`; any other row sets `zoom` as a fixed factor.
struct ZoomChoice {
  const char* caption;
  double zoom;  // 0: fitted
  PageView::Fit fit;
};
// The combo box gets its rows in this order, so row i of `zoom_` is kZooms[i]; the "300%" row uses
// PageView::kLargestZoom.
const ZoomChoice kZooms[] = {
    {"頁幅に合わせる", 0, PageView::Fit::Width}, {"頁全体", 0, PageView::Fit::Page},
    {"50%", 0.5, PageView::Fit::None},          {"75%", 0.75, PageView::Fit::None},
    {"100%", 1.0, PageView::Fit::None},         {"125%", 1.25, PageView::Fit::None},
    {"150%", 1.5, PageView::Fit::None},         {"200%", 2.0, PageView::Fit::None},
    {"300%", PageView::kLargestZoom, PageView::Fit::None},
};

QString q(const std::string& utf8) { return QString::fromStdString(utf8); }

// The wait cursor while the object lives.
struct WaitCursor {
  // The copy operations are deleted so that each override pushed here is restored exactly once.
  WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~WaitCursor() { QApplication::restoreOverrideCursor(); }
  WaitCursor(const WaitCursor&) = delete;
  WaitCursor& operator=(const WaitCursor&) = delete;
};

// Whether the window's budgets cut the report: a PDF or a print of the
// pages shown is then not the whole report, which the user must be told
// in these words and what the PDF or the print is not.
bool cut_short(const LoadedDocument& doc) { return doc.cut || doc.composed.work->cut(); }
// `what` is spliced in as the subject of the last sentence, as "PDF " or "印刷".
std::string cut_notice(const std::string& what) {
  return "この帳票は全体の上限を超えたため一部を省いています（印のある箇所）。" + what + "は帳票の全体ではありません。";
}

// The size the window is laid out for.
constexpr int kLaidOutWidth = 1200, kLaidOutHeight = 900;
// The frame a window system puts round a window, taken for the window's
// until it has one (the frame is known once the window shows).
const QMargins kFrameBeforeShown(4, 32, 4, 4);

}  // namespace

// A null `budget` gets a fresh RunBudget of its own, so `budget_` is never null.
ViewerWindow::ViewerWindow(const std::string& folder, std::shared_ptr<RunBudget> budget)
    : folder_(folder),
      reports_(list_reports(folder)),
      folders_(install_folders()),
      budget_(budget ? std::move(budget) : std::make_shared<RunBudget>()) {
  // build creates `view_`, so it must run before `view_->largest_scale()` is read on the next
  // line.
  build();
  // Every page the window shows may be shown at its largest zoom.
  budget_->screen_scale = view_->largest_scale();
  if (!reports_.empty()) {
    // The row changes from none to 0, so currentRowChanged fires and its handler from build calls
    // choose_report(0), which loads the first report.
    list_->setCurrentRow(0);  // chooses the first report
  } else {
    view_->set_message(QStringLiteral("このフォルダには帳票（.PDT）がありません。\n%1")
                           .arg(QDir(q(folder_)).absolutePath()));
    // With no reports `report_` stays -1, so page_count() is 0 and every page, print and PDF
    // action is disabled.
    update_controls();
  }
}

ViewerWindow::~ViewerWindow() = default;

void ViewerWindow::build() {
  setWindowTitle(QStringLiteral("帳票の表示と印刷"));
  list_ = new QListWidget;
  for (const ReportEntry& e : reports_) {
    // Row i stands for reports_[i]; choose_report and the currentRowChanged handler rely on that
    // order.
    auto* item = new QListWidgetItem(display_text(e.title).trimmed() + QStringLiteral("（") + q(e.name) + QStringLiteral("）"));
    item->setToolTip(q(e.name));
    list_->addItem(item);
  }
  outline_ = new QTreeWidget;
  outline_->setHeaderHidden(true);
  outline_->setColumnCount(1);
  view_ = new PageView;
  // After each painting of the view, warnings the meter gathered are passed on.
  view_->set_painted([this] { tell_work(); });

  auto* lists = new QSplitter(Qt::Vertical);
  auto* list_box = new QWidget;
  auto* outline_box = new QWidget;
  // Each pass wraps a caption and its widget in a box, so the report list sits above the outline
  // in the vertical splitter.
  for (auto [box, caption, widget] : {std::tuple<QWidget*, const char*, QWidget*>{list_box, "帳票一覧", list_},
                                      {outline_box, "目次", outline_}}) {
    auto* label = new QLabel(QString::fromUtf8(caption));
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(label);
    layout->addWidget(widget);
    lists->addWidget(box);
  }
  auto* split = new QSplitter(Qt::Horizontal);
  split->addWidget(lists);
  split->addWidget(view_);
  split->setStretchFactor(1, 1);
  // The list column gets 300 of the laid-out 1200 pixels, and the stretch factor gives every later
  // resize to the page view.
  split->setSizes({300, kLaidOutWidth - 300});
  setCentralWidget(split);

  QToolBar* bar = addToolBar(QStringLiteral("操作"));
  bar->setMovable(false);
  // show_page clamps, so a step past either end stays on the first or last page.
  previous_ = bar->addAction(QStringLiteral("◀ 前頁"), [this] { show_page(page_ - 1); });
  next_ = bar->addAction(QStringLiteral("次頁 ▶"), [this] { show_page(page_ + 1); });
  page_label_ = new QLabel;
  page_label_->setMinimumWidth(90);
  page_label_->setAlignment(Qt::AlignCenter);
  bar->addWidget(page_label_);
  bar->addSeparator();
  bar->addWidget(new QLabel(QStringLiteral(" 表示倍率 ")));
  zoom_ = new QComboBox;
  for (const ZoomChoice& z : kZooms) zoom_->addItem(QString::fromUtf8(z.caption));
  bar->addWidget(zoom_);
  bar->addSeparator();
  print_ = bar->addAction(QStringLiteral("印刷"), [this] { print(); });
  save_ = bar->addAction(QStringLiteral("PDF保存"), [this] { save_pdf(); });
  bar->addSeparator();
  bar->addAction(QStringLiteral("閉じる"), [this] { close(); });

  // An index outside kZooms, such as -1 when the combo box has no current row, is ignored.
  connect(zoom_, &QComboBox::currentIndexChanged, this, [this](int i) {
    if (i < 0 || i >= static_cast<int>(std::size(kZooms))) return;
    if (kZooms[i].fit != PageView::Fit::None) view_->set_fit(kZooms[i].fit);
    else view_->set_zoom(kZooms[i].zoom);
  });
  connect(list_, &QListWidget::currentRowChanged, this, [this](int row) { choose_report(row); });
  // fill_outline stores each item's 0-based page under Qt::UserRole.
  connect(outline_, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) {
    show_page(item->data(0, Qt::UserRole).toInt());
  });
  resize(kLaidOutWidth, kLaidOutHeight);
}

// Null when no report is chosen, or when the chosen report's load failed and its path is only in
// `errors_`.
const LoadedDocument* ViewerWindow::document() const {
  if (report_ < 0 || report_ >= static_cast<int>(reports_.size())) return nullptr;
  auto it = loaded_.find(reports_[static_cast<std::size_t>(report_)].path);
  return it == loaded_.end() ? nullptr : it->second.get();
}

int ViewerWindow::page_count() const {
  const LoadedDocument* doc = document();
  return doc ? static_cast<int>(doc->pages.size()) : 0;
}

void ViewerWindow::choose_report(int index) {
  if (index < 0 || index >= static_cast<int>(reports_.size())) return;
  report_ = index;
  if (list_->currentRow() != index) list_->setCurrentRow(index);
  const ReportEntry& e = reports_[static_cast<std::size_t>(index)];
  // A path is loaded at most once: a failed load is remembered, so choosing that report again
  // shows the same error without trying again. Load warnings go to stderr only here, on the first
  // load.
  if (!loaded_.count(e.path) && !errors_.count(e.path)) {
    std::string error;
    std::unique_ptr<LoadedDocument> doc = load_document(folders_, budget_, e.path, error);
    if (doc) {
      for (const std::string& w : doc->composed.warnings) std::fprintf(stderr, "qdxview: 警告: %s\n", w.c_str());
      loaded_[e.path] = std::move(doc);
    } else {
      std::fprintf(stderr, "qdxview: %s: %s\n", e.name.c_str(), error.c_str());
      errors_[e.path] = error;
    }
  }
  // Runs before the error checks, so a report that cannot be shown still clears the previous
  // report's outline.
  fill_outline();
  page_ = 0;
  if (errors_.count(e.path)) {
    view_->set_message(q(e.name) + QStringLiteral(" は表示できません。\n") + q(errors_[e.path]));
    statusBar()->showMessage(q(e.name) + QStringLiteral(": ") + q(errors_[e.path]));
    update_controls();
    return;
  }
  const LoadedDocument* doc = document();
  const std::size_t warnings = doc->composed.warnings.size();
  // When such a report has no pages, the last load warning is given as the reason, if there is
  // one.
  if (doc->pages.empty()) {
    // The reports opened before it spent what the window may show.
    const QString why = warnings ? q(doc->composed.warnings.back()) : QString();
    view_->set_message(q(e.name) + QStringLiteral(" は表示できません。\n") + why);
    statusBar()->showMessage(why);
    update_controls();
    return;
  }
  statusBar()->showMessage(q(e.name) + QStringLiteral("　%1 頁").arg(doc->pages.size()) +
                           (warnings ? QStringLiteral("　警告 %1 件（印のある箇所）").arg(warnings) : QString()));
  show_page(0);
}

void ViewerWindow::show_page(int page) {
  const LoadedDocument* doc = document();
  if (!doc || doc->pages.empty()) return;
  // The empty check above keeps the upper bound at 0 or more. For example, with 5 pages a request
  // for 7 shows index 4, and -1 shows 0.
  page_ = std::clamp(page, 0, static_cast<int>(doc->pages.size()) - 1);
  view_->set_page(&doc->pages[static_cast<std::size_t>(page_)]);
  update_controls();
}

void ViewerWindow::update_controls() {
  const int count = page_count();
  // The label counts from 1: page_ 0 of 3 reads "1 / 3 頁".
  page_label_->setText(count ? QStringLiteral("%1 / %2 頁").arg(page_ + 1).arg(count) : QString());
  previous_->setEnabled(count && page_ > 0);
  next_->setEnabled(count && page_ + 1 < count);
  print_->setEnabled(count > 0);
  save_->setEnabled(count > 0);
}

void ViewerWindow::tell_work() {
  const LoadedDocument* doc = document();
  if (!doc) return;
  // Each warning handed over by take_warnings is printed, and the status bar is left showing the
  // last one.
  for (const std::string& w : doc->composed.work->take_warnings()) {
    std::fprintf(stderr, "qdxview: 警告: %s\n", w.c_str());
    statusBar()->showMessage(q(w));
  }
}

// Chapters at the top, headings under the chapter or the heading of a
// higher level before them.
void ViewerWindow::fill_outline() {
  outline_->clear();
  const LoadedDocument* doc = document();
  if (!doc) return;
  // Levels rise strictly from bottom to top of this stack. For entries of levels 1, 2, 2, 1, the
  // second 2 pops the first and becomes its sibling under the 1, and the last 1 pops everything
  // and goes to the top.
  std::vector<std::pair<int, QTreeWidgetItem*>> open;  // level and item, outermost first
  for (const OutlineEntry& e : outline(doc->pages)) {
    while (!open.empty() && open.back().first >= e.level) open.pop_back();
    auto* item = open.empty() ? new QTreeWidgetItem(outline_) : new QTreeWidgetItem(open.back().second);
    item->setText(0, e.text.isEmpty() ? QStringLiteral("（無題）") : e.text);
    item->setData(0, Qt::UserRole, e.page);
    item->setToolTip(0, QStringLiteral("%1 頁").arg(e.page + 1));
    open.emplace_back(e.level, item);
  }
  // Shows the top level and the level under it expanded.
  outline_->expandToDepth(1);
}

// The report shown, beside its design document and named after both, as
// the engine names a document's DXF drawings: saving one report after
// another then never offers the name of the one saved before.
std::pair<std::string, std::string> ViewerWindow::suggested_pdf() const {
  const std::string& name = reports_[static_cast<std::size_t>(report_)].name;
  // "02YOUATSU.PDT" becomes "02YOUATSU.pdf". A name with no '.' makes rfind return npos, so the
  // whole name is kept.
  const std::string file = name.substr(0, name.rfind('.')) + ".pdf";
  const std::optional<DesignDocument> d = design_document_of(folder_);
  if (d && QFileInfo(q(d->folder)).isDir()) return {d->folder, d->name + "-" + file};
  // If there is no design-document folder, the program's DATA folder is used when it exists, else
  // the report folder as an absolute path.
  const std::string data = fs::resolve(fs::program_folder(), "DATA");
  return {QFileInfo(q(data)).isDir() ? data : QDir(q(folder_)).absolutePath().toStdString(), file};
}

void ViewerWindow::save_pdf() {
  const LoadedDocument* doc = document();
  if (!doc || doc->pages.empty()) return;
  ui::FileRequest request;
  request.title = "PDF保存";
  request.filter = "PDF (*.pdf)|*.pdf";
  std::tie(request.initial_folder, request.file_name) = suggested_pdf();
  request.overwrite_prompt = true;
  request.default_suffix = "pdf";
  const std::optional<std::string> path = ui::dialogs().save_file(request);
  if (!path) return;
  // Qt reads every file name as UTF-8 and shows bytes it cannot read (a
  // CP932 name) as U+FFFD: such a path names another file than the one
  // chosen, or none.
  if (path->find("\xEF\xBF\xBD") != std::string::npos) {
    ui::msg_box(*path + " に保存できません。\n名前に読めない文字があります（CP932 の名前はここでは選べません）", ui::Buttons::OK,
                ui::Icon::Exclamation, "PDF保存");
    return;
  }
  // These pointers point into the document held in `loaded_`, which outlives the write.
  std::vector<const Page*> pages;
  for (const Page& p : doc->pages) pages.push_back(&p);
  QString error;
  // files_read is passed as a callback, so pictures read while the PDF's pages are painted are
  // also counted.
  const bool written = write_pdf(*path, pages, display_text(doc->composed.title).trimmed(),
                                 [this] { return files_read(); }, error);
  // Writing paints every page and charges the meter, so the warnings are drained afterwards.
  tell_work();
  if (!written) {
    ui::msg_box(*path + " に保存できません。\n" + error.toStdString(), ui::Buttons::OK, ui::Icon::Exclamation, "PDF保存");
    return;
  }
  if (cut_short(*doc)) {
    statusBar()->showMessage(q(*path) + QStringLiteral(" に保存しました（帳票の一部を省いています）。"));
    ui::msg_box(*path + " に保存しました。\n" + cut_notice("PDF "), ui::Buttons::OK, ui::Icon::Exclamation, "PDF保存");
    return;
  }
  statusBar()->showMessage(q(*path) + QStringLiteral(" に保存しました。"));
}

// Every report of the folder counts as read: the list shows their titles;
// and so does "DT_PATH", read for where the save dialog starts; and every
// picture read so far, also while a PDF's pages are painted.
std::set<std::string> ViewerWindow::files_read() const {
  // The set removes duplicates between the pictures, the reports and the DT_PATH file.
  std::set<std::string> read = folders_.files_read();
  for (const ReportEntry& e : reports_) read.insert(e.path);
  read.insert(data_path_file(folder_));
  return read;
}

QString ViewerWindow::offered_print_file(const std::string& report) const {
  // For example, after printing "01.PDT" into "/out/01.pdf", printing "02YOUATSU.PDT" offers
  // "/out/02YOUATSU.pdf"; completeBaseName strips only the last suffix.
  if (printed_file_.isEmpty() || report == printed_file_report_) return printed_file_;
  // As Qt names the file of a document: its name without its suffix.
  const QString name = QFileInfo(q(report)).completeBaseName() + QStringLiteral(".pdf");
  return QFileInfo(printed_file_).dir().filePath(name);
}

void ViewerWindow::print() {
  if (page_count() == 0) return;
  // The printer is made on the first print only, as A4 full page, and kept so later dialogs open
  // with its settings.
  if (!printer_) {
    printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer_->setPageSize(QPageSize(QPageSize::A4));
    printer_->setFullPage(true);
  }
  const std::string& report = reports_[static_cast<std::size_t>(report_)].name;
  printer_->setDocName(q(report));
  // The last choices are copied, and only their file is replaced with the offer for this report.
  DialogChoices last = print_choices_;
  last.file = offered_print_file(report);
  ReportPrintDialog dialog(printer_.get(), page_count(), [this] { return files_read(); }, this, last);
  if (dialog.exec() != QDialog::Accepted) return;
  print_choices_ = dialog.choices();
  // Only a print into a PDF file changes the file offered next time.
  if (printer_->outputFormat() == QPrinter::PdfFormat) {
    printed_file_ = printer_->outputFileName();
    printed_file_report_ = report;
  }
  print_chosen(*printer_);
}

bool ViewerWindow::print_chosen(QPrinter& printer) {
  // The shown page is passed from 1, the way printed_pages counts pages.
  return print_chosen(print_choice(printer, page_ + 1), print_output(printer));
}

bool ViewerWindow::print_chosen(const PrintChoice& choice, const PrintOutput& output) {
  const LoadedDocument* doc = document();
  if (!doc) return false;
  const std::vector<int> pages = printed_pages(choice, page_count());
  const std::string what = reports_[static_cast<std::size_t>(report_)].name + " の " +
                           std::to_string(std::set<int>(pages.begin(), pages.end()).size()) + " 頁";
  const std::string file = output.file.toStdString(), printer = "プリンタ " + output.cups.printer.toStdString();
  statusBar()->showMessage(q(what + "を印刷しています（" + (output.to_file ? file : printer) + "）…"));
  QString error;
  bool done = false;
  {
    // The wait cursor's scope ends before any message box, so those boxes show the normal cursor.
    const WaitCursor wait;
    // The window drawn again where the dialog was, the status line
    // included, before the print holds it.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    done = print_to(output, pages, error);
  }
  if (!done) {
    const std::string where = output.to_file ? file + " に印刷できません。" : printer + " で印刷できません。";
    statusBar()->showMessage(q(where));
    ui::msg_box(where + "\n" + error.toStdString(), ui::Buttons::OK, ui::Icon::Exclamation, "印刷");
    return false;
  }
  const std::string went = output.to_file ? file + " に印刷しました" : printer + " に送りました";
  if (cut_short(*doc)) {
    statusBar()->showMessage(q(went + "（" + what + "、帳票の一部を省いています）。"));
    ui::msg_box(went + "。\n" + cut_notice("印刷"), ui::Buttons::OK, ui::Icon::Exclamation, "印刷");
    return true;
  }
  statusBar()->showMessage(q(went + "（" + what + "）。"));
  return true;
}

bool ViewerWindow::print_to(const PrintOutput& output, const std::vector<int>& pages, QString& error) {
  const LoadedDocument* doc = document();
  std::vector<const Page*> printed;
  for (int p : pages)
    if (doc && p >= 1 && p <= page_count()) printed.push_back(&doc->pages[static_cast<std::size_t>(p - 1)]);
  const bool done = print_pages(output, printed, [this] { return files_read(); }, error);
  tell_work();
  return done;
}

void ViewerWindow::show_on_screen() {
  const QRect area = ui::screen_area_for(this);
  const QMargins& f = kFrameBeforeShown;
  // The frame is unknown before showing, so kFrameBeforeShown stands in. On a 1366x768 area the
  // height becomes min(900, 768 - 36) = 732 and the width stays 1200.
  resize(std::min(kLaidOutWidth, area.width() - f.left() - f.right()),
         std::min(kLaidOutHeight, area.height() - f.top() - f.bottom()));
  // A window's place is its frame's.
  move(area.left() + (area.width() - width() - f.left() - f.right()) / 2,
       area.top() + (area.height() - height() - f.top() - f.bottom()) / 2);
  show();
  // Once shown, by the frame it was given.
  QTimer::singleShot(0, this, [this] { keep_inside(ui::screen_area_for(this)); });
}

void ViewerWindow::keep_inside(const QRect& area) {
  const QMargins f = ui::window_frame(this);
  // Clamping at 1 keeps the room positive on an area smaller than the frame itself.
  const QSize room(std::max(1, area.width() - f.left() - f.right()), std::max(1, area.height() - f.top() - f.bottom()));
  if (width() > room.width() || height() > room.height())
    resize(std::min(width(), room.width()), std::min(height(), room.height()));
  ui::move_frame_inside(this, area);
}

void ViewerWindow::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_PageDown: show_page(page_ + 1); return;
    case Qt::Key_PageUp: show_page(page_ - 1); return;
    case Qt::Key_Home: show_page(0); return;
    // With no pages this asks for page -1, which show_page ignores because there is no document.
    case Qt::Key_End: show_page(page_count() - 1); return;
    default: QMainWindow::keyPressEvent(event);
  }
}

QFont caption_font() {
  QFont captions(viewer_fonts().proportional);
  captions.setPointSize(10);
  return captions;
}

void prepare_viewer_program() {
  ui::install_qt_translation();
  // The font is set before the window is built, so every widget it creates takes it.
  QApplication::setFont(caption_font());
  fs::remove_temporary_files_on_signals();
}

int run_viewer_window(const std::string& folder) {
  prepare_viewer_program();
  ViewerWindow window(folder);
  window.show_on_screen();
  // The loop's exit code is not used.
  QApplication::exec();
  // Closing the window is the normal end, whatever state it was left in.
  return 0;
}

}  // namespace qdx::view
