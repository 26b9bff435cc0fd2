// Documents that make far more than their size: the viewer goes on past
// each budget, marks what it leaves out on the page, names it on the error
// stream and ends with 0, since the PDF was made. The budgets hold for the
// whole run: a folder of such documents, or one named many times, has no
// more than one. What happens past a budget does not depend on its size:
// most cases run on budgets far smaller than the program's (kSmall), made
// from documents as much smaller, and their marks and warnings name the
// sizes of those budgets; one runs as the program does, on its own.
// viewer/tests/largest_run_test.cpp holds the program's budgets to the
// largest run of the system.
#include <gtest/gtest.h>

#include <QImageReader>
#include <QSize>
#include <functional>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/fs/tests/temp_folder.h"
#include "platform/text/cp932.h"
#include "platform/ui/qt_test_environment.h"
#include "viewer/report_set.h"
#include "viewer/tests/expanding_documents.h"
#include "viewer/tests/layout_invariants.h"
#include "viewer/tests/viewer_run.h"

namespace qdx::view::testing {
namespace {

using qdx::testing::TempFolder;

// Budgets of a run far below the program's: a few thousand lines and
// drawing records, a kilobyte of headings, pictures of a few thousand
// pixels, 80 pages.
constexpr RunLimits kSmall{
    .lines = 4000, .drawings = 25000, .headings = 1024, .picture_pixels = 8000, .pictures = 10, .pages = 80};

std::shared_ptr<RunBudget> small_budget() { return std::make_shared<RunBudget>(kSmall); }

// The text without line ends and runs of blanks, as pdftotext cuts it.
std::string tight(const std::string& text) {
  std::string out;
  for (char c : text)
    if (c != ' ' && c != '\n' && c != '\f') out += c;
  return out;
}

// As the program runs, on its own budgets: a form too long for the budget
// of lines, placed 200 times, which leaves nothing to paint. The others on
// kSmall, through the command's routine run here: 3,000 records a drawing,
// eight fit in 25,000; pictures of 56 × 56 (3,136 pixels), two fit in
// 8,000; a heading of 32 KB (3,640 words of 9 bytes, 32,760 bytes) past
// 1,024 bytes. A title is held to its own bound, of each document.
TEST(ViewerDocumentBudget, PastABudgetTheRestIsShownAndWhatIsLeftOutMarked) {
  struct Case {
    const char* label;
    std::function<std::string(const std::string&)> write;
    bool program;         // run as the program, on its budgets; else on kSmall
    const char* warning;  // on the error stream
    const char* mark;     // on the page
  } cases[] = {
      {"form", [](const std::string& f) { return write_repeated_form(f); }, true,
       "01FORM.PDT 3 行目: 行が全体の上限 320000 行を超えるため",
       "行が全体の上限 320000 行を超えるため、ここから先の 200 個（68000000 行）は示しません"},
      {"drawing", [](const std::string& f) { return write_repeated_drawing(f, 3000); }, false,
       "01DRAW.PDT 11 行目: 図形と文字が全体の上限 25000 を超えるため、図面 192 個（図形と文字 576000）は描きません",
       "図面 BIGD.PZK は、図形と文字が全体の上限 25000 を超えるため描きません"},
      {"pictures", [](const std::string& f) { return write_large_pictures(f, 10, false, 56); }, false,
       "01PIC.PDT 5 行目: 絵が全体の上限（10 枚、8000 画素）を超えるため、図面 8 個（絵 25088 画素）は描きません",
       "図面 PIC9.PZK は、絵が全体の上限（10 枚、8000 画素）を超えるため描きません"},
      {"title", [](const std::string& f) { return write_long_title(f, 2); }, false,
       "01TITLE.PDT 1 行目: 題名が長過ぎるため（1048576 バイト）",
       "題名が長過ぎるため（1048576 バイト）、512 バイトから先は示しません"},
      {"heading", [](const std::string& f) { return write_long_heading(f, 32u << 10); }, false,
       "01HEAD.PDT 3 行目: 見出しの文字が全体の上限 1024 バイトを超えるため、ここから先の見出しの文字 31746 バイトは示しません",
       "見出しの文字が全体の上限 1024 バイトを超えるため、ここから先の見出しの文字"},
      // 600 "見" (1,200 bytes) without a blank: 512 of them fit; the 176
      // bytes after them and the next heading (10) are left out.
      {"heading without a blank", [](const std::string& f) { return write_unbroken_heading(f, 600); }, false,
       "01SEE.PDT 3 行目: 見出しの文字が全体の上限 1024 バイトを超えるため、ここから先の見出しの文字 186 バイトは示しません",
       "見出しの文字が全体の上限 1024 バイトを超えるため、ここから先の見出しの文字 186 バイトは示しません"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    TempFolder dir;
    const std::string name = c.write(dir.path());
    const ProgramRun r = c.program ? run_program(qdxview_path(), {"--pdf", "out.pdf", name}, dir.path())
                                   : run_pdf_here(dir.path(), "out.pdf", {name}, small_budget());
    ASSERT_TRUE(r.exited);
    EXPECT_EQ(r.exit_code, 0) << r.err;
    EXPECT_NE(r.err.find(std::string("qdxview: 警告: ") + c.warning), std::string::npos) << r.err;
    ASSERT_TRUE(dir.exists("out.pdf"));
    EXPECT_NE(tight(pdf_text(dir.file("out.pdf"))).find(tight(c.mark)), std::string::npos);
  }
}

// A heading of several pages within the budget: every word of it is on
// the pages, in order (read without the running heads and page numbers).
TEST(ViewerDocumentBudget, ALongHeadingIsSplitAcrossPagesLosingNothing) {
  TempFolder dir;
  const std::string name = write_long_heading(dir.path(), 30000);
  ProgramRun r = run_program(qdxview_path(), {"--pdf", "out.pdf", name}, dir.path());
  ASSERT_EQ(r.exit_code, 0) << r.err;
  std::string body;
  std::istringstream lines(pdf_text(dir.file("out.pdf")));
  for (std::string line; std::getline(lines, line);) {
    if (!line.empty() && line[0] == '\f') line.erase(0, 1);
    // The running head (the title "heading", the data's name) and the foot.
    if (line == "heading" || line.find("expanding") != std::string::npos || line.find(name) != std::string::npos ||
        line.rfind("- ", 0) == 0)
      continue;
    body += line;
  }
  body = tight(body);
  std::size_t at = 0;
  for (std::size_t n = 1; n <= 30000 / 9; ++n) {
    at = body.find(heading_word(n), at);
    ASSERT_NE(at, std::string::npos) << heading_word(n);
  }
  EXPECT_NE(body.find("次の見出し", at), std::string::npos);
}

// The running head shows one line of a long title, cut, on every page.
TEST(ViewerDocumentBudget, TheRunningHeadShowsOneLineOfTheTitle) {
  TempFolder dir;
  const std::string name = write_long_title(dir.path());
  ProgramRun r = run_program(qdxview_path(), {"--pdf", "out.pdf", name}, dir.path());
  ASSERT_EQ(r.exit_code, 0) << r.err;
  for (int page : {2, 50, 101}) {
    SCOPED_TRACE(page);
    const std::string text = tight(pdf_text(dir.file("out.pdf"), page, page));
    EXPECT_NE(text.find("T0T1T2T3"), std::string::npos);
    EXPECT_NE(text.find("…"), std::string::npos);
    EXPECT_EQ(text.find("T60"), std::string::npos);  // far past one line
  }
}

// The reports of one run of the viewer on `budget`, loaded (read,
// composed, their pictures measured and laid out) as a command or a window
// loads them.
struct LoadedRun {
  std::vector<std::unique_ptr<LoadedDocument>> docs;
  std::vector<std::string> warnings;
  std::size_t pages = 0;

  LoadedRun(const std::string& folder, std::vector<std::string> names, const std::shared_ptr<RunBudget>& budget) {
    if (names.empty())
      for (const ReportEntry& e : list_reports(folder)) names.push_back(e.name);
    ReportFolders folders({});
    for (const std::string& name : names) {
      std::string error;
      docs.push_back(load_document(folders, budget, folder + "/" + name, error));
      if (!docs.back()) {
        ADD_FAILURE() << name << ": " << error;
        docs.pop_back();
        continue;
      }
      const LoadedDocument& d = *docs.back();
      warnings.insert(warnings.end(), d.composed.warnings.begin(), d.composed.warnings.end());
      pages += d.pages.size();
      const std::vector<std::string> faults = placement_faults(d.composed, d.pages);
      EXPECT_TRUE(faults.empty()) << name << "\n" << listed(faults);
    }
  }
  // What the pages show of the viewer's marks: the marked lines and the
  // notes of drawings not drawn, as UTF-8.
  std::vector<std::string> marks() const {
    std::vector<std::string> out;
    for (const auto& d : docs)
      for (const Page& page : d->pages)
        for (const PlacedBlock& p : page.blocks) {
          const Block& b = *p.block;
          for (int k = p.first_line; k < p.first_line + p.line_count && k < static_cast<int>(b.lines.size()); ++k)
            if (b.lines[static_cast<std::size_t>(k)].style == LineStyle::Mark)
              out.push_back(text::from_cp932(b.lines[static_cast<std::size_t>(k)].text.plain()));
          if (b.has_drawing && !b.drawing.drawing && !b.drawing_note.empty()) out.push_back(b.drawing_note);
        }
    return out;
  }
  std::size_t drawn() const {
    std::size_t n = 0;
    for (const auto& d : docs)
      for (const Block& b : d->composed.blocks) n += b.drawing.drawing != nullptr;
    return n;
  }
};

std::size_t occurrences(const std::vector<std::string>& texts, const std::string& text) {
  std::size_t n = 0;
  for (const std::string& t : texts) n += t == text;
  return n;
}

// The run-wide budgets on the documents that made far more than they may,
// on kSmall: what each budget leaves out is marked where it begins and
// named in the warnings, with the amounts worked out by hand below.
TEST(ViewerDocumentBudget, OneBudgetHoldsForEverythingARunMakes) {
  const std::string pictures = "絵が全体の上限（10 枚、8000 画素）を超えるため";
  std::vector<std::string> report_warnings;
  for (int n = 3; n <= 30; ++n) {
    char name[16];
    std::snprintf(name, sizeof name, "%02d", n);
    report_warnings.push_back(std::string(name) + "PIC.PDT 3 行目: " + pictures + "、図面 1 個（絵 3136 画素）は描きません");
  }
  struct Case {
    const char* label;
    std::function<std::vector<std::string>(const std::string&)> write;  // the reports to name
    std::vector<std::string> warnings;  // each once, or as often as it stands here
    std::string mark;                   // on a page
    std::size_t pages;
    std::size_t drawn;  // drawings drawn
  } cases[] = {
      // 25,000 slots of 100,000 columns each make 2,500,000,000 columns, in
      // lines of 224 (each counting as two): 11,160,715 lines, refused
      // before they are made.
      {"a line of many slots of a long field",
       [](const std::string& f) { return std::vector<std::string>{write_wide_template_line(f)}; },
       {"01WIDE.PDT 3 行目: 行が全体の上限 4000 行（112 桁を超える行は 2 行と数えます）を超えるため、ここから先の 1 個"
        "（11160715 行）は示しません"},
       "［3 行目: 行が全体の上限 4000 行（112 桁を超える行は 2 行と数えます）を超えるため、ここから先の 1 個（11160715 行）"
       "は示しません］",
       1, 0},
      // Each icon decodes to 50 × 50 = 2,500 pixels, whatever its entry
      // says: three fit in 8,000, the other 37 do not; the first of them
      // stands on line 3 + 3. Each picture drawn takes a page of its own,
      // the notes of the others three more.
      {"forty icons of 1 × 1 holding 50 × 50",
       [](const std::string& f) { return std::vector<std::string>{write_icon_pictures(f, 40, 50)}; },
       {"01ICON.PDT 6 行目: " + pictures + "、図面 37 個（絵 92500 画素）は描きません"},
       "図面 ICON3.PZK は、" + pictures + "描きません（絵 1 枚、2500 画素）", 6, 3},
      // 56 × 56 = 3,136 pixels: the first two reports' pictures fit, every
      // later one's does not.
      {"thirty reports of a picture each",
       [](const std::string& f) { return (write_picture_reports(f, 30, 56), std::vector<std::string>{}); },
       report_warnings, "図面 PIC.PZK は、" + pictures + "描きません（絵 1 枚、3136 画素）", 30, 2},
      {"one report of a picture named thirty times",
       [](const std::string& f) { return std::vector<std::string>(30, write_picture_reports(f, 1, 56).front()); },
       std::vector<std::string>(28, "01PIC.PDT 3 行目: " + pictures + "、図面 1 個（絵 3136 画素）は描きません"),
       "図面 PIC.PZK は、" + pictures + "描きません（絵 1 枚、3136 画素）", 30, 2},
      // 84 forms of 38 lines take 3,192 lines; the header form's 18 lines
      // on pages 2 to 45 take 792 more, on page 46 they would pass 4,000.
      // Each page holds the end of one form (25 lines) and the start of the
      // next (13), which on page 45 gives way to the mark: the 46th form,
      // on line 50.
      {"a header form over 84 pages",
       [](const std::string& f) { return std::vector<std::string>{write_header_pages(f, 84)}; },
       {"01HDR.PDT 50 行目: 行が全体の上限 4000 行を超えるため（頁ごとに繰り返す様式）、ここから先は示しません"},
       "［50 行目: 行が全体の上限 4000 行を超えるため（頁ごとに繰り返す様式）、ここから先は示しません］", 45, 0},
      // A chapter on each page, the header form above it: page 81 would
      // pass the budget of pages; its chapter stands on line 4 + 81 (1 KB
      // holds (1,024 − 57 − 24) / 6 = 157 of them).
      {"a header form over 1 KB of chapters",
       [](const std::string& f) { return std::vector<std::string>{write_header_chapters(f, 1u << 10)}; },
       {"01HCH.PDT 85 行目: 頁が全体の上限 80 頁に達したため、ここから先は示しません"},
       "［85 行目: 頁が全体の上限 80 頁に達したため、ここから先は示しません］", 80, 0},
      // 2,490 pictures are past 10, while their 2,490 pixels fit in 8,000
      // and their records and names (4,980) in 25,000.
      {"2,490 pictures of 1 × 1",
       [](const std::string& f) { return std::vector<std::string>{write_many_pictures(f, 2490)}; },
       {"01ONE.PDT 3 行目: " + pictures + "、図面 1 個（絵 2490 画素）は描きません"},
       "図面 ONE.PZK は、" + pictures + "描きません（絵 2490 枚、2490 画素）", 1, 0},
      // (1,024 − 57) / 6 = 161 chapters, each starting a page: page 81
      // would hold the chapter on line 83.
      {"1 KB of empty chapters",
       [](const std::string& f) { return std::vector<std::string>{write_empty_chapters(f, 1u << 10)}; },
       {"01CHAP.PDT 83 行目: 頁が全体の上限 80 頁に達したため、ここから先は示しません"},
       "［83 行目: 頁が全体の上限 80 頁に達したため、ここから先は示しません］", 80, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    TempFolder dir;
    const LoadedRun run(dir.path(), c.write(dir.path()), small_budget());
    EXPECT_EQ(run.warnings.size(), c.warnings.size()) << listed(run.warnings);
    for (const std::string& w : c.warnings) EXPECT_EQ(occurrences(run.warnings, w), occurrences(c.warnings, w)) << w;
    EXPECT_GE(occurrences(run.marks(), c.mark), 1u) << listed(run.marks());
    EXPECT_EQ(run.pages, c.pages);
    EXPECT_EQ(run.drawn(), c.drawn);
  }
}

// A form of lines of 224 columns, with a subscript in every other column or
// none, placed up to the budget of lines: such a line counts as two, so that
// 4,000 on kSmall hold 25 copies of 80 lines and leave out a 26th (on line
// 3 + 25) with a mark. The 2,000 lines stand at 109/224 of their size, 106
// of them under the document's head and 116 on each page after it: 18
// pages. All the copies keep one set of the form's 80 lines of 224 bytes.
TEST(ViewerDocumentBudget, CopiesOfAFormPlacedToTheBudgetKeepOneSetOfLines) {
  const std::string past =
      "行が全体の上限 4000 行（112 桁を超える行は 2 行と数えます）を超えるため、ここから先の 1 個（80 行）は示しません";
  struct Case {
    bool script;
    int copies;
    std::vector<std::string> warnings;
  } cases[] = {
      {true, 25, {}},
      {false, 25, {}},
      {true, 26, {"01COLS.PDT 28 行目: " + past}},
      {false, 26, {"01COLS.PDT 28 行目: " + past}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.script ? "subscripts, " : "plain, ") + std::to_string(c.copies) + " copies");
    TempFolder dir;
    const LoadedRun run(dir.path(), {write_column_form(dir.path(), c.script, 80, c.copies)}, small_budget());
    ASSERT_EQ(run.docs.size(), 1u);
    EXPECT_EQ(run.warnings, c.warnings);
    EXPECT_EQ(run.marks().size(), c.warnings.size()) << listed(run.marks());
    EXPECT_EQ(run.pages, 18u);
    std::size_t lines = 0, bytes = 0;
    std::set<const char*> kept;
    for (const Block& b : run.docs[0]->composed.blocks)
      for (const GridLine& l : b.lines) {
        if (l.style == LineStyle::Mark) continue;
        ++lines;
        if (kept.insert(l.text.bytes().data()).second) bytes += static_cast<std::size_t>(l.text.width());
      }
    EXPECT_EQ(lines, 2000u);
    EXPECT_EQ(kept.size(), 80u);
    EXPECT_EQ(bytes, 80u * 224);
  }
}

// A header form of lines of 224 columns counts them twice on every page it
// is repeated on: on a budget of 1,000 lines, after the 100 chapters (a
// line each), its 35 (one line of 4 columns and 17 of 224) on each page
// from the second leave room for 25 pages after the first; the 27th, where
// the chapter of line 4 + 27 stands, is not begun.
TEST(ViewerDocumentBudget, AHeaderFormOfWideLinesCountsThemTwiceOnEveryPage) {
  RunLimits limits = kSmall;
  limits.lines = 1000;
  for (bool script : {true, false}) {
    SCOPED_TRACE(script ? "subscripts" : "plain");
    TempFolder dir;
    const LoadedRun run(dir.path(), {write_column_header_chapters(dir.path(), script, 100)},
                        std::make_shared<RunBudget>(limits));
    EXPECT_EQ(run.warnings, std::vector<std::string>{"01CHC.PDT 31 行目: 行が全体の上限 1000 行（112 桁を超える行は 2 行と"
                                                     "数えます）を超えるため（頁ごとに繰り返す様式）、ここから先は示しません"});
    EXPECT_EQ(run.pages, 26u);
  }
}

// Past its budget of pictures a PDF holds the pictures the budget let be
// drawn (on kSmall: three of 2,500 pixels, two of 3,136), at the size each
// decodes to, whatever the icon's entry says, and whether the pictures come
// from a folder of reports or one report named again and again.
TEST(ViewerDocumentBudget, ThePdfHoldsThePicturesTheBudgetLetsBeDrawn) {
  struct Case {
    const char* label;
    std::function<std::vector<std::string>(const std::string&)> write;
    QSize size;  // of each picture
    int count;   // drawn
  } cases[] = {
      {"forty icons", [](const std::string& f) { return std::vector<std::string>{write_icon_pictures(f, 40, 50)}; },
       QSize(50, 50), 3},
      {"thirty reports",
       [](const std::string& f) { return (write_picture_reports(f, 30, 56), std::vector<std::string>{}); },
       QSize(56, 56), 2},
      {"one report named thirty times",
       [](const std::string& f) { return std::vector<std::string>(30, write_picture_reports(f, 1, 56).front()); },
       QSize(56, 56), 2},
  };
  const std::string tool = poppler_tool("pdfimages");
  ASSERT_FALSE(tool.empty()) << "pdfimages is missing (poppler-utils, installed by scripts/setup.sh)";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    TempFolder dir;
    const ProgramRun r = run_pdf_here(dir.path(), "out.pdf", c.write(dir.path()), small_budget());
    ASSERT_EQ(r.exit_code, 0) << r.err;
    const ProgramRun images = run_program(tool, {"-png", "out.pdf", "image"}, dir.path());
    ASSERT_EQ(images.exit_code, 0) << images.err;
    char name[32];
    for (int k = 0; k < c.count; ++k) {
      std::snprintf(name, sizeof name, "image-%03d.png", k);
      EXPECT_EQ(QImageReader(QString::fromStdString(dir.file(name))).size(), c.size) << name;
    }
    std::snprintf(name, sizeof name, "image-%03d.png", c.count);
    EXPECT_FALSE(dir.exists(name));
  }
}

}  // namespace
}  // namespace qdx::view::testing
