// Grid text with scripts: every character stands in its columns, a script
// character at the start of its own, in the PDF as on the page; a
// character no face can show as one mark in its columns, counted in a
// warning; and a line goes out in one call for each change of size, or,
// when it changes more often than any report's line does, in one call for
// each size.
#include <gtest/gtest.h>

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <string>
#include <vector>

#include "platform/fs/tests/temp_folder.h"
#include "platform/text/cp932.h"
#include "platform/ui/qt_test_environment.h"
#include "viewer/fonts.h"
#include "viewer/tests/null_paint_device.h"
#include "viewer/tests/viewer_run.h"
#include "viewer/text_painter.h"

namespace qdx::view::testing {
namespace {

using qdx::testing::TempFolder;

// A line of the grid as the pages draw it, at the full size: columns of 90
// twips and a font of 180, whose half-width glyphs advance one column.
constexpr double kLeft = 1000, kBaseline = 2000, kColumn = 90, kEm = 180;

StyledText marked(const std::string& utf8) { return parse_report_markup(text::to_cp932(utf8)); }

// "x" and "$Sx$Zx" 112 times: a subscript in every other column.
std::string alternating() {
  std::string s;
  for (int i = 0; i < 112; ++i) s += "$Sx$Zx";
  return s;
}

struct Word {
  double left = 0;    // twips
  double bottom = 0;  // twips
  std::string text;
};

// The words of a PDF of one page holding `line`, drawn in twips, with where
// they begin and how far down their boxes reach, as pdftotext reads them.
std::vector<Word> pdf_words(const StyledText& line) {
  TempFolder dir;
  const std::string path = dir.file("line.pdf");
  {
    QPdfWriter writer(QString::fromStdString(path));
    // Wide enough for 224 columns.
    writer.setPageLayout(QPageLayout(QPageSize(QSizeF(400, 100), QPageSize::Millimeter), QPageLayout::Portrait,
                                     QMarginsF(0, 0, 0, 0)));
    writer.setResolution(1440);
    QPainter painter(&writer);
    painter.setPen(Qt::black);
    draw_grid_text(painter, line, kLeft, kBaseline, kColumn, kEm);
  }
  const ProgramRun r = run_program(poppler_tool("pdftotext"), {"-bbox", path, dir.file("line.html")}, {});
  EXPECT_EQ(r.exit_code, 0) << r.err;
  const QString html = QString::fromStdString(dir.read("line.html"));
  static const QRegularExpression word(
      QStringLiteral("<word xMin=\"([0-9.]+)\" yMin=\"[0-9.]+\" xMax=\"[0-9.]+\" yMax=\"([0-9.]+)\">([^<]*)</word>"));
  std::vector<Word> words;
  for (auto m = word.globalMatch(html); m.hasNext();) {
    const auto w = m.next();
    // Points to twips; the cases measure from their first word, so that
    // the writer's margins count for nothing.
    words.push_back(Word{w.captured(1).toDouble() * 20, w.captured(2).toDouble() * 20, w.captured(3).toStdString()});
  }
  return words;
}

// Where each character of these lines stands (in columns from the line's
// start) is worked out from its CP932 bytes: one column a byte, markup
// none; a script character at the start of its columns.
TEST(ViewerTextPainter, ScriptCharactersStandInTheirColumnsInThePdf) {
  struct Case {
    std::string line;
    std::vector<std::pair<std::string, int>> words;  // each word and its column
    std::vector<bool> lowered;                         // the subscripts among them
  } cases[] = {
      {"P$Sp$Z = 1/2", {{"P", 0}, {"p", 1}, {"=", 3}, {"1/2", 5}}, {false, true, false, false}},
      // Each script character stands at the start of its column, narrower
      // than it: a word of its own.
      {"h$U2$Z+H$S1/3$Z", {{"h", 0}, {"2", 1}, {"+H", 2}, {"1", 4}, {"/", 5}, {"3", 6}},
       {false, false, false, true, true, true}},
      {"W$Sc$Zx", {{"W", 0}, {"c", 1}, {"x", 2}}, {false, true, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const std::vector<Word> words = pdf_words(marked(c.line));
    ASSERT_EQ(words.size(), c.words.size());
    const double origin = words[0].left - c.words[0].second * kColumn;
    const double base = words[0].bottom;
    for (std::size_t k = 0; k < words.size(); ++k) {
      EXPECT_EQ(words[k].text, c.words[k].first);
      EXPECT_NEAR(words[k].left - origin, c.words[k].second * kColumn, 0.05) << c.words[k].first;
      // A subscript's box reaches below the line's, a superscript's not.
      if (c.lowered[k]) {
        EXPECT_GT(words[k].bottom, base + 1) << c.words[k].first;
      }
    }
  }
  // A subscript in every other column: the 224 characters each in its
  // own.
  const std::vector<Word> words = pdf_words(marked(alternating()));
  ASSERT_EQ(words.size(), 224u);
  for (std::size_t k = 0; k < words.size(); ++k) {
    EXPECT_EQ(words[k].text, "x");
    EXPECT_NEAR(words[k].left - words[0].left, static_cast<double>(k) * kColumn, 0.05) << k;
  }
}

// A character no face can show is one mark, 〓, in its columns, in the
// PDF's text as on the page: bytes that are no CP932 character (0x80, 0xFD;
// a lead byte with a byte it takes for no trail byte, two columns), a user-
// defined character (lead bytes 0xF0 to 0xF9). DEL, a control byte, shows
// as "?". A character of CP932 the fixed font lacks ("≒") comes from the
// face that has it, narrower than its columns and so centred in them. The
// columns are worked out from the bytes.
TEST(ViewerTextPainter, CharactersWithoutAGlyphAreMarksInTheirColumns) {
  struct Case {
    std::string line;                                  // CP932 bytes
    std::vector<std::pair<std::string, int>> words;  // each word and its column
  } cases[] = {
      {"A \xF0\x40 B \x7F C", {{"A", 0}, {"〓", 2}, {"B", 5}, {"?", 7}, {"C", 9}}},
      {"\xFD x \x80 y \x81\x39 z", {{"〓", 0}, {"x", 2}, {"〓", 4}, {"y", 6}, {"〓", 8}, {"z", 11}}},
      {"a " + text::to_cp932("≒") + " b", {{"a", 0}, {"≒", 2}, {"b", 5}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const std::vector<Word> words = pdf_words(parse_report_markup(c.line));
    ASSERT_EQ(words.size(), c.words.size());
    const double origin = words[0].left - c.words[0].second * kColumn;
    for (std::size_t k = 0; k < words.size(); ++k) {
      EXPECT_EQ(words[k].text, c.words[k].first);
      const double left = words[k].left - origin, column = c.words[k].second * kColumn;
      if (words[k].text == "≒") {
        EXPECT_GT(left, column + 0.05);
        EXPECT_LT(left, column + kColumn);
        continue;
      }
      EXPECT_NEAR(left, column, 0.05) << c.words[k].first;
    }
  }
}

int calls_for(const StyledText& line) {
  NullPaintDevice device;
  QPainter painter(&device);
  draw_grid_text(painter, line, kLeft, kBaseline, kColumn, kEm);
  painter.end();
  return device.engine.texts;
}

TEST(ViewerTextPainter, ALineGoesOutInACallForEachChangeOfSizeAtMost) {
  std::string changing;  // 24 changes of size: in order
  for (int i = 0; i < 12; ++i) changing += "a$Sb$Z";
  struct Case {
    std::string line;
    int calls;
  } cases[] = {
      {"abc def", 1},
      {"P$Sp$Z = 1/2", 3},
      // A narrow character centred in its columns goes out with the others
      // of its size.
      {"γ（kN/m$U3$Z）", 3},
      {changing, 24},
      // More changes than that: one call for each size, where a call for
      // each character of a script and each run between them (224) went
      // out before.
      {changing + "a$Sb$Z", 2},
      {alternating(), 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(calls_for(marked(c.line)), c.calls);
  }
  // Characters without a glyph go out with the others: bytes that are no
  // character, each a mark made smaller to fit its one column, in one
  // call, and between letters in one call for each size; user-defined
  // characters and DEL with the letters.
  std::string marks_and_letters, user_defined;
  for (int i = 0; i < 56; ++i) marks_and_letters += "x\xFD";
  for (int i = 0; i < 37; ++i) user_defined += "\xF0\x40\x7F";
  const struct {
    std::string line;
    int calls;
  } raw[] = {{std::string(112, '\xFD'), 1}, {marks_and_letters, 2}, {user_defined, 1}};
  for (const auto& c : raw) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(calls_for(parse_report_markup(c.line)), c.calls);
  }
}

// The characters a document shows as 〓 are counted in one warning, at the
// line of the first: here one in the heading, one on the form's first line
// and three on its second, one in the drawing's text. The PDF's text reads
// as the page shows them.
TEST(ViewerTextPainter, OneWarningCountsTheCharactersShownAsMarks) {
  TempFolder dir;
  dir.write("CHARS.PFM", "CHARS.PFM\r\n2\r\nA\xF0\x40" "B\x7F" "C\r\n\xFD\x80 \x81\x39z\r\n");
  dir.write("01CHARSA.PZA", "D.PZK\r\n46 25\r\nK 100 400 40 40 0 2\r\nP\xFDQ\r\n$E\r\n");
  dir.write("01CHARS.PDT", report_fixture("文字", "") + "$M0 " + text::to_cp932("見出し") +
                               "\xF0\x41\r\n$0  CHARS.PFM\r\n$0                  D.PZK\r\n$E\r\n");
  const ProgramRun r = run_pdf_here(dir.path(), "out.pdf", {"01CHARS.PDT"});
  ASSERT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(r.err, "qdxview: 警告: 01CHARS.PDT 3 行目: 字形のない文字（CP932 の文字でないバイト、外字など）6 字を 〓 で示します\n");
  std::string text;
  for (char c : pdf_text(dir.file("out.pdf")))
    if (c != ' ' && c != '\n') text += c;
  for (const char* shown : {"見出し〓", "A〓B?C", "〓〓〓z", "P〓Q"}) EXPECT_NE(text.find(shown), std::string::npos) << shown;
}

}  // namespace
}  // namespace qdx::view::testing
