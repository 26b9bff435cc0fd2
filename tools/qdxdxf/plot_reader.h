// The plot file (PLT) that both plot writers of the system make for the DXF
// converter: the section export of the main program and the engine's
// dimension drawing. Line 1 is the drawing's title; every later line is one
// record named by its first two letters, or a comment line led by "#":
//   SC<scale>,<a>,<b>                   scale 1:<scale> (already applied)
//   EM<x1>,<y1>,<x2>,<y2>               the drawing area, mm
//   SZ<width>,<height>                  the sheet, mm
//   LT<a>,<b>,<number>,<d>,<NAME><dash>-<gap>-...
//                                       a line type; dashes and gaps in
//                                       tenths of a millimetre
//   LY<colour>,<line type>,<width>,<number>,<name>
//                                       a layer: colour 1..255, line type 0
//                                       (solid) or a declared number, line
//                                       width in hundredths of a millimetre
//   DL<a>,<layer>,<colour>,<line type>,<width>,<x1>,<y1>,<x2>,<y2>
//                                       a line, mm
//   VJ<a>,<layer>,<colour>,<line type>,<width>,<x>,<y>,<height>,<width>,
//     <angle>,<b>,<text>                a text from its lower left corner,
//                                       sizes in mm, angle in degrees
// In DL and VJ, -1 for colour, line type or width means "as the layer".
// A record refers only to layers and line types declared above it. Fields
// that both writers fill with fixed values of no stated meaning (<a>, <b>,
// <d>) must be numbers within a small range and are not used.
// Texts, layer and line type names stay CP932 bytes, as in the file.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace qdx::dxfconv {

// Colour, line type and width of one record; -1: as its layer.
struct Pen {
  int colour = -1;
  int line_type = -1;
  int width = -1;
};

struct LineType {
  int number = 0;
  std::string name;
  std::vector<int> pattern;  // dash, gap, dash, ... in tenths of a millimetre
  std::string definition;    // the name and pattern as written
};

struct Layer {
  int number = 0;
  std::string name;
  int colour = 7;
  int line_type = 0;  // 0 solid, else a LineType's number
  int width = 25;     // hundredths of a millimetre
};

struct PlotLine {
  int layer = 0;
  Pen pen;
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

struct PlotText {
  int layer = 0;
  Pen pen;
  double x = 0, y = 0;           // lower left corner
  double height = 0, width = 0;  // of one character
  double angle = 0;              // degrees, anticlockwise
  std::string text;
};

struct Area {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

struct Plot {
  std::string title;
  int scale = 0;  // 0: no SC record
  std::optional<Area> area;
  std::optional<Area> sheet;  // from (0, 0)
  std::vector<LineType> line_types;
  std::vector<Layer> layers;
  std::vector<std::variant<PlotLine, PlotText>> items;  // in file order

  const Layer* layer(int number) const;
  const LineType* line_type(int number) const;
};

// The largest plot file taken: a thousand times the largest drawing either
// writer makes.
constexpr size_t kPlotBytesMax = 8u << 20;

// Limits of the values: coordinates within a kilometre of paper (a hundred
// kilometres at 1:100), text sizes within a metre.
constexpr double kCoordinateMax = 1e6;
constexpr double kTextSizeMax = 1000;
constexpr int kNumberMax = 255;  // layers and line types
constexpr int kLineWidthMax = 211;
constexpr int kPatternMax = 12;        // dashes and gaps of a line type
constexpr int kPatternLengthMax = 10000;
constexpr size_t kNameBytesMax = 255;  // a DXF name or text

// Reads a whole plot file; InputError with the line on the first fault.
Plot read_plot(std::string_view bytes);

}  // namespace qdx::dxfconv
