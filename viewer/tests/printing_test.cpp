// Printing from the window: which pages a print dialog's choice prints and
// how often (odd or even ones included), the list of pages the dialog
// takes and the file it checks, the job and pages handed to CUPS, a print
// into a PDF file, whose text reads as that of "--pdf" on any paper, and a
// print interrupted by a signal.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/fs/tests/temp_folder.h"
#include "platform/process/child_process.h"
#include "platform/ui/qt_test_environment.h"
#include "platform/ui/scripted_dialogs.h"
#include "viewer/printing.h"
#include "viewer/tests/costly_painting.h"
#include "viewer/tests/viewer_run.h"
#include "viewer/viewer_window.h"

namespace qdx::view::testing {
namespace {

using qdx::testing::TempFolder;

QPageRanges ranges_of(const char* text) { return QPageRanges::fromString(QString::fromUtf8(text)); }

// Of a report of six pages. "ページセット" counts the report's own page
// numbers, among the pages listed, whatever their order and copies; the
// page shown is printed as it is.
TEST(Printing, TheChoiceNamesThePagesTheirOrderAndTheCopies) {
  const QPrinter::PrintRange all = QPrinter::AllPages, list = QPrinter::PageRange, shown = QPrinter::CurrentPage;
  const PageSet every = PageSet::All, odd = PageSet::Odd, even = PageSet::Even;
  struct Case {
    const char* what;
    QPrinter::PrintRange range;
    const char* pages;
    int current;
    PageSet set;
    bool last_first;
    int copies;
    bool collate;
    std::vector<int> printed;
  };
  const Case cases[] = {
      {"every page", all, "", 1, every, false, 1, true, {1, 2, 3, 4, 5, 6}},
      {"a list", list, "1,3,5", 1, every, false, 1, true, {1, 3, 5}},
      {"a range and a page", list, "2-3,5", 1, every, false, 1, true, {2, 3, 5}},
      {"pages past the end left out", list, "4-9", 1, every, false, 1, true, {4, 5, 6}},
      {"the page shown", shown, "", 3, every, false, 1, true, {3}},
      {"last first", list, "2-4", 1, every, true, 1, true, {4, 3, 2}},
      {"two copies collated", list, "1-2", 1, every, false, 2, true, {1, 2, 1, 2}},
      {"two copies page by page", list, "1-2", 1, every, false, 2, false, {1, 1, 2, 2}},
      {"last first, copies collated", all, "", 1, every, true, 2, true, {6, 5, 4, 3, 2, 1, 6, 5, 4, 3, 2, 1}},
      {"odd of every page, last first", all, "", 1, odd, true, 1, true, {5, 3, 1}},
      {"even of every page, last first", all, "", 1, even, true, 1, true, {6, 4, 2}},
      {"odd of 2-4 (a list, or 先頭/末尾)", list, "2-4", 1, odd, false, 1, true, {3}},
      {"even of 2-4", list, "2-4", 1, even, false, 1, true, {2, 4}},
      {"even of 2-4, last first", list, "2-4", 1, even, true, 1, true, {4, 2}},
      {"odd of 1,3,5", list, "1,3,5", 1, odd, false, 1, true, {1, 3, 5}},
      {"even of 1,3,5", list, "1,3,5", 1, even, false, 1, true, {}},
      {"odd of a list in pieces", list, "2-3,5-6", 1, odd, true, 1, true, {5, 3}},
      {"even, two copies collated", all, "", 1, even, false, 2, true, {2, 4, 6, 2, 4, 6}},
      {"odd, two copies page by page, last first", list, "1-4", 1, odd, true, 2, false, {3, 3, 1, 1}},
      {"the page shown, whatever the set", shown, "", 4, odd, false, 1, true, {4}},
  };
  for (const Case& c : cases) {
    PrintChoice choice;
    choice.range = c.range;
    choice.pages = ranges_of(c.pages);
    choice.current = c.current;
    choice.page_set = c.set;
    choice.last_first = c.last_first;
    choice.copies = c.copies;
    choice.collate = c.collate;
    EXPECT_EQ(printed_pages(choice, 6), c.printed) << c.what;
  }
}

// A PDF printer makes no copies of its own: the print holds them. A CUPS
// printer makes them (its job says how many).
TEST(Printing, APdfFileHoldsItsCopiesInItsOrder) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setCopyCount(3);
  printer.setCollateCopies(false);
  printer.setPageOrder(QPrinter::LastPageFirst);
  printer.setPrintRange(QPrinter::PageRange);
  printer.setPageRanges(ranges_of("2-3"));
  const PrintChoice choice = print_choice(printer, 1);
  EXPECT_EQ(printed_pages(choice, 4), (std::vector<int>{3, 3, 3, 2, 2, 2}));
}

TEST(Printing, AListOfPagesIsReadOrRefusedSayingWhy) {
  struct Case {
    const char* text;
    const char* pages;  // as Qt writes them; nullptr: refused
    const char* why;    // part of the reason
  };
  const Case cases[] = {
      {"2-4", "2-4", ""},
      {"1,3,5", "1,3,5", ""},
      {" 1, 3 - 4 ", "1,3-4", ""},
      {"１－３，５", "1-3,5", ""},
      {"1、3", "1,3", ""},
      {"12", "12", ""},
      {"", nullptr, "印刷する頁が指定されていません"},
      {"4-2", nullptr, "頁の指定「4-2」を読めません"},
      {"1,,3", nullptr, "頁の指定「1,,3」を読めません"},
      {"abc", nullptr, "「1-3,5」のように"},
      {"0", nullptr, "頁の指定「0」を読めません"},
      {"11-13", nullptr, "この帳票の頁は 1 から 12 までです"},
  };
  for (const Case& c : cases) {
    std::string why;
    const std::optional<QPageRanges> pages = page_list(QString::fromUtf8(c.text), 12, why);
    if (c.pages) {
      ASSERT_TRUE(pages) << c.text << ": " << why;
      EXPECT_EQ(pages->toString().toStdString(), c.pages);
      continue;
    }
    EXPECT_FALSE(pages) << c.text;
    EXPECT_NE(why.find(c.why), std::string::npos) << c.text << ": " << why;
  }
}

// The dialog's "ページ指定" with a list prints those pages, whichever
// printer the dialog offers first; a list it cannot take is refused in
// Japanese, and the dialog stays.
TEST(Printing, TheDialogTakesAListOfPages) {
  TempFolder dir;
  struct Case {
    const char* text;
    bool taken;
  };
  for (const Case& c : {Case{"2-4", true}, Case{"1,3,5", true}, Case{"2-9", false}, Case{"1-", false}}) {
    SCOPED_TRACE(c.text);
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(dir.file("never.pdf")));
    ReportPrintDialog dialog(&printer, 5, {});
    ASSERT_NE(dialog.list_choice(), nullptr);
    EXPECT_EQ(dialog.list_choice()->text().toStdString(), "ページ指定");
    dialog.list_choice()->setChecked(true);
    dialog.list_field()->setText(QString::fromUtf8(c.text));
    ui::ScriptedDialogs dialogs;
    dialog.accept();
    if (!c.taken) {
      EXPECT_NE(dialog.result(), QDialog::Accepted);
      ASSERT_EQ(dialogs.messages.size(), 1u);
      EXPECT_EQ(dialogs.messages[0].title, "印刷");
      EXPECT_NE(dialogs.messages[0].text.find(std::string("「") + c.text + "」"), std::string::npos)
          << dialogs.messages[0].text;
      EXPECT_TRUE(dialog.list_choice()->isChecked());
      continue;
    }
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_EQ(printer.printRange(), QPrinter::PageRange);
    EXPECT_EQ(printer.pageRanges().toString().toStdString(), c.text);
  }
}

// The job handed to CUPS carries what Qt's own CUPS printing would: the
// paper, the copies and whether they are collated, the sides, landscape,
// then the printer's own options the dialog set, but not which pages (the
// PDF handed holds those); a printer's instance is known to CUPS by the
// printer's name.
TEST(Printing, TheCupsJobCarriesTheDialogsSettings) {
  using Options = std::vector<std::pair<QByteArray, QByteArray>>;
  struct Case {
    CupsSettings settings;
    QByteArray printer;
    Options options;
  };
  const QPrinter::DuplexMode one_side = QPrinter::DuplexNone, either = QPrinter::DuplexAuto;
  const Case cases[] = {
      {{"office", "01HAATSU.PDT", "A4", 1, true, one_side, false, {}}, "office", {{"media", "A4"}, {"sides", "one-sided"}}},
      {{"office/draft", "", "A3", 3, true, either, false, {}},
       "office",
       {{"media", "A3"}, {"copies", "3"}, {"Collate", "True"}, {"sides", "two-sided-long-edge"}}},
      {{"office", "", "A4", 2, false, either, true, {"page-set", "odd", "number-up", "2", "page-ranges", "2-4"}},
       "office",
       {{"media", "A4"}, {"copies", "2"}, {"sides", "two-sided-short-edge"}, {"landscape", ""}, {"number-up", "2"}}},
  };
  for (const Case& c : cases) {
    const CupsJob job = cups_job(c.settings);
    EXPECT_EQ(job.printer, c.printer);
    EXPECT_EQ(job.title, c.settings.title.toLocal8Bit());
    EXPECT_EQ(job.options, c.options);
  }
}

// Ideographs whose glyphs the fonts share with radicals ("入", "力", "長",
// "水"), "〈" (whose glyph is U+2329's) and "・" (U+2027's), on three
// pages or more.
std::string shared_glyph_report() {
  std::string body = "$M0 入力条件と波長\n$0  TEXT.PFM\n00  〈水平力〉 高さ・方向\n";
  for (int i = 0; i < 90; ++i) body += "01  波力 " + std::to_string(i) + "\n";
  return report_fixture("波力の算定", body + "$E\n");
}

// Printed into a PDF file through the window, a report reads as "--pdf"
// writes it: the same text, never a radical for the ideograph drawn.
TEST(Printing, APrintedPdfFileReadsAsTheCommandsPdf) {
  TempFolder dir;
  dir.write("01HAATSU.PDT", shared_glyph_report());
  const ProgramRun command = run_program(qdxview_path(), {"--pdf", "command.pdf", "01HAATSU.PDT"}, dir.path());
  ASSERT_EQ(command.exit_code, 0) << command.err;
  ViewerWindow window(dir.path());
  ASSERT_GE(window.page_count(), 3);
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setPageSize(QPageSize(QPageSize::A4));
  printer.setFullPage(true);
  printer.setOutputFileName(QString::fromStdString(dir.file("printed.pdf")));
  ui::ScriptedDialogs dialogs;
  ASSERT_TRUE(window.print_chosen(printer));
  EXPECT_TRUE(dialogs.messages.empty());
  const std::string printed = pdf_text(dir.file("printed.pdf"));
  EXPECT_EQ(printed, pdf_text(dir.file("command.pdf")));
  for (const char* shown : {"入力条件と波長", "〈水平力〉", "高さ・方向", "波力の算定"})
    EXPECT_NE(printed.find(shown), std::string::npos) << shown;
  for (const char* radical : {"⼊", "⼒", "⾧", "⽔", "‧"}) EXPECT_EQ(printed.find(radical), std::string::npos) << radical;
  // No file is left beside it.
  std::size_t files = 0;
  for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir.path())) ++files;
  EXPECT_EQ(files, 3u);
}

// 印刷部数 and 逆順 hold in a PDF file: two copies of pages 2 and 3, last
// first, give the pages 3, 2, 3, 2 (their footers "- k / n -").
TEST(Printing, APrintedPdfFileHoldsTheCopiesInTheOrderAsked) {
  TempFolder dir;
  dir.write("01HAATSU.PDT", shared_glyph_report());
  ViewerWindow window(dir.path());
  const int count = window.page_count();
  ASSERT_GE(count, 3);
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(QString::fromStdString(dir.file("printed.pdf")));
  printer.setPrintRange(QPrinter::PageRange);
  printer.setPageRanges(ranges_of("2-3"));
  printer.setPageOrder(QPrinter::LastPageFirst);
  printer.setCopyCount(2);
  printer.setCollateCopies(true);
  ASSERT_TRUE(window.print_chosen(printer));
  const std::string path = dir.file("printed.pdf");
  const auto page_text = [&path](int page) {
    std::string text;
    for (char c : pdf_text(path, page, page))
      if (c != ' ' && c != '\n') text += c;
    return text;
  };
  const int order[] = {3, 2, 3, 2};
  for (int i = 0; i < 4; ++i) {
    const std::string footer = "-" + std::to_string(order[i]) + "/" + std::to_string(count) + "-";
    EXPECT_NE(page_text(i + 1).find(footer), std::string::npos) << i + 1 << ": " << footer;
  }
  const std::string whole = pdf_text(path);
  EXPECT_EQ(std::count(whole.begin(), whole.end(), '\f'), 4);  // pdftotext ends each page so
}

// A print into a file goes where "PDF保存" may write, and nowhere else:
// not over a report the window read (under a name ending in ".pdf"), not
// into a name that is no PDF's; the message says why, and the file stays.
TEST(Printing, APrintIntoAFileRefusesWhatSavingRefuses) {
  TempFolder dir;
  dir.write("01HAATSU.PDT", shared_glyph_report());
  std::filesystem::create_hard_link(dir.file("01HAATSU.PDT"), dir.file("report.pdf"));
  const std::string report = dir.read("01HAATSU.PDT");
  ViewerWindow window(dir.path());
  struct Case {
    std::string path;
    const char* reason;
  } cases[] = {
      {dir.file("report.pdf"), "PDF を作るために読んだファイルです"},
      {dir.file("01HAATSU.PDT"), "出力先の名前が .pdf で終わっていません"},
      {dir.file("gone/printed.pdf"), "PDF を書き込めません"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(c.path));
    ui::ScriptedDialogs dialogs;
    EXPECT_FALSE(window.print_chosen(printer));
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text.rfind(c.path + " に印刷できません。\n" + c.reason, 0), 0u)
        << dialogs.messages[0].text;
  }
  EXPECT_EQ(dir.read("01HAATSU.PDT"), report);
  EXPECT_FALSE(dir.exists("gone"));
}

// A report of six pages, each closed by its footer "- k / 6 -".
std::string six_page_report() {
  std::string body = "$M0 波力の算定\n$0  TEXT.PFM\n";
  for (int i = 0; i < 160; ++i) body += "01  波力 " + std::to_string(i) + "\n";
  return report_fixture("波力の算定", body + "$E\n");
}

// The text of a page of a PDF without its blanks and line ends.
std::string tight_page(const std::string& pdf, int page) {
  std::string text;
  for (char c : pdf_text(pdf, page, page))
    if (c != ' ' && c != '\n') text += c;
  return text;
}

// The footers "-k/n-" of a PDF's pages, in order.
std::vector<int> footers(const std::string& pdf, int pages) {
  std::vector<int> numbers;
  for (int page = 1; page <= pages; ++page) {
    const std::string text = tight_page(pdf, page);
    const std::size_t slash = text.rfind('/');
    const std::size_t dash = slash == std::string::npos ? std::string::npos : text.rfind('-', slash);
    numbers.push_back(dash == std::string::npos ? 0 : std::atoi(text.c_str() + dash + 1));
  }
  return numbers;
}

std::string file_bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// What a tool of poppler-utils writes to its standard output, run with
// `args`.
std::string poppler_output(const char* tool, const std::vector<std::string>& args) {
  const std::string path = poppler_tool(tool);
  EXPECT_FALSE(path.empty()) << tool << " is missing (poppler-utils, installed by scripts/setup.sh)";
  TempFolder out;
  std::vector<std::string> sh = {"-c", "out=\"$1\"; shift; exec \"$@\" > \"$out\"", "sh", out.file("out"), path};
  sh.insert(sh.end(), args.begin(), args.end());
  const ProgramRun r = run_program("/bin/sh", sh, {});
  EXPECT_EQ(r.exit_code, 0) << r.err;
  return out.read("out");
}

// The paper of a PDF's first page, as pdfinfo gives it ("842 x 595").
std::string paper_of(const std::string& pdf) {
  const std::string info = poppler_output("pdfinfo", {pdf});
  const std::size_t at = info.find("Page size:");
  if (at == std::string::npos) return info;
  const std::size_t from = info.find_first_not_of(' ', at + 10), to = info.find(" pts", at);
  return info.substr(from, to - from);
}

// Where pdftotext finds each word of a PDF: its box and text.
std::vector<std::string> word_boxes(const std::string& pdf) {
  std::vector<std::string> words;
  std::istringstream lines(poppler_output("pdftotext", {"-bbox", pdf, "-"}));
  std::string line;
  while (std::getline(lines, line))
    if (line.find("<word") != std::string::npos) words.push_back(line);
  return words;
}

// A print fits the page to the paper and orientation the dialog set,
// whole: every page holds every line the command's PDF holds, its footer
// included, on landscape paper as on A3 and Letter; on A4 portrait, each
// word lies where it lies in the command's PDF ("PDF保存" writes the
// same).
TEST(Printing, APrintHoldsEveryLineOfEachPageOnEveryPaper) {
  TempFolder dir;
  dir.write("01HAATSU.PDT", six_page_report());
  const ProgramRun command = run_program(qdxview_path(), {"--pdf", "command.pdf", "01HAATSU.PDT"}, dir.path());
  ASSERT_EQ(command.exit_code, 0) << command.err;
  ViewerWindow window(dir.path());
  ASSERT_EQ(window.page_count(), 6);
  const QPageLayout::Orientation portrait = QPageLayout::Portrait, landscape = QPageLayout::Landscape;
  struct Case {
    QPageSize::PageSizeId size;
    QPageLayout::Orientation orientation;
    const char* paper;
  } cases[] = {
      {QPageSize::A4, portrait, "595 x 842"},  {QPageSize::A4, landscape, "842 x 595"},
      {QPageSize::A3, portrait, "842 x 1191"}, {QPageSize::A3, landscape, "1191 x 842"},
      {QPageSize::Letter, portrait, "612 x 792"}, {QPageSize::Letter, landscape, "792 x 612"},
  };
  const std::string printed = dir.file("printed.pdf");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.paper);
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setFullPage(true);
    printer.setPageSize(QPageSize(c.size));
    printer.setPageOrientation(c.orientation);
    printer.setOutputFileName(QString::fromStdString(printed));
    ui::ScriptedDialogs dialogs;
    ASSERT_TRUE(window.print_chosen(printer));
    EXPECT_EQ(paper_of(printed), c.paper);
    for (int page = 1; page <= 6; ++page) {
      const std::string text = tight_page(printed, page);
      EXPECT_EQ(text, tight_page(dir.file("command.pdf"), page)) << page;
      EXPECT_NE(text.find("-" + std::to_string(page) + "/6-"), std::string::npos) << page;
    }
    if (c.size == QPageSize::A4 && c.orientation == portrait) {
      EXPECT_EQ(word_boxes(printed), word_boxes(dir.file("command.pdf")));
    }
  }
}

// What is handed to CUPS in place of cupsPrintFile: each job, its PDF (kept
// here, as the print removes its own), and how the window looked then.
class CupsStandIn {
 public:
  struct Handed {
    CupsJob job;
    std::string pdf;
    QString status;
    bool waiting = false;
  };
  explicit CupsStandIn(const QStatusBar* status, bool takes = true) {
    set_cups_submit([this, status, takes](const CupsJob& job, const std::string& pdf, QString& error) {
      const std::string kept = kept_.file("handed" + std::to_string(handed.size()) + ".pdf");
      std::filesystem::copy_file(pdf, kept);
      const QCursor* cursor = QApplication::overrideCursor();
      handed.push_back({job, kept, status->currentMessage(), cursor && cursor->shape() == Qt::WaitCursor});
      if (!takes) error = QStringLiteral("CUPS が受け付けません（The printer or class does not exist.）");
      return takes;
    });
  }
  ~CupsStandIn() { set_cups_submit({}); }
  CupsStandIn(const CupsStandIn&) = delete;
  CupsStandIn& operator=(const CupsStandIn&) = delete;

  std::vector<Handed> handed;

 private:
  TempFolder kept_;
};

// A print to a CUPS printer hands CUPS the pages chosen, odd or even by the
// report's own numbers, in the order chosen, and no choice of pages; CUPS
// makes the copies. While the print is made the wait cursor shows and the
// status line says what is printed where; then that it was sent; a
// refusal says why.
TEST(Printing, APrintToCupsHandsItTheChosenPagesAndNoChoiceOfPages) {
  TempFolder dir;
  dir.write("01HAATSU.PDT", six_page_report());
  ViewerWindow window(dir.path());
  ASSERT_EQ(window.page_count(), 6);
  using Options = std::vector<std::pair<QByteArray, QByteArray>>;
  const QPrinter::PrintRange all = QPrinter::AllPages, list = QPrinter::PageRange;
  struct Case {
    const char* what;
    QPrinter::PrintRange range;
    const char* pages;
    PageSet set;
    bool last_first;
    int copies;
    QPageLayout::Orientation orientation;
    std::vector<int> handed;
    Options options;
  } cases[] = {
      {"every page, odd, last first", all, "", PageSet::Odd, true, 1, QPageLayout::Portrait, {5, 3, 1},
       {{"media", "A4"}, {"sides", "one-sided"}, {"job-priority", "50"}}},
      {"2-4, even", list, "2-4", PageSet::Even, false, 1, QPageLayout::Portrait, {2, 4},
       {{"media", "A4"}, {"sides", "one-sided"}, {"job-priority", "50"}}},
      {"1,3,5, odd, two copies", list, "1,3,5", PageSet::Odd, false, 2, QPageLayout::Portrait, {1, 3, 5},
       {{"media", "A4"}, {"copies", "2"}, {"Collate", "True"}, {"sides", "one-sided"}, {"job-priority", "50"}}},
      {"landscape", list, "6", PageSet::All, false, 1, QPageLayout::Landscape, {6},
       {{"media", "A4"}, {"sides", "one-sided"}, {"landscape", ""}, {"job-priority", "50"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CupsStandIn cups(window.statusBar());
    PrintChoice choice;
    choice.range = c.range;
    choice.pages = ranges_of(c.pages);
    choice.page_set = c.set;
    choice.last_first = c.last_first;
    PrintOutput output;
    output.layout = QPageLayout(QPageSize(QPageSize::A4), c.orientation, QMarginsF());
    output.title = QStringLiteral("01HAATSU.PDT");
    // As the dialog leaves them: Qt's page set, turned for a range that
    // starts on an even page, and a job option.
    output.cups = CupsSettings{"office", "01HAATSU.PDT", "A4", c.copies, true, QPrinter::DuplexNone,
                               c.orientation == QPageLayout::Landscape,
                               {"page-set", c.set == PageSet::Odd ? "even" : "odd", "job-priority", "50"}};
    ui::ScriptedDialogs dialogs;
    ASSERT_TRUE(window.print_chosen(choice, output));
    EXPECT_TRUE(dialogs.messages.empty());
    ASSERT_EQ(cups.handed.size(), 1u);
    const CupsStandIn::Handed& h = cups.handed[0];
    EXPECT_EQ(h.job.printer, "office");
    EXPECT_EQ(h.job.title, "01HAATSU.PDT");
    EXPECT_EQ(h.job.options, c.options);
    EXPECT_EQ(footers(h.pdf, static_cast<int>(c.handed.size())), c.handed);
    EXPECT_EQ(pdf_text(h.pdf).find("-" + std::to_string(c.handed.front()) + "/6-"),
              pdf_text(h.pdf).rfind("-" + std::to_string(c.handed.front()) + "/6-"));
    const std::string count = std::to_string(c.handed.size());
    EXPECT_TRUE(h.waiting);
    EXPECT_EQ(h.status.toStdString(), "01HAATSU.PDT の " + count + " 頁を印刷しています（プリンタ office）…");
    EXPECT_EQ(window.statusBar()->currentMessage().toStdString(),
              "プリンタ office に送りました（01HAATSU.PDT の " + count + " 頁）。");
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    if (c.orientation == QPageLayout::Landscape) {
      EXPECT_EQ(paper_of(h.pdf), "842 x 595");
      EXPECT_NE(tight_page(h.pdf, 1).find("-6/6-"), std::string::npos);
    }
  }

  CupsStandIn refusing(window.statusBar(), false);
  PrintOutput output;
  output.layout = QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF());
  output.cups.printer = QStringLiteral("gone");
  ui::ScriptedDialogs dialogs;
  EXPECT_FALSE(window.print_chosen(PrintChoice{}, output));
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].text,
            "プリンタ gone で印刷できません。\nCUPS が受け付けません（The printer or class does not exist.）");
  EXPECT_EQ(window.statusBar()->currentMessage().toStdString(), "プリンタ gone で印刷できません。");
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// What stands in a folder: each name with what it is (a link with where it
// leads, a file with its bytes).
std::map<std::string, std::string> standing(const std::string& folder) {
  std::map<std::string, std::string> what;
  for (const auto& e : std::filesystem::directory_iterator(folder)) {
    const std::string name = e.path().filename().string();
    if (e.is_symlink()) what[name] = "link to " + std::filesystem::read_symlink(e.path()).string();
    else if (e.is_fifo()) what[name] = "fifo";
    else if (e.is_directory()) what[name] = "folder";
    else what[name] = file_bytes(e.path().string());
  }
  return what;
}

// The dialog as a person uses it: "PDF ファイルに出力" chosen, a file
// named, "印刷" clicked.
void print_into(ReportPrintDialog& dialog, const std::string& path) {
  dialog.show();
  auto* printers = dialog.findChild<QComboBox*>(QStringLiteral("printers"));
  ASSERT_NE(printers, nullptr);
  printers->setCurrentIndex(printers->count() - 1);
  ASSERT_NE(dialog.file_field(), nullptr);
  ASSERT_TRUE(dialog.file_field()->isEnabled());
  dialog.file_field()->setText(QString::fromStdString(path));
  auto* buttons = dialog.findChild<QDialogButtonBox*>(QString(), Qt::FindDirectChildrenOnly);
  ASSERT_NE(buttons, nullptr);
  buttons->button(QDialogButtonBox::Ok)->click();
}

// The dialog's "印刷" checks the file by the rules of "PDF保存" before
// anything opens it: a FIFO (which Qt's own check would open and wait on),
// a folder named like a PDF, a name too long for the file system, another
// name of a report read for the window, and a link whose end is no PDF's
// get the viewer's message, the dialog stays, and nothing in the folder
// is made, removed or replaced.
TEST(Printing, TheDialogRefusesAFileByTheViewersRulesBeforeAnythingOpensIt) {
  TempFolder dir;
  dir.write("01HAATSU.PDT", six_page_report());
  ::mkfifo(dir.file("fifo.pdf").c_str(), 0644);
  std::filesystem::create_directory(dir.file("x.pdf"));
  std::filesystem::create_hard_link(dir.file("01HAATSU.PDT"), dir.file("report.pdf"));
  std::filesystem::create_symlink("later.txt", dir.file("link.pdf"));
  ViewerWindow window(dir.path());
  const std::map<std::string, std::string> before = standing(dir.path());
  const std::string too_long = dir.file("波力の算定" + std::string(300, 'x') + ".pdf");
  struct Case {
    std::string path;
    const char* reason;
  } cases[] = {
      {dir.file("fifo.pdf"), "通常のファイルではありません"},
      {dir.file("x.pdf"), "通常のファイルではありません"},
      {too_long, "名前が長過ぎます"},
      {dir.file("report.pdf"), "PDF を作るために読んだファイルです"},
      {dir.file("link.pdf"), "リンクの先の名前が .pdf で終わっていません"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reason);
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    ReportPrintDialog dialog(&printer, window.page_count(), [&dir] { return std::set<std::string>{dir.file("01HAATSU.PDT")}; },
                             &window);
    ui::ScriptedDialogs dialogs;
    print_into(dialog, c.path);
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(dialog.isVisible());
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].title, "印刷");
    EXPECT_EQ(dialogs.messages[0].text, c.path + " に印刷できません。\n" + c.reason);
    EXPECT_EQ(standing(dir.path()), before);
  }
}

// What "PDF保存" writes, the dialog lets through as it is: a link to a
// file not yet there is followed where the print writes (the link kept,
// nothing made at its end before); an existing file is replaced only when
// the person says so.
TEST(Printing, TheDialogLetsThroughWhatSavingAllows) {
  TempFolder dir;
  dir.write("01HAATSU.PDT", six_page_report());
  std::filesystem::create_symlink("later.pdf", dir.file("link.pdf"));
  dir.write("old.pdf", "the PDF before");
  ViewerWindow window(dir.path());
  const std::map<std::string, std::string> before = standing(dir.path());
  const auto files_read = [&dir] { return std::set<std::string>{dir.file("01HAATSU.PDT")}; };
  {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    ReportPrintDialog dialog(&printer, window.page_count(), files_read, &window);
    ui::ScriptedDialogs dialogs;
    print_into(dialog, dir.file("link.pdf"));
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_EQ(standing(dir.path()), before);
    ASSERT_TRUE(window.print_chosen(printer));
    EXPECT_EQ(std::filesystem::read_symlink(dir.file("link.pdf")), "later.pdf");
    EXPECT_NE(tight_page(dir.file("later.pdf"), 6).find("-6/6-"), std::string::npos);
  }
  for (const ui::Answer answer : {ui::Answer::No, ui::Answer::Yes}) {
    SCOPED_TRACE(static_cast<int>(answer));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    ReportPrintDialog dialog(&printer, window.page_count(), files_read, &window);
    ui::ScriptedDialogs dialogs;
    dialogs.answers.push_back(answer);
    print_into(dialog, dir.file("old.pdf"));
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text, "old.pdf は既に存在します。\n置き換えますか？");
    EXPECT_EQ(dialogs.messages[0].buttons, ui::Buttons::YesNo);
    EXPECT_EQ(dialog.result() == QDialog::Accepted, answer == ui::Answer::Yes);
    EXPECT_EQ(dir.read("old.pdf"), "the PDF before");
  }
}

std::set<std::string> listing(const std::string& folder) {
  std::set<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(folder)) names.insert(e.path().filename().string());
  return names;
}

// Whether a folder holds a name starting with `start`, or one of its
// folders does.
bool holds(const std::string& folder, const std::string& start) {
  std::error_code ec;
  for (auto e = std::filesystem::recursive_directory_iterator(folder, ec);
       !ec && e != std::filesystem::recursive_directory_iterator(); e.increment(ec))
    if (e->path().filename().string().rfind(start, 0) == 0) return true;
  return false;
}

// The window's print into "out.pdf" of the folder named by
// QDX_PRINT_FOLDER, in the test run again as a program of its own, set up
// as the program sets itself up for its window.
void print_in_a_program_of_its_own(const std::string& folder) {
  prepare_viewer_program();
  ViewerWindow window(folder);
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(QString::fromStdString(folder + "/out.pdf"));
  window.print_chosen(printer);
}

// The window interrupted while it prints into a file (the file's temporary
// file beside it, the painted PDF in the temporary folder), by Ctrl-C, a
// hang-up or an ordinary kill: it ends as the signal ends a program, the
// folder holds what it held before, the old PDF as it was, and the
// temporary folder nothing. The report, 179 pages of 1,500 kanji, takes
// far longer to paint than the signal to come.
TEST(PrintingInterrupted, APrintIntoAFileLeavesNothingBesideItNorInTheTemporaryFolder) {
  if (const char* folder = std::getenv("QDX_PRINT_FOLDER")) {
    print_in_a_program_of_its_own(folder);
    return;
  }
  TempFolder dir, tmp, runtime;
  write_kanji_pages(dir.path(), 1);
  dir.write("out.pdf", "the PDF before");
  const std::set<std::string> before = listing(dir.path());
  const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
    SCOPED_TRACE(signal);
    process::ChildProcess child;
    child.capture_stderr(true);
    ASSERT_TRUE(child.start("/usr/bin/env",
                            {"-u", "GTEST_TOTAL_SHARDS", "-u", "GTEST_SHARD_INDEX", "TMPDIR=" + tmp.path(),
                             "XDG_RUNTIME_DIR=" + runtime.path(), "QDX_PRINT_FOLDER=" + dir.path(), self,
                             "--gtest_brief=1", "--gtest_filter=PrintingInterrupted.*"},
                            dir.path()))
        << child.error();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(2);
    bool printing = false;
    while (!printing && child.poll() == process::ChildState::Running && std::chrono::steady_clock::now() < deadline) {
      child.read_stderr();
      printing = holds(dir.path(), "out.pdf.tmp") && holds(tmp.path(), "painted.pdf");
      if (!printing) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(printing) << child.read_stderr();
    ASSERT_TRUE(child.signal(signal));
    EXPECT_EQ(child.wait(60000), process::ChildState::Crashed) << child.read_stderr();
    EXPECT_EQ(child.term_signal(), signal);
    EXPECT_EQ(listing(dir.path()), before);
    EXPECT_EQ(dir.read("out.pdf"), "the PDF before");
    EXPECT_TRUE(listing(tmp.path()).empty());
  }
}

}  // namespace
}  // namespace qdx::view::testing
