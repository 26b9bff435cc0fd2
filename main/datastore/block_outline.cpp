#include "main/datastore/block_outline.h"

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

}  // namespace qdx::data
