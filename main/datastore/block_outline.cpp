#include "main/datastore/block_outline.h"

#include <algorithm>

#include "main/datastore/check_points.h"
#include "main/datastore/conditions.h"

namespace qdx::data {
namespace {

void set_rectangle(PolygonBlockData& p) {
  double x0 = p.ref_x, y0 = p.ref_y, b = p.vertex_x[0], h = p.vertex_y[0];
  const double xs[4] = {x0, x0, x0 + b, x0 + b};
  const double ys[4] = {y0, y0 + h, y0 + h, y0};
  for (int k = 0; k < 4; ++k) {
    p.vertex_x[10 + k] = xs[k];
    p.vertex_y[10 + k] = ys[k];
  }
}

void set_absorber(AbsorberBlockData& a) {
  double x0 = a.ref_x, y0 = a.ref_y, b = a.width, h = a.height, m = a.face_slope;
  const double xs[4] = {x0, x0 + h * m, x0 + h * m + b, x0 + b};
  const double ys[4] = {y0, y0 + h, y0 + h, y0};
  for (int k = 0; k < 4; ++k) {
    a.corner_x[k] = xs[k];
    a.corner_y[k] = ys[k];
  }
}

void set_catalogue(CatalogueBlockData& c, const BlocksData& blocks) {
  if (c.shape_index < 0 || c.shape_index >= kCatalogueSlots) return;
  const AbsorberShape& s = blocks.catalogue_shapes[c.shape_index];
  for (int k = 0; k < 4; ++k) {
    double x = s.shape_point_x[k + 1], y = c.ref_y + s.shape_point_y[k + 1];
    // A right-facing block is mirrored about its middle; reversing the order
    // keeps the winding of the shape.
    if (c.orientation == 0) {
      c.corner_x[k] = c.ref_x + x;
      c.corner_y[k] = y;
    } else {
      c.corner_x[3 - k] = c.ref_x + c.width - x;
      c.corner_y[3 - k] = y;
    }
  }
}

class OutlineBuilder {
 public:
  explicit OutlineBuilder(CaissonBlockData& c) : c_(c) {}
  void add(double x, double y) {
    if (n_ >= kCaissonPoints) return;  // cannot happen within 8 rooms
    c_.outline_x[n_] = x;
    c_.outline_y[n_] = y;
    ++n_;
  }
  int16_t count() const { return n_; }

 private:
  CaissonBlockData& c_;
  int16_t n_ = 0;
};

void set_caisson(CaissonBlockData& c, bool is_caisson) {
  int n = c.rooms_across;
  if (n <= 0) return;
  if (n > kCaissonRoomsMax) n = kCaissonRoomsMax;
  const int ft = c.footing_type;
  if (ft == 5) {
    c.heights[2] = 0;
    c.widths[1] = 0;
    c.haunches[2] = 0;
  }
  const double x0 = c.ref_x, y0 = c.ref_y;
  const double h = c.heights[0], slab = c.heights[1], fh = c.heights[2];
  const double b = c.widths[0], fl = c.widths[1], ts = c.widths[2], tp = c.widths[3];
  const double hw = c.haunches[0], hh = c.haunches[1], fn = c.haunches[2];
  const bool sea_footing = ft >= 1 && ft <= 4;
  const double xb = sea_footing ? x0 + fl : x0;
  const double xh = xb + b, yt = y0 + h, yf = y0 + fh, yh = y0 + fh + fn;

  OutlineBuilder out(c);
  out.add(x0, y0);
  if (ft == 1 || ft == 3) out.add(x0, yf), out.add(xb - fn, yf), out.add(xb, yh);
  if (ft == 2 || ft == 4) out.add(x0, yf), out.add(xb, yh);
  out.add(xb, yt);
  out.add(xh, yt);
  if (ft == 1 || ft == 6) out.add(xh, yh), out.add(xh + fn, yf), out.add(xh + fl, yf), out.add(xh + fl, y0);
  if (ft == 2 || ft == 7) out.add(xh, yh), out.add(xh + fl, yf), out.add(xh + fl, y0);
  out.add(xh, y0);
  if (sea_footing) out.add(xb, y0);
  c.outline_count = out.count();

  if (is_caisson) {
    const double d = c.rim_drop, r = c.rim_height, q = c.rim_haunch_height;
    double o = xb + ts;
    for (int i = 0; i < n; ++i) {
      const double w = c.room_widths[i];
      const double tl = i == 0 ? c.rim_side_wall : c.rim_partition;
      const double tr = i == n - 1 ? c.rim_side_wall : c.rim_partition;
      out.add(o, yt);
      out.add(o, yt - d);
      out.add(o + tl, yt - d);
      out.add(o + tl, yt - d - r);
      out.add(o, yt - d - r - q);
      out.add(o, y0 + slab + hh);
      out.add(o + hw, y0 + slab);
      out.add(o + w - hw, y0 + slab);
      out.add(o + w, y0 + slab + hh);
      out.add(o + w, yt - d - r - q);
      out.add(o + w - tr, yt - d - r);
      out.add(o + w - tr, yt - d);
      out.add(o + w, yt - d);
      out.add(o + w, yt);
      o += w + tp;
    }
  } else {
    double left[kCaissonRoomsMax];
    double xl = x0 + (sea_footing ? fl : 0) + (c.side_walls == 2 ? 0 : ts);
    for (int i = 0; i < n; ++i) {
      left[i] = xl;
      xl += c.room_widths[i] + tp;
    }
    for (int i = 0; i < n; ++i) {
      const double w = c.room_widths[i];
      out.add(left[i], yt), out.add(left[i], y0), out.add(left[i] + w, yt), out.add(left[i] + w, y0);
    }
    for (int i = 0; i < n; ++i) {
      const double w = c.room_widths[i];
      out.add(left[i] + hw, yt), out.add(left[i] + hw, y0);
      out.add(left[i] + w - hw, yt), out.add(left[i] + w - hw, y0);
    }
  }
  c.point_count = out.count();
}

}  // namespace

void subSetBlkPts(BlocksData& blocks, int slot) {
  if (slot < 0 || slot >= kBlockSlots) return;
  BlockRecord& block = blocks.block_table[slot];
  switch (block.type()) {
    case BlockType::Rectangle: set_rectangle(block.polygon); break;
    case BlockType::Caisson: set_caisson(block.caisson, true); break;
    case BlockType::Cellular: set_caisson(block.caisson, false); break;
    case BlockType::Absorber: set_absorber(block.absorber); break;
    case BlockType::CatalogueAbsorber: set_catalogue(block.catalogue_block, blocks); break;
    default: break;
  }
}

namespace {


bool unset(double x, double y) { return x == kUnsetCoordinate || y == kUnsetCoordinate; }

const AbsorberShape* shape_of(const BlocksData& blocks, const CatalogueBlockData& c) {
  if (c.shape_index < 0 || c.shape_index >= kCatalogueSlots) return nullptr;
  return &blocks.catalogue_shapes[c.shape_index];
}

// Counts come from files: never walk past the storage.
int polygon_count(const PolygonBlockData& p) { return std::clamp<int>(p.vertex_count, 0, kPolygonVertices); }

void polygon_label(PolygonBlockData& p) {
  if (p.vertex_count < 1) return;
  double sx = 0, sy = 0;
  for (int k = 0; k < polygon_count(p); ++k) {
    if (unset(p.vertex_x[k], p.vertex_y[k])) continue;
    sx += p.vertex_x[k] + p.ref_x;
    sy += p.vertex_y[k] + p.ref_y;
  }
  // Divided by the stored count also when a vertex was skipped.
  p.label_x = sx / p.vertex_count;
  p.label_y = sy / p.vertex_count;
}

void caisson_label(CaissonBlockData& c) {
  const bool sea_footing = c.footing_type >= 1 && c.footing_type <= 4;
  c.label_x = c.ref_x + (sea_footing ? c.widths[1] : 0) + c.widths[0] / 2;
  c.label_y = c.ref_y + c.heights[0] / 2;
}

void catalogue_label(CatalogueBlockData& c) {
  c.label_x = c.orientation == 0 ? c.centroid_x : 2 * c.ref_x + c.width - c.centroid_x;
  c.label_y = c.centroid_y;
}

}  // namespace

void subSetBlkLabelPos(BlocksData& blocks, int slot) {
  if (slot < 0 || slot >= kBlockSlots) return;
  BlockRecord& b = blocks.block_table[slot];
  switch (b.type()) {
    case BlockType::Polygon: polygon_label(b.polygon); break;
    case BlockType::Rectangle:
      b.polygon.label_x = b.polygon.ref_x + b.polygon.vertex_x[0] / 2;
      b.polygon.label_y = b.polygon.ref_y + b.polygon.vertex_y[0] / 2;
      break;
    case BlockType::Caisson:
    case BlockType::Cellular: caisson_label(b.caisson); break;
    case BlockType::Absorber:
      b.absorber.label_x = b.absorber.centroid_x;
      b.absorber.label_y = b.absorber.centroid_y;
      break;
    case BlockType::CatalogueAbsorber: catalogue_label(b.catalogue_block); break;
    default: break;
  }
}

void subGetBlkPtRange(const BlocksData& blocks, int slot, int& first, int& end) {
  if (slot < 0 || slot >= kBlockSlots) return;
  const BlockRecord& b = blocks.block_table[slot];
  switch (b.type()) {
    case BlockType::Polygon: first = 0, end = polygon_count(b.polygon); break;
    case BlockType::Rectangle: first = 10, end = 14; break;
    case BlockType::Caisson:
    case BlockType::Cellular: first = 0, end = std::clamp<int>(b.caisson.point_count, 0, kCaissonPoints); break;
    case BlockType::Absorber: first = 0, end = 4; break;
    case BlockType::CatalogueAbsorber: {
      const AbsorberShape* s = shape_of(blocks, b.catalogue_block);
      first = 1;
      end = s ? std::clamp<int>(s->shape_point_count, 0, kShapePoints - 1) + 1 : 1;
      break;
    }
    default: break;
  }
}

void subGetBlkPt(const BlocksData& blocks, int slot, int index, double& x, double& y) {
  x = y = kUnsetCoordinate;
  if (slot < 0 || slot >= kBlockSlots || index < 0) return;
  const BlockRecord& b = blocks.block_table[slot];
  switch (b.type()) {
    case BlockType::Polygon:
    case BlockType::Rectangle: {
      const PolygonBlockData& p = b.polygon;
      if (index >= kPolygonVertices || unset(p.vertex_x[index], p.vertex_y[index])) return;
      // A polygon keeps its vertices relative to its reference point, a
      // rectangle its corners absolute.
      const bool relative = b.type() == BlockType::Polygon;
      x = p.vertex_x[index] + (relative ? p.ref_x : 0);
      y = p.vertex_y[index] + (relative ? p.ref_y : 0);
      return;
    }
    case BlockType::Absorber:
      if (index >= 5) return;
      x = b.absorber.corner_x[index], y = b.absorber.corner_y[index];
      return;
    case BlockType::CatalogueAbsorber: {
      const CatalogueBlockData& c = b.catalogue_block;
      const AbsorberShape* s = shape_of(blocks, c);
      if (!s || index >= kShapePoints) return;
      // Mirrored with the catalogue's width; the order stays the shape's.
      x = c.orientation == 0 ? c.ref_x + s->shape_point_x[index] : c.ref_x + s->width - s->shape_point_x[index];
      y = c.ref_y + s->shape_point_y[index];
      return;
    }
    default:
      if (index >= kCaissonPoints) return;
      x = b.caisson.outline_x[index], y = b.caisson.outline_y[index];
      return;
  }
}

namespace {

class Bounds {
 public:
  void add(double x, double y) {
    if (unset(x, y)) return;
    left_ = std::min(left_, x), right_ = std::max(right_, x);
    base_ = std::min(base_, y), crest_ = std::max(crest_, y);
  }
  template <size_t N>
  void add(const std::array<double, N>& xs, const std::array<double, N>& ys, int from, int to) {
    to = std::min<int>(to, static_cast<int>(N));
    for (int k = std::max(from, 0); k < to; ++k) add(xs[k], ys[k]);
  }
  WallExtents extents() const {
    WallExtents w;
    if (left_ != kStart) w.wall_left = left_;
    if (right_ != -kStart) w.wall_right = right_;
    if (base_ != kStart) w.wall_base = base_;
    if (crest_ != -kStart) w.wall_crest = crest_;
    return w;
  }

 private:
  static constexpr double kStart = 9999.9;
  double left_ = kStart, right_ = -kStart, base_ = kStart, crest_ = -kStart;
};

}  // namespace

WallExtents wall_extents(const BlocksData& blocks) {
  Bounds bounds;
  for (int slot = 0; slot < kBlockSlots; ++slot) {
    const BlockRecord& b = blocks.block_table[slot];
    switch (b.type()) {
      case BlockType::Polygon: {
        const PolygonBlockData& p = b.polygon;
        for (int k = 0; k < polygon_count(p); ++k)
          if (!unset(p.vertex_x[k], p.vertex_y[k])) bounds.add(p.vertex_x[k] + p.ref_x, p.vertex_y[k] + p.ref_y);
        break;
      }
      case BlockType::Rectangle: bounds.add(b.polygon.vertex_x, b.polygon.vertex_y, 10, 14); break;
      case BlockType::Caisson:
      case BlockType::Cellular: bounds.add(b.caisson.outline_x, b.caisson.outline_y, 0, b.caisson.outline_count); break;
      case BlockType::Absorber: bounds.add(b.absorber.corner_x, b.absorber.corner_y, 0, 4); break;
      case BlockType::CatalogueAbsorber:
        bounds.add(b.catalogue_block.corner_x, b.catalogue_block.corner_y, 0, 4);
        break;
      default: break;
    }
  }
  return bounds.extents();
}

bool any_block(const BlocksData& blocks) {
  for (int slot = 0; slot < kBlockSlots; ++slot)
    if (blocks.block_table[slot].block_type >= 0) return true;
  return false;
}

double wave_top_level_of(const ConditionsData& conditions, const BlocksData& blocks) {
  if (conditions.wave_top_input != 0 || !any_block(blocks)) return conditions.wave_top_level;
  return wall_extents(blocks).wall_crest;
}

void set_wave_top_from_wall(ConditionsData& conditions, const BlocksData& blocks) {
  conditions.wave_top_level = wave_top_level_of(conditions, blocks);
}

}  // namespace qdx::data
