// The drawing reader: every record kind in the widths both programs write,
// bundles of several drawings, and damaged records and files.
#include <gtest/gtest.h>

#include "platform/text/tests/cp932_lines.h"

#include <string>

#include "platform/text/cp932.h"
#include "viewer/reader/drawing_file.h"

namespace qdx::view::testing {
namespace {

std::string crlf(const std::string& utf8) { return qdx::testing::cp932_lines(utf8); }

TEST(ViewerDrawingFile, EachRecordKindInTheWritersWidths) {
  struct Case {
    const char* lines;  // the record (and its text line)
    RecordKind kind;
    std::array<int, 7> v;
    const char* text;
  } cases[] = {
      // The engine: one blank and "%4d".
      {"L 1100  400  778  400 0 3", RecordKind::Line, {1100, 400, 778, 400, 0, 3, 0}, ""},
      {"K  977  548   60   60    0 2\n1", RecordKind::Text, {977, 548, 60, 60, 0, 2, 0}, "1"},
      {"K 1232  653   60   60   90 2\n4.000", RecordKind::Text, {1232, 653, 60, 60, 90, 2, 0}, "4.000"},
      {"K  121  388   60   60   0  2\n 68.225 kN/m\\U2", RecordKind::Text, {121, 388, 60, 60, 0, 2, 0},
       " 68.225 kN/m\\U2"},
      {"Y 1250  400 1250  756   50   30 2", RecordKind::Arrow, {1250, 400, 1250, 756, 50, 30, 2}, ""},
      {"P  500  800  560  800  620  800 2", RecordKind::Arc, {500, 800, 560, 800, 620, 800, 2}, ""},
      {"A  300  400   25 2", RecordKind::Circle, {300, 400, 25, 2, 0, 0, 0}, ""},
      // The main program: fixed widths without separators.
      {"L  100  200 1234    5 0 2", RecordKind::Line, {100, 200, 1234, 5, 0, 2, 0}, ""},
      {"A  -50    7  10 2", RecordKind::Circle, {-50, 7, 10, 2, 0, 0, 0}, ""},
      {"L  100-1000  300  400 0 2", RecordKind::Line, {100, -1000, 300, 400, 0, 2, 0}, ""},
      {"L10000  200  300  400 0 2", RecordKind::Line, {10000, 200, 300, 400, 0, 2, 0}, ""},
      {"A  100  100  -5 2", RecordKind::Circle, {100, 100, -5, 2, 0, 0, 0}, ""},
      {"K  100  200  60  60  30 2\n斜めの文字", RecordKind::Text, {100, 200, 60, 60, 30, 2, 0}, "斜めの文字"},
      {"K  100  200   50   50    0 2\n", RecordKind::Text, {100, 200, 50, 50, 0, 2, 0}, ""},
      // The trial report's picture.
      {"B   50    0 3200 1801 1 0\nTSUWTL.BMP", RecordKind::Bitmap, {50, 0, 3200, 1801, 1, 0, 0}, "TSUWTL.BMP"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lines);
    DrawingFile f = parse_drawing_file(crlf(std::string("D.PZK\n46  25\n") + c.lines + "\n$E\n"));
    ASSERT_EQ(f.drawings.size(), 1u);
    const Drawing& d = f.drawings[0];
    EXPECT_TRUE(d.damage.empty()) << d.damage.items[0].message;
    ASSERT_EQ(d.records.size(), 1u);
    EXPECT_EQ(d.records[0].kind, c.kind);
    EXPECT_EQ(d.records[0].v, c.v);
    EXPECT_EQ(text::from_cp932(d.records[0].text), c.text);
    EXPECT_EQ(d.records[0].line, 3);
  }
}

TEST(ViewerDrawingFile, ABundleHoldsDrawingsInOrder) {
  DrawingFile f = parse_drawing_file(crlf(
      "HZU00.PZK\n46  25\n#横線\nL 1 2 3 4 0 2\nK 1 2 60 60 0 2\nA\n$E\n"
      "HZU01.PZK\n46 11\n\nL 5 6 7 8 1 1\n$E\n"
      "TRIAL.PZK\n45   7\nB   50    0 3200  700 1 0\nTSUWTL.BMP\n"));
  ASSERT_EQ(f.drawings.size(), 3u);
  EXPECT_TRUE(f.damage.empty());
  EXPECT_EQ(f.drawings[0].name, "HZU00.PZK");
  EXPECT_EQ(f.drawings[0].rows, 25);
  ASSERT_EQ(f.drawings[0].records.size(), 2u);
  EXPECT_EQ(f.drawings[0].records[1].text, "A");  // a text line is never a record
  EXPECT_EQ(f.drawings[1].rows, 11);
  EXPECT_EQ(f.drawings[1].first_line, 8);
  EXPECT_EQ(f.drawings[2].code, 45);
  EXPECT_EQ(f.drawings[2].rows, 7);
  EXPECT_EQ(f.drawings[2].records.size(), 1u);
  EXPECT_NE(find_drawing(f, "hzu01.pzk"), nullptr);
  EXPECT_EQ(find_drawing(f, "HZU02.PZK"), nullptr);
}

// A damaged record is left out with a note naming its line; the records
// around it are drawn.
TEST(ViewerDrawingFile, DamagedRecordsAreLeftOutWithTheirLine) {
  const char* bad[] = {
      "L 1 2 3",                  // too few numbers
      "L 1 2 3 x 0 2",            // not a number
      "L 1 2 3 4 0 2 9",          // too many: drawn, noted
      "L 1 2 3 4 7 2",            // line type never used: drawn solid, noted
      "A 1 2 3 9",                // pen never used: drawn with pen 2, noted
      "L 1 2 3 1234567890 0 2",   // ten digits
      "L 1 2 3 2000000 0 2",      // beyond the coordinate bound
      "K 1 2 -5 60 0 2\nx",       // negative size
      "K 1 2 60 999999 0 2\nx",   // huge size
      "Y 1 2 3 4 -50 30 2",       // negative head
      "B 50 0 0 100 1 0\nX.BMP",  // empty picture
      "Q 1 2 3",                  // unknown record
  };
  for (const char* line : bad) {
    SCOPED_TRACE(line);
    DrawingFile f = parse_drawing_file(crlf(std::string("D.PZK\n46 5\nL 0 0 9 9 0 1\n") + line + "\nA 5 5 5 2\n$E\n"));
    ASSERT_EQ(f.drawings.size(), 1u);
    const Drawing& d = f.drawings[0];
    ASSERT_FALSE(d.damage.empty());
    EXPECT_EQ(d.damage.items[0].line, 4);
    EXPECT_EQ(d.records.front().kind, RecordKind::Line);
    EXPECT_EQ(d.records.back().kind, RecordKind::Circle);
  }
}

TEST(ViewerDrawingFile, DamagedHeadsAndEnds) {
  // A drawing without "$E" runs into the next one's name: both are read.
  DrawingFile missing_end = parse_drawing_file(crlf("A.PZK\n46 5\nL 1 1 2 2 0 1\nB.PZK\n46 5\nL 3 3 4 4 0 1\n$E\n"));
  ASSERT_EQ(missing_end.drawings.size(), 2u);
  EXPECT_EQ(missing_end.drawings[0].damage.items[0].line, 4);
  EXPECT_EQ(missing_end.drawings[1].records.size(), 1u);
  // A height out of range, a code never used, a name without header.
  DrawingFile heads = parse_drawing_file(crlf("A.PZK\n46 -3\n$E\nB.PZK\n47 5\n$E\nC.PZK\nL 1 1 1 1 0 1\n"));
  ASSERT_EQ(heads.drawings.size(), 2u);
  EXPECT_EQ(heads.drawings[0].rows, 0);
  EXPECT_FALSE(heads.drawings[0].damage.empty());
  EXPECT_FALSE(heads.drawings[1].damage.empty());
  EXPECT_FALSE(heads.damage.empty());  // C.PZK and the line after it
  // A text record at the end of the file has no text line.
  DrawingFile cut = parse_drawing_file(crlf("A.PZK\n46 5\nK 1 2 60 60 0 2"));
  ASSERT_EQ(cut.drawings.size(), 1u);
  EXPECT_TRUE(cut.drawings[0].records.empty());
  EXPECT_FALSE(cut.drawings[0].damage.empty());
  // Binary garbage: nothing drawn, notes capped.
  std::string garbage;
  for (int i = 0; i < 5000; ++i) garbage += static_cast<char>((i * 7919) % 251) + std::string("\n");
  DrawingFile g = parse_drawing_file(garbage);
  EXPECT_LE(g.damage.items.size(), DamageList::kMax);
}

TEST(ViewerDrawingFile, RecordsBeyondTheBoundAreNotKept) {
  std::string body = "A.PZK\n46 5\n";
  for (std::size_t i = 0; i < kMaxRecords + 10; ++i) body += "L 1 2 3 4 0 1\n";
  DrawingFile f = parse_drawing_file(body);
  ASSERT_EQ(f.drawings.size(), 1u);
  EXPECT_EQ(f.drawings[0].records.size(), kMaxRecords);
  EXPECT_FALSE(f.drawings[0].damage.empty());
}

}  // namespace
}  // namespace qdx::view::testing
