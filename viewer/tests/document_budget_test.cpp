// "qdxview --pdf" on documents that make far more than their size: the
// viewer goes on past each budget, marks what it leaves out on the page,
// names it on the error stream and ends with 0, since the PDF was made.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>

#include "platform/fs/tests/temp_folder.h"
#include "viewer/tests/expanding_documents.h"
#include "viewer/tests/viewer_run.h"

namespace qdx::view::testing {
namespace {

using qdx::testing::TempFolder;

// The text without line ends and runs of blanks, as pdftotext cuts it.
std::string tight(const std::string& text) {
  std::string out;
  for (char c : text)
    if (c != ' ' && c != '\n' && c != '\f') out += c;
  return out;
}

TEST(ViewerDocumentBudget, PastABudgetTheRestIsShownAndWhatIsLeftOutMarked) {
  struct Case {
    const char* label;
    std::function<std::string(const std::string&)> write;
    const char* warning;  // on the error stream
    const char* mark;     // on the page
  } cases[] = {
      {"form", write_repeated_form, "01FORM.PDT 3 行目: 行が全体の上限 50000 行を超えるため",
       "行が全体の上限 50000 行を超えるため、ここから先の 200 個（20000000 行）は示しません"},
      {"drawing", write_repeated_drawing,
       "01DRAW.PDT 4 行目: 図形と文字が全体の上限 500000 を超えるため、図面 199 個（図形と文字 59700000）は描きません",
       "図面 BIGD.PZK は、図形と文字が全体の上限 500000 を超えるため描きません"},
      {"pictures", [](const std::string& f) { return write_large_pictures(f, 10, false); },
       "01PIC.PDT 4 行目: 絵が全体の上限（1000 枚、40000000 画素）を超えるため、図面 9 個",
       "図面 PIC9.PZK は、絵が全体の上限（1000 枚、40000000 画素）を超えるため描きません"},
      {"title", write_long_title, "01TITLE.PDT 1 行目: 題名が長過ぎるため（1048576 バイト）",
       "題名が長過ぎるため（1048576 バイト）、512 バイトから先は示しません"},
      {"heading", [](const std::string& f) { return write_long_heading(f, 4u << 20); },
       "01HEAD.PDT 3 行目: 見出しの文字が全体の上限 65536 バイトを超えるため",
       "見出しの文字が全体の上限 65536 バイトを超えるため、ここから先の見出しの文字"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    TempFolder dir;
    const std::string name = c.write(dir.path());
    ProgramRun r = run_program(qdxview_path(), {"--pdf", "out.pdf", name}, dir.path());
    ASSERT_TRUE(r.exited);
    EXPECT_EQ(r.exit_code, 0) << r.err;
    EXPECT_NE(r.err.find(c.warning), std::string::npos) << r.err;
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

}  // namespace
}  // namespace qdx::view::testing
