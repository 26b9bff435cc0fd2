// Cutting documents into pages: "$R" groups, "$H" headers, chapters and
// headings, headings, captions and table heads never last on a page unless
// their chain cannot stand with what follows, headings taller than a page,
// drawings to scale and forms wider than the page. Every layout here keeps
// each piece within its page, places each line once and puts the header
// form in force at the top of every page after the first.
#include <gtest/gtest.h>

#include <QPainter>
#include <QPicture>
#include <memory>
#include <set>
#include <string>

#include "platform/text/cp932.h"
#include "platform/ui/qt_test_environment.h"
#include "viewer/page_geometry.h"
#include "viewer/page_layout.h"
#include "viewer/page_painter.h"
#include "viewer/tests/layout_invariants.h"
#include "viewer/text_painter.h"

namespace qdx::view::testing {
namespace {

Block grid_block(int lines, int group = -1, int header = -1, int width = 10) {
  Block b;
  b.kind = BlockKind::Grid;
  for (int i = 0; i < lines; ++i) b.lines.push_back(GridLine{plain_text(std::string(static_cast<std::size_t>(width), 'x'))});
  b.keep_group = group;
  b.header = header;
  return b;
}

Block heading_block(BlockKind kind, const char* utf8) {
  Block b;
  b.kind = kind;
  b.level = 1;
  b.text = plain_text(text::to_cp932(utf8));
  return b;
}

Block drawing_block(const std::string& drawing_text) {
  auto file = std::make_shared<DrawingFile>(parse_drawing_file(drawing_text));
  Block b;
  b.kind = BlockKind::Drawing;
  b.has_drawing = true;
  b.drawing = DrawingLookup{file, &file->drawings.at(0), "test", {}};
  return b;
}

// The page (from 0) each block starts on.
std::vector<int> pages_of(const ComposedDocument& doc, const std::vector<Page>& pages) {
  std::vector<int> out(doc.blocks.size(), -1);
  for (std::size_t p = 0; p < pages.size(); ++p)
    for (const PlacedBlock& b : pages[p].blocks) {
      if (b.repeated_header) continue;
      auto i = static_cast<std::size_t>(b.block - doc.blocks.data());
      if (out[i] < 0) out[i] = static_cast<int>(p);
    }
  return out;
}

// The pages of a document, which must hold every line within its page.
std::vector<Page> laid_out(const ComposedDocument& doc) {
  std::vector<Page> pages = paginate(doc);
  const std::vector<std::string> faults = placement_faults(doc, pages);
  EXPECT_TRUE(faults.empty()) << listed(faults);
  return pages;
}

const int kLinesPerPage = static_cast<int>(kBodyHeight / kGridLineHeight);

Block blank_block() {
  Block b = grid_block(1);
  b.lines[0] = GridLine{plain_text("    ")};
  return b;
}

Block head_block(int lines) {
  Block b = grid_block(lines);
  b.table_head = true;
  return b;
}

// A caption: one line of title text above what it names.
Block caption_block(const char* utf8) {
  Block b = grid_block(1);
  b.lines[0] = GridLine{plain_text(text::to_cp932(std::string("  ") + utf8))};
  b.caption = true;
  return b;
}

// A form whose first `head` lines stand above its first field.
Block headed_form(int lines, int head) {
  Block b = grid_block(lines);
  b.head_lines = head;
  return b;
}

TEST(ViewerPageLayout, KeepGroupsStartOnANewPageWhenTheyFitOnOne) {
  ComposedDocument doc;
  doc.blocks.push_back(grid_block(kLinesPerPage - 12));  // below the document's head
  doc.blocks.push_back(grid_block(3, 0));
  doc.blocks.push_back(grid_block(3, 0));                // 6 lines: fit after the filler
  doc.blocks.push_back(grid_block(4, 1));
  doc.blocks.push_back(grid_block(4, 1));                // 8 more: do not
  doc.blocks.push_back(grid_block(kLinesPerPage - 10));
  doc.blocks.push_back(grid_block(kLinesPerPage + 5, 2));  // taller than a page: flows on at once
  std::vector<Page> pages = laid_out(doc);
  EXPECT_EQ(pages_of(doc, pages), (std::vector<int>{0, 0, 0, 1, 1, 1, 1}));
  // Without groups the same blocks run on across the page end.
  for (Block& b : doc.blocks) b.keep_group = -1;
  pages = laid_out(doc);
  EXPECT_EQ(pages_of(doc, pages)[3], 0);
}

TEST(ViewerPageLayout, HeaderFormsRepeatOnTheFollowingPagesOnly) {
  ComposedDocument doc;
  doc.headers.push_back(grid_block(2));
  doc.blocks.push_back(grid_block(2 * kLinesPerPage, -1, 0));  // runs over two page ends
  doc.blocks.push_back(grid_block(kLinesPerPage, -1, -1));     // after "$H" alone
  std::vector<Page> pages = laid_out(doc);
  ASSERT_GE(pages.size(), 4u);
  EXPECT_FALSE(pages[0].blocks.front().repeated_header);
  for (int p : {1, 2}) {
    ASSERT_TRUE(pages[static_cast<std::size_t>(p)].blocks.front().repeated_header) << p;
    EXPECT_EQ(pages[static_cast<std::size_t>(p)].blocks.front().block, &doc.headers[0]);
  }
  EXPECT_FALSE(pages.back().blocks.front().repeated_header);
  // Every line of the long block is shown once.
  int shown = 0;
  for (const Page& page : pages)
    for (const PlacedBlock& b : page.blocks)
      if (b.block == &doc.blocks[0]) shown += b.line_count;
  EXPECT_EQ(shown, 2 * kLinesPerPage);
}

TEST(ViewerPageLayout, ChaptersStartAPageAndHeadingsStayWithWhatFollows) {
  ComposedDocument doc;
  doc.blocks.push_back(grid_block(3));
  doc.blocks.push_back(heading_block(BlockKind::Chapter, "章"));
  doc.blocks.push_back(grid_block(kLinesPerPage - 5));  // room for the heading, not for two lines under it
  doc.blocks.push_back(heading_block(BlockKind::Heading, "見出し"));
  doc.blocks.push_back(grid_block(10));
  std::vector<Page> pages = laid_out(doc);
  EXPECT_EQ(pages_of(doc, pages), (std::vector<int>{0, 1, 1, 2, 2}));
  std::vector<OutlineEntry> entries = outline(pages);
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].level, -1);
  EXPECT_EQ(entries[0].page, 1);
  EXPECT_EQ(entries[1].text.toStdString(), "見出し");
  EXPECT_EQ(entries[1].page, 2);
}

// Below the document's head the first page holds 51 lines of a form; the
// filler leaves a few of them, too few for a heading, a caption or a
// table's head and the start of what follows.
TEST(ViewerPageLayout, HeadingsCaptionsAndTableHeadsGoOnWithTheFirstRowUnderThem) {
  struct Case {
    const char* label;
    std::vector<Block> blocks;
    std::vector<int> pages;
  } cases[] = {
      {"a heading, a blank line, then the form",
       {grid_block(48), heading_block(BlockKind::Heading, "外力一覧"), blank_block(), grid_block(10)},
       {0, 1, 1, 1}},
      {"the same with room for them",
       {grid_block(40), heading_block(BlockKind::Heading, "外力一覧"), blank_block(), grid_block(10)},
       {0, 0, 0, 0}},
      {"a table's head and its rows", {grid_block(49), head_block(2), grid_block(1), grid_block(1)}, {0, 1, 1, 1}},
      {"a heading over a table's head",
       {grid_block(47), heading_block(BlockKind::Heading, "外力一覧"), head_block(2), grid_block(1), grid_block(1)},
       {0, 1, 1, 1, 1}},
      {"a plain form ends a page as before", {grid_block(49), grid_block(2), grid_block(1)}, {0, 0, 1}},
      {"a form's own column heads and its row", {grid_block(48), headed_form(5, 3)}, {0, 1}},
      {"a form's title line", {grid_block(50), headed_form(20, 1)}, {0, 1}},
      {"a form's heads with two lines under them", {grid_block(47), headed_form(30, 2)}, {0, 0}},
      // 46 lines leave 1558 twips: the heading (540), the caption (260) and
      // the head (520) fit, the first row under them (260) does not.
      {"a heading, a caption, a table's head and its first row",
       {grid_block(46), heading_block(BlockKind::Heading, "壁体底面における地盤反力"), caption_block("外力一覧(特性値)"),
        head_block(2), grid_block(1), grid_block(1)},
       {0, 1, 1, 1, 1, 1}},
      {"a caption and the form it names", {grid_block(50), caption_block("外力一覧(特性値)"), grid_block(10)}, {0, 1, 1}},
      {"a caption, a blank line and the form", {grid_block(49), caption_block("外力一覧"), blank_block(), grid_block(10)},
       {0, 1, 1, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    ComposedDocument doc;
    doc.blocks = c.blocks;
    const std::vector<Page> pages = laid_out(doc);
    EXPECT_EQ(pages_of(doc, pages), c.pages);
    // No page ends with a heading, a head or a form's lines above its first field.
    for (std::size_t p = 0; p + 1 < pages.size(); ++p) {
      const PlacedBlock& last = pages[p].blocks.back();
      EXPECT_FALSE(last.block->kind == BlockKind::Heading || last.block->table_head) << "page " << p;
      EXPECT_FALSE(last.first_line == 0 && last.line_count <= last.block->head_lines) << "page " << p;
    }
    const auto chains = chain_faults(doc, pages, [&](std::size_t i) {
      const Block& b = doc.blocks[i];
      return b.kind == BlockKind::Heading || b.table_head || b.caption;
    });
    EXPECT_TRUE(chains.empty()) << listed(chains);
  }
}

// The header form at the top of each page (its index in the document's
// headers, -1 for none).
std::vector<int> headers_on(const ComposedDocument& doc, const std::vector<Page>& pages) {
  std::vector<int> out;
  for (const Page& page : pages) {
    int top = -1;
    if (!page.blocks.empty() && page.blocks.front().repeated_header)
      for (std::size_t h = 0; h < doc.headers.size(); ++h)
        if (page.blocks.front().block == &doc.headers[h]) top = static_cast<int>(h);
    out.push_back(top);
  }
  return out;
}

// A piece that a chain carries to the next page stands at its top as if it
// had begun that page: under the header form in force where it stands. A
// "$H" header form of one line, then rows under it: the first page holds 51
// lines below the document's head, the next ones 55 under the header. After
// 104 rows two lines are left on the second page (718 twips): a table's
// head of two lines, a caption and a blank line, or a heading (540) fits
// there, the first row under it does not, so it goes on to the third page
// with the header above it; after 103 the head and its first row fit, after
// 105 the head alone does not and begins the third page itself. A "$H"
// after what is carried (a table's head named as the header right after
// it, as the engine's reports do) takes effect from the next page on: the
// head never stands twice on a page.
TEST(ViewerPageLayout, APageBegunByWhatAChainCarriesHasTheHeaderInForceThere) {
  auto rows = [](std::vector<Block>& out, int n, int header) {
    for (int i = 0; i < n; ++i) out.push_back(grid_block(1, -1, header));
  };
  auto with_header = [](Block b, int header) {
    b.header = header;
    return b;
  };
  struct Case {
    const char* label;
    std::vector<Block> headers;
    std::vector<Block> blocks;
    std::size_t carried;       // the block whose page is checked
    int page;                  // the page it begins
    std::vector<int> on_pages;  // the header form at the top of each page
  };
  std::vector<Case> cases;
  for (auto [before, page] : {std::pair{103, 1}, {104, 2}, {105, 2}}) {
    Case c{"a table's head under the header in force", {grid_block(1)}, {}, 0, page, {-1, 0, 0, 0}};
    rows(c.blocks, before, 0);
    c.carried = c.blocks.size();
    c.blocks.push_back(with_header(head_block(2), 0));
    rows(c.blocks, 60, 0);
    cases.push_back(std::move(c));
  }
  {
    Case c{"a caption and a blank line under the header in force", {grid_block(1)}, {}, 0, 2, {-1, 0, 0, 0}};
    rows(c.blocks, 104, 0);
    c.carried = c.blocks.size();
    c.blocks.push_back(with_header(caption_block("外力一覧"), 0));
    c.blocks.push_back(with_header(blank_block(), 0));
    c.blocks.push_back(grid_block(60, -1, 0));
    cases.push_back(std::move(c));
  }
  {
    Case c{"a heading under the header in force", {grid_block(1)}, {}, 0, 2, {-1, 0, 0, 0}};
    rows(c.blocks, 104, 0);
    c.carried = c.blocks.size();
    c.blocks.push_back(with_header(heading_block(BlockKind::Heading, "外力一覧"), 0));
    c.blocks.push_back(grid_block(60, -1, 0));
    cases.push_back(std::move(c));
  }
  {
    // As the engine writes it: no header before the head, the head's form
    // the header of the rows under it. 49 rows leave 778 twips on the first
    // page: the head, not its first row; the second page holds the head and
    // 54 rows, the third the header and the last 6.
    Case c{"a table's head named as the header right after it", {head_block(2)}, {}, 0, 1, {-1, -1, 0}};
    rows(c.blocks, 49, -1);
    c.carried = c.blocks.size();
    c.blocks.push_back(head_block(2));
    rows(c.blocks, 60, 0);
    cases.push_back(std::move(c));
  }
  {
    // The same head under another header form: the head's page keeps that
    // one, the head's own header comes with the page after it.
    Case c{"a table's head named as the header right after it, under another", {grid_block(1), head_block(2)}, {},
           0, 2, {-1, 0, 0, 1}};
    rows(c.blocks, 104, 0);
    c.carried = c.blocks.size();
    c.blocks.push_back(with_header(head_block(2), 0));
    rows(c.blocks, 60, 1);
    cases.push_back(std::move(c));
  }
  {
    Case c{"a heading, then a new header form for what follows it", {grid_block(1), grid_block(1)}, {}, 0, 2,
           {-1, 0, 0, 1}};
    rows(c.blocks, 104, 0);
    c.carried = c.blocks.size();
    c.blocks.push_back(with_header(heading_block(BlockKind::Heading, "外力一覧"), 0));
    c.blocks.push_back(grid_block(60, -1, 1));
    cases.push_back(std::move(c));
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.label) + ", carried block " + std::to_string(c.carried));
    ComposedDocument doc;
    doc.headers = c.headers;
    doc.blocks = c.blocks;
    const std::vector<Page> pages = laid_out(doc);
    EXPECT_EQ(pages_of(doc, pages)[c.carried], c.page);
    EXPECT_EQ(pages_of(doc, pages)[c.carried + 1], c.page);
    EXPECT_EQ(headers_on(doc, pages), c.on_pages);
  }
}

// What a chain carries along must fit on the next page with the start of
// what follows (every heading here takes 540 twips, a page's body 14758):
// where all of it would not, its last links go along as far as they fit and
// the rest stay behind; nothing runs off a page.
TEST(ViewerPageLayout, TheChainGivesWayWhereItWouldNotFit) {
  auto headings = [](int n, int header) {
    std::vector<Block> out;
    for (int i = 0; i < n; ++i) {
      out.push_back(heading_block(BlockKind::Heading, "見出し"));
      out.back().header = header;
    }
    return out;
  };
  auto figure_form = [](int rows, int header) {
    Block b = grid_block(1, -1, header);
    b.has_drawing = true;
    b.box = FigureBox{0, 0, 10, rows};
    return b;
  };
  struct Case {
    const char* label;
    std::vector<Block> headers;
    std::vector<Block> blocks;
    std::vector<int> pages;
  } cases[] = {
      // Page 1 takes five headings under 40 lines (13518 twips below the
      // head); the sixth carries them to page 2, where six (3240) and the
      // form (13000) would not fit, three (1620) do.
      {"six headings and a figure form of 50 lines", {}, {}, {0, 1, 1, 1, 2, 2, 2, 2}},
      // A header form of 18 lines (4680) at the top of the next page leaves
      // 10078 twips: the form of 36 lines (9360) and one heading.
      {"three headings under a header form the page before did not have", {grid_block(18)}, {}, {0, 0, 0, 1, 1}},
  };
  cases[0].blocks.push_back(grid_block(40));
  for (Block& h : headings(6, -1)) cases[0].blocks.push_back(h);
  cases[0].blocks.push_back(figure_form(50, -1));
  cases[1].blocks.push_back(grid_block(40));
  for (Block& h : headings(3, 0)) cases[1].blocks.push_back(h);
  cases[1].blocks.push_back(figure_form(36, 0));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    ComposedDocument doc;
    doc.headers = c.headers;
    doc.blocks = c.blocks;
    const std::vector<Page> pages = laid_out(doc);
    EXPECT_EQ(pages_of(doc, pages), c.pages);
  }
}

// A heading taller than a page goes on from page to page, each of its
// lines once and in order; its last lines stand above what follows.
TEST(ViewerPageLayout, AHeadingTallerThanAPageIsSplitLosingNothing) {
  std::string words;
  for (int n = 0; n < 2000; ++n) words += "w" + std::to_string(1000000 + n) + " ";
  ComposedDocument doc;
  doc.blocks.push_back(grid_block(20));
  doc.blocks.push_back(heading_block(BlockKind::Heading, words.c_str()));
  doc.blocks.push_back(grid_block(3));
  const std::vector<Page> pages = laid_out(doc);
  const int lines = static_cast<int>(heading_lines(doc.blocks[1]).size());
  ASSERT_GT(lines * heading_line_height(doc.blocks[1]), 2 * kBodyHeight);
  int next = 0, last_page = -1;
  for (std::size_t p = 0; p < pages.size(); ++p)
    for (const PlacedBlock& b : pages[p].blocks) {
      EXPECT_LE(b.top + b.height, kBodyBottom + 0.01);
      if (b.block != &doc.blocks[1]) continue;
      EXPECT_EQ(b.first_line, next);
      EXPECT_TRUE(last_page < 0 || static_cast<int>(p) == last_page + 1) << "page " << p;
      next += b.line_count;
      last_page = static_cast<int>(p);
    }
  EXPECT_EQ(next, lines);
  EXPECT_EQ(pages_of(doc, pages)[0], 0);
  EXPECT_EQ(pages_of(doc, pages)[1], 0);  // it begins where the form ends
  EXPECT_EQ(pages_of(doc, pages)[2], last_page);
}

// A heading is cut into lines once, however many pages it spans and
// however often the layout measures it: laid out and painted, a heading of
// 8,000 "見" without a blank (35 to a line at the largest type, 229 lines
// over seven pages) is flowed as often as one of a single line, and each
// of its pieces shows the same lines.
TEST(ViewerPageLayout, AHeadingIsFlowedOnceHoweverManyPagesItSpans) {
  struct Laid {
    std::size_t flows = 0, pages = 0;
  };
  auto lay_and_paint = [](const std::string& heading) {
    ComposedDocument doc;
    doc.blocks.push_back(heading_block(BlockKind::Heading, heading.c_str()));
    doc.blocks.back().level = 0;
    doc.blocks.push_back(grid_block(3));
    Laid laid;
    const std::size_t before = flowed_texts();
    const std::vector<Page> pages = paginate(doc);
    QPicture picture;
    QPainter painter(&picture);
    for (const Page& page : pages) paint_page(painter, page);
    painter.end();
    laid.flows = flowed_texts() - before;
    laid.pages = pages.size();
    std::set<const std::vector<FlowLine>*> shown;
    for (const Page& page : pages)
      for (const PlacedBlock& p : page.blocks)
        if (p.block == &doc.blocks[0]) shown.insert(p.heading.get());
    EXPECT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown.count(nullptr), 0u);
    const std::vector<std::string> faults = placement_faults(doc, pages);
    EXPECT_TRUE(faults.empty()) << listed(faults);
    return laid;
  };
  std::string unbroken;
  for (int i = 0; i < 8000; ++i) unbroken += "見";
  const Laid one_line = lay_and_paint("見出し");
  const Laid pages = lay_and_paint(unbroken);
  EXPECT_EQ(one_line.pages, 1u);
  EXPECT_EQ(pages.pages, 7u);
  EXPECT_EQ(pages.flows, one_line.flows);
}

TEST(ViewerPageLayout, DrawingsAtOneScaleFittedToThePage) {
  struct Case {
    const char* drawing;
    double width;   // twips on the page
    double aspect;  // width / height of what is shown
  } cases[] = {
      // A sheet: 4200 units wide, 25 rows high, fitted to the body's width.
      {"D.PZK\n46 25\nL 100 100 4100 100 0 3\n", kBodyWidth, 4200.0 / 2500},
      // Records beyond the sheet widen what is shown.
      {"D.PZK\n46 25\nL 0 0 8400 2500 0 1\n", kBodyWidth, 8400.0 / 2500},
      // Taller than a page: made smaller to fit its height.
      {"D.PZK\n46 200\nL 0 0 100 100 0 1\n", 0, 4200.0 / 20000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.drawing);
    ComposedDocument doc;
    doc.blocks.push_back(drawing_block(c.drawing));
    std::vector<Page> pages = laid_out(doc);
    const PlacedBlock* placed = nullptr;
    for (const Page& p : pages)
      for (const PlacedBlock& b : p.blocks) placed = &b;
    ASSERT_NE(placed, nullptr);
    if (c.width > 0) {
      EXPECT_NEAR(placed->target.width(), c.width, 1);
    }
    EXPECT_NEAR(placed->target.width() / placed->target.height(), c.aspect, 1e-6);
    EXPECT_LE(placed->target.bottom(), kBodyBottom);
  }
}

TEST(ViewerPageLayout, AFormWiderThanThePageIsMadeSmallerNotCut) {
  ComposedDocument doc;
  doc.blocks.push_back(grid_block(3, -1, -1, kGridColumns * 3 / 2));
  doc.blocks.push_back(grid_block(3, -1, -1, kGridColumns));
  std::vector<Page> pages = laid_out(doc);
  EXPECT_NEAR(pages[0].blocks[0].grid_scale, 2.0 / 3, 0.01);
  EXPECT_EQ(pages[0].blocks[1].grid_scale, 1.0);
}

}  // namespace
}  // namespace qdx::view::testing
