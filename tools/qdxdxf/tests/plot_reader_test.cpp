/*
 * Tests read_plot on plot text built by the fixtures in CP932 with CR LF line ends. They check
 * that header records (title, scale, area, sheet, line types, layers) and drawing items (lines,
 * texts) come out field by field. They also check the number forms parse_real accepts, and that
 * bad input throws InputError carrying its 1-based line and a message quoting the offending field,
 * cut to a bounded length. A further test checks that input beyond kPlotBytesMax is refused.
 */
#include "tools/qdxdxf/plot_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/text/cp932.h"
#include "tools/qdxdxf/input_error.h"
#include "tools/qdxdxf/plot_fields.h"
#include "tools/qdxdxf/tests/plot_fixtures.h"

namespace qdx::dxfconv {
namespace {

using testing::dimension_plot;
using testing::plot_text;
using testing::section_header;
using testing::section_plot;
using text::to_cp932;

// The header holds four LT and twenty LY records, followed by five drawing records. line_types[2]
// comes from "LT10,1,3,3,CENTER100-10": the number is 3, the letters before the digits give the
// name, and "100-10" gives the pattern {100, 10}.
TEST(PlotReader, TheSectionExport) {
  const Plot p = read_plot(plot_text(section_plot()));
  EXPECT_EQ(p.title, to_cp932("重力式係船岸断面図"));
  EXPECT_EQ(p.scale, 100);
  ASSERT_TRUE(p.area && p.sheet);
  EXPECT_EQ(p.area->x2, 420);
  EXPECT_EQ(p.area->y2, 297);
  EXPECT_EQ(p.sheet->x2, 420);
  ASSERT_EQ(p.line_types.size(), 4u);
  EXPECT_EQ(p.line_types[2].number, 3);
  EXPECT_EQ(p.line_types[2].name, "CENTER");
  EXPECT_EQ(p.line_types[2].pattern, (std::vector<int>{100, 10}));
  // layers[19] comes from "LY7,0,25,20,…T", whose fields in order are colour 7, line type 0, width
  // 25 and number 20, followed by the name.
  ASSERT_EQ(p.layers.size(), 20u);
  EXPECT_EQ(p.layers[19].number, 20);
  EXPECT_EQ(p.layers[19].name, to_cp932("ブロック形状T"));
  EXPECT_EQ(p.layers[19].colour, 7);
  EXPECT_EQ(p.layers[19].line_type, 0);
  EXPECT_EQ(p.layers[19].width, 25);
  ASSERT_EQ(p.items.size(), 5u);
  // items[1] is "DL0,3,-1,-1,-1,80,20,80,50": after the leading 0 come layer 3, pen colour, line
  // type and width (-1 each), then x1, y1, x2, y2.
  const auto& second = std::get<PlotLine>(p.items[1]);
  EXPECT_EQ(second.layer, 3);
  EXPECT_EQ(second.pen.colour, -1);
  EXPECT_EQ(second.pen.line_type, -1);
  EXPECT_EQ(second.pen.width, -1);
  EXPECT_EQ(second.x1, 80);
  EXPECT_EQ(second.y1, 20);
  EXPECT_EQ(second.x2, 80);
  EXPECT_EQ(second.y2, 50);
  // "VJ0,3,-1,-1,-1,49,34,2,2,0,0,C" lays out as layer, pen, x 49, y 34, height 2, width 2, angle
  // 0, a further 0, and the text.
  const auto& label = std::get<PlotText>(p.items[4]);
  EXPECT_EQ(label.layer, 3);
  EXPECT_EQ(label.x, 49);
  EXPECT_EQ(label.y, 34);
  EXPECT_EQ(label.height, 2);
  EXPECT_EQ(label.width, 2);
  EXPECT_EQ(label.angle, 0);
  EXPECT_EQ(label.text, "C");
}

// Two of the five record lines start with "#" and are skipped, leaving three items. The
// six-decimal coordinates compare equal to their written values.
TEST(PlotReader, TheDimensionDrawingWithItsCommentLines) {
  const Plot p = read_plot(plot_text(dimension_plot()));
  ASSERT_EQ(p.layers.size(), 1u);
  EXPECT_EQ(p.layers[0].name, to_cp932("ブロック形状"));
  ASSERT_EQ(p.items.size(), 3u);
  const auto& last = std::get<PlotLine>(p.items[2]);
  EXPECT_EQ(last.x1, 14.5);
  EXPECT_EQ(last.y1, 184.999998);
  EXPECT_EQ(last.x2, 55.749998);
}

// A plot that is only a header gives its layers and an empty item list.
TEST(PlotReader, ADocumentWithoutBlocksIsTheHeaderAlone) {
  const Plot p = read_plot(plot_text(section_header()));
  EXPECT_EQ(p.layers.size(), 20u);
  EXPECT_TRUE(p.items.empty());
}

TEST(PlotReader, TextsMayHoldCommasAndJapanese) {
  std::vector<std::string> lines = section_header();
  // Pen fields 3, 1, 50 land in colour, line type and width. "-0.5" and ".5" both parse.
  // Everything after the eleventh comma is the text, so its own comma stays in it.
  lines.push_back("VJ0,1,3,1,50,-0.5,.5,2.5,1.25,90,0,ケーソン,上部");
  const Plot p = read_plot(plot_text(lines));
  const auto& t = std::get<PlotText>(p.items.at(0));
  EXPECT_EQ(t.text, to_cp932("ケーソン,上部"));
  EXPECT_EQ(t.x, -0.5);
  EXPECT_EQ(t.y, 0.5);
  EXPECT_EQ(t.width, 1.25);
  EXPECT_EQ(t.angle, 90);
  EXPECT_EQ(t.pen.colour, 3);
  EXPECT_EQ(t.pen.line_type, 1);
  EXPECT_EQ(t.pen.width, 50);
}

TEST(PlotReader, LineEndsOfEitherKindAndALastLineWithoutOne) {
  // Both "\n" and "\r\n" end a line, and a final record with no line end is still read.
  const std::string bytes = to_cp932("題\nLY7,0,25,1,L\r\nDL0,1,-1,-1,-1,1,2,3,4");
  const Plot p = read_plot(bytes);
  EXPECT_EQ(p.title, to_cp932("題"));
  ASSERT_EQ(p.items.size(), 1u);
  EXPECT_EQ(std::get<PlotLine>(p.items[0]).y2, 4);
}

// Accepted: an optional leading minus, digits with a point on either side, and an E exponent with
// digits after it. Refused: a plus sign, blanks, inf, nan, hex, commas, repeated signs or points,
// and values beyond a double such as 1E+400.
TEST(PlotFields, NumberForms) {
  struct Case {
    const char* text;
    bool ok;
    double value;
  };
  const Case cases[] = {
      {"20", true, 20},          {"49.5", true, 49.5},    {"-0.5", true, -0.5},     {".5", true, 0.5},
      {"5.", true, 5},           {"1.5E-05", true, 1.5e-5}, {"1E+20", true, 1e20}, {"10.000000", true, 10},
      {"-1.79769313486231E+308", true, -1.79769313486231e308},
      {"", false, 0},            {"-", false, 0},         {"+1", false, 0},         {" 1", false, 0},
      {"1 ", false, 0},          {"1e", false, 0},        {"1E+", false, 0},        {"inf", false, 0},
      {"nan", false, 0},         {"0x10", false, 0},      {"1,5", false, 0},        {"1E+400", false, 0},
      {"--1", false, 0},         {".", false, 0},         {"1.2.3", false, 0},
  };
  for (const Case& k : cases) {
    // v starts at -7 and is compared only when the parse succeeds.
    double v = -7;
    EXPECT_EQ(parse_real(k.text, v), k.ok) << k.text;
    if (k.ok) {
      EXPECT_EQ(v, k.value) << k.text;
    }
  }
}

// Every fault names its line (the title is line 1) and says what it is.
TEST(PlotReader, BadPlotsAreRefusedWithTheirLine) {
  const std::vector<std::string> header = section_header();  // 28 lines
  struct Case {
    const char* what;
    std::string bytes;
    int line;
    const char* message;
  };
  auto with = [&](std::vector<std::string> records) {
    std::vector<std::string> lines = header;
    lines.insert(lines.end(), records.begin(), records.end());
    return plot_text(lines);
  };
  const std::string whole = with({"DL0,1,-1,-1,-1,20,20,80,20", "VJ0,1,-1,-1,-1,49,34,2,2,0,0,A"});
  const std::string full_text = to_cp932("題\r\nLY7,0,25,1,L\r\nVJ0,1,-1,-1,-1,49,34,2,2,0,0,ケ");
  const std::string cut_in_text = full_text.substr(0, full_text.size() - 1);
  const Case cases[] = {
      {"empty file", "", 1, "空"},
      {"cut inside a record", whole.substr(0, whole.size() - 38), 29, "終点の Y"},
      {"cut after the last comma", whole.substr(0, whole.size() - 4), 30, "文字列がありません"},
      {"cut inside a double-byte character", cut_in_text, 3, "CP932"},
      {"unknown record letters", with({"XL0,1,-1,-1,-1,20,20,80,20"}), 29, "「XL」"},
      {"lower-case letters", with({"dl0,1,-1,-1,-1,20,20,80,20"}), 29, "「dl」"},
      {"one letter", with({"D"}), 29, "読めません"},
      {"an empty line", with({"", "DL0,1,-1,-1,-1,20,20,80,20"}), 29, "空の行"},
      {"a coordinate beyond a kilometre", with({"DL0,1,-1,-1,-1,20,20,1E+7,20"}), 29, "範囲"},
      {"the largest double", with({"DL0,1,-1,-1,-1,20,20,1.79769313486231E+308,20"}), 29, "範囲"},
      {"not a number", with({"DL0,1,-1,-1,-1,20,2O,80,20"}), 29, "「2O」"},
      {"a blank in a field", with({"DL0,1,-1,-1,-1,20, 20,80,20"}), 29, "数値ではありません"},
      {"a field too many", with({"DL0,1,-1,-1,-1,20,20,80,20,5"}), 29, "余分な項目"},
      {"an undeclared layer", with({"DL0,21,-1,-1,-1,20,20,80,20"}), 29, "レイヤ番号 21"},
      {"a layer number beyond the table", with({"DL0,99999,-1,-1,-1,20,20,80,20"}), 29, "範囲"},
      {"a real where an integer stands", with({"DL0,1.5,-1,-1,-1,20,20,80,20"}), 29, "整数ではありません"},
      {"an integer beyond nine digits", with({"DL0,1000000000,-1,-1,-1,20,20,80,20"}), 29, "整数ではありません"},
      {"an undeclared line type", with({"DL0,1,-1,5,-1,20,20,80,20"}), 29, "線種番号 5"},
      {"a colour beyond 255", with({"DL0,1,256,-1,-1,20,20,80,20"}), 29, "範囲"},
      {"a width beyond 2.11 mm", with({"DL0,1,-1,-1,212,20,20,80,20"}), 29, "範囲"},
      {"an empty text", with({"VJ0,1,-1,-1,-1,49,34,2,2,0,0,"}), 29, "文字列が空"},
      {"a text of height 0", with({"VJ0,1,-1,-1,-1,49,34,0,2,0,0,A"}), 29, "大きさが 0"},
      {"a text with a control character", with({"VJ0,1,-1,-1,-1,49,34,2,2,0,0,A\tB"}), 29, "CP932"},
      {"a layer declared twice", with({"LY7,0,25,1,X"}), 29, "レイヤ番号 1 が二度"},
      {"a layer name used twice", with({"LY7,0,25,21,ブロック形状A"}), 29, "二度"},
      {"a layer name a DXF cannot hold", with({"LY7,0,25,21,A/B"}), 29, "使えない文字"},
      {"a layer of colour 0", with({"LY0,0,25,21,X"}), 29, "範囲"},
      {"a layer of an undeclared line type", with({"LY7,9,25,21,X"}), 29, "線種番号 9"},
      {"a line type without a name", with({"LT1,1,5,5,10-10"}), 29, "名前"},
      {"a line type pattern cut", with({"LT1,1,5,5,DASH10-"}), 29, "パターン"},
      {"a line type of length 0", with({"LT1,1,5,5,DASH0-0"}), 29, "長さが 0"},
      {"a line type named BYLAYER", with({"LT1,1,5,5,ByLayer10-10"}), 29, "使えません"},
      {"a line type declared twice", with({"LT1,1,1,1,DASH10-10"}), 29, "線種番号 1"},
      {"a second scale", with({"SC50,0,0"}), 29, "二度"},
      {"a scale of 0", plot_text({"題", "SC0,0,0"}), 2, "範囲"},
      {"an area upside down", plot_text({"題", "EM0,297,420,0"}), 2, "左下"},
      {"a sheet of width 0", plot_text({"題", "SZ0,297"}), 2, "0"},
  };
  // Every case must throw InputError; reading without an exception counts as a failure. The
  // message is matched by substring only.
  for (const Case& k : cases) {
    try {
      read_plot(k.bytes);
      ADD_FAILURE() << k.what << ": read";
    } catch (const InputError& e) {
      EXPECT_EQ(e.line(), k.line) << k.what << ": " << e.what();
      EXPECT_NE(std::string(e.what()).find(k.message), std::string::npos) << k.what << ": " << e.what();
    }
  }
}

// A message quotes the start of a field only, however long the field: the
// first 40 bytes, cut between characters, and "…".
TEST(PlotReader, AMessageQuotesTheStartOfALongField) {
  // Each "ケ" is 3 bytes of UTF-8 here and 2 in CP932. Twenty of them fill the 40-byte quote
  // exactly; after a leading "1", only nineteen fit, since a twentieth would pass 40 bytes.
  // "-1000001." is 9 bytes, so 31 zeros complete its 40.
  const std::string zeros(100000, '0');
  std::string kana;
  for (int i = 0; i < 30; ++i) kana += "ケ";
  struct Case {
    const char* what;
    std::string record;
    std::string quoted;  // UTF-8
  };
  const Case cases[] = {
      {"a coordinate out of range", "DL0,1,-1,-1,-1,-1000001." + zeros + ",20,80,20", "-1000001." + zeros.substr(0, 31)},
      {"not a number", "DL0,1,-1,-1,-1,2O" + zeros + ",20,80,20", "2O" + zeros.substr(0, 38)},
      {"not an integer", "DL0,1." + zeros + ",-1,-1,-1,20,20,80,20", "1." + zeros.substr(0, 38)},
      {"a field too many", "DL0,1,-1,-1,-1,20,20,80,20,9" + zeros, "9" + zeros.substr(0, 39)},
      {"a line type pattern", "LT1,1,5,5,DASH10-x" + zeros, "x" + zeros.substr(0, 39)},
      {"double-byte characters", "DL0,1,-1,-1,-1," + kana + ",20,80,20", kana.substr(0, 20 * 3)},
      {"one byte, then double-byte characters", "DL0,1,-1,-1,-1,1" + kana + ",20,80,20",
       "1" + kana.substr(0, 19 * 3)},
  };
  for (const Case& k : cases) {
    try {
      read_plot(plot_text({"題", "LY7,0,25,1,L", k.record}));
      ADD_FAILURE() << k.what << ": read";
    } catch (const InputError& e) {
      const std::string message = e.what();
      EXPECT_NE(message.find("「" + k.quoted + "…」"), std::string::npos) << k.what << ": " << message;
      // The message stays under 200 bytes even though the field is 100000 bytes long.
      EXPECT_LT(message.size(), 200u) << k.what;
    }
  }
}

TEST(PlotReader, AFileBeyondItsLimitIsNotRead) {
  // One byte over kPlotBytesMax is enough to have the input refused.
  const std::string big(kPlotBytesMax + 1, '#');
  EXPECT_THROW(read_plot(big), InputError);
}

}  // namespace
}  // namespace qdx::dxfconv
