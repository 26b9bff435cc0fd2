#include "tools/qdxdxf/dxf_drawing.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/fs/tests/temp_folder.h"
#include "platform/text/cp932.h"
#include "tools/qdxdxf/tests/dxf_readback.h"
#include "tools/qdxdxf/tests/plot_fixtures.h"

namespace qdx::dxfconv {
namespace {

using qdx::testing::DxfContent;
using qdx::testing::TempFolder;
using testing::plot_text;
using testing::section_header;
using testing::section_plot;
using text::to_cp932;

ConversionJob job() {
  ConversionJob j;
  j.font = to_cp932("ＭＳ ゴシック");
  j.base_x = 12.5;
  return j;
}

// The drawing as dxflib's reader finds it.
DxfContent drawn(const std::vector<std::string>& plot_lines, std::string* bytes = nullptr) {
  const std::string dxf = dxf_drawing(read_plot(plot_text(plot_lines)), job());
  if (bytes) *bytes = dxf;
  TempFolder dir;
  dir.write("a.DXF", dxf);
  DxfContent c;
  EXPECT_TRUE(qdx::testing::read_dxf(dir.file("a.DXF"), c));
  return c;
}

TEST(DxfDrawing, TheSectionExportsRectangleAndLetter) {
  std::string bytes;
  const DxfContent c = drawn(section_plot(), &bytes);
  EXPECT_EQ(c.variables.at("$ACADVER"), "AC1015");
  EXPECT_EQ(c.variables.at("$DWGCODEPAGE"), "ANSI_932");
  // The layer "0" every drawing has, then the plot's twenty in CP932.
  ASSERT_EQ(c.layers.size(), 21u);
  EXPECT_EQ(c.layers[0].name, "0");
  const std::string layer_c = to_cp932("ブロック形状C");
  const qdx::testing::DxfLayer* l = c.layer(layer_c);
  ASSERT_NE(l, nullptr);
  EXPECT_EQ(l->colour, 7);
  EXPECT_EQ(l->width, 25);
  EXPECT_EQ(l->line_type, "CONTINUOUS");
  ASSERT_NE(c.layer(to_cp932("ブロック形状T")), nullptr);

  // One LINE per DL record, in millimetres as plotted, drawn as the layer.
  ASSERT_EQ(c.lines.size(), 4u);
  const double corners[4][4] = {{20, 20, 80, 20}, {80, 20, 80, 50}, {80, 50, 20, 50}, {20, 50, 20, 20}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(c.lines[i].layer, layer_c);
    EXPECT_EQ(c.lines[i].colour, 256);
    EXPECT_EQ(c.lines[i].line_type, "BYLAYER");
    EXPECT_EQ(c.lines[i].width, -1);
    EXPECT_EQ((std::vector<double>{c.lines[i].x1, c.lines[i].y1, c.lines[i].x2, c.lines[i].y2}),
              (std::vector<double>(corners[i], corners[i] + 4)))
        << i;
  }
  // The letter from its lower left corner, 2 mm high, in the style whose
  // font is the control file's.
  ASSERT_EQ(c.texts.size(), 1u);
  EXPECT_EQ(c.texts[0].text, "C");
  EXPECT_EQ(c.texts[0].layer, layer_c);
  EXPECT_EQ(c.texts[0].x, 49);
  EXPECT_EQ(c.texts[0].y, 34);
  EXPECT_EQ(c.texts[0].height, 2);
  EXPECT_EQ(c.texts[0].width_factor, 1);
  EXPECT_EQ(c.texts[0].angle, 0);
  EXPECT_EQ(c.texts[0].style, "Standard");
  EXPECT_EQ(c.styles, std::vector<std::string>{"Standard"});
  EXPECT_NE(std::find(c.xdata_strings.begin(), c.xdata_strings.end(), to_cp932("ＭＳ ゴシック")),
            c.xdata_strings.end());
  EXPECT_TRUE(c.other_entities.empty());

  // The four line types with their dashes (positive) and gaps (negative) in
  // millimetres: the plot gives tenths.
  std::vector<std::string> names;
  for (const auto& t : c.line_types) names.push_back(t.name);
  // (dxflib's reader passes over BYBLOCK and BYLAYER.)
  ASSERT_EQ(names, (std::vector<std::string>{"CONTINUOUS", "DOT", "HIDDEN", "CENTER", "PHANTOM"}));
  EXPECT_EQ(c.line_types[1].dashes, (std::vector<double>{1, -1}));
  EXPECT_EQ(c.line_types[3].description, "CENTER100-10");
  EXPECT_EQ(c.line_types[3].dashes, (std::vector<double>{10, -1}));

  // Every line ends with CR LF; the header holds the units and the base.
  size_t lf = 0, crlf = 0;
  for (size_t i = 0; i < bytes.size(); ++i)
    if (bytes[i] == '\n') ++lf, crlf += i > 0 && bytes[i - 1] == '\r';
  EXPECT_EQ(lf, crlf);
  EXPECT_NE(bytes.find("$INSUNITS\r\n 70\r\n4\r\n"), std::string::npos);
  EXPECT_NE(bytes.find("$INSBASE\r\n 10\r\n12.5\r\n 20\r\n0.0\r\n"), std::string::npos);
  EXPECT_NE(bytes.find("$LIMMAX\r\n 10\r\n420.0\r\n 20\r\n297.0\r\n"), std::string::npos);
}

TEST(DxfDrawing, PensOfTheirOwnAndLayersOfADashedLineType) {
  std::vector<std::string> lines = {"題", "LT2,2,2,2,HIDDEN20-20", "LY3,2,50,4,破線", "LY7,0,25,5,0",
                                    "DL0,4,1,0,18,0,0,10,0", "DL0,5,-1,2,-1,0,0,0,0",
                                    "VJ0,4,-1,-1,-1,1.5,2.5,3,1.5,90,0,寸法 1,200"};
  const DxfContent c = drawn(lines);
  // The plot's own layer "0" stands for the drawing's.
  ASSERT_EQ(c.layers.size(), 2u);
  EXPECT_EQ(c.layers[0].name, to_cp932("破線"));
  EXPECT_EQ(c.layers[0].line_type, "HIDDEN");
  EXPECT_EQ(c.layers[0].colour, 3);
  EXPECT_EQ(c.layers[0].width, 50);
  ASSERT_EQ(c.lines.size(), 2u);
  EXPECT_EQ(c.lines[0].colour, 1);
  EXPECT_EQ(c.lines[0].line_type, "CONTINUOUS");
  EXPECT_EQ(c.lines[0].width, 18);
  EXPECT_EQ(c.lines[1].layer, "0");
  EXPECT_EQ(c.lines[1].line_type, "HIDDEN");
  ASSERT_EQ(c.texts.size(), 1u);
  EXPECT_EQ(c.texts[0].text, to_cp932("寸法 1,200"));
  EXPECT_DOUBLE_EQ(c.texts[0].angle, 90);
  EXPECT_EQ(c.texts[0].width_factor, 0.5);
  EXPECT_EQ(c.texts[0].height, 3);
}

TEST(DxfDrawing, LineWeightsAreTheNearestADxfAllows) {
  const int cases[][2] = {{0, 0}, {25, 25}, {26, 25}, {28, 30}, {7, 5}, {51, 50}, {104, 106}, {211, 211}};
  for (const auto& k : cases) EXPECT_EQ(dxf_line_weight(k[0]), k[1]) << k[0];
}

// dxflib writes the handle seed before it knows the handles: it is set at
// the end, beyond every handle, also past the four digits it writes.
TEST(DxfDrawing, TheHandleSeedLiesBeyondEveryHandle) {
  std::vector<std::string> lines = section_header();
  for (int i = 0; i < 65536; ++i) lines.push_back("DL0,1,-1,-1,-1,0,0," + std::to_string(i % 400) + ",1");
  const std::string dxf = dxf_drawing(read_plot(plot_text(lines)), job());
  unsigned long largest = 0, seed = 0;
  size_t at = 0;
  std::string previous;
  while (at < dxf.size()) {
    const size_t code_end = dxf.find("\r\n", at);
    const size_t value_end = dxf.find("\r\n", code_end + 2);
    const int code = std::stoi(dxf.substr(at, code_end - at));
    const std::string value = dxf.substr(code_end + 2, value_end - code_end - 2);
    if (code == 5 && previous == "$HANDSEED")
      seed = std::stoul(value, nullptr, 16);
    else if (code == 5 || code == 105)
      largest = std::max(largest, std::stoul(value, nullptr, 16));
    previous = value;
    at = value_end + 2;
  }
  EXPECT_GT(largest, 0xFFFFul);
  EXPECT_GT(seed, largest);
}

}  // namespace
}  // namespace qdx::dxfconv
