#include "main/section/plot_file.h"

#include <algorithm>

#include "main/datastore/plane_geometry.h"
#include "main/section/block_anchors.h"
#include "platform/text/number_text.h"

namespace qdx::section {

namespace {

constexpr double kMillimetres = 1000, kScale = 100, kMargin = 20;
constexpr double kStart = 9999.9;
constexpr double kUnset = 9999;

// Room points of a caisson: 14 per room after the outline.
constexpr int kCaissonRoomPoints = 14;
// Face points of a cellular block: 4 per room after the outline.
constexpr int kCellularRoomPoints = 4;

struct Pt {
  double x, y;
};

class PlotWriter {
 public:
  PlotWriter(std::vector<std::string>& lines, const PlotOrigin& o, int layer)
      : lines_(lines), o_(o), layer_(std::to_string(layer)) {}

  void line(Pt a, Pt b) {
    lines_.push_back("DL0," + layer_ + ",-1,-1,-1," + X(a.x) + "," + Y(a.y) + "," + X(b.x) + "," + Y(b.y));
  }
  void label(Pt anchor, char letter) {
    // The text box is 2 mm square, placed by its centre.
    lines_.push_back("VJ0," + layer_ + ",-1,-1,-1," + text::format_real(plot_x(anchor.x) - 1) + "," +
                     text::format_real(plot_y(anchor.y) - 1) + ",2,2,0,0," + std::string(1, letter));
  }

 private:
  double plot_x(double x) const { return (x - o_.x0) * kMillimetres / kScale + kMargin; }
  double plot_y(double y) const { return (y - o_.y0) * kMillimetres / kScale + kMargin; }
  std::string X(double x) const { return text::format_real(plot_x(x)); }
  std::string Y(double y) const { return text::format_real(plot_y(y)); }

  std::vector<std::string>& lines_;
  const PlotOrigin& o_;
  std::string layer_;
};

bool unset(double x, double y) { return x == kUnset || y == kUnset; }

template <size_t N>
Pt at(const std::array<double, N>& xs, const std::array<double, N>& ys, int k) {
  if (k < 0 || k >= static_cast<int>(N)) return {0, 0};
  return {xs[k], ys[k]};
}

// Lines from point first through last and back to first.
template <size_t N>
void closed_outline(PlotWriter& w, const std::array<double, N>& xs, const std::array<double, N>& ys, int first,
                    int last) {
  if (last < first) return;
  for (int k = first; k < last; ++k) w.line(at(xs, ys, k), at(xs, ys, k + 1));
  w.line(at(xs, ys, last), at(xs, ys, first));
}

int rooms(const data::CaissonBlockData& c) { return std::clamp<int>(c.rooms_across, 0, data::kCaissonRoomsMax); }
int outline_count(const data::CaissonBlockData& c) {
  return std::clamp<int>(c.outline_count, 0, data::kCaissonPoints);
}
int layers(const data::CaissonBlockData& c) { return std::clamp<int>(c.layer_count, 0, data::kInfillLayers); }

void polygon_lines(PlotWriter& w, const data::PolygonBlockData& p) {
  const int n = std::clamp<int>(p.vertex_count, 0, data::kPolygonVertices);
  auto P = [&p](int k) { return Pt{p.ref_x + p.vertex_x[k], p.ref_y + p.vertex_y[k]}; };
  if (n < 1) return;
  for (int k = 0; k + 1 < n; ++k) w.line(P(k), P(k + 1));
  w.line(P(n - 1), P(0));
}

void caisson_infill(PlotWriter& w, const data::CaissonBlockData& c, int n) {
  static const int kLeft[] = {1, 3, 4, 5, 6};
  static const int kRight[] = {8, 9, 10, 11, 13};
  const double crown = c.ref_y + c.heights[0];
  const double x1 = c.ref_x, x2 = c.ref_x + c.widths[0] + 2 * c.widths[1];
  auto end = [&](int room, const int (&segments)[5], double K, double& x) {
    for (int k : segments) {
      const Pt a = at(c.outline_x, c.outline_y, n + kCaissonRoomPoints * room + k - 1);
      const Pt b = at(c.outline_x, c.outline_y, n + kCaissonRoomPoints * room + k);
      double ix = 0, iy = 0;
      const int16_t r = data::funCrossPoint(x1, K, x2, K, a.x, a.y, b.x, b.y, ix, iy);
      // On the room segment, wherever along the level line.
      if (r == 0 || r == 1) {
        x = ix;
        return true;
      }
    }
    return false;
  };
  for (int r = 0; r < rooms(c); ++r) {
    double K = crown;
    for (int h = 0; h + 1 < layers(c); ++h) {
      K -= c.layer_thickness[h][r];
      double left = 0, right = 0;
      if (end(r, kLeft, K, left) && end(r, kRight, K, right)) w.line({left, K}, {right, K});
    }
  }
}

void caisson_lines(PlotWriter& w, const data::CaissonBlockData& c) {
  const int n = outline_count(c), R = rooms(c);
  closed_outline(w, c.outline_x, c.outline_y, 0, n - 1);
  // Partitions that end under the rim band are closed over instead.
  const bool lowered = c.rim_band == 1 && c.rim_partition_lowered == 1;
  auto room_pt = [&](int r, int k) { return at(c.outline_x, c.outline_y, n + kCaissonRoomPoints * r + k); };
  for (int r = 0; r < R; ++r)
    for (int k = 1; k <= 13; ++k) {
      if (lowered && k == 13 && r != R - 1) continue;
      if (lowered && k == 1 && r != 0) continue;
      w.line(room_pt(r, k - 1), room_pt(r, k));
    }
  if (lowered)
    for (int r = 0; r + 1 < R; ++r) w.line(room_pt(r, 12), room_pt(r + 1, 1));
  caisson_infill(w, c, n);
}

void cellular_lines(PlotWriter& w, const data::CaissonBlockData& c) {
  const int n = outline_count(c), R = rooms(c);
  closed_outline(w, c.outline_x, c.outline_y, 0, n - 1);
  auto face = [&](int r, int k) { return at(c.outline_x, c.outline_y, n + kCellularRoomPoints * r + k); };
  for (int r = 0; r < R; ++r) {
    w.line(face(r, 0), face(r, 1));
    w.line(face(r, 2), face(r, 3));
  }
  const data::SlitGroup& partition = c.slits[3];
  if (partition.has_openings == 1) {
    for (int r = 0; r < R; ++r) {
      const double width = partition.opening_widths[r];
      if (!(width > 0.0001)) continue;
      const double X0 = face(r, 0).x + (c.room_widths[r] - width) * 0.5, Y0 = face(r, 0).y - partition.depth_from_crown;
      const double X1 = X0 + width, Y1 = Y0 - partition.opening_height;
      w.line({X0, Y0}, {X1, Y0});
      w.line({X1, Y0}, {X1, Y1});
      w.line({X1, Y1}, {X0, Y1});
      w.line({X0, Y1}, {X0, Y0});
    }
  }
  const bool sea_footing = c.footing_type >= 1 && c.footing_type <= 4;
  const double xb = c.ref_x + (sea_footing ? c.widths[1] : 0);
  const double B = c.widths[0], TS = c.widths[2], crown = c.ref_y + c.heights[0];
  auto wall = [&](const data::SlitGroup& s, double X0) {
    if (s.has_openings != 1) return;
    const double Y0 = crown - s.depth_from_crown, Y1 = Y0 - s.opening_height;
    w.line({X0, Y0}, {X0 + TS, Y0});
    w.line({X0, Y1}, {X0 + TS, Y1});
  };
  wall(c.slits[1], xb + B - TS);  // harbour side
  wall(c.slits[0], xb);           // sea side
  for (int r = 0; r < R; ++r) {
    double K = crown;
    for (int h = 0; h + 1 < layers(c); ++h) {
      K -= c.layer_thickness[h][r];
      w.line({face(r, 0).x, K}, {face(r, 2).x, K});
    }
  }
}

void catalogue_lines(PlotWriter& w, const data::BlocksData& blocks, const data::CatalogueBlockData& c) {
  if (c.shape_index < 0 || c.shape_index >= data::kCatalogueSlots) return;
  const data::AbsorberShape& s = blocks.catalogue_shapes[c.shape_index];
  auto P = [&](int q) {
    const double x = c.orientation == 0 ? s.shape_point_x[q] : s.width - s.shape_point_x[q];
    return Pt{c.ref_x + x, c.ref_y + s.shape_point_y[q]};
  };
  auto valid = [](int q) { return q >= 0 && q < data::kShapePoints; };
  const int segments = std::clamp<int>(s.segment_count, 0, data::kShapeSegments - 1);
  for (int k = 1; k <= segments; ++k) {
    const int a = s.segment_start[k], b = s.segment_end[k];
    if (valid(a) && valid(b)) w.line(P(a), P(b));
  }
}

class Lowest {
 public:
  void add(double x, double y) {
    o.x0 = std::min(o.x0, x);
    o.y0 = std::min(o.y0, y);
  }
  template <size_t N>
  void add(const std::array<double, N>& xs, const std::array<double, N>& ys, int from, int to, bool skip_unset) {
    to = std::min<int>(to, static_cast<int>(N));
    for (int k = std::max(from, 0); k < to; ++k)
      if (!skip_unset || !unset(xs[k], ys[k])) add(xs[k], ys[k]);
  }
  PlotOrigin o;
};

}  // namespace

std::vector<std::string> subWritePltHeader() {
  std::vector<std::string> lines = {"重力式係船岸断面図",      "SC100,0,0",          "EM0,0,420,297",
                                    "SZ420,297",               "LT1,1,1,1,DOT10-10", "LT2,2,2,2,HIDDEN20-20",
                                    "LT10,1,3,3,CENTER100-10", "LT10,1,4,4,PHANTOM100-10"};
  for (int n = 1; n <= 20; ++n)
    lines.push_back("LY7,0,25," + std::to_string(n) + ",ブロック形状" + std::string(1, static_cast<char>('A' + n - 1)));
  return lines;
}

PlotOrigin subGetPltExtent(const data::BlocksData& blocks) {
  Lowest lowest;
  for (int slot = 0; slot < kBlockSlots; ++slot) {
    const data::BlockRecord& b = blocks.block_table[slot];
    switch (b.type()) {
      case BlockType::Polygon: {
        const data::PolygonBlockData& p = b.polygon;
        const int n = std::clamp<int>(p.vertex_count, 0, data::kPolygonVertices);
        for (int k = 0; k < n; ++k)
          if (!unset(p.vertex_x[k], p.vertex_y[k])) lowest.add(p.ref_x + p.vertex_x[k], p.ref_y + p.vertex_y[k]);
        break;
      }
      case BlockType::Rectangle: lowest.add(b.polygon.vertex_x, b.polygon.vertex_y, 10, 14, true); break;
      case BlockType::Caisson:
      case BlockType::Cellular:
        lowest.add(b.caisson.outline_x, b.caisson.outline_y, 0, outline_count(b.caisson), false);
        break;
      case BlockType::Absorber: lowest.add(b.absorber.corner_x, b.absorber.corner_y, 0, 4, false); break;
      case BlockType::CatalogueAbsorber:
        lowest.add(b.catalogue_block.corner_x, b.catalogue_block.corner_y, 0, 4, false);
        break;
      default: break;
    }
  }
  return lowest.o;
}

std::vector<std::string> subWritePltBlocks(const data::BlocksData& blocks, const PlotOrigin& origin) {
  std::vector<std::string> lines;
  for (int slot = 0; slot < kBlockSlots; ++slot) {
    const data::BlockRecord& b = blocks.block_table[slot];
    const int label = blocks.block_labels[slot];
    PlotWriter w(lines, origin, label + 1);
    switch (b.type()) {
      case BlockType::Polygon: polygon_lines(w, b.polygon); break;
      case BlockType::Rectangle: closed_outline(w, b.polygon.vertex_x, b.polygon.vertex_y, 10, 13); break;
      case BlockType::Caisson: caisson_lines(w, b.caisson); break;
      case BlockType::Cellular: cellular_lines(w, b.caisson); break;
      case BlockType::Absorber: closed_outline(w, b.absorber.corner_x, b.absorber.corner_y, 0, 3); break;
      case BlockType::CatalogueAbsorber: catalogue_lines(w, blocks, b.catalogue_block); break;
      default: continue;
    }
    const Point a = label_anchor(b);
    w.label({a.x, a.y}, static_cast<char>('A' + ((label % 26) + 26) % 26));
  }
  return lines;
}

namespace {

std::string crlf_lines(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& l : lines) out += l + "\r\n";
  return out;
}

}  // namespace

std::string plot_file_text(const data::BlocksData& blocks) {
  std::vector<std::string> lines = subWritePltHeader();
  for (std::string& l : subWritePltBlocks(blocks, subGetPltExtent(blocks))) lines.push_back(std::move(l));
  return crlf_lines(lines);
}

std::string dxf_control_text(const std::string& plot_path, const std::string& dxf_path) {
  return crlf_lines({"0.000000", "0.000000", "ＭＳ ゴシック", plot_path, dxf_path});
}

}  // namespace qdx::section
