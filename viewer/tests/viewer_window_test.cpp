// The window of "/PDTOPEN", offscreen: the report list in report-number
// order, choosing a report, turning pages, the outline, a report that
// cannot be shown, saving as PDF and printing, and one budget for all the
// reports it opens.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QListWidget>
#include <QPrinter>
#include <QRadioButton>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>
#include <QTreeWidget>
#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/fs/tests/temp_folder.h"
#include "platform/text/cp932.h"
#include "platform/ui/qt_test_environment.h"
#include "platform/ui/message_window.h"
#include "platform/ui/scripted_dialogs.h"
#include "platform/ui/tests/drawn_text.h"
#include "viewer/page_painter.h"
#include "viewer/page_view.h"
#include "viewer/picture_budget.h"
#include "viewer/printing.h"
#include "viewer/report_set.h"
#include "viewer/tests/costly_painting.h"
#include "viewer/tests/expanding_documents.h"
#include "viewer/tests/null_paint_device.h"
#include "viewer/tests/progressive_pictures.h"
#include "viewer/tests/viewer_run.h"
#include "viewer/viewer_window.h"

namespace qdx::view::testing {
namespace {

using qdx::testing::TempFolder;

// Budgets of the window far below the program's: pictures of 8,000 pixels,
// 80 pages. Past them it does what it does past its own (the reports'
// marks and warnings name these sizes).
std::shared_ptr<RunBudget> small_window_budget() {
  return std::make_shared<RunBudget>(RunLimits{.picture_pixels = 8000, .pages = 80});
}

// A report of three pages or more: a chapter, headings and a long form.
std::string long_report() {
  std::string body = "$N0 一覧\n$M1 第一の見出し\n$0  LONG.PFM\n";
  for (int i = 0; i < 90; ++i) body += (i % 10 == 0 ? "00  row " : "01  row ") + std::to_string(i) + "\n";
  body += "$M1 第二の見出し\n$0  1行.PFM\n00  最後の行\n$E\n";
  return body;
}

struct WindowFolder {
  TempFolder dir;
  WindowFolder() {
    dir.write("10Z.pdt", report_fixture("十番の帳票", "$M0 z\n$E\n"));
    dir.write("01LONG.PDT", report_fixture("長い帳票", long_report()));
    dir.write("02SHORT.PDT", report_fixture("短い帳票", "$M0 見出し\n$E\n"));
    dir.write("03BAD.PDT", std::string("\0\0\0\0binary", 10));
  }
};

TEST(ViewerWindow, ListsTheReportsAndTurnsThePages) {
  WindowFolder f;
  ViewerWindow window(f.dir.path());
  QListWidget* list = window.report_list();
  ASSERT_EQ(list->count(), 4);
  EXPECT_TRUE(list->item(0)->text().startsWith(QStringLiteral("長い帳票")));
  EXPECT_TRUE(list->item(1)->text().startsWith(QStringLiteral("短い帳票")));
  EXPECT_TRUE(list->item(3)->text().startsWith(QStringLiteral("十番の帳票")));
  // The first report is shown at once, from its first page.
  EXPECT_EQ(window.current_report(), 0);
  EXPECT_EQ(window.current_page(), 0);
  ASSERT_GE(window.page_count(), 2);
  window.show_page(1);
  EXPECT_EQ(window.current_page(), 1);
  window.show_page(99);
  EXPECT_EQ(window.current_page(), window.page_count() - 1);
  QKeyEvent page_up(QEvent::KeyPress, Qt::Key_PageUp, Qt::NoModifier);
  QApplication::sendEvent(&window, &page_up);
  EXPECT_EQ(window.current_page(), window.page_count() - 2);
  // The outline: the chapter with its two headings; a click turns to the
  // heading's page.
  QTreeWidget* tree = window.outline_tree();
  ASSERT_EQ(tree->topLevelItemCount(), 1);
  EXPECT_EQ(tree->topLevelItem(0)->text(0), QStringLiteral("一覧"));
  ASSERT_EQ(tree->topLevelItem(0)->childCount(), 2);
  QTreeWidgetItem* second = tree->topLevelItem(0)->child(1);
  EXPECT_EQ(second->text(0), QStringLiteral("第二の見出し"));
  emit tree->itemClicked(second, 0);
  EXPECT_EQ(window.current_page(), second->data(0, Qt::UserRole).toInt());
  EXPECT_GT(window.current_page(), 0);
  // Choosing another report in the list shows it.
  list->setCurrentRow(1);
  EXPECT_EQ(window.current_report(), 1);
  EXPECT_EQ(window.current_page(), 0);
  EXPECT_EQ(window.page_count(), 1);
  // One that is no report document shows why and no pages.
  list->setCurrentRow(2);
  EXPECT_EQ(window.page_count(), 0);
  window.show_page(1);  // nothing to turn, nothing breaks
}

TEST(ViewerWindow, SavesAndPrintsTheChosenReport) {
  WindowFolder f;
  ViewerWindow window(f.dir.path());
  ui::ScriptedDialogs dialogs;
  dialogs.files.push_back(f.dir.file("saved.pdf"));
  window.save_pdf();
  ASSERT_EQ(dialogs.save_requests.size(), 1u);
  EXPECT_EQ(dialogs.save_requests[0].file_name, "01LONG.pdf");
  EXPECT_TRUE(dialogs.messages.empty());
  ASSERT_TRUE(f.dir.exists("saved.pdf"));
  std::string text = pdf_text(f.dir.file("saved.pdf"));
  EXPECT_NE(text.find("長い帳票"), std::string::npos);
  EXPECT_NE(text.find("最後の行"), std::string::npos);
  // Cancelled: nothing is written.
  window.save_pdf();
  EXPECT_EQ(dialogs.save_requests.size(), 2u);
  EXPECT_TRUE(dialogs.messages.empty());

  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(QString::fromStdString(f.dir.file("printed.pdf")));
  QString error;
  ASSERT_TRUE(window.print_to(print_output(printer), {2}, error)) << error.toStdString();
  // Only page 2, by its footer "- 2 / n -" (blanks left out).
  std::string printed;
  for (char c : pdf_text(f.dir.file("printed.pdf")))
    if (c != ' ') printed += c;
  EXPECT_NE(printed.find("-2/"), std::string::npos) << printed;
  EXPECT_EQ(printed.find("-1/"), std::string::npos);
}

// The window's folder as the program folder, as the main program starts it.
struct ProgramFolderIs {
  explicit ProgramFolderIs(const std::string& folder) { ::setenv("QDX_HOME", folder.c_str(), 1); }
  ~ProgramFolderIs() { ::unsetenv("QDX_HOME"); }
};

// "PDF保存" starts beside the design document that "DT_PATH" names, with its
// name; without one, in the data folder with the report's name.
TEST(ViewerWindow, SavingStartsInTheDocumentsFolder) {
  WindowFolder f;
  ProgramFolderIs home(f.dir.path());
  std::filesystem::create_directory(f.dir.file("DATA"));
  std::filesystem::create_directory(f.dir.file("設計"));
  struct Case {
    const char* what;
    std::string dt_path;  // UTF-8 line; empty: no file
    std::string folder, name;
  } cases[] = {
      {"named document", f.dir.file("設計/防波堤A") + "\r\n", f.dir.file("設計"), "防波堤A-01LONG.pdf"},
      {"document's folder gone", f.dir.file("移動済み/防波堤A") + "\r\n", f.dir.file("DATA"), "01LONG.pdf"},
      {"untitled document", f.dir.file("untitled") + "\r\n", f.dir.file("DATA"), "01LONG.pdf"},
      {"no DT_PATH", "", f.dir.file("DATA"), "01LONG.pdf"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove(f.dir.file("DT_PATH"));
    if (!c.dt_path.empty()) f.dir.write("DT_PATH", text::to_cp932(c.dt_path));
    ViewerWindow window(f.dir.path());
    ui::ScriptedDialogs dialogs;
    window.save_pdf();
    ASSERT_EQ(dialogs.save_requests.size(), 1u);
    EXPECT_EQ(dialogs.save_requests[0].initial_folder, c.folder);
    EXPECT_EQ(dialogs.save_requests[0].file_name, c.name);
  }
}

// The window refuses what the command refuses: here another name of the
// report shown, of another report of the list, of "DT_PATH" (read for
// where the dialog starts), and a name that is no PDF's; and a name the
// dialog could only show with replacement characters (a CP932 name, which
// Qt reads as UTF-8), since the file written would not be the one chosen.
TEST(ViewerWindow, SavingRefusesAPlaceThatIsNoPlaceForThePdf) {
  WindowFolder f;
  std::filesystem::create_hard_link(f.dir.file("01LONG.PDT"), f.dir.file("long.pdf"));
  std::filesystem::create_hard_link(f.dir.file("02SHORT.PDT"), f.dir.file("short.pdf"));
  f.dir.write("DT_PATH", text::to_cp932(f.dir.path() + "/設計") + "\r\n");
  std::filesystem::create_hard_link(f.dir.file("DT_PATH"), f.dir.file("dt.pdf"));
  const std::string misread = QString::fromStdString(text::to_cp932("報告.pdf")).toStdString();
  f.dir.write(misread, "kept");
  const std::string long_report = f.dir.read("01LONG.PDT"), short_report = f.dir.read("02SHORT.PDT"),
                    data_path = f.dir.read("DT_PATH");
  ViewerWindow window(f.dir.path());
  struct Case {
    std::string path;
    const char* reason;
  } cases[] = {
      {f.dir.file("long.pdf"), "PDF を作るために読んだファイルです"},
      {f.dir.file("short.pdf"), "PDF を作るために読んだファイルです"},
      {f.dir.file("saved.txt"), "出力先の名前が .pdf で終わっていません"},
      {f.dir.file("dt.pdf"), "PDF を作るために読んだファイルです"},
      {f.dir.file(misread), "名前に読めない文字があります（CP932 の名前はここでは選べません）"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    ui::ScriptedDialogs dialogs;
    dialogs.files.push_back(c.path);
    window.save_pdf();
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text, c.path + " に保存できません。\n" + c.reason);
  }
  EXPECT_EQ(f.dir.read("01LONG.PDT"), long_report);
  EXPECT_EQ(f.dir.read("02SHORT.PDT"), short_report);
  EXPECT_FALSE(f.dir.exists("saved.txt"));
  EXPECT_EQ(f.dir.read("DT_PATH"), data_path);
  EXPECT_EQ(f.dir.read(misread), "kept");
}

// The reports the window opens spend one budget (small_window_budget): the
// third report's picture does not fit beside the first two's (three of
// 3,136 pixels in 8,000), and a report opened after another has made every
// page the window may make has none, and says why.
TEST(ViewerWindow, TheReportsItOpensShareOneBudget) {
  struct Case {
    const char* label;
    void (*write)(const std::string& folder);
    int pages;          // of the last report
    const char* status;  // part of the status line then
  } cases[] = {
      {"a picture in each", [](const std::string& f) { write_picture_reports(f, 3, 56); }, 1, "警告 1 件"},
      // 161 chapters, each on a page of its own.
      {"after eighty pages",
       [](const std::string& f) {
         write_empty_chapters(f, 1u << 10);
         std::filesystem::rename(std::filesystem::path(f) / "01CHAP.PDT", std::filesystem::path(f) / "00CHAP.PDT");
         write_picture_reports(f, 1, 56);
       },
       0, "頁が全体の上限 80 頁に達したため、この帳票は示しません"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    TempFolder dir;
    c.write(dir.path());
    ViewerWindow window(dir.path(), small_window_budget());
    const int last = window.report_list()->count() - 1;
    ASSERT_GE(last, 1);
    EXPECT_GT(window.page_count(), 0);
    for (int row = 1; row <= last; ++row) window.report_list()->setCurrentRow(row);
    EXPECT_EQ(window.page_count(), c.pages);
    EXPECT_TRUE(window.statusBar()->currentMessage().contains(QString::fromUtf8(c.status)))
        << window.statusBar()->currentMessage().toStdString();
    if (c.pages > 0) continue;
    window.show_page(1);  // nothing to turn, nothing breaks
    window.save_pdf();    // nothing to save
  }
}

// "PDF保存" saves the pages shown, and "印刷" prints them. Of a report the
// window's budgets cut (a picture past the pixels left, on
// small_window_budget; a title past its length) that is not the whole
// report, and the window says so where it says it saved or printed; a
// whole report is saved and printed without a word.
TEST(ViewerWindow, SavingOrPrintingACutReportSaysItIsNotWhole) {
  struct Case {
    const char* label;
    void (*write)(const std::string& folder);
    int report;  // the one saved, after the window opened those before it
    bool cut;
    const char* mark;  // in the PDF
  } cases[] = {
      {"a whole report", [](const std::string& f) { write_picture_reports(f, 3, 56); }, 1, false, ""},
      {"its picture left out", [](const std::string& f) { write_picture_reports(f, 3, 56); }, 2, true,
       "絵が全体の上限（1000 枚、8000 画素）を超えるため描きません"},
      {"its title cut", [](const std::string& f) { write_long_title(f, 2); }, 0, true, "512 バイトから先は示しません"},
  };
  auto tight = [](const std::string& text) {
    std::string out;
    for (char ch : text)
      if (ch != ' ' && ch != '\n') out += ch;
    return out;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    TempFolder dir;
    c.write(dir.path());
    ViewerWindow window(dir.path(), small_window_budget());
    for (int row = 1; row <= c.report; ++row) window.report_list()->setCurrentRow(row);
    ui::ScriptedDialogs dialogs;
    const std::string path = dir.file("saved.pdf");
    dialogs.files.push_back(path);
    window.save_pdf();
    ASSERT_TRUE(dir.exists("saved.pdf"));
    const std::string text = tight(pdf_text(path));
    const QString status = window.statusBar()->currentMessage();
    if (!c.cut) {
      EXPECT_EQ(text.find("上限"), std::string::npos) << text;
      EXPECT_TRUE(dialogs.messages.empty());
      EXPECT_EQ(status, QString::fromStdString(path + " に保存しました。"));
      continue;
    }
    EXPECT_NE(text.find(tight(c.mark)), std::string::npos) << text.substr(0, 2000);
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text,
              path + " に保存しました。\nこの帳票は全体の上限を超えたため一部を省いています（印のある箇所）。PDF は帳票の全体ではありません。");
    EXPECT_EQ(status, QString::fromStdString(path + " に保存しました（帳票の一部を省いています）。"));
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    TempFolder dir;
    c.write(dir.path());
    ViewerWindow window(dir.path(), small_window_budget());
    for (int row = 1; row <= c.report; ++row) window.report_list()->setCurrentRow(row);
    const std::string report = window.reports()[static_cast<std::size_t>(c.report)].name;
    const std::string pages = std::to_string(window.page_count());
    ui::ScriptedDialogs dialogs;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    const std::string path = dir.file("printed.pdf");
    printer.setOutputFileName(QString::fromStdString(path));
    ASSERT_TRUE(window.print_chosen(printer));
    ASSERT_TRUE(dir.exists("printed.pdf"));
    const QString status = window.statusBar()->currentMessage();
    if (!c.cut) {
      EXPECT_TRUE(dialogs.messages.empty());
      EXPECT_EQ(status, QString::fromStdString(path + " に印刷しました（" + report + " の " + pages + " 頁）。"));
      continue;
    }
    EXPECT_NE(tight(pdf_text(path)).find(tight(c.mark)), std::string::npos);
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text,
              path + " に印刷しました。\nこの帳票は全体の上限を超えたため一部を省いています（印のある箇所）。印刷は帳票の全体ではありません。");
    EXPECT_EQ(status,
              QString::fromStdString(path + " に印刷しました（" + report + " の " + pages + " 頁、帳票の一部を省いています）。"));
  }
}

// The page shown is painted again whenever it is shown, scrolled or
// zoomed: its pictures are decoded for its first painting only (a picture
// drawn three times, once).
TEST(ViewerWindow, PaintingThePageAgainDoesNotDecodeItsPicturesAgain) {
  TempFolder dir;
  write_progressive_pictures(dir.path(), 3, 16, 0);
  ViewerWindow window(dir.path());
  ASSERT_EQ(window.page_count(), 1);
  QWidget* page = window.page_view()->widget();
  window.page_view()->set_zoom(1);
  const std::size_t before = pictures_decoded();
  const QImage first = page->grab().toImage();
  EXPECT_EQ(pictures_decoded() - before, 1u);
  window.page_view()->set_zoom(2);
  EXPECT_GT(page->grab().toImage().width(), first.width());
  window.page_view()->set_zoom(1);
  EXPECT_EQ(page->grab().toImage(), first);
  EXPECT_EQ(pictures_decoded() - before, 1u);
}

// Whether the picture shows a mark of the viewer (red).
bool shows_a_mark(const QImage& image) {
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QRgb p = image.pixel(x, y);
      if (qRed(p) > 150 && qGreen(p) < 90 && qBlue(p) < 90) return true;
    }
  return false;
}

// The window paints the page shown again and again, and may open any page
// first: a page's work is charged to its report's meter at its first
// painting only, and the page keeps what it was allowed then. On a bound
// that holds the last page and half the second of a report of lines of
// 112 "x" (the work of each measured as the window paints them, in that
// order), the last page, shown first, is painted again and again whole,
// and then the second is painted to the middle of its lines and the
// mark; the third, begun past the bound, shows only the mark that it is
// not shown; the last, shown again, is whole still. Each looks the same at
// every painting, and the PDF saved from the window shows what the window
// did (its first page, painted first there, not shown) and says it is not
// the whole report.
TEST(ViewerWindow, APageKeepsWhatItWasAllowedAtItsFirstPainting) {
  TempFolder dir;
  const std::string name = write_byte_form(dir.path(), "x", 112, 40, 12);
  std::size_t last_work = 0, second_work = 0, second_lines = 0, count = 0;
  {
    ReportFolders folders({});
    std::string error;
    const std::unique_ptr<LoadedDocument> doc = load_document(folders, nullptr, dir.file(name), error);
    ASSERT_TRUE(doc) << error;
    count = doc->pages.size();
    ASSERT_GE(count, 5u);
    for (const PlacedBlock& p : doc->pages[1].blocks) second_lines += static_cast<std::size_t>(p.line_count);
    NullPaintDevice device;
    QPainter painter(&device);
    const WorkMeter& meter = doc->composed.work->meter();
    paint_page(painter, doc->pages.back());
    last_work = meter.used();
    paint_page(painter, doc->pages[1]);
    second_work = meter.used() - last_work;
  }
  RunLimits limits;
  limits.work = last_work + second_work / 2;
  const std::string bound = std::to_string(limits.work);
  ViewerWindow window(dir.path(), std::make_shared<RunBudget>(limits));
  ASSERT_EQ(window.page_count(), static_cast<int>(count));
  QWidget* surface = window.page_view()->widget();
  const auto status = [&] { return window.statusBar()->currentMessage().toStdString(); };
  const int last = static_cast<int>(count) - 1;
  window.show_page(last);
  const QImage last_page = surface->grab().toImage();
  EXPECT_FALSE(shows_a_mark(last_page));
  for (int again = 0; again < 10; ++again) EXPECT_EQ(surface->grab().toImage(), last_page);
  EXPECT_EQ(status().find("描画の量"), std::string::npos) << status();
  for (int page : {1, 2}) {
    SCOPED_TRACE(page);
    window.show_page(page);
    const QImage shown = surface->grab().toImage();
    EXPECT_TRUE(shows_a_mark(shown));
    EXPECT_EQ(surface->grab().toImage(), shown);
    EXPECT_NE(status().find("01BYTES.PDT"), std::string::npos) << status();
    EXPECT_NE(status().find("描画の量が帳票ごとの上限 " + bound + " を超えるため、ここから先は示しません"),
              std::string::npos)
        << status();
  }
  window.show_page(last);
  EXPECT_EQ(surface->grab().toImage(), last_page);

  ui::ScriptedDialogs dialogs;
  const std::string path = dir.file("saved.pdf");
  dialogs.files.push_back(path);
  window.save_pdf();
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_NE(dialogs.messages[0].text.find("PDF は帳票の全体ではありません"), std::string::npos);
  const auto lines_of_x = [](const std::string& text) {
    std::size_t n = 0;
    for (std::size_t at = 0; (at = text.find(std::string(112, 'x'), at)) != std::string::npos; at += 112) ++n;
    return n;
  };
  const std::string not_shown = "を超えたため";
  for (int page = 1; page <= static_cast<int>(count); ++page) {
    SCOPED_TRACE(page);
    const std::string text = pdf_text(path, page, page);
    if (page == 2) {
      EXPECT_NE(text.find("ここから先は示しません"), std::string::npos) << text;
      EXPECT_NEAR(static_cast<double>(lines_of_x(text)), second_lines / 2.0, 2.0);
    } else if (page == last + 1) {
      EXPECT_EQ(text.find("上限"), std::string::npos);
      EXPECT_GT(lines_of_x(text), 0u);
    } else {
      EXPECT_NE(text.find(not_shown), std::string::npos) << text;
      EXPECT_EQ(lines_of_x(text), 0u);
    }
  }
}

// The window's captions and messages in the font it gives them, while it
// lives (the tests' application keeps the main program's).
class CaptionFontScope {
 public:
  CaptionFontScope() : before_(QApplication::font()) { QApplication::setFont(caption_font()); }
  ~CaptionFontScope() { QApplication::setFont(before_); }
  CaptionFontScope(const CaptionFontScope&) = delete;
  CaptionFontScope& operator=(const CaptionFontScope&) = delete;

 private:
  QFont before_;
};

// Every message the window shows, with a path of 400 characters and more
// (PDF保存's refusals, its failure and its word on a report it saved cut,
// a print's failure, a list of pages the print dialog refuses), shows
// whole as the viewer draws it: with Qt's own style, not the main
// program's, and the captions' font. Its text is drawn inside its label, a
// path longer than a line going on on the next, the label inside the box,
// above its button.
TEST(ViewerWindow, EveryMessageShowsWholeWithALongPathAndReason) {
  TempFolder dir;
  write_picture_reports(dir.path(), 3, 56);
  const std::string folder =
      dir.file("防波堤の設計検討_令和六年度_第二工区_ケーソン式混成堤_検討ケース_高潮時_設計波高") + "/" + std::string(200, 'x');
  std::filesystem::create_directories(folder);
  ViewerWindow window(dir.path(), small_window_budget());
  ui::ScriptedDialogs dialogs;
  const std::string misread = QString::fromStdString(text::to_cp932("報告.pdf")).toStdString();
  for (const std::string& name : {std::string("report.txt"), std::string("gone/report.pdf"), misread}) {
    dialogs.files.push_back(folder + "/" + name);
    window.save_pdf();
  }
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(QString::fromStdString(folder + "/report.txt"));
  window.print_chosen(printer);
  {
    ReportPrintDialog print(&printer, window.page_count(), {});
    ASSERT_NE(print.list_choice(), nullptr);
    print.list_choice()->setChecked(true);
    print.list_field()->setText(QStringLiteral("1-3,5,7-9,12"));
    print.accept();
  }
  // The file of "PDF ファイルに出力" refused, and one to be replaced.
  ::mkfifo((folder + "/fifo.pdf").c_str(), 0644);
  std::ofstream(folder + "/" + std::string(200, 'y') + ".pdf") << "kept";
  for (const std::string& name : {std::string("fifo.pdf"), std::string(200, 'y') + ".pdf"}) {
    printer.setOutputFileName(QString::fromStdString(folder + "/" + name));
    ReportPrintDialog print(&printer, window.page_count(), {});
    print.show();
    auto* printers = print.findChild<QComboBox*>(QStringLiteral("printers"));
    ASSERT_NE(printers, nullptr);
    printers->setCurrentIndex(printers->count() - 1);  // "PDF ファイルに出力"
    ASSERT_NE(print.file_field(), nullptr);
    print.file_field()->setText(printer.outputFileName());
    print.accept();
  }
  // The third report's picture does not fit beside the first two's.
  for (int row : {1, 2}) window.report_list()->setCurrentRow(row);
  dialogs.files.push_back(folder + "/cut.pdf");
  window.save_pdf();
  printer.setOutputFileName(QString::fromStdString(folder + "/cut-print.pdf"));
  window.print_chosen(printer);
  ASSERT_EQ(dialogs.messages.size(), 9u);

  const CaptionFontScope font;
  const std::unique_ptr<QStyle> qt_style(QStyleFactory::create(QStringLiteral("Fusion")));
  ASSERT_TRUE(qt_style);
  const char* dir_for_pictures = std::getenv("QDX_SCREENSHOT_DIR");
  for (std::size_t i = 0; i < dialogs.messages.size(); ++i) {
    const ui::MessageRequest& m = dialogs.messages[i];
    SCOPED_TRACE(m.text.substr(m.text.find('\n') + 1));
    ui::MessageWindow box(m, QRect(0, 0, 1366, 728));
    ui::testing::draw_with(box, qt_style.get());
    box.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
    QLabel* text = box.question_label();
    EXPECT_EQ(text->text().toStdString(), m.text);
    EXPECT_EQ(ui::testing::label_text_cut(text), "");
    EXPECT_TRUE(box.rect().contains(QRect(text->mapTo(&box, QPoint(0, 0)), text->size())));
    // The first button: OK, or Yes of a question.
    QAbstractButton* ok = box.button(m.buttons == ui::Buttons::YesNo ? ui::Answer::Yes : ui::Answer::OK);
    ASSERT_NE(ok, nullptr);
    EXPECT_LT(text->mapTo(&box, QPoint(0, text->height())).y(), ok->mapTo(&box, QPoint(0, 0)).y());
    if (dir_for_pictures && *dir_for_pictures) {
      std::filesystem::create_directories(dir_for_pictures);
      box.grab().save(QString::fromStdString(std::string(dir_for_pictures) + "/viewer_message_" + std::to_string(i) + ".png"));
    }
    box.close();
  }
}

TEST(ViewerWindow, AnEmptyFolderSaysSo) {
  TempFolder dir;
  ViewerWindow window(dir.path());
  EXPECT_EQ(window.report_list()->count(), 0);
  EXPECT_EQ(window.page_count(), 0);
  window.save_pdf();  // nothing to save
}

// Where the window stands on a screen at Qt's scale 2, as the test run
// again in a program on such a screen finds it (its file `out`): the
// scale, then the screen's available area, the window's frame, the window
// within it and its status bar, each as "left top width height" in the
// scaled pixels.
void tell_where_the_window_stands(const std::string& out) {
  TempFolder dir;
  dir.write("01A.PDT", report_fixture("題名", "$M0 見出し\n$E\n"));
  ViewerWindow window(dir.path());
  window.show_on_screen();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  QCoreApplication::processEvents();
  auto place = [](const QRect& r) {
    return std::to_string(r.left()) + " " + std::to_string(r.top()) + " " + std::to_string(r.width()) + " " +
           std::to_string(r.height()) + "\n";
  };
  const QStatusBar* status = window.statusBar();
  std::ofstream(out) << window.screen()->devicePixelRatio() << "\n"
                     << place(window.screen()->availableGeometry()) << place(window.frameGeometry())
                     << place(window.geometry()) << place(QRect(status->mapToGlobal(QPoint(0, 0)), status->size()));
}

// With Qt's scale 2 on a screen of 2732 x 1536 device pixels (1366 x 768
// at that scale), the window opens inside the screen's available area,
// its status bar on the screen, where it was laid out for 1200 x 900. The
// scale holds from a program's start, so the test runs itself again in a
// program started on such a screen.
TEST(ViewerWindowOnScreen, OpensInsideTheAvailableAreaAtScaleTwo) {
  if (const char* out = std::getenv("QDX_WINDOW_PLACE_FILE")) {
    tell_where_the_window_stands(out);
    return;
  }
  TempFolder dir;
  dir.write("screen.json", R"({"screens": [{"name": "hidpi", "x": 0, "y": 0, "width": 2732, "height": 1536,)"
                           R"( "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1.0}]})");
  const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
  const ProgramRun run = run_program(
      "/usr/bin/env",
      {"-u", "GTEST_TOTAL_SHARDS", "-u", "GTEST_SHARD_INDEX", "QT_SCREEN_SCALE_FACTORS=2",
       "QT_QPA_PLATFORM=offscreen:configfile=" + dir.file("screen.json"), "QDX_WINDOW_PLACE_FILE=" + dir.file("place"),
       self, "--gtest_brief=1", "--gtest_filter=ViewerWindowOnScreen.OpensInsideTheAvailableAreaAtScaleTwo"},
      dir.path());
  ASSERT_TRUE(run.exited && run.exit_code == 0) << run.err;
  std::istringstream told(dir.read("place"));
  double scale = 0;
  QRect area, frame, inner, status;
  told >> scale;
  for (QRect* r : {&area, &frame, &inner, &status}) {
    int left = 0, top = 0, width = 0, height = 0;
    told >> left >> top >> width >> height;
    *r = QRect(left, top, width, height);
  }
  ASSERT_TRUE(told) << dir.read("place");
  EXPECT_EQ(scale, 2.0);
  EXPECT_EQ(area, QRect(0, 0, 1366, 768));
  EXPECT_TRUE(area.contains(frame)) << frame.left() << "," << frame.top() << " " << frame.width() << "x" << frame.height();
  EXPECT_TRUE(area.contains(status)) << status.top() << ".." << status.bottom();
  // As large as the area allows, and no wider than laid out.
  EXPECT_EQ(inner.width(), 1200);
  EXPECT_GE(inner.height(), 700);
}

}  // namespace
}  // namespace qdx::view::testing
