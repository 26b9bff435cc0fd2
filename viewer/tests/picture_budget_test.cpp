// The pictures a document draws, held to its budget of decoded pixels:
// the drawings past it are marked, not drawn; only headers are read.
#include <gtest/gtest.h>

#include <string>

#include "platform/fs/tests/temp_folder.h"
#include "platform/ui/qt_test_environment.h"
#include "viewer/picture_budget.h"
#include "viewer/reader/document_budget.h"
#include "viewer/tests/expanding_documents.h"

namespace qdx::view::testing {
namespace {

TEST(ViewerPictureBudget, PicturesPastTheBudgetAreMarkedNotDrawn) {
  qdx::testing::TempFolder dir;
  const std::string name = write_large_pictures(dir.path(), 10, false);
  ReportFolders folders({});
  std::string bytes, error;
  ASSERT_TRUE(read_file(dir.file(name), bytes, error)) << error;
  ReportDocument parsed;
  ASSERT_TRUE(parse_report_document(bytes, parsed, error)) << error;
  ComposedDocument doc = compose_document(name, parsed, folders.for_document(dir.file(name)));
  ASSERT_EQ(doc.blocks.size(), 10u);
  budget_pictures(doc);
  // One picture of 5600 × 5600 fits in the budget, a second does not.
  static_assert(5600ull * 5600 <= kMaxPicturePixels && 2 * 5600ull * 5600 > kMaxPicturePixels);
  ASSERT_NE(doc.blocks[0].drawing.drawing, nullptr);
  for (std::size_t i = 1; i < 10; ++i) {
    EXPECT_EQ(doc.blocks[i].drawing.drawing, nullptr);
    EXPECT_EQ(doc.blocks[i].drawing_note, "図面 PIC" + std::to_string(i) +
                                              ".PZK は、絵が全体の上限（1000 枚、40000000 画素）を超えるため描きません（絵 1 枚、31360000 画素）");
  }
  ASSERT_EQ(doc.warnings.size(), 1u);
  EXPECT_EQ(doc.warnings[0], "01PIC.PDT 4 行目: 絵が全体の上限（1000 枚、40000000 画素）を超えるため、図面 9 個（絵 282240000 画素）は描きません");
}

}  // namespace
}  // namespace qdx::view::testing
