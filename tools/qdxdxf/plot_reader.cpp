#include "tools/qdxdxf/plot_reader.h"

#include <algorithm>
#include <cstring>

#include "platform/fs/names.h"
#include "platform/text/cp932.h"
#include "tools/qdxdxf/input_error.h"
#include "tools/qdxdxf/plot_fields.h"

namespace qdx::dxfconv {
namespace {

// Fields without a stated meaning: small whole numbers, not used.
constexpr int kUnusedMax = 9999;

// Characters a DXF table name cannot hold (checked on single-byte
// characters only: a CP932 trail byte may be any of them).
constexpr const char* kNotInNames = "<>/\\\":;?*|=`";

// Only ASCII letters and '_' count, so a line type's name ends at its first digit: "HIDDEN20-20"
// gives the name "HIDDEN".
bool name_letter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; }
bool pattern_digit(char c) { return c >= '0' && c <= '9'; }

// Fills the Plot it refers to. line_ holds the number of the record being read so that every
// fail() names that line.
class PlotParser {
  using Reader = void (PlotParser::*)(FieldCursor&);
  struct RecordKind {
    std::string_view letters;
    Reader read;
  };

 public:
  explicit PlotParser(Plot& plot) : plot_(plot) {}

  void record(std::string_view line, int number) {
    // Set before any check, so even the empty-line fault below reports this line.
    line_ = number;
    if (line.empty()) fail("空の行です。");
    if (line.front() == '#') return;  // names the part drawn next
    // Runs after the '#' test, so a lone "#" is skipped while any other one-character line fails.
    if (line.size() < 2) fail("レコード" + shown(line) + "が読めません。");
    const std::string_view kind = line.substr(0, 2);
    FieldCursor f(line.substr(2), number);
    static constexpr RecordKind kRecordKinds[] = {
        {"SC", &PlotParser::scale},     {"EM", &PlotParser::area},  {"SZ", &PlotParser::sheet},
        {"LT", &PlotParser::line_type}, {"LY", &PlotParser::layer}, {"DL", &PlotParser::plot_line},
        {"VJ", &PlotParser::plot_text},
    };
    // Searches the table in order; a kind not in the table drops through to the fault below.
    for (const RecordKind& k : kRecordKinds)
      if (kind == k.letters) return (this->*k.read)(f);
    fail("レコードの種類" + shown(kind) + "を知りません。");
  }

 private:
  [[noreturn]] void fail(const std::string& what) const { throw InputError(line_, what); }

  // `given` is true when an earlier record of this kind has already set its value.
  void once(bool given, const char* kind) const {
    if (given) fail(std::string(kind) + " レコードが二度あります。");
  }

  void scale(FieldCursor& f) {
    once(plot_.scale != 0, "SC");
    plot_.scale = f.integer("縮尺", 1, 100000);
    // The second and third fields are read only for their range check; their values are thrown
    // away.
    f.integer("SC の第2項", -kUnusedMax, kUnusedMax);
    f.integer("SC の第3項", -kUnusedMax, kUnusedMax);
    f.finish();
  }

  void area(FieldCursor& f) {
    once(plot_.area.has_value(), "EM");
    Area a;
    a.x1 = f.real("範囲の左端", -kCoordinateMax, kCoordinateMax);
    a.y1 = f.real("範囲の下端", -kCoordinateMax, kCoordinateMax);
    a.x2 = f.real("範囲の右端", -kCoordinateMax, kCoordinateMax);
    a.y2 = f.real("範囲の上端", -kCoordinateMax, kCoordinateMax);
    f.finish();
    // Needs a width and a height greater than zero. The negated form fails for EM0,0,0,10 because
    // x2 is not greater than x1.
    if (!(a.x2 > a.x1 && a.y2 > a.y1)) fail("範囲の右上が左下の右上にありません。");
    plot_.area = a;
  }

  void sheet(FieldCursor& f) {
    once(plot_.sheet.has_value(), "SZ");
    Area a;
    a.x2 = f.real("用紙の幅", 0, kCoordinateMax);
    a.y2 = f.real("用紙の高さ", 0, kCoordinateMax);
    f.finish();
    if (a.x2 <= 0 || a.y2 <= 0) fail("用紙の大きさが 0 です。");
    plot_.sheet = a;
  }

  void line_type(FieldCursor& f) {
    LineType t;
    f.integer("LT の第1項", 0, kUnusedMax);
    f.integer("LT の第2項", 0, kUnusedMax);
    t.number = f.integer("線種番号", 1, kNumberMax);
    f.integer("LT の第4項", 0, kUnusedMax);
    const std::string_view def = f.rest("線種の定義");
    // The duplicate-number check runs only after every field of the record has been taken.
    if (plot_.line_type(t.number)) fail("線種番号 " + std::to_string(t.number) + " が二度定義されています。");
    size_t i = 0;
    while (i < def.size() && name_letter(def[i])) ++i;
    t.name = std::string(def.substr(0, i));
    t.definition = std::string(def);
    if (t.name.empty()) fail("線種の定義" + shown(def) + "に名前がありません。");
    if (t.name.size() > kNameBytesMax) fail("線種名が長すぎます。");
    for (const char* reserved : {"BYLAYER", "BYBLOCK", "CONTINUOUS"})
      if (fs::same_name(t.name, reserved)) fail("線種名" + shown(t.name) + "は使えません。");
    for (const LineType& other : plot_.line_types)
      if (fs::same_name(other.name, t.name)) fail("線種名" + shown(t.name) + "が二度定義されています。");
    // The text after the name is the pattern. "CENTER100-10" gives {100, 10}, and an empty rest
    // gives an empty vector, which means a solid line.
    t.pattern = pattern(def.substr(i));
    plot_.line_types.push_back(std::move(t));
  }

  // "10-20-0-20": dash, gap, dash, gap; empty for a solid line.
  std::vector<int> pattern(std::string_view p) const {
    std::vector<int> out;
    long total = 0;
    while (!p.empty()) {
      size_t n = 0;
      while (n < p.size() && n < 6 && pattern_digit(p[n])) ++n;
      // Refuses an empty field ("-10"), a digit run followed by anything but '-', and a trailing
      // '-': for "10-", n + 1 == 3 == size.
      if (n == 0 || (n < p.size() && p[n] != '-') || (n + 1 == p.size()))
        fail("線種のパターン" + shown(p) + "が読めません。");
      int v = 0;
      for (size_t k = 0; k < n; ++k) v = v * 10 + (p[k] - '0');
      if (v > kPatternLengthMax) fail("線種のパターンの長さ " + std::to_string(v) + " が大きすぎます。");
      // Counts before pushing, so at most kPatternMax values are ever stored.
      if (static_cast<int>(out.size()) == kPatternMax)
        fail("線種のパターンが " + std::to_string(kPatternMax) + " 個を超えます。");
      out.push_back(v);
      total += v;
      // For "10-20" this removes "10-" and then, when only "20" is left, just those two
      // characters.
      p.remove_prefix(std::min(p.size(), n + 1));
    }
    // An all-zero pattern such as "0-0" is refused; only the empty pattern stands for a solid
    // line.
    if (!out.empty() && total == 0) fail("線種のパターンの長さが 0 です。");
    return out;
  }

  void layer(FieldCursor& f) {
    Layer l;
    l.colour = f.integer("レイヤの色", 1, 255);
    l.line_type = f.integer("レイヤの線種", 0, kNumberMax);
    l.width = f.integer("レイヤの線幅", 0, kLineWidthMax);
    l.number = f.integer("レイヤ番号", 1, kNumberMax);
    const std::string_view name = f.rest("レイヤ名");
    // Line type 0 means solid and needs no declaration; any other number must already be stored.
    if (l.line_type != 0 && !plot_.line_type(l.line_type))
      fail("線種番号 " + std::to_string(l.line_type) + " は定義されていません。");
    if (plot_.layer(l.number)) fail("レイヤ番号 " + std::to_string(l.number) + " が二度定義されています。");
    if (name.empty()) fail("レイヤ名がありません。");
    if (name.size() > kNameBytesMax) fail("レイヤ名が長すぎます。");
    if (!is_plain_cp932(name)) fail("レイヤ名" + shown(name) + "が CP932 の文字列ではありません。");
    for (size_t i = 0; i < name.size(); ++i) {
      if (std::strchr(kNotInNames, name[i])) fail("レイヤ名" + shown(name) + "に使えない文字があります。");
      // Skips the trail byte after a CP932 lead byte so that it is not tested against kNotInNames:
      // the trail byte of "表" is the byte of '\'.
      if (text::is_cp932_lead(static_cast<unsigned char>(name[i]))) ++i;
    }
    l.name = std::string(name);
    for (const Layer& other : plot_.layers)
      if (fs::same_name(other.name, l.name)) fail("レイヤ名" + shown(name) + "が二度定義されています。");
    plot_.layers.push_back(std::move(l));
  }

  int layer_ref(FieldCursor& f) {
    const int n = f.integer("レイヤ番号", 1, kNumberMax);
    // The range starts at 1 and the layer must already be declared, so no item can refer to an
    // unknown layer.
    if (!plot_.layer(n)) fail("レイヤ番号 " + std::to_string(n) + " は定義されていません。");
    return n;
  }

  Pen pen(FieldCursor& f) {
    Pen p;
    // Unlike a layer, a pen allows 0 for colour, -1 for "as the layer", and 0 for a solid line
    // type.
    p.colour = f.integer("色", -1, 255);
    p.line_type = f.integer("線種", -1, kNumberMax);
    p.width = f.integer("線幅", -1, kLineWidthMax);
    // Only positive line types are looked up; -1 and 0 need no declaration.
    if (p.line_type > 0 && !plot_.line_type(p.line_type))
      fail("線種番号 " + std::to_string(p.line_type) + " は定義されていません。");
    return p;
  }

  double coordinate(FieldCursor& f, const char* what) { return f.real(what, -kCoordinateMax, kCoordinateMax); }

  void plot_line(FieldCursor& f) {
    PlotLine l;
    f.integer("DL の第1項", 0, kUnusedMax);
    l.layer = layer_ref(f);
    l.pen = pen(f);
    l.x1 = coordinate(f, "始点の X");
    l.y1 = coordinate(f, "始点の Y");
    l.x2 = coordinate(f, "終点の X");
    l.y2 = coordinate(f, "終点の Y");
    f.finish();
    // Items keep the file's order, with lines and texts mixed in a single vector.
    plot_.items.emplace_back(l);
  }

  void plot_text(FieldCursor& f) {
    PlotText t;
    f.integer("VJ の第1項", 0, kUnusedMax);
    t.layer = layer_ref(f);
    t.pen = pen(f);
    t.x = coordinate(f, "文字の X");
    t.y = coordinate(f, "文字の Y");
    t.height = f.real("文字の高さ", 0, kTextSizeMax);
    t.width = f.real("文字の幅", 0, kTextSizeMax);
    t.angle = f.real("文字の角度", -360, 360);
    // The eleventh field is checked against the angle range and then thrown away.
    f.real("VJ の第11項", -360, 360);
    // The text is the rest of the line, so it may hold commas, as in "寸法 1,200".
    const std::string_view text = f.rest("文字列");
    // The range check lets 0 through for height and width; this line refuses it.
    if (t.height <= 0 || t.width <= 0) fail("文字の大きさが 0 です。");
    if (text.empty()) fail("文字列が空です。");
    if (text.size() > kNameBytesMax) fail("文字列が長すぎます。");
    if (!is_plain_cp932(text)) fail("文字列" + shown(text) + "が CP932 の文字列ではありません。");
    t.text = std::string(text);
    plot_.items.emplace_back(std::move(t));
  }

  Plot& plot_;
  int line_ = 0;
};

}  // namespace

// Returns the first layer with the number, or null. The pointer is valid only until layers next
// grows.
const Layer* Plot::layer(int number) const {
  for (const Layer& l : layers)
    if (l.number == number) return &l;
  return nullptr;
}

const LineType* Plot::line_type(int number) const {
  for (const LineType& t : line_types)
    if (t.number == number) return &t;
  return nullptr;
}

Plot read_plot(std::string_view bytes) {
  if (bytes.size() > kPlotBytesMax)
    throw InputError(0, "ファイルが " + std::to_string(kPlotBytesMax >> 20) + " MiB を超えます。");
  const std::vector<std::string_view> lines = split_lines(bytes);
  if (lines.empty()) throw InputError(1, "ファイルが空です。");
  Plot plot;
  // The title may be empty but must be CP932 of at most kNameBytesMax (255) bytes.
  if (lines[0].size() > kNameBytesMax || !is_plain_cp932(lines[0]))
    throw InputError(1, "表題が CP932 の 255 バイト以下の文字列ではありません。");
  plot.title = std::string(lines[0]);
  PlotParser parser(plot);
  // Index 1 is the file's second line, so it is passed as line number 2.
  for (size_t i = 1; i < lines.size(); ++i) parser.record(lines[i], static_cast<int>(i) + 1);
  return plot;
}

}  // namespace qdx::dxfconv
