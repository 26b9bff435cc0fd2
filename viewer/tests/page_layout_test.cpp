// Cutting documents into pages: "$R" groups, "$H" headers, chapters and
// headings, drawings to scale and forms wider than the page.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/text/cp932.h"
#include "platform/ui/qt_test_environment.h"
#include "viewer/page_geometry.h"
#include "viewer/page_layout.h"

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
  b.drawing = DrawingLookup{file, &file->drawings.at(0), "test"};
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

const int kLinesPerPage = static_cast<int>(kBodyHeight / kGridLineHeight);

TEST(ViewerPageLayout, KeepGroupsStartOnANewPageWhenTheyFitOnOne) {
  ComposedDocument doc;
  doc.blocks.push_back(grid_block(kLinesPerPage - 12));  // below the document's head
  doc.blocks.push_back(grid_block(3, 0));
  doc.blocks.push_back(grid_block(3, 0));                // 6 lines: fit after the filler
  doc.blocks.push_back(grid_block(4, 1));
  doc.blocks.push_back(grid_block(4, 1));                // 8 more: do not
  doc.blocks.push_back(grid_block(kLinesPerPage - 10));
  doc.blocks.push_back(grid_block(kLinesPerPage + 5, 2));  // taller than a page: flows on at once
  std::vector<Page> pages = paginate(doc);
  EXPECT_EQ(pages_of(doc, pages), (std::vector<int>{0, 0, 0, 1, 1, 1, 1}));
  // Without groups the same blocks run on across the page end.
  for (Block& b : doc.blocks) b.keep_group = -1;
  pages = paginate(doc);
  EXPECT_EQ(pages_of(doc, pages)[3], 0);
}

TEST(ViewerPageLayout, HeaderFormsRepeatOnTheFollowingPagesOnly) {
  ComposedDocument doc;
  doc.headers.push_back(grid_block(2));
  doc.blocks.push_back(grid_block(2 * kLinesPerPage, -1, 0));  // runs over two page ends
  doc.blocks.push_back(grid_block(kLinesPerPage, -1, -1));     // after "$H" alone
  std::vector<Page> pages = paginate(doc);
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
  std::vector<Page> pages = paginate(doc);
  EXPECT_EQ(pages_of(doc, pages), (std::vector<int>{0, 1, 1, 2, 2}));
  std::vector<OutlineEntry> entries = outline(pages);
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].level, -1);
  EXPECT_EQ(entries[0].page, 1);
  EXPECT_EQ(entries[1].text.toStdString(), "見出し");
  EXPECT_EQ(entries[1].page, 2);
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
    std::vector<Page> pages = paginate(doc);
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
  std::vector<Page> pages = paginate(doc);
  EXPECT_NEAR(pages[0].blocks[0].grid_scale, 2.0 / 3, 0.01);
  EXPECT_EQ(pages[0].blocks[1].grid_scale, 1.0);
}

}  // namespace
}  // namespace qdx::view::testing
