// The markup of report texts ("$S", "$U", "$Z") and of drawing texts ("\D",
// "\U" before one character), and how wide a marked-up text is.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/text/cp932.h"
#include "viewer/reader/markup.h"

namespace qdx::view::testing {
namespace {

std::string sj(const char* utf8) { return text::to_cp932(utf8); }

// The runs as "text/script" pieces, script N, S or P (super).
std::string runs_of(const StyledText& t) {
  std::string s;
  for (const Run& r : t.runs()) {
    if (!s.empty()) s += "|";
    s += text::from_cp932(r.text) + "/" + (r.script == Script::Normal ? "N" : r.script == Script::Sub ? "S" : "P");
  }
  return s;
}

TEST(ViewerMarkup, ReportTextsSwitchScriptsUntilZ) {
  struct Case {
    const char* text;
    const char* runs;
    int width;
  } cases[] = {
      {"P$SH$Z", "P/N|H/S", 2},
      {"(kN/m$U2$Z)", "(kN/m/N|2/P|)/N", 7},
      {"γ$Sa$Z", "γ/N|a/S", 3},
      {"$SRC", "RC/S", 2},              // left open: ends with the text
      {"a$Zb", "ab/N", 2},              // "$Z" alone changes nothing
      {"1$S2$U3$Z4", "1/N|2/S|3/P|4/N", 4},
      {"$5 US$", "$5 US$/N", 6},        // other "$" pairs are text
      {"表示", "表示/N", 4},            // trail byte 0x5C of 表 is no marker
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    StyledText t = parse_report_markup(sj(c.text));
    EXPECT_EQ(runs_of(t), c.runs);
    EXPECT_EQ(t.width(), c.width);
  }
}

TEST(ViewerMarkup, DrawingTextsMarkOneCharacterEach) {
  struct Case {
    const char* text;
    const char* runs;
  } cases[] = {
      {"kN/m\\U2", "kN/m/N|2/P"},
      {"Ｈ\\D1\\D/\\D3", "Ｈ/N|1/3/S"},
      {"Ｍ\\Dp\\Dh", "Ｍ/N|ph/S"},
      {"p\\D1'=", "p/N|1/S|'=/N"},
      {"\\Dα2", "α/S|2/N"},           // a double-byte character is one character
      {"a\\Xb", "a\\Xb/N"},            // another letter: the backslash is text
      {"end\\U", "end/N"},             // a marker with nothing after it shows nothing
      {"ソ\\D1", "ソ/N|1/S"},          // ソ ends in byte 0x5C, no marker
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(runs_of(parse_drawing_markup(sj(c.text))), c.runs);
  }
}

// A copy shares its bytes until one of the two is changed; text appended
// to an empty one is shared, not copied, scripts and all.
TEST(ViewerMarkup, CopiesShareTheirBytesUntilOneIsChanged) {
  const StyledText original = parse_report_markup(sj("W$S1$Z = 10"));
  StyledText copy = original;
  EXPECT_EQ(copy.bytes().data(), original.bytes().data());
  StyledText filled;
  filled.append(original);
  EXPECT_EQ(filled.bytes().data(), original.bytes().data());
  EXPECT_EQ(runs_of(filled), "W/N|1/S| = 10/N");
  filled.append(sj("$"), Script::Super);
  copy.append(sj("kN"));
  EXPECT_EQ(runs_of(original), "W/N|1/S| = 10/N");
  EXPECT_EQ(runs_of(filled), "W/N|1/S| = 10/N|$/P");
  EXPECT_EQ(runs_of(copy), "W/N|1/S| = 10kN/N");
  EXPECT_NE(filled.bytes().data(), original.bytes().data());
  EXPECT_NE(copy.bytes().data(), original.bytes().data());
  // A plain text appended to one with scripts, and the other way round.
  StyledText mixed = plain_text("ab");
  mixed.append(original);
  mixed.append(plain_text("c"));
  EXPECT_EQ(runs_of(mixed), "abW/N|1/S| = 10c/N");
  EXPECT_EQ(mixed.width(), 10);
}

TEST(ViewerMarkup, WrappingNeverSplitsADoubleByteCharacter) {
  StyledText t = parse_report_markup(sj("abc漢字d$Se$Z"));
  std::vector<StyledText> pieces = wrap_columns(t, 4);
  ASSERT_EQ(pieces.size(), 3u);
  EXPECT_EQ(runs_of(pieces[0]), "abc/N");
  EXPECT_EQ(runs_of(pieces[1]), "漢字/N");
  EXPECT_EQ(runs_of(pieces[2]), "d/N|e/S");
}

}  // namespace
}  // namespace qdx::view::testing
