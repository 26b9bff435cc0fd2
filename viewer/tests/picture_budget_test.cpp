// The pictures a document draws, held to the run's budget of decoded
// pixels: the drawings past it are marked, not drawn; pictures whose
// header is the image's are measured by it, others by decoding them with
// the decoder held to the room left.
#include <gtest/gtest.h>

#include <QImage>
#include <QString>
#include <QtGlobal>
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
  // Two pictures of 5600 × 5600 fit in the budget, a third does not.
  static_assert(2 * 5600ull * 5600 <= kMaxPicturePixels && 3 * 5600ull * 5600 > kMaxPicturePixels);
  ASSERT_NE(doc.blocks[0].drawing.drawing, nullptr);
  ASSERT_NE(doc.blocks[1].drawing.drawing, nullptr);
  for (std::size_t i = 2; i < 10; ++i) {
    EXPECT_EQ(doc.blocks[i].drawing.drawing, nullptr);
    EXPECT_EQ(doc.blocks[i].drawing_note, "図面 PIC" + std::to_string(i) +
                                              ".PZK は、絵が全体の上限（1000 枚、80000000 画素）を超えるため描きません（絵 1 枚、31360000 画素）");
  }
  ASSERT_EQ(doc.warnings.size(), 1u);
  EXPECT_EQ(doc.warnings[0], "01PIC.PDT 5 行目: 絵が全体の上限（1000 枚、80000000 画素）を超えるため、図面 8 個（絵 250880000 画素）は描きません");
}

// The decoder of an icon that holds a 1000 × 1000 picture (1,000,000
// pixels, 4,000,000 bytes) behind an entry of 1 × 1 is held to the pixels
// it is given: well below them (200,000 pixels, a limit of 1 MB) it
// refuses to make the picture at all (Qt says so as it refuses), and the
// picture is never drawn larger than allowed.
TEST(ViewerPictureBudget, TheDecoderItselfIsHeldToThePixelsAllowed) {
  static QString refusals;
  refusals.clear();
  qdx::testing::TempFolder dir;
  write_icon_pictures(dir.path(), 1, 1000);
  const std::string icon = dir.file("BIG.ICO");
  struct Case {
    std::size_t pixels;
    bool decoded;
    bool refused_by_decoder;  // the decoder refused to allocate it
  } cases[] = {{1000000, true, false}, {999999, false, false}, {200000, false, true}, {0, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pixels);
    refusals.clear();
    const QtMessageHandler before = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& m) {
      if (m.contains(QStringLiteral("allocation limit"))) refusals += m;
    });
    const QImage image = decode_picture(icon, c.pixels);
    qInstallMessageHandler(before);
    EXPECT_EQ(!image.isNull(), c.decoded);
    if (c.decoded) {
      EXPECT_EQ(image.size(), QSize(1000, 1000));
    }
    EXPECT_EQ(!refusals.isEmpty(), c.refused_by_decoder) << refusals.toStdString();
  }
}

}  // namespace
}  // namespace qdx::view::testing
