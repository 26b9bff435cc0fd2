// Text in the line boxes the screens were laid out for: where a line sits
// in a control sized for the 9-point UI fonts, and where a wrapped text
// breaks.
#include "platform/ui/text_layout.h"

#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QImage>
#include <QWidget>

#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/qt_bridge.h"
#include "platform/ui/qt_test_environment.h"

namespace qdx::ui {
namespace {

const QFont kNinePoint = to_qfont(Font{"ＭＳ Ｐゴシック", 9});
const QFont kNinePointFixed = to_qfont(Font{"ＭＳ ゴシック", 9});

TEST(TextLayout, ANinePointLineIsTwelvePixelsWithItsBaselineAtTen) {
  EXPECT_EQ(kNinePoint.pixelSize(), 12);
  const LineBox box = line_box(kNinePoint);
  EXPECT_EQ(box.height, 12);
  EXPECT_EQ(box.ascent, 10);
  EXPECT_EQ(line_box(to_qfont(Font{"ＭＳ ゴシック", 8})).height, 11);  // 10.67 pixels, as Windows rounds
  // A picture measures the same line: 180 twips.
  Form f;
  PictureBox pic(f);
  pic.move(0, 0, 1500, 1500);
  pic.set_drawing_font({"ＭＳ ゴシック", 9});
  EXPECT_DOUBLE_EQ(pic.text_height(), 180);
}

// The rows of a label's picture that hold ink.
std::vector<int> inked_rows(Label& l) {
  const QImage img = l.widget()->grab().toImage();
  std::vector<int> rows;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x)
      if (qGray(img.pixel(x, y)) < 128) {
        rows.push_back(y);
        break;
      }
  return rows;
}

TEST(TextLayout, ALabelAsHighAsItsLineShowsTheWholeLine) {
  Form f;
  f.show();
  Label l(f);
  l.set_back_color(kWhite);
  l.move(0, 0, 1500, 180);  // 12 pixels: one 9-point line
  // A full-width character fills the line from its top; an underscore and a
  // descender stay inside it.
  l.set_caption("字");
  std::vector<int> rows = inked_rows(l);
  ASSERT_FALSE(rows.empty());
  EXPECT_LE(rows.front(), 1);
  l.set_caption("_");
  rows = inked_rows(l);
  ASSERT_FALSE(rows.empty());
  EXPECT_GE(rows.front(), 9);
  l.set_caption("q");
  rows = inked_rows(l);
  ASSERT_FALSE(rows.empty());
  EXPECT_EQ(rows.back(), 11);  // the descender reaches the last row
  // Two lines in two line boxes.
  l.move(0, 0, 1500, 360);
  l.set_caption("字\n字");
  rows = inked_rows(l);
  ASSERT_FALSE(rows.empty());
  EXPECT_LE(rows.front(), 1);
  EXPECT_GE(rows.back(), 21);
  EXPECT_LE(rows.back(), 23);
}

TEST(TextLayout, ALabelShowsItsCaptionAsItStands) {
  Form f;
  f.show();
  Label l(f);
  l.set_back_color(kWhite);
  l.move(0, 0, 3000, 180);
  auto inked_columns = [&] {
    const QImage img = l.widget()->grab().toImage();
    int n = 0;
    for (int x = 0; x < img.width(); ++x)
      for (int y = 0; y < img.height(); ++y)
        if (qGray(img.pixel(x, y)) < 128) {
          ++n;
          break;
        }
    return n;
  };
  l.set_caption("x");
  const int plain = inked_columns();
  l.set_caption("<b>x</b>");
  EXPECT_GT(inked_columns(), 4 * plain);  // the tags are shown, not taken as markup
  EXPECT_EQ(l.caption(), "<b>x</b>");
}

TEST(TextLayout, AWrappedTextBreaksAtBlanksAndBesideFullWidthCharacters) {
  const QFontMetricsF m(kNinePointFixed);
  auto width_of = [&](const char* s) { return static_cast<int>(std::ceil(m.horizontalAdvance(QString::fromUtf8(s)))); };
  struct Case {
    const char* text;
    int width;
    QStringList lines;
  };
  const Case cases[] = {
      // A unit stays whole: the line breaks before it, not inside it.
      {"鉛直力(kN/m)", width_of("鉛直力(kN/"), {"鉛直力", "(kN/m)"}},
      {"鉛直力(kN/m)", width_of("鉛直力(kN/m)"), {"鉛直力(kN/m)"}},
      // Blanks break and are dropped at the break; the leading blank stays.
      {" Ｘ座標    (m)", 52, {" Ｘ座標", "(m)"}},
      // A number wider than the line is never broken.
      {"1172.800", 20, {"1172.800"}},
      {"値 1172.800 kN", width_of("値 1172"), {"値", "1172.800", "kN"}},
      // Between full-width characters; no line begins with "。" or "、".
      {"部分係数法による検討", width_of("部分係数法"), {"部分係数法", "による検討"}},
      {"入力して下さい。", width_of("入力して下さい"), {"入力して下さ", "い。"}},
      // Line breaks of the text, also as item views hand them over.
      {"MV\n(kN・m/m)", 200, {"MV", "(kN・m/m)"}},
      {"MV\u2028SW", 200, {"MV", "SW"}},
      {"a\n\nb", 200, {"a", "", "b"}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(text_lines(kNinePointFixed, c.width, Qt::TextWordWrap, QString::fromUtf8(c.text)), c.lines) << c.text;
  // Without wrapping only the text's own breaks count.
  EXPECT_EQ(text_lines(kNinePointFixed, 10, 0, "a b\nc"), (QStringList{"a b", "c"}));
  // Mnemonics are taken out ("&&" is one "&").
  EXPECT_EQ(text_lines(kNinePoint, 200, Qt::TextShowMnemonic, "ファイル(&F) && 保存"),
            QStringList{"ファイル(F) & 保存"});
}

// A message's path may be wider than its whole line: asked to, the layer
// goes on with it on the next line from where the line is full, or from
// after its last "/" in the line's second half; each line fits and the
// lines together are the text. Unasked, the run stands alone, as before.
TEST(TextLayout, ARunWiderThanTheLineGoesOnOnTheNextLineWhereAsked) {
  constexpr int kTenCharacters = 63;  // a half-width character of the fixed face is 6 pixels
  const int anywhere = Qt::TextWordWrap | Qt::TextWrapAnywhere;
  struct Case {
    const char* text;
    int flags;
    QStringList lines;
  };
  const Case cases[] = {
      {"/tmp/aaaa/bbbb/cccc.pdf", anywhere, {"/tmp/aaaa/", "bbbb/cccc.", "pdf"}},
      {"/abcd/efghijklmnop", anywhere, {"/abcd/", "efghijklmn", "op"}},
      {"/ab/cdefghijklmn", anywhere, {"/ab/cdefgh", "ijklmn"}},
      {"abcdefghijklmnopqrstuvwxyz", anywhere, {"abcdefghij", "klmnopqrst", "uvwxyz"}},
      {"保存 /tmp/aaaa/bbbb/cccc.pdf に", anywhere, {"保存", "/tmp/aaaa/", "bbbb/cccc.", "pdf に"}},
      {"/tmp/aaaa/bbbb/cccc.pdf", Qt::TextWordWrap, {"/tmp/aaaa/bbbb/cccc.pdf"}},
  };
  for (const Case& c : cases) {
    const QString text = QString::fromUtf8(c.text);
    const QStringList lines = text_lines(kNinePointFixed, kTenCharacters, c.flags, text);
    EXPECT_EQ(lines, c.lines) << c.text;
    if (!(c.flags & Qt::TextWrapAnywhere)) continue;
    for (const QString& line : lines) EXPECT_LE(text_width(line, kNinePointFixed), kTenCharacters) << line.toStdString();
    EXPECT_EQ(lines.join("").remove(' '), QString(text).remove(' '));
  }
}

}  // namespace
}  // namespace qdx::ui
