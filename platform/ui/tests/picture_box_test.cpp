/*
 * Drives a PictureBox on a Form through its scaling, drawing, text, bitmap saving, mouse and copy
 * calls, and checks each result by reading single pixels back. Every test builds a fresh Surface,
 * so no state is shared. Positions are read through the picture's current scale: twips by default,
 * pixels after set_scale_pixels, and user units after set_scale. Untouched pixels are expected to
 * read kWhite after cls.
 */
#include "platform/ui/picture_box.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

#include "platform/fs/tests/temp_folder.h"
#include "platform/ui/form.h"
#include "platform/ui/qt_test_environment.h"

namespace qdx::ui {
namespace {

// A picture whose inner area is 100 x 50 pixels (a 1-pixel frame around).
struct Surface {
  Form form;
  PictureBox pic{form};
  // An outer size of 102 x 52 pixels with the 1-pixel frame leaves the 100 x 50 inner area. cls
  // runs last so that every pixel starts as the back colour.
  Surface() {
    form.resize(3000, 2000);
    pic.move(0, 0, to_twips(102), to_twips(52));
    pic.cls();
  }
};

TEST(QbColor, SixteenStandardColours) {
  EXPECT_EQ(qb_color(0), rgb(0, 0, 0));
  EXPECT_EQ(qb_color(7), rgb(192, 192, 192));
  EXPECT_EQ(qb_color(8), rgb(128, 128, 128));
  EXPECT_EQ(qb_color(12), rgb(255, 0, 0));
  EXPECT_EQ(qb_color(15), rgb(255, 255, 255));
  // Index 16 is past the sixteen colours and is expected to give black.
  EXPECT_EQ(qb_color(16), kBlack);
  EXPECT_EQ(rgb(128, 0, 128), 0x800080u);
}

TEST(PictureBox, TwipsByDefaultAndUserScaleWithLevelsGrowingUpward) {
  Surface s;
  EXPECT_EQ(s.pic.pixel_width(), 100);
  // 1500 twips over 100 pixels is 15 twips a pixel.
  EXPECT_DOUBLE_EQ(s.pic.scale_width(), 1500);
  // x from 0 to 10 m, level 5 at the top and 0 at the bottom.
  s.pic.set_scale(0, 5, 10, 0);
  // x runs from 0 to 10 over 100 pixels, so 5 maps to pixel 50. y runs from 5 at row 0 to 0 at row
  // 50, so row 25 reads back as 2.5, and level 1 is (5 - 1) / 5 * 50 = 40.
  EXPECT_DOUBLE_EQ(s.pic.to_pixel_x(5), 50);
  EXPECT_DOUBLE_EQ(s.pic.to_pixel_y(5), 0);
  EXPECT_DOUBLE_EQ(s.pic.to_pixel_y(0), 50);
  EXPECT_DOUBLE_EQ(s.pic.from_pixel_y(25), 2.5);
  s.pic.line(0, 1, 10, 1, kRed);  // level 1 = pixel row 40
  EXPECT_EQ(s.pic.pixel(50, 40), kRed);
  EXPECT_EQ(s.pic.point(5, 1.0), kRed);
  EXPECT_EQ(s.pic.pixel(50, 10), kWhite);
  // After line, current_x stands at the line's end point.
  EXPECT_DOUBLE_EQ(s.pic.current_x, 10);
}

TEST(PictureBox, DottedLinesHaveGapsAndWidthsWiden) {
  Surface s;
  s.pic.set_scale_pixels();
  s.pic.set_line_style(PictureBox::LineStyle::Dot);
  s.pic.line(0, 10, 99, 10, kBlue);
  int on = 0;
  // Between 20 and 70 inked pixels out of 90 shows both dots and gaps, without fixing the dot
  // pattern.
  for (int x = 0; x < 90; ++x) on += s.pic.pixel(x, 10) == kBlue;
  EXPECT_GT(on, 20);
  EXPECT_LT(on, 70);
  s.pic.set_line_style(PictureBox::LineStyle::Solid);
  s.pic.set_draw_width(5);
  s.pic.line(0, 30, 99, 30, kGreen);
  // A width of 5 centred on row 30 covers rows 28 and 32 but not row 36.
  EXPECT_EQ(s.pic.pixel(50, 28), kGreen);
  EXPECT_EQ(s.pic.pixel(50, 32), kGreen);
  EXPECT_EQ(s.pic.pixel(50, 36), kWhite);
}

TEST(PictureBox, BoxesCirclesAndPolygonsFill) {
  Surface s;
  s.pic.set_scale_pixels();
  s.pic.box(10, 10, 20, 20, kRed, true);  // BF
  EXPECT_EQ(s.pic.pixel(15, 15), kRed);
  // Without the fill flag only the edge is drawn: x = 30 is inked and the inside stays white.
  s.pic.box(30, 10, 40, 20, kBlack);  // B, transparent fill
  EXPECT_EQ(s.pic.pixel(35, 15), kWhite);
  EXPECT_EQ(s.pic.pixel(30, 15), kBlack);
  s.pic.set_fill_solid(true);
  s.pic.set_fill_color(qb_color(14));
  s.pic.circle(70, 25, 10, kBlack);
  // The fill colour set before circle fills its inside. (70, 10) is 15 pixels above the centre,
  // outside the radius of 10.
  EXPECT_EQ(s.pic.pixel(70, 25), qb_color(14));
  EXPECT_EQ(s.pic.pixel(70, 10), kWhite);
  s.pic.polygon({{0, 49}, {9, 30}, {9, 49}}, kBlack);
  // At row 45 the triangle's left edge is near x = 2, so x = 7 lies inside and takes the fill
  // colour.
  EXPECT_EQ(s.pic.pixel(7, 45), qb_color(14));
}

TEST(PictureBox, PrintMovesToTheNextLineAndMeasuresText) {
  Surface s;
  s.pic.set_drawing_font({"ＭＳ ゴシック", 9});
  // text_height is in twips. 100 to 400 twips is about 7 to 27 pixels at 15 twips a pixel.
  double h = s.pic.text_height();
  EXPECT_GT(h, 100);  // twips: a 9 point line is some 12 to 20 pixels
  EXPECT_LT(h, 400);
  EXPECT_GT(s.pic.text_width("設計条件"), s.pic.text_width("設計"));
  s.pic.current_x = 0;
  s.pic.current_y = 0;
  s.pic.print("港");
  // print returns current_x to 0 and moves current_y down exactly one text height.
  EXPECT_DOUBLE_EQ(s.pic.current_x, 0);
  EXPECT_DOUBLE_EQ(s.pic.current_y, h);
  int dark = 0;
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) dark += s.pic.pixel(x, y) != kWhite;
  EXPECT_GT(dark, 5);
}

TEST(PictureBox, RotatedTextRunsUpwardAtNinetyDegrees) {
  Surface s;
  s.pic.set_scale_pixels();
  // Drawn at 90 degrees from (20, 48), the text must leave ink above its start point in columns 20
  // to 39 and none from x = 60 onward.
  s.pic.rotated_text(20, 48, "ＡＢＣ", 90, {"ＭＳ ゴシック", 9});
  int above = 0, right = 0;
  for (int y = 0; y < 48; ++y)
    for (int x = 20; x < 40; ++x) above += s.pic.pixel(x, y) != kWhite;
  for (int y = 0; y < 50; ++y)
    for (int x = 60; x < 100; ++x) right += s.pic.pixel(x, y) != kWhite;
  EXPECT_GT(above, 10);
  EXPECT_EQ(right, 0);
}

TEST(PictureBox, SavesAWindowsBitmap) {
  Surface s;
  // In the default twips scale, 300 twips is 20 pixels.
  s.pic.box(0, 0, 300, 300, kRed, true);
  qdx::testing::TempFolder dir;
  ASSERT_TRUE(s.pic.save_bitmap(dir.file("TSUWTL.BMP")));
  std::string bytes = dir.read("TSUWTL.BMP");
  // A file longer than 54 bytes, the size of the BMP file and info headers, that starts with "BM"
  // is a Windows bitmap.
  ASSERT_GT(bytes.size(), 54u);
  EXPECT_EQ(bytes.substr(0, 2), "BM");
  Picture back = Picture::from_file(dir.file("TSUWTL.BMP"));
  EXPECT_EQ(back.width, 100);
  EXPECT_EQ(back.argb[0] & 0xFFFFFF, 0xFF0000u);  // ARGB red
}

TEST(PictureBox, MouseEventsComeInUserUnitsWithButtonAndShift) {
  Surface s;
  s.pic.set_scale(0, 5, 10, 0);
  int button = 0, shift = 0;
  double x = 0, y = 0;
  // The handler receives the button and shift state as the constants, and the position already
  // converted to the user scale set above.
  s.pic.on_mouse_down = [&](int b, int sh, double px, double py) {
    button = b;
    shift = sh;
    x = px;
    y = py;
  };
  // (50, 25) inside the frame is inner pixel (49, 24).
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(51, 26), QPointF(51, 26), Qt::RightButton,
                    Qt::RightButton, Qt::ShiftModifier);
  QApplication::sendEvent(s.pic.widget(), &press);
  EXPECT_EQ(button, kRightButton);
  EXPECT_EQ(shift, kShiftMask);
  EXPECT_DOUBLE_EQ(x, 5.0);
  EXPECT_DOUBLE_EQ(y, 2.5);
}

TEST(PictureBox, CopyAndClear) {
  Surface a, b;
  a.pic.box(0, 0, 300, 300, kBlue, true);
  b.pic.copy_from(a.pic);
  EXPECT_EQ(b.pic.pixel(5, 5), kBlue);
  b.pic.set_back_color(qb_color(7));
  // cls repaints the whole picture with the back colour set just before it.
  b.pic.cls();
  EXPECT_EQ(b.pic.pixel(5, 5), qb_color(7));
}

TEST(PictureBox, CopyToADestinationPointLeavesTheRestAndCutsAtTheEdge) {
  Surface a, b;
  a.pic.set_back_color(kRed);
  a.pic.cls();  // 100 x 50 red pixels
  // a's 100 x 50 pixels are placed with their corner at (30, 20). The part past b's right and
  // bottom edges is dropped, which leaves (99, 49) as the last red pixel.
  b.pic.copy_from(a.pic, 30, 20);
  EXPECT_EQ(b.pic.pixel(29, 20), kWhite);  // left of the copy: untouched
  EXPECT_EQ(b.pic.pixel(30, 19), kWhite);  // above it
  EXPECT_EQ(b.pic.pixel(30, 20), kRed);    // the copy's top-left pixel
  EXPECT_EQ(b.pic.pixel(99, 49), kRed);    // cut at this picture's edge
}

}  // namespace
}  // namespace qdx::ui
