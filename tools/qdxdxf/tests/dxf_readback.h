// Reads a DXF file back with dxflib's reader, for the tests of the
// converter and of the programs that start it: what a CAD program finds in
// it. Strings stay the file's bytes (CP932 in the converter's drawings).
#pragma once

#include <map>
#include <string>
#include <vector>

namespace qdx::testing {

struct DxfLayer {
  std::string name;
  int colour = 0;
  int width = 0;
  std::string line_type;
};

struct DxfLineType {
  std::string name;
  std::string description;
  std::vector<double> dashes;
};

struct DxfLine {
  std::string layer;
  int colour = 0;
  int width = 0;
  std::string line_type;
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

struct DxfText {
  std::string layer;
  double x = 0, y = 0, height = 0, width_factor = 0, angle = 0;  // angle in degrees
  std::string text, style;
};

struct DxfContent {
  std::map<std::string, std::string> variables;  // header variables with a string value
  std::vector<DxfLayer> layers;
  std::vector<DxfLineType> line_types;
  std::vector<std::string> styles;
  std::vector<std::string> xdata_strings;  // of the whole file, in order
  std::vector<DxfLine> lines;
  std::vector<DxfText> texts;
  std::vector<std::string> other_entities;  // anything else in the model space

  const DxfLayer* layer(const std::string& name) const;
};

// False when dxflib cannot read the file.
bool read_dxf(const std::string& path, DxfContent& out);

}  // namespace qdx::testing
