// Printing from the window: which pages a print dialog's choice prints and
// how often (odd or even ones included), the list of pages the dialog
// takes and the file it checks, the job and pages handed to CUPS, a print
// into a PDF file, whose text reads as that of "--pdf" on any paper, and a
// print interrupted by a signal.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStatusBar>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cerrno>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/fs/tests/temp_folder.h"
#include "platform/fs/write_fault.h"
#include "platform/process/child_process.h"
#include "platform/ui/qt_test_environment.h"
#include "platform/ui/scripted_dialogs.h"
#include "viewer/printing.h"
#include "viewer/tests/costly_painting.h"
#include "viewer/tests/private_cups.h"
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
// paper, the copies and whether they are collated, the sides, landscape
// (true, where an empty value is read as false), then the printer's own
// options the dialog set, but not which pages (the PDF handed holds those);
// a printer's instance is known to CUPS by the printer's name.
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
       {{"media", "A4"}, {"copies", "2"}, {"sides", "two-sided-short-edge"}, {"landscape", "true"}, {"number-up", "2"}}},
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

// The text of every page of a PDF without its blanks and line ends, read
// at once.
std::vector<std::string> tight_pages(const std::string& pdf) {
  std::vector<std::string> texts;
  std::istringstream pages(pdf_text(pdf));
  for (std::string page; std::getline(pages, page, '\f');) {
    std::erase_if(page, [](char c) { return c == ' ' || c == '\n'; });
    texts.push_back(page);
  }
  // After the last page's form feed.
  if (!texts.empty() && texts.back().empty()) texts.pop_back();
  return texts;
}

// The text of page `page` (from 1) of a PDF so; empty when it has none.
std::string tight_page(const std::string& pdf, int page) {
  const std::vector<std::string> pages = tight_pages(pdf);
  return page >= 1 && page <= static_cast<int>(pages.size()) ? pages[static_cast<std::size_t>(page - 1)] : "";
}

// The footers "-k/n-" of every page of a PDF, in order.
std::vector<int> footers(const std::string& pdf) {
  std::vector<int> numbers;
  for (const std::string& page : tight_pages(pdf)) {
    const std::size_t slash = page.rfind('/');
    const std::size_t dash = slash == std::string::npos ? std::string::npos : page.rfind('-', slash);
    numbers.push_back(dash == std::string::npos ? 0 : std::atoi(page.c_str() + dash + 1));
  }
  return numbers;
}

std::string file_bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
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

// A word's box on its page, in points from the top left corner.
struct WordBox {
  double left, top, right, bottom;
  std::string text;
};

std::vector<WordBox> boxes_of(const std::string& pdf) {
  std::vector<WordBox> boxes;
  const auto number = [](const std::string& line, const char* name) {
    const std::size_t at = line.find(std::string(name) + "=\"");
    return at == std::string::npos ? -1.0 : std::atof(line.c_str() + at + std::strlen(name) + 2);
  };
  for (const std::string& line : word_boxes(pdf)) {
    const std::size_t from = line.find('>') + 1, to = line.rfind("</word>");
    boxes.push_back({number(line, "xMin"), number(line, "yMin"), number(line, "xMax"), number(line, "yMax"),
                     line.substr(from, to - from)});
  }
  return boxes;
}

// A print fits the page to the paper and orientation the dialog set,
// whole: every page holds every line the command's PDF holds, its footer
// included, on landscape paper as on A3, Letter and an envelope; on A4
// portrait, each word lies where it lies in the command's PDF ("PDF保存"
// writes the same); on every other paper, the page (595.3 x 841.9 points)
// is made as large as the paper lets it be and centred both ways, each
// word where the command's PDF puts it so moved, within half a point.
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
    double width, height;  // points
  } cases[] = {
      {QPageSize::A4, portrait, "595 x 842", 595, 842},
      {QPageSize::A4, landscape, "842 x 595", 842, 595},
      {QPageSize::A3, portrait, "842 x 1191", 842, 1191},
      {QPageSize::A3, landscape, "1191 x 842", 1191, 842},
      {QPageSize::Letter, portrait, "612 x 792", 612, 792},
      {QPageSize::Letter, landscape, "792 x 612", 792, 612},
      {QPageSize::Envelope10, portrait, "297 x 684", 297, 684},
  };
  const std::vector<WordBox> command_words = boxes_of(dir.file("command.pdf"));
  const std::vector<std::string> command_pages = tight_pages(dir.file("command.pdf"));
  ASSERT_EQ(command_pages.size(), 6u);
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
    const std::vector<std::string> pages = tight_pages(printed);
    ASSERT_EQ(pages.size(), 6u);
    for (int page = 1; page <= 6; ++page) {
      const std::string& text = pages[static_cast<std::size_t>(page - 1)];
      EXPECT_EQ(text, command_pages[static_cast<std::size_t>(page - 1)]) << page;
      EXPECT_NE(text.find("-" + std::to_string(page) + "/6-"), std::string::npos) << page;
    }
    if (c.size == QPageSize::A4 && c.orientation == portrait) {
      EXPECT_EQ(word_boxes(printed), word_boxes(dir.file("command.pdf")));
      continue;
    }
    const double scale = std::min(c.width / 595.3, c.height / 841.9);
    const double left = (c.width - 595.3 * scale) / 2, top = (c.height - 841.9 * scale) / 2;
    const std::vector<WordBox> words = boxes_of(printed);
    ASSERT_EQ(words.size(), command_words.size());
    for (std::size_t i = 0; i < words.size(); ++i) {
      const WordBox& w = words[i];
      const WordBox& at = command_words[i];
      EXPECT_EQ(w.text, at.text);
      EXPECT_NEAR(w.left, left + at.left * scale, 0.5) << i << " " << w.text;
      EXPECT_NEAR(w.right, left + at.right * scale, 0.5) << i << " " << w.text;
      EXPECT_NEAR(w.top, top + at.top * scale, 0.5) << i << " " << w.text;
      EXPECT_NEAR(w.bottom, top + at.bottom * scale, 0.5) << i << " " << w.text;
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
       {{"media", "A4"}, {"sides", "one-sided"}, {"landscape", "true"}, {"job-priority", "50"}}},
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
    EXPECT_EQ(footers(h.pdf), c.handed);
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

// Root writes in a folder whatever its mode: while the object lives, the
// test process is an ordinary user (nobody) as far as the files go.
class AsAnOrdinaryUser {
 public:
  AsAnOrdinaryUser() : was_root_(::geteuid() == 0) {
    if (was_root_) {
      EXPECT_EQ(::seteuid(65534), 0);
    }
  }
  ~AsAnOrdinaryUser() {
    if (!was_root_) return;
    EXPECT_EQ(::seteuid(0), 0);
    // A change of user leaves the process undumpable, and /proc/self root's.
    ::prctl(PR_SET_DUMPABLE, 1);
  }
  AsAnOrdinaryUser(const AsAnOrdinaryUser&) = delete;
  AsAnOrdinaryUser& operator=(const AsAnOrdinaryUser&) = delete;

 private:
  bool was_root_;
};

// Writes past `bytes` fail (EFBIG) while the object lives, as Qt's own
// writes do too: the kernel's file size limit, its signal ignored.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    ::getrlimit(RLIMIT_FSIZE, &before_);
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    ::sigaction(SIGXFSZ, &ignore, &handler_);
    rlimit limit = before_;
    limit.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &before_);
    ::sigaction(SIGXFSZ, &handler_, nullptr);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit before_{};
  struct sigaction handler_ {};
};

// A print to CUPS is made whole in the system's temporary folder before
// CUPS is handed it: where that folder is full (the disk filling at the
// print's first write), missing or read-only, or a file there may not grow
// past a limit, the print says so and names it, hands CUPS nothing and
// leaves nothing there. A print into a file does without the temporary
// folder; where its own disk is full or the file may not grow, the older
// file stays as it was. Every write of the painting counts: Qt's PDF
// printer, left to write a file itself, drops those that fail.
TEST(Printing, WhereTheTemporaryFolderFailsThePrintSaysSoAndHandsOnNothing) {
  TempFolder dir, tmp;
  dir.write("01HAATSU.PDT", six_page_report());
  dir.write("out.pdf", "the PDF before");
  std::filesystem::permissions(tmp.path(), std::filesystem::perms(0755));
  std::filesystem::create_directory(tmp.file("ro"));
  std::filesystem::permissions(tmp.file("ro"), std::filesystem::perms(0555));
  ViewerWindow window(dir.path());
  ASSERT_EQ(window.page_count(), 6);
  struct Case {
    const char* what;
    std::string temporary_folder;
    bool to_file;
    std::string failing;  // where writes fail, as on a full disk
    rlim_t limit;         // bytes a file may hold; 0: no limit
    std::string message;  // empty: printed
  } cases[] = {
      {"full", tmp.path(), false, tmp.path(), 0,
       "プリンタ office で印刷できません。\n一時フォルダ " + tmp.path() +
           " がいっぱいで、印刷する PDF を作れません（No space left on device）"},
      {"missing", tmp.file("gone"), false, "", 0,
       "プリンタ office で印刷できません。\n一時フォルダ " + tmp.file("gone") +
           " に印刷する PDF を作れません（No such file or directory）"},
      {"read-only", tmp.file("ro"), false, "", 0,
       "プリンタ office で印刷できません。\n一時フォルダ " + tmp.file("ro") +
           " に印刷する PDF を作れません（Permission denied）"},
      {"a file size limit", tmp.path(), false, "", 4096,
       "プリンタ office で印刷できません。\n一時フォルダ " + tmp.path() +
           " に印刷する PDF を作れません（File too large）"},
      {"missing, into a file", tmp.file("gone"), true, "", 0, ""},
      {"the file's disk full", tmp.path(), true, dir.file("out.pdf"), 0,
       dir.file("out.pdf") + " に印刷できません。\nPDF を書き込めません（No space left on device）"},
      {"a file size limit, into a file", tmp.path(), true, "", 4096,
       dir.file("out.pdf") + " に印刷できません。\nPDF を書き込めません（File too large）"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    dir.write("out.pdf", "the PDF before");
    PrintOutput output;
    output.layout = QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF());
    output.to_file = c.to_file;
    output.file = QString::fromStdString(dir.file("out.pdf"));
    output.cups = CupsSettings{"office", "01HAATSU.PDT", "A4", 1, true, QPrinter::DuplexNone, false, {}};
    CupsStandIn cups(window.statusBar());
    ui::ScriptedDialogs dialogs;
    {
      const qdx::testing::TemporaryFolderIs temporary(c.temporary_folder);
      const qdx::fs::ScopedWriteFault full(
          [&c](const std::string& path) { return !c.failing.empty() && path.rfind(c.failing, 0) == 0; });
      std::optional<AsAnOrdinaryUser> user;
      if (c.temporary_folder == tmp.file("ro")) user.emplace();
      std::optional<FileSizeLimit> limit;
      if (c.limit > 0) limit.emplace(c.limit);
      EXPECT_EQ(window.print_chosen(PrintChoice{}, output), c.message.empty());
    }
    EXPECT_EQ(listing(tmp.path()), (std::set<std::string>{"ro"}));
    if (c.message.empty()) {
      EXPECT_TRUE(dialogs.messages.empty());
      EXPECT_NE(tight_page(dir.file("out.pdf"), 6).find("-6/6-"), std::string::npos);
      continue;
    }
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text, c.message);
    EXPECT_TRUE(cups.handed.empty());
    EXPECT_EQ(dir.read("out.pdf"), "the PDF before");
    EXPECT_EQ(listing(dir.path()), (std::set<std::string>{"01HAATSU.PDT", "out.pdf"}));
  }
}

// The descriptors the process holds open.
std::set<int> open_descriptors() {
  std::set<int> listed;
  for (const auto& e : std::filesystem::directory_iterator("/proc/self/fd"))
    listed.insert(std::atoi(e.path().filename().c_str()));
  // Less the one that read the listing, closed by now.
  std::erase_if(listed, [](int fd) { return ::fcntl(fd, F_GETFD) < 0; });
  return listed;
}

// While the object lives, the process may open `free` descriptors more (the
// lowest numbers not in use), as one at its limit ("ulimit -n").
class DescriptorLimit {
 public:
  explicit DescriptorLimit(int free) {
    ::getrlimit(RLIMIT_NOFILE, &before_);
    const std::set<int> open = open_descriptors();
    rlim_t below = 0;
    for (int left = free;; ++below) {
      if (open.count(static_cast<int>(below))) continue;
      if (left-- == 0) break;
    }
    rlimit limit = before_;
    limit.rlim_cur = below;
    ::setrlimit(RLIMIT_NOFILE, &limit);
  }
  ~DescriptorLimit() { ::setrlimit(RLIMIT_NOFILE, &before_); }
  DescriptorLimit(const DescriptorLimit&) = delete;
  DescriptorLimit& operator=(const DescriptorLimit&) = delete;

 private:
  rlimit before_{};
};

// A process out of descriptors, wherever the print runs out of them (the
// file beside its file or in the temporary folder, the painter's pipe, the
// printer opening it), fails saying why: no descriptor is left open,
// nothing is left behind, an older file stays as it was and CUPS is handed
// nothing. With a few more descriptors the print is made whole.
TEST(Printing, OutOfDescriptorsAPrintSaysWhy) {
  TempFolder dir, tmp;
  dir.write("01HAATSU.PDT", six_page_report());
  ViewerWindow window(dir.path());
  ASSERT_EQ(window.page_count(), 6);
  const std::string reason = "（" + std::string(std::strerror(EMFILE)) + "）";
  for (const bool to_file : {true, false}) {
    std::set<std::string> failures;
    bool printed = false;
    for (int free = 0; free <= 8 && !printed; ++free) {
      SCOPED_TRACE(std::string(to_file ? "into a file, " : "to CUPS, ") + std::to_string(free) + " free");
      dir.write("out.pdf", "the PDF before");
      PrintOutput output;
      output.layout = QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF());
      output.to_file = to_file;
      output.file = QString::fromStdString(dir.file("out.pdf"));
      output.cups = CupsSettings{"office", "01HAATSU.PDT", "A4", 1, true, QPrinter::DuplexNone, false, {}};
      // Handed a PDF: its size, which needs no descriptor.
      std::vector<std::uintmax_t> handed;
      set_cups_submit([&handed](const CupsJob&, const std::string& pdf, QString&) {
        handed.push_back(std::filesystem::file_size(pdf));
        return true;
      });
      ui::ScriptedDialogs dialogs;
      const std::set<int> before = open_descriptors();
      {
        const qdx::testing::TemporaryFolderIs temporary(tmp.path());
        const DescriptorLimit limit(free);
        printed = window.print_chosen(PrintChoice{}, output);
      }
      set_cups_submit({});
      EXPECT_EQ(open_descriptors(), before);
      EXPECT_EQ(listing(tmp.path()), std::set<std::string>());
      EXPECT_EQ(listing(dir.path()), (std::set<std::string>{"01HAATSU.PDT", "out.pdf"}));
      if (printed) {
        EXPECT_TRUE(dialogs.messages.empty());
        if (to_file) {
          EXPECT_NE(tight_page(dir.file("out.pdf"), 6).find("-6/6-"), std::string::npos);
        } else {
          EXPECT_TRUE(handed.size() == 1 && handed[0] > 0);
        }
        continue;
      }
      EXPECT_TRUE(handed.empty());
      EXPECT_EQ(dir.read("out.pdf"), "the PDF before");
      ASSERT_EQ(dialogs.messages.size(), 1u);
      const std::string& text = dialogs.messages[0].text;
      EXPECT_NE(text.find(reason), std::string::npos) << text;
      failures.insert(text.substr(text.find('\n') + 1));
    }
    EXPECT_TRUE(printed);
    // Running out while painting is told too, not only where a file is made.
    EXPECT_EQ(failures.count("PDF を作れません" + reason), 1u) << ::testing::PrintToString(failures);
  }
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
// is made, removed or replaced. So does a file whose folder is missing (as
// "~/x.pdf" is, which Qt takes for a name in the home folder), is no
// folder, or may not be written in (by its mode, even for root).
TEST(Printing, TheDialogRefusesAFileByTheViewersRulesBeforeAnythingOpensIt) {
  TempFolder dir;
  dir.write("01HAATSU.PDT", six_page_report());
  ::mkfifo(dir.file("fifo.pdf").c_str(), 0644);
  std::filesystem::create_directory(dir.file("x.pdf"));
  std::filesystem::create_hard_link(dir.file("01HAATSU.PDT"), dir.file("report.pdf"));
  std::filesystem::create_symlink("later.txt", dir.file("link.pdf"));
  std::filesystem::create_directory(dir.file("ro"));
  std::filesystem::permissions(dir.file("ro"), std::filesystem::perms(0555));
  const qdx::testing::VariableIs home("HOME", dir.path());
  ViewerWindow window(dir.path());
  const std::map<std::string, std::string> before = standing(dir.path());
  const std::string too_long = dir.file("波力の算定" + std::string(300, 'x') + ".pdf");
  struct Case {
    std::string path;
    std::string reason;
    std::string shown;  // the name the message gives, where it is not `path`
  } cases[] = {
      {dir.file("fifo.pdf"), "通常のファイルではありません", ""},
      {dir.file("x.pdf"), "通常のファイルではありません", ""},
      {too_long, "名前が長過ぎます", ""},
      {dir.file("report.pdf"), "PDF を作るために読んだファイルです", ""},
      {dir.file("link.pdf"), "リンクの先の名前が .pdf で終わっていません", ""},
      {dir.file("gone/x.pdf"), "フォルダ " + dir.file("gone") + " がありません", ""},
      {"~/x.pdf", "フォルダ " + dir.file("~") + " がありません", dir.file("~/x.pdf")},
      {dir.file("01HAATSU.PDT/x.pdf"), "パスの途中にフォルダでないものがあります", ""},
      {dir.file("ro/x.pdf"), "フォルダ " + dir.file("ro") + " には書き込みが許されていません", ""},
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
    EXPECT_EQ(dialogs.messages[0].text, (c.shown.empty() ? c.path : c.shown) + " に印刷できません。\n" + c.reason);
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
  // The question names the file replaced: a link's end, whole.
  const std::string later = dir.read("later.pdf");
  struct Case {
    const char* name;
    ui::Answer answer;
    std::string question;
  } cases[] = {
      {"old.pdf", ui::Answer::No, "old.pdf は既に存在します。\n置き換えますか？"},
      {"old.pdf", ui::Answer::Yes, "old.pdf は既に存在します。\n置き換えますか？"},
      {"link.pdf", ui::Answer::No, dir.file("later.pdf") + " は既に存在します。\n置き換えますか？"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.question);
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    ReportPrintDialog dialog(&printer, window.page_count(), files_read, &window);
    ui::ScriptedDialogs dialogs;
    dialogs.answers.push_back(c.answer);
    print_into(dialog, dir.file(c.name));
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text, c.question);
    EXPECT_EQ(dialogs.messages[0].buttons, ui::Buttons::YesNo);
    EXPECT_EQ(dialog.result() == QDialog::Accepted, c.answer == ui::Answer::Yes);
    EXPECT_EQ(dir.read("old.pdf"), "the PDF before");
    EXPECT_EQ(dir.read("later.pdf"), later);
  }
}

// A widget of Qt's own form of the print dialog, by its name.
template <typename Widget>
Widget* part(QWidget* dialog, const char* name) {
  auto* widget = dialog->findChild<Widget*>(QString::fromLatin1(name));
  EXPECT_NE(widget, nullptr) << name;
  return widget;
}

// What the print dialog shows when 印刷 opens it.
struct Shown {
  bool into_file = false;
  std::string file;
  int copies = 0;
  bool last_first = false;
  bool range = false;
  int from = 0, to = 0;
  QPageLayout::Orientation orientation = QPageLayout::Portrait;
  QPageSize::PageSizeId paper = QPageSize::A4;
};

// The window keeps its printer: a second 印刷 opens the dialog as the
// first print was set up (the PDF file and its name, the copies, the order,
// the pages from and to, the paper and orientation), and a print made of
// it is made so again.
TEST(Printing, TheWindowsDialogOpensAsTheLastPrintWasSetUp) {
  TempFolder dir;
  dir.write("01HAATSU.PDT", six_page_report());
  ViewerWindow window(dir.path());
  std::vector<Shown> shown;
  // Each time the dialog opens: what it shows, then, the first time, the
  // print set up; a file named; "印刷".
  const auto answer = [&](const std::string& file, bool set_up) {
    QTimer::singleShot(0, [&, file, set_up] {
      auto* dialog = dynamic_cast<ReportPrintDialog*>(QApplication::activeModalWidget());
      ASSERT_NE(dialog, nullptr);
      auto* printers = part<QComboBox>(dialog, "printers");
      auto* copies = part<QSpinBox>(dialog, "copies");
      auto* reverse = part<QCheckBox>(dialog, "reverse");
      auto* range = part<QRadioButton>(dialog, "printRange");
      auto* from = part<QSpinBox>(dialog, "from");
      auto* to = part<QSpinBox>(dialog, "to");
      const QPageLayout layout = dialog->printer()->pageLayout();
      shown.push_back({printers->currentIndex() == printers->count() - 1, dialog->file_field()->text().toStdString(),
                       copies->value(), reverse->isChecked(), range->isChecked(), from->value(), to->value(),
                       layout.orientation(), layout.pageSize().id()});
      if (set_up) {
        printers->setCurrentIndex(printers->count() - 1);
        copies->setValue(2);
        reverse->setChecked(true);
        range->setChecked(true);
        from->setValue(2);
        to->setValue(3);
        // As the paper's properties would set them.
        dialog->printer()->setPageSize(QPageSize(QPageSize::A3));
        dialog->printer()->setPageOrientation(QPageLayout::Landscape);
      }
      dialog->file_field()->setText(QString::fromStdString(file));
      auto* buttons = dialog->findChild<QDialogButtonBox*>(QString(), Qt::FindDirectChildrenOnly);
      buttons->button(QDialogButtonBox::Ok)->click();
    });
  };
  ui::ScriptedDialogs dialogs;
  answer(dir.file("first.pdf"), true);
  window.print();
  answer(dir.file("second.pdf"), false);
  window.print();
  ASSERT_EQ(shown.size(), 2u);
  const Shown& again = shown[1];
  EXPECT_TRUE(again.into_file);
  EXPECT_EQ(again.file, dir.file("first.pdf"));
  EXPECT_EQ(again.copies, 2);
  EXPECT_TRUE(again.last_first);
  EXPECT_TRUE(again.range);
  EXPECT_EQ(again.from, 2);
  EXPECT_EQ(again.to, 3);
  EXPECT_EQ(again.orientation, QPageLayout::Landscape);
  EXPECT_EQ(again.paper, QPageSize::A3);
  EXPECT_TRUE(dialogs.messages.empty());
  for (const char* file : {"first.pdf", "second.pdf"}) {
    SCOPED_TRACE(file);
    EXPECT_EQ(paper_of(dir.file(file)), "1191 x 842");
    EXPECT_EQ(footers(dir.file(file)), (std::vector<int>{3, 2, 3, 2}));
  }
}

// What a person does in the window and its print dialog before "印刷": a
// report chosen in the window's list (empty: as it is); a list of pages
// typed and odd or even pages chosen (before the output, on a queue, where
// Qt offers both); the queue ("office", "letters") or "file" chosen
// (empty: as the dialog opens); copies and "逆順" (0: as they are); a file
// named in the print's folder (empty: as offered); a paper and orientation
// chosen in "プロパティ" ("OK"), or the paper looked at there and left
// ("キャンセル").
struct DialogSteps {
  std::string report{};
  std::string pages{};
  PageSet set = PageSet::All;
  int copies = 0;
  std::string output{};
  std::string file{};
  std::optional<QPageSize::PageSizeId> paper{};
  QPageLayout::Orientation orientation = QPageLayout::Portrait;
  bool look_at_paper = false;
};

// What a print made, and what its dialog offered and showed.
struct Made {
  std::string output{};      // the queue, or the file's name
  std::string copies{};      // a job's "copies" (a file holds its copies)
  std::string paper{};       // a job's "media", or a PDF's size in points ("842 x 1191")
  bool landscape = false;    // a job's "landscape"
  std::vector<int> pages{};  // the footers printed, in order
  std::string offered{};     // the file's name the dialog offered
  std::string shown{};       // the paper "プロパティ" showed, where looked at
};

std::ostream& operator<<(std::ostream& out, const Made& m) {
  out << m.output << ", copies " << m.copies << ", " << m.paper << (m.landscape ? " landscape" : "") << ", pages";
  for (int p : m.pages) out << " " << p;
  return out << ", offered " << m.offered << ", shown " << m.shown;
}

// The steps taken in the print dialog open now, and "印刷".
void take_steps(const DialogSteps& s, const std::string& folder, Made& made) {
  auto* dialog = dynamic_cast<ReportPrintDialog*>(QApplication::activeModalWidget());
  ASSERT_NE(dialog, nullptr);
  made.offered = QFileInfo(dialog->file_field()->text()).fileName().toStdString();
  if (!s.pages.empty()) {
    dialog->list_choice()->setChecked(true);
    dialog->list_field()->setText(QString::fromStdString(s.pages));
  }
  if (s.set != PageSet::All) {
    QComboBox* set = dialog->page_set_choice();
    ASSERT_TRUE(set->isEnabled());
    for (int i = 0; i < set->count(); ++i)
      if (set->itemData(i).toInt() == (s.set == PageSet::Odd ? 1 : 2)) set->setCurrentIndex(i);
  }
  auto* printers = part<QComboBox>(dialog, "printers");
  if (s.output == "file") printers->setCurrentIndex(printers->count() - 1);
  else if (!s.output.empty()) printers->setCurrentIndex(printers->findText(QString::fromStdString(s.output)));
  // After the output: Qt's dialog shows the printer's copies and order
  // again for the output chosen.
  if (s.copies > 0) {
    part<QSpinBox>(dialog, "copies")->setValue(s.copies);
    part<QCheckBox>(dialog, "reverse")->setChecked(true);
  }
  if (!s.file.empty()) dialog->file_field()->setText(QString::fromStdString(folder + "/" + s.file));
  if (s.paper || s.look_at_paper) {
    QTimer::singleShot(0, [&s, &made] {
      auto* properties = dynamic_cast<QDialog*>(QApplication::activeModalWidget());
      ASSERT_NE(properties, nullptr);
      auto* papers = part<QComboBox>(properties, "pageSizeCombo");
      if (s.look_at_paper) made.shown = QPageSize(papers->currentData().value<QPageSize>().id()).key().toStdString();
      auto* buttons = properties->findChild<QDialogButtonBox*>(QString(), Qt::FindDirectChildrenOnly);
      if (!s.paper) {
        buttons->button(QDialogButtonBox::Cancel)->click();
        return;
      }
      for (int i = 0; i < papers->count(); ++i)
        if (papers->itemData(i).value<QPageSize>().id() == *s.paper) papers->setCurrentIndex(i);
      part<QRadioButton>(properties, s.orientation == QPageLayout::Landscape ? "landscape" : "portrait")->click();
      buttons->button(QDialogButtonBox::Ok)->click();
    });
    part<QPushButton>(dialog, "properties")->click();
  }
  if (printers->currentIndex() == printers->count() - 1)
    made.output = QFileInfo(dialog->file_field()->text()).fileName().toStdString();
  auto* buttons = dialog->findChild<QDialogButtonBox*>(QString(), Qt::FindDirectChildrenOnly);
  buttons->button(QDialogButtonBox::Ok)->click();
}

// The window keeps what its last print was set up with, and the next
// print, nothing touched, prints what that one printed, to a queue of CUPS
// and into a file alike, and after switching between them: the paper
// (which Qt's dialog would put back to the queue's default) and
// orientation, shown in "プロパティ" too; a list of pages as a list (also
// one printed into a file, where Qt greys it), odd or even pages (kept also
// while a file greys them); the copies and their order (which CUPS makes
// for a queue, and a file holds). A queue that lacks the paper prints on
// its own default, and a paper chosen in "プロパティ" is printed on. The
// file offered is the last one printed into for the same report, and
// another report's own name in that folder.
TEST(Printing, TheNextPrintPrintsWhatTheLastOnePrinted) {
  PrivateCups cups;
  ASSERT_TRUE(cups.ready()) << cups.error();
  TempFolder reports;
  // Four short pages, a chapter of one line each, closed by their footers:
  // quick to print again and again.
  std::string body;
  for (int k = 1; k <= 4; ++k) body += "$N1 第" + std::to_string(k) + "章\n$0  TEXT.PFM\n01  波力\n";
  for (const char* name : {"01HAATSU.PDT", "02YOUATSU.PDT"}) reports.write(name, report_fixture("波力の算定", body + "$E\n"));
  const QPageLayout::Orientation across = QPageLayout::Landscape;
  const std::vector<int> all = {1, 2, 3, 4};
  struct Row {
    const char* what;
    DialogSteps first, second;
    Made first_made, second_made;
  } rows[] = {
      {"A3 landscape on a queue", {.output = "office", .paper = QPageSize::A3, .orientation = across}, {},
       {"office", "", "A3", true, all}, {"office", "", "A3", true, all}},
      {"A3 portrait on a queue, looked at in プロパティ", {.paper = QPageSize::A3}, {.look_at_paper = true},
       {"office", "", "A3", false, all}, {"office", "", "A3", false, all, "", "A3"}},
      {"Letter on a queue", {.paper = QPageSize::Letter}, {}, {"office", "", "Letter", false, all},
       {"office", "", "Letter", false, all}},
      {"A3 on a queue, then Letter chosen in プロパティ", {.paper = QPageSize::A3}, {.paper = QPageSize::Letter},
       {"office", "", "A3", false, all}, {"office", "", "Letter", false, all}},
      {"A3 landscape into a file", {.output = "file", .file = "a3.pdf", .paper = QPageSize::A3, .orientation = across},
       {}, {"a3.pdf", "", "1191 x 842", false, all}, {"a3.pdf", "", "1191 x 842", false, all, "a3.pdf"}},
      {"A3 and copies last first on a queue, then into a file", {.pages = "1-3", .copies = 2, .paper = QPageSize::A3},
       {.output = "file", .file = "then.pdf"}, {"office", "2", "A3", false, {3, 2, 1}},
       {"then.pdf", "", "842 x 1191", false, {3, 2, 1, 3, 2, 1}}},
      {"A3 into a file, then on a queue", {.output = "file", .file = "first.pdf", .paper = QPageSize::A3},
       {.output = "office"}, {"first.pdf", "", "842 x 1191", false, all}, {"office", "", "A3", false, all, "first.pdf"}},
      {"A3 on a queue, then on one without A3", {.paper = QPageSize::A3}, {.output = "letters"},
       {"office", "", "A3", false, all}, {"letters", "", "Letter", false, all}},
      {"a list and even pages on a queue", {.pages = "1,2,4", .set = PageSet::Even}, {},
       {"office", "", "A4", false, {2, 4}}, {"office", "", "A4", false, {2, 4}}},
      {"a list into a file", {.pages = "1,3,4", .output = "file", .file = "list.pdf"}, {},
       {"list.pdf", "", "595 x 842", false, {1, 3, 4}}, {"list.pdf", "", "595 x 842", false, {1, 3, 4}, "list.pdf"}},
      {"a list, odd pages and copies last first into a file, then on a queue",
       {.pages = "1-3", .set = PageSet::Odd, .copies = 2, .output = "file", .file = "odd.pdf"}, {.output = "office"},
       {"odd.pdf", "", "595 x 842", false, {3, 2, 1, 3, 2, 1}}, {"office", "2", "A4", false, {3, 1}, "odd.pdf"}},
      {"another report", {.output = "file", .file = "haatsu.pdf"}, {.report = "02YOUATSU.PDT"},
       {"haatsu.pdf", "", "595 x 842", false, all},
       {"02YOUATSU.pdf", "", "595 x 842", false, all, "02YOUATSU.pdf"}},
  };
  // The last job the scheduler was handed.
  int last_job = 0;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    TempFolder folder;
    ViewerWindow window(reports.path());
    ui::ScriptedDialogs dialogs;
    // Asked before a file is replaced.
    dialogs.answers = {ui::Answer::Yes, ui::Answer::Yes};
    const auto print = [&](const DialogSteps& steps) {
      Made made;
      if (!steps.report.empty())
        for (std::size_t i = 0; i < window.reports().size(); ++i)
          if (window.reports()[i].name == steps.report) window.choose_report(static_cast<int>(i));
      QTimer::singleShot(0, [&] { take_steps(steps, folder.path(), made); });
      window.print();
      const std::vector<QueuedJob> queued = cups.jobs(last_job);
      if (!queued.empty()) {
        const QueuedJob& job = queued.back();
        last_job = job.id;
        made.output = job.printer;
        made.copies = job.attribute("copies").value_or("");
        made.paper = job.attribute("media").value_or("");
        made.landscape = job.attribute("landscape") == "true";
        folder.write("job.pdf", job.document.value_or(""));
        made.pages = footers(folder.file("job.pdf"));
      } else if (folder.exists(made.output)) {
        made.paper = paper_of(folder.file(made.output));
        made.pages = footers(folder.file(made.output));
      }
      return made;
    };
    const Made first = print(row.first), second = print(row.second);
    for (const auto& [made, expected] : {std::pair{first, row.first_made}, std::pair{second, row.second_made}}) {
      EXPECT_EQ(made.output, expected.output) << made;
      EXPECT_EQ(made.copies, expected.copies) << made;
      EXPECT_EQ(made.paper, expected.paper) << made;
      EXPECT_EQ(made.landscape, expected.landscape) << made;
      EXPECT_EQ(made.pages, expected.pages) << made;
      if (&expected == &row.second_made) {
        EXPECT_EQ(made.offered, expected.offered) << made;
      }
      EXPECT_EQ(made.shown, expected.shown) << made;
    }
    for (const auto& m : dialogs.messages) EXPECT_NE(m.text.find("置き換えますか？"), std::string::npos) << m.text;
  }
}

// "ページセット" shows every page ("全てのページ") while it is greyed (a PDF
// file, the page shown), and the choice made again once it is not.
TEST(Printing, TheGreyedPageSetShowsEveryPage) {
  QPrinter printer(QPrinter::HighResolution);
  ReportPrintDialog dialog(&printer, 6, {});
  dialog.show();
  QComboBox* set = dialog.page_set_choice();
  ASSERT_NE(set, nullptr);
  set->setEnabled(true);
  set->setCurrentIndex(1);
  set->setEnabled(false);
  EXPECT_EQ(set->currentIndex(), 0);
  set->setEnabled(true);
  EXPECT_EQ(set->currentIndex(), 1);
}

// The window's print into "out.pdf" of the folder named by
// QDX_PRINT_FOLDER, or to the CUPS printer "office" when QDX_PRINT_TO is
// "cups" (a stand-in takes the job, should the print end), in the test run
// again as a program of its own, set up as the program sets itself up for
// its window. With QDX_PRINT_TO "hand-over", the job goes to the CUPS its
// environment names, and the program is sent SIGTERM as the job is made.
void print_in_a_program_of_its_own(const std::string& folder) {
  prepare_viewer_program();
  ViewerWindow window(folder);
  const std::string to = std::getenv("QDX_PRINT_TO") ? std::getenv("QDX_PRINT_TO") : "";
  if (to == "cups" || to == "hand-over") {
    set_cups_submit([&to](const CupsJob& job, const std::string& pdf, QString& error) {
      if (to != "hand-over") return true;
      return cups_print_file(job, pdf, error, [] { ::kill(::getpid(), SIGTERM); });
    });
    PrintOutput output;
    output.layout = QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF());
    output.cups.printer = QStringLiteral("office");
    window.print_chosen(PrintChoice{}, output);
    return;
  }
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(QString::fromStdString(folder + "/out.pdf"));
  window.print_chosen(printer);
}

// The window interrupted while it prints, by Ctrl-C, a hang-up or an
// ordinary kill: into a file (its temporary file beside it), or to CUPS
// (the PDF being made in the temporary folder, or being handed to a CUPS
// scheduler, which makes the job first and takes its document after). It
// ends as the signal ends a program, the folder holds what it held before,
// the old PDF as it was, and the temporary folder nothing; a job CUPS was
// being handed is handed whole first. The report, 179 pages of 1,500
// kanji, takes far longer to paint than the signal to come; one of six
// pages does for the hand-over, where the program signals itself.
TEST(PrintingInterrupted, APrintLeavesNothingBesideItsFileNorInTheTemporaryFolder) {
  if (const char* folder = std::getenv("QDX_PRINT_FOLDER")) {
    print_in_a_program_of_its_own(folder);
    return;
  }
  TempFolder long_report, short_report, tmp, runtime;
  write_kanji_pages(long_report.path(), 1);
  // Signalled only once the job is made, the program may print a few pages.
  short_report.write("01HAATSU.PDT", six_page_report());
  for (const TempFolder* dir : {&long_report, &short_report}) dir->write("out.pdf", "the PDF before");
  const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
  struct Case {
    int signal;
    std::string to;
    const TempFolder& dir;
  };
  for (const Case& c : {Case{SIGINT, "file", long_report}, Case{SIGTERM, "cups", long_report},
                        Case{SIGHUP, "file", long_report}, Case{SIGTERM, "hand-over", short_report}}) {
    SCOPED_TRACE(c.to + " " + std::to_string(c.signal));
    const std::set<std::string> before = listing(c.dir.path());
    std::optional<PrivateCups> cups;
    if (c.to == "hand-over") {
      cups.emplace();
      ASSERT_TRUE(cups->ready()) << cups->error();
    }
    process::ChildProcess child;
    child.capture_stderr(true);
    ASSERT_TRUE(child.start("/usr/bin/env",
                            {"-u", "GTEST_TOTAL_SHARDS", "-u", "GTEST_SHARD_INDEX", "TMPDIR=" + tmp.path(),
                             "XDG_RUNTIME_DIR=" + runtime.path(), "QDX_PRINT_FOLDER=" + c.dir.path(),
                             "QDX_PRINT_TO=" + c.to, self, "--gtest_brief=1",
                             "--gtest_filter=PrintingInterrupted.*"},
                            c.dir.path()))
        << child.error();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(2);
    // Handed over, the program sends itself the signal.
    bool printing = c.to == "hand-over";
    while (!printing && child.poll() == process::ChildState::Running && std::chrono::steady_clock::now() < deadline) {
      child.read_stderr();
      printing =
          c.to == "cups" ? holds(tmp.path(), "printed.pdf.tmp") : holds(c.dir.path(), "out.pdf.tmp");
      if (!printing) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(printing) << child.read_stderr();
    if (c.to != "hand-over") {
      ASSERT_TRUE(child.signal(c.signal));
    }
    EXPECT_EQ(child.wait(60000), process::ChildState::Crashed) << child.read_stderr();
    EXPECT_EQ(child.term_signal(), c.signal);
    EXPECT_EQ(listing(c.dir.path()), before);
    EXPECT_EQ(c.dir.read("out.pdf"), "the PDF before");
    EXPECT_TRUE(listing(tmp.path()).empty());
    if (!cups) continue;
    const std::vector<QueuedJob> jobs = cups->jobs();
    ASSERT_EQ(jobs.size(), 1u) << cups->error();
    EXPECT_EQ(jobs[0].documents, 1);
    const std::string document = jobs[0].document.value_or("");
    EXPECT_EQ(document.rfind("%PDF-", 0), 0u);
    EXPECT_NE(document.find("%%EOF", document.size() - 8), std::string::npos);
  }
}

}  // namespace
}  // namespace qdx::view::testing
