// Painting drawing records, checked by the pixels they leave: arcs
// counter-clockwise as seen on the sheet, arrow heads at the second point,
// turned texts, broken lines, circles and pictures (by the bytes of their
// names); and forms' columns.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <filesystem>
#include <string>

#include "platform/fs/tests/temp_folder.h"
#include "platform/text/cp932.h"
#include "platform/ui/qt_test_environment.h"
#include "viewer/drawing_painter.h"
#include "viewer/text_painter.h"

namespace qdx::view::testing {
namespace {

// The drawing painted 1:1 (one pixel per unit) on a 400 by 400 white image.
QImage paint(const std::string& records, ResourceFinder* pictures = nullptr) {
  DrawingFile file = parse_drawing_file(text::to_cp932("T.PZK\n46 4\n" + records));
  EXPECT_EQ(file.drawings.size(), 1u);
  EXPECT_TRUE(file.drawings[0].damage.empty());
  QImage image(400, 400, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter p(&image);
  // One unit to one pixel: pens are as many pixels wide as they are twips
  // on a page (10 for pen 2, 16 for pen 1).
  paint_drawing(p, file.drawings[0], QRectF(0, 0, 400, 400), QRectF(0, 0, 400, 400), pictures);
  return image;
}

bool ink(const QImage& image, int x0, int y0, int x1, int y1) {
  for (int y = std::max(0, y0); y <= std::min(image.height() - 1, y1); ++y)
    for (int x = std::max(0, x0); x <= std::min(image.width() - 1, x1); ++x)
      if (qGray(image.pixel(x, y)) < 128) return true;
  return false;
}

TEST(ViewerDrawingPainter, ArcsRunCounterClockwiseAsSeenOnTheSheet) {
  // From the right of the centre to its left: over the top of the sheet.
  QImage over = paint("P  300  200  200  200  100  200 2\n");
  EXPECT_TRUE(ink(over, 195, 95, 205, 105));
  EXPECT_FALSE(ink(over, 195, 295, 205, 305));
  // The other way round: under it.
  QImage under = paint("P  100  200  200  200  300  200 2\n");
  EXPECT_TRUE(ink(under, 195, 295, 205, 305));
  EXPECT_FALSE(ink(under, 195, 95, 205, 105));
  // The same point twice: the whole circle.
  QImage whole = paint("P  300  200  200  200  300  200 2\n");
  EXPECT_TRUE(ink(whole, 195, 95, 205, 105));
  EXPECT_TRUE(ink(whole, 195, 295, 205, 305));
}

TEST(ViewerDrawingPainter, ArrowHeadsStandAtTheSecondPoint) {
  QImage arrow = paint("Y   50  200  350  200   80   80 2\n");
  EXPECT_TRUE(ink(arrow, 290, 170, 300, 180));   // the head's upper stroke near its base
  EXPECT_FALSE(ink(arrow, 100, 170, 110, 180));  // nothing at the start
  EXPECT_TRUE(ink(arrow, 150, 198, 160, 202));   // the shaft
}

TEST(ViewerDrawingPainter, TextsTurnCounterClockwiseFromTheirBaseLineStart) {
  QImage flat = paint("K  100  200   40   40    0 2\nABCDEF\n");
  EXPECT_TRUE(ink(flat, 100, 160, 220, 200));   // to the right of and above its start
  EXPECT_FALSE(ink(flat, 100, 205, 220, 260));
  EXPECT_FALSE(ink(flat, 0, 100, 95, 260));
  QImage up = paint("K  200  300   40   40   90 2\nABCDEF\n");
  EXPECT_TRUE(ink(up, 160, 180, 200, 300));     // upwards, left of the base line
  EXPECT_FALSE(ink(up, 205, 100, 260, 300));
  EXPECT_FALSE(ink(up, 160, 305, 200, 400));
  // Twice the width per character: twice as long.
  QImage wide = paint("K  0  200   80   40    0 2\nABC\n");
  EXPECT_TRUE(ink(wide, 100, 160, 120, 200));
  QImage narrow = paint("K  0  200   40   40    0 2\nABC\n");
  EXPECT_FALSE(ink(narrow, 70, 160, 120, 200));
}

TEST(ViewerDrawingPainter, LineTypesBreakTheLine) {
  auto gaps = [](const QImage& image) {
    int g = 0;
    bool was = true;
    for (int x = 20; x < 380; ++x) {
      const bool now = qGray(image.pixel(x, 200)) < 128;
      if (was && !now) ++g;
      was = now;
    }
    return g;
  };
  EXPECT_EQ(gaps(paint("L   10  200  390  200 0 1\n")), 0);
  for (const char* broken : {"L   10  200  390  200 1 1\n", "L   10  200  390  200 2 1\n", "L   10  200  390  200 3 1\n"})
    EXPECT_GT(gaps(paint(broken)), 0) << broken;
}

TEST(ViewerDrawingPainter, CirclesAndPictures) {
  QImage circle = paint("A  200  200   50 2\n");
  EXPECT_TRUE(ink(circle, 245, 195, 255, 205));
  EXPECT_FALSE(ink(circle, 190, 190, 210, 210));
  QImage negative = paint("A  200  200  -50 2\n");  // written as it is by the main program
  EXPECT_TRUE(ink(negative, 245, 195, 255, 205));

  // A picture's name matches without regard to case; a CP932 name (as the
  // system writes its files) is found and opened by its bytes, which read
  // as UTF-8 would name no file.
  qdx::testing::TempFolder dir;
  QImage picture(10, 10, QImage::Format_RGB32);
  picture.fill(Qt::black);
  ASSERT_TRUE(picture.save(QString::fromStdString(dir.file("TSUWTL.BMP")), "BMP"));
  std::filesystem::copy_file(dir.file("TSUWTL.BMP"), dir.file(text::to_cp932("絵.BMP")));
  dir.write("24TRIAL.PDT", "");
  ReportFolders folders({});
  auto resources = folders.for_document(dir.file("24TRIAL.PDT"));
  for (const char* name : {"tsuwtl.bmp", "絵.BMP"}) {
    SCOPED_TRACE(name);
    QImage drawn = paint(std::string("B  100  100  200  100 1 0\n") + name + "\n", resources.get());
    EXPECT_TRUE(ink(drawn, 110, 110, 290, 190));
    EXPECT_FALSE(ink(drawn, 110, 210, 290, 290));
  }
  QImage missing = paint("B  100  100  200  100 1 0\nGONE.BMP\n", resources.get());
  EXPECT_FALSE(ink(missing, 150, 105, 250, 110));  // a frame and a note, no picture
  EXPECT_TRUE(ink(missing, 99, 100, 101, 200));
}

// A text's extent is its columns times half its size: 21,475 columns at a
// size of 100,000 units, both within what the reader accepts, reach past
// the range of int.
TEST(ViewerDrawingPainter, TheExtentOfALongTextAtALargeSizeIsItsWholeLength) {
  DrawingFile file = parse_drawing_file("T.PZK\r\n46 4\r\nK 0 200000 100000 100000 0 2\r\n" + std::string(21475, 'x') + "\r\n");
  ASSERT_EQ(file.drawings.size(), 1u);
  ASSERT_TRUE(file.drawings[0].damage.empty());
  const QRectF sheet = drawing_extent(file.drawings[0], true);
  EXPECT_DOUBLE_EQ(sheet.left(), 0);
  EXPECT_DOUBLE_EQ(sheet.right(), 21475 * 50000.0);
  EXPECT_DOUBLE_EQ(sheet.top(), 0);
  EXPECT_DOUBLE_EQ(sheet.bottom(), 200000);
}

// A character whose glyph is narrower than its CP932 columns ("×" takes
// two) does not shift the columns after it.
TEST(ViewerDrawingPainter, GridTextKeepsTheColumnsOfTheBytes) {
  auto right_edge = [](const std::string& utf8) {
    QImage image(400, 60, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setPen(Qt::black);
    draw_grid_text(p, parse_report_markup(text::to_cp932(utf8)), 0, 40, 10, 20);
    p.end();
    int right = -1;
    for (int x = 0; x < 400; ++x)
      for (int y = 0; y < 60; ++y)
        if (qGray(image.pixel(x, y)) < 128) right = x;
    return right;
  };
  const int plain = right_edge("a  b");
  EXPECT_NEAR(right_edge("a×b"), plain, 1);
  EXPECT_NEAR(right_edge("aγb"), plain, 1);
  EXPECT_NEAR(right_edge("a漢b"), plain, 1);
  EXPECT_NEAR(right_edge("a$S2$Z b"), plain, 1);  // markup takes no column
}

}  // namespace
}  // namespace qdx::view::testing
