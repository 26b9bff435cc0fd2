// Printing from the window: which pages a print dialog's choice prints and
// how often, the list of pages the dialog takes, the job handed to CUPS,
// and a print into a PDF file, whose text reads as that of "--pdf".
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPrinter>
#include <QRadioButton>
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/fs/tests/temp_folder.h"
#include "platform/ui/qt_test_environment.h"
#include "platform/ui/scripted_dialogs.h"
#include "viewer/printing.h"
#include "viewer/tests/viewer_run.h"
#include "viewer/viewer_window.h"

namespace qdx::view::testing {
namespace {

using qdx::testing::TempFolder;

QPageRanges ranges_of(const char* text) { return QPageRanges::fromString(QString::fromUtf8(text)); }

TEST(Printing, TheChoiceNamesThePagesTheirOrderAndTheCopies) {
  const QPrinter::PrintRange all = QPrinter::AllPages, list = QPrinter::PageRange, shown = QPrinter::CurrentPage;
  struct Case {
    const char* what;
    QPrinter::PrintRange range;
    const char* pages;
    int current;
    bool last_first;
    int copies;
    bool collate;
    std::vector<int> printed;
  };
  const Case cases[] = {
      {"every page", all, "", 1, false, 1, true, {1, 2, 3, 4, 5}},
      {"a list", list, "1,3,5", 1, false, 1, true, {1, 3, 5}},
      {"a range and a page", list, "2-3,5", 1, false, 1, true, {2, 3, 5}},
      {"pages past the end left out", list, "4-9", 1, false, 1, true, {4, 5}},
      {"the page shown", shown, "", 3, false, 1, true, {3}},
      {"last first", list, "2-4", 1, true, 1, true, {4, 3, 2}},
      {"two copies collated", list, "1-2", 1, false, 2, true, {1, 2, 1, 2}},
      {"two copies page by page", list, "1-2", 1, false, 2, false, {1, 1, 2, 2}},
      {"last first, copies collated", all, "", 1, true, 2, true, {5, 4, 3, 2, 1, 5, 4, 3, 2, 1}},
  };
  for (const Case& c : cases) {
    PrintChoice choice;
    choice.range = c.range;
    choice.pages = ranges_of(c.pages);
    choice.current = c.current;
    choice.last_first = c.last_first;
    choice.copies = c.copies;
    choice.collate = c.collate;
    EXPECT_EQ(printed_pages(choice, 5), c.printed) << c.what;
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
    ReportPrintDialog dialog(&printer, 5);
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
// then the printer's own options the dialog set; a printer's instance is
// known to CUPS by the printer's name.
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
      {{"office", "", "A4", 2, false, either, true, {"page-set", "odd", "number-up", "2"}},
       "office",
       {{"media", "A4"},
        {"copies", "2"},
        {"sides", "two-sided-short-edge"},
        {"landscape", ""},
        {"page-set", "odd"},
        {"number-up", "2"}}},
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

}  // namespace
}  // namespace qdx::view::testing
