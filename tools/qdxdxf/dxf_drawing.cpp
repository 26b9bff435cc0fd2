#include "tools/qdxdxf/dxf_drawing.h"

#include <dxflib/dl_dxf.h>
#include <dxflib/dl_writer_ascii.h>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <variant>
#include <vector>

#include "platform/fs/names.h"

namespace qdx::dxfconv {
namespace {

constexpr DL_Codes::version kVersion = DL_Codes::AC1015;
constexpr const char* kStyle = "Standard";  // the style dxflib's DIMSTYLE refers to
constexpr int kByLayer = 256;

// dxflib's writer for ASCII DXF, collecting the text in memory instead of
// its own file: the drawing is then written beside the target and renamed
// over it, never left half-written, and a write that fails is seen. Numbers
// are written in every locale alike, lines end with CR LF, and the handle
// seed, which dxflib writes before it knows the handles, is set at the end.
class DxfText : public DL_WriterA {
 public:
  // The base opens no file for an empty name and is never asked to write.
  DxfText() : DL_WriterA("", kVersion) {}

  void dxfReal(int gc, double value) const override { put(gc, real_text(value)); }
  void dxfInt(int gc, int value) const override { put(gc, std::to_string(value)); }
  void dxfHex(int gc, int value) const override {
    char buf[16];
    const auto r = std::to_chars(buf, buf + sizeof buf, static_cast<unsigned>(value), 16);
    std::string hex(buf, r.ptr);
    for (char& c : hex) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    put(gc, hex);
  }
  void dxfString(int gc, const char* value) const override { dxfString(gc, std::string(value ? value : "")); }
  void dxfString(int gc, const std::string& value) const override { put(gc, value); }

  std::string finish() {
    if (seed_at_ != std::string::npos) {
      const size_t end = text_.find("\r\n", seed_at_);
      char buf[16];
      const auto r = std::to_chars(buf, buf + sizeof buf, getNextHandle(), 16);
      std::string seed(buf, r.ptr);
      for (char& c : seed) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
      text_.replace(seed_at_, end - seed_at_, seed);
    }
    return std::move(text_);
  }

 private:
  static std::string group_code(int gc) {
    std::string s = std::to_string(gc);
    return std::string(s.size() < 3 ? 3 - s.size() : 0, ' ') + s + "\r\n";
  }
  // Shortest form that reads back as the same double, with a decimal point.
  static std::string real_text(double v) {
    if (!std::isfinite(v) || std::fabs(v) < 1e-12) return "0.0";
    char buf[400];
    const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed);
    std::string s(buf, r.ptr);
    if (s.find('.') == std::string::npos) s += ".0";
    return s;
  }
  void put(int gc, const std::string& value) const {
    if (seed_next_ && gc == 5) seed_at_ = text_.size() + group_code(gc).size();
    seed_next_ = gc == 9 && value == "$HANDSEED";
    text_ += group_code(gc);
    text_ += value;
    text_ += "\r\n";
  }

  mutable std::string text_;
  mutable bool seed_next_ = false;
  mutable size_t seed_at_ = std::string::npos;
};

std::string line_type_name(const Plot& plot, int number) {
  if (number < 0) return "BYLAYER";
  if (number == 0) return "CONTINUOUS";
  return plot.line_type(number)->name;  // the reader checked it is declared
}

DL_Attributes attributes(const Plot& plot, int layer, const Pen& pen) {
  return DL_Attributes(plot.layer(layer)->name, pen.colour < 0 ? kByLayer : pen.colour,
                       pen.width < 0 ? -1 : dxf_line_weight(pen.width), line_type_name(plot, pen.line_type), 1.0);
}

bool has_layer_zero(const Plot& plot) {
  for (const Layer& l : plot.layers)
    if (l.name == "0") return true;
  return false;
}

void header(DL_Dxf& dxf, DxfText& w, const Plot& plot, const ConversionJob& job) {
  // The plot's title, for whoever reads the file itself.
  if (!plot.title.empty()) w.dxfString(999, plot.title);
  dxf.writeHeader(w);
  w.dxfString(9, "$DWGCODEPAGE");
  w.dxfString(3, "ANSI_932");
  w.dxfString(9, "$INSBASE");
  w.dxfReal(10, job.base_x);
  w.dxfReal(20, job.base_y);
  w.dxfReal(30, 0.0);
  w.dxfString(9, "$INSUNITS");  // millimetres
  w.dxfInt(70, 4);
  w.dxfString(9, "$MEASUREMENT");  // metric
  w.dxfInt(70, 1);
  if (plot.area) {
    w.dxfString(9, "$LIMMIN");
    w.dxfReal(10, plot.area->x1);
    w.dxfReal(20, plot.area->y1);
    w.dxfString(9, "$LIMMAX");
    w.dxfReal(10, plot.area->x2);
    w.dxfReal(20, plot.area->y2);
  }
  if (plot.sheet) {
    w.dxfString(9, "$PLIMMIN");
    w.dxfReal(10, 0.0);
    w.dxfReal(20, 0.0);
    w.dxfString(9, "$PLIMMAX");
    w.dxfReal(10, plot.sheet->x2);
    w.dxfReal(20, plot.sheet->y2);
  }
  w.dxfString(9, "$TEXTSTYLE");
  w.dxfString(7, kStyle);
  w.sectionEnd();
}

void line_types(DL_Dxf& dxf, DxfText& w, const Plot& plot) {
  w.tableLinetypes(static_cast<int>(plot.line_types.size()) + 3);
  dxf.writeLinetype(w, DL_LinetypeData("BYBLOCK", "", 0, 0, 0.0));
  dxf.writeLinetype(w, DL_LinetypeData("BYLAYER", "", 0, 0, 0.0));
  dxf.writeLinetype(w, DL_LinetypeData("CONTINUOUS", "Solid line", 0, 0, 0.0));
  for (const LineType& t : plot.line_types) {
    // Dashes positive, gaps negative, in millimetres.
    std::vector<double> dashes;
    double length = 0;
    for (size_t i = 0; i < t.pattern.size(); ++i) {
      const double mm = t.pattern[i] / 10.0;
      dashes.push_back(i % 2 == 0 ? mm : -mm);
      length += mm;
    }
    dxf.writeLinetype(w, DL_LinetypeData(t.name, t.definition, 0, static_cast<int>(dashes.size()), length,
                                         dashes.empty() ? nullptr : dashes.data()));
  }
  w.tableEnd();
}

void layers(DL_Dxf& dxf, DxfText& w, const Plot& plot) {
  const bool own_zero = has_layer_zero(plot);
  w.tableLayers(static_cast<int>(plot.layers.size()) + (own_zero ? 0 : 1));
  // Every DXF drawing has the layer "0".
  if (!own_zero) dxf.writeLayer(w, DL_LayerData("0", 0), DL_Attributes("", 7, -3, "CONTINUOUS", 1.0));
  for (const Layer& l : plot.layers)
    dxf.writeLayer(w, DL_LayerData(l.name, 0),
                   DL_Attributes("", l.colour, dxf_line_weight(l.width), line_type_name(plot, l.line_type), 1.0));
  w.tableEnd();
}

void tables(DL_Dxf& dxf, DxfText& w, const Plot& plot, const ConversionJob& job) {
  w.sectionTables();
  dxf.writeVPort(w);
  line_types(dxf, w, plot);
  layers(dxf, w, plot);
  w.tableStyle(1);
  // A TrueType font by its family name: dxflib writes it as AutoCAD does,
  // in the style's extended data of the application "ACAD".
  dxf.writeStyle(w, DL_StyleData(kStyle, 0, 0.0, 1.0, 0.0, 0, 2.5, job.font, ""));
  w.tableEnd();
  dxf.writeView(w);
  dxf.writeUcs(w);
  w.tableAppid(1);
  dxf.writeAppid(w, "ACAD");
  w.tableEnd();
  dxf.writeDimStyle(w, 1, 1, 1, 1, 1);
  dxf.writeBlockRecord(w);
  w.tableEnd();
  w.sectionEnd();
}

void blocks(DL_Dxf& dxf, DxfText& w) {
  w.sectionBlocks();
  for (const char* name : {"*Model_Space", "*Paper_Space", "*Paper_Space0"}) {
    dxf.writeBlock(w, DL_BlockData(name, 0, 0.0, 0.0, 0.0));
    dxf.writeEndBlock(w, name);
  }
  w.sectionEnd();
}

void entities(DL_Dxf& dxf, DxfText& w, const Plot& plot) {
  w.sectionEntities();
  for (const auto& item : plot.items) {
    if (const auto* l = std::get_if<PlotLine>(&item)) {
      dxf.writeLine(w, DL_LineData(l->x1, l->y1, 0.0, l->x2, l->y2, 0.0), attributes(plot, l->layer, l->pen));
      continue;
    }
    const auto& t = std::get<PlotText>(item);
    // From the lower left corner on the base line; the plot's character
    // width over its height is the width factor.
    dxf.writeText(w,
                  DL_TextData(t.x, t.y, 0.0, 0.0, 0.0, 0.0, t.height, t.width / t.height, 0, 0, 0, t.text, kStyle,
                              t.angle * std::numbers::pi / 180.0),
                  attributes(plot, t.layer, t.pen));
  }
  w.sectionEnd();
}

}  // namespace

int dxf_line_weight(int hundredths) {
  static const int kWeights[] = {0,  5,  9,  13, 15, 18,  20,  25,  30,  35,  40,  50,
                                 53, 60, 70, 80, 90, 100, 106, 120, 140, 158, 200, 211};
  int best = 0;
  for (int w : kWeights)
    if (std::abs(w - hundredths) < std::abs(best - hundredths)) best = w;
  return best;
}

std::string dxf_drawing(const Plot& plot, const ConversionJob& job) {
  DL_Dxf dxf;
  DxfText w;
  header(dxf, w, plot, job);
  tables(dxf, w, plot, job);
  blocks(dxf, w);
  entities(dxf, w, plot);
  dxf.writeObjects(w);
  dxf.writeObjectsEnd(w);
  w.dxfEOF();
  return w.finish();
}

}  // namespace qdx::dxfconv
