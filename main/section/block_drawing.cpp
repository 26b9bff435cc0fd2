#include "main/section/block_drawing.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>
#include <vector>

#include "main/datastore/block_outline.h"
#include "main/datastore/conditions.h"
#include "main/datastore/design_data.h"
#include "main/datastore/plane_geometry.h"
#include "main/section/block_anchors.h"
#include "platform/ui/picture_box.h"

namespace qdx::section {

namespace {

using Line = ui::PictureBox::LineStyle;

constexpr int kMarkColour = 12;

// One kind routine's transform and drawing settings.
class Pen {
 public:
  Pen(int colour_mode, double scale, double x_ref, double y_ref, double x0, double y0, ui::PictureBox& picture)
      : scale_(scale), x_ref_(x_ref), y_ref_(y_ref), x0_(x0), y0_(y0), pic_(picture) {
    pic_.set_line_style(Line::Solid);
    switch (colour_mode) {
      case 0: pic_.set_fore_color(ui::qb_color(15)); break;
      case 1: pic_.set_fore_color(ui::qb_color(14)); break;
      case 2: pic_.set_fore_color(ui::qb_color(8)); break;
      default: break;  // the picture's current colour
    }
  }
  double X(double x) const { return x0_ + std::trunc((x - x_ref_) * scale_); }
  double Y(double y) const { return y0_ - std::trunc((y - y_ref_) * scale_); }
  void line(double xa, double ya, double xb, double yb) { pic_.line(X(xa), Y(ya), X(xb), Y(yb)); }
  void style(Line s) { pic_.set_line_style(s); }
  // Marks go last: a dot two pixels wide in light red, then back to one.
  void marks_begin() {
    pic_.set_line_style(Line::Solid);
    pic_.set_draw_width(2);
  }
  void mark(double x, double y) { pic_.pset(X(x), Y(y), ui::qb_color(kMarkColour)); }
  void marks_end() { pic_.set_draw_width(1); }

 private:
  double scale_, x_ref_, y_ref_, x0_, y0_;
  ui::PictureBox& pic_;
};

template <size_t N>
int clamp_count(int n) {
  return std::clamp(n, 0, static_cast<int>(N));
}

// A closed outline through points from..to-1 of two arrays.
template <size_t N>
void closed(Pen& pen, const std::array<double, N>& xs, const std::array<double, N>& ys, int from, int to) {
  to = std::min(to, static_cast<int>(N));
  if (to - from < 1) return;
  for (int m = from + 1; m < to; ++m) pen.line(xs[m - 1], ys[m - 1], xs[m], ys[m]);
  pen.line(xs[to - 1], ys[to - 1], xs[from], ys[from]);
}

template <size_t N>
void marks(Pen& pen, const std::array<double, N>& xs, const std::array<double, N>& ys, int from, int to) {
  to = std::min(to, static_cast<int>(N));
  for (int m = std::max(from, 0); m < to; ++m) pen.mark(xs[m], ys[m]);
}

// A closed outline with a corner mark on each of its points.
template <size_t N>
void outline_with_marks(Pen& pen, const std::array<double, N>& xs, const std::array<double, N>& ys, int from, int to) {
  closed(pen, xs, ys, from, to);
  pen.marks_begin();
  marks(pen, xs, ys, from, to);
  pen.marks_end();
}

// Room i's contour point k of a caisson, or -1 past the storage.
int room_point(const data::CaissonBlockData& c, int i, int k) {
  const int m = c.outline_count + 14 * i + k;
  return m >= 0 && m < data::kCaissonPoints ? m : -1;
}

int room_count(const data::CaissonBlockData& c) { return std::clamp<int>(c.rooms_across, 0, data::kCaissonRoomsMax); }

// The crown less the first j layer thicknesses of room i, for j = 1 .. count - 1.
std::vector<double> layer_boundaries(const data::CaissonBlockData& c, int room) {
  std::vector<double> out;
  double y = c.ref_y + c.heights[0];
  const int layers = std::min<int>(c.layer_count, data::kInfillLayers);
  for (int j = 0; j <= layers - 2; ++j) {
    y -= c.layer_thickness[j][room];
    out.push_back(y);
  }
  return out;
}

// The first of the contour segments (pairs of room point numbers) that the
// horizontal probe crosses within the segment.
bool probe_crossing(const data::CaissonBlockData& c, int room, double y, std::initializer_list<std::pair<int, int>> segs,
                    double& x_out) {
  const double xa = c.ref_x, xb = c.ref_x + c.widths[0] + 2 * c.widths[1];
  for (auto [a, b] : segs) {
    const int p = room_point(c, room, a), q = room_point(c, room, b);
    if (p < 0 || q < 0) return false;
    double x = 0, yy = 0;
    int16_t r = data::funCrossPoint(xa, y, xb, y, c.outline_x[p], c.outline_y[p], c.outline_x[q], c.outline_y[q], x, yy);
    if (r == 0 || r == 1) {
      x_out = x;
      return true;
    }
  }
  return false;
}

const data::BlockRecord& block_at(const data::BlocksData& blocks, int slot) {
  return blocks.block_table[static_cast<size_t>(std::clamp(slot, 0, kBlockSlots - 1))];
}

}  // namespace

void subDrawBlkNin(const data::BlocksData& blocks, int slot, int mode, double scale, double x_ref, double y_ref,
                   double x0, double y0, ui::PictureBox& picture) {
  const data::PolygonBlockData& p = block_at(blocks, slot).polygon;
  Pen pen(mode, scale, x_ref, y_ref, x0, y0, picture);
  const int n = clamp_count<data::kPolygonVertices>(p.vertex_count);
  auto vx = [&p](int k) { return p.vertex_x[k] + p.ref_x; };
  auto vy = [&p](int k) { return p.vertex_y[k] + p.ref_y; };
  if (n > 0) {
    for (int k = 1; k < n; ++k) pen.line(vx(k - 1), vy(k - 1), vx(k), vy(k));
    pen.line(vx(n - 1), vy(n - 1), vx(0), vy(0));
  }
  pen.marks_begin();
  for (int k = 0; k < n; ++k) pen.mark(vx(k), vy(k));
  pen.marks_end();
}

void subDrawBlkKuk(const data::BlocksData& blocks, int slot, int mode, double scale, double x_ref, double y_ref,
                   double x0, double y0, ui::PictureBox& picture) {
  const data::PolygonBlockData& p = block_at(blocks, slot).polygon;
  Pen pen(mode, scale, x_ref, y_ref, x0, y0, picture);
  outline_with_marks(pen, p.vertex_x, p.vertex_y, 10, 14);
}

void subDrawBlkKsn(const data::BlocksData& blocks, int slot, int mode, double scale, double x_ref, double y_ref,
                   double x0, double y0, ui::PictureBox& picture) {
  const data::CaissonBlockData& c = block_at(blocks, slot).caisson;
  Pen pen(mode, scale, x_ref, y_ref, x0, y0, picture);
  const int N = clamp_count<data::kCaissonPoints>(c.outline_count), n = room_count(c);
  const auto& X = c.outline_x;
  const auto& Y = c.outline_y;
  closed(pen, X, Y, 0, N);
  // The rim band runs over lowered partitions from one room to the next.
  const bool links = c.rim_band == 1 && c.rim_partition_lowered == 1;
  for (int i = 0; i < n; ++i) {
    for (int k = 1; k <= 13; ++k) {
      if (links && k == 13 && i < n - 1) continue;
      if (links && k == 1 && i > 0) continue;
      const int a = room_point(c, i, k - 1), b = room_point(c, i, k);
      if (a >= 0 && b >= 0) pen.line(X[a], Y[a], X[b], Y[b]);
    }
  }
  if (links) {
    for (int i = 0; i + 1 < n; ++i) {
      const int a = room_point(c, i, 12), b = room_point(c, i + 1, 1);
      if (a >= 0 && b >= 0) pen.line(X[a], Y[a], X[b], Y[b]);
    }
  }
  for (int i = 0; i < n; ++i) {
    for (double y : layer_boundaries(c, i)) {
      double left = 0, right = 0;
      if (probe_crossing(c, i, y, {{0, 1}, {2, 3}, {3, 4}, {4, 5}, {5, 6}}, left) &&
          probe_crossing(c, i, y, {{7, 8}, {8, 9}, {9, 10}, {10, 11}, {12, 13}}, right))
        pen.line(left, y, right, y);
    }
  }
  pen.marks_begin();
  marks(pen, X, Y, 0, N);
  for (int i = 0; i < n; ++i) marks(pen, X, Y, N + 14 * i, N + 14 * i + 14);
  pen.marks_end();
}

void subDrawBlkSel(const data::BlocksData& blocks, int slot, int mode, double scale, double x_ref, double y_ref,
                   double x0, double y0, ui::PictureBox& picture) {
  const data::CaissonBlockData& c = block_at(blocks, slot).caisson;
  Pen pen(mode, scale, x_ref, y_ref, x0, y0, picture);
  const int N = clamp_count<data::kCaissonPoints>(c.outline_count), n = room_count(c);
  const auto& X = c.outline_x;
  const auto& Y = c.outline_y;
  auto face = [&](int i, int k) {
    const int m = N + 4 * i + k;
    return m < data::kCaissonPoints ? m : -1;
  };
  closed(pen, X, Y, 0, N);
  for (int i = 0; i < n; ++i)
    for (int k : {0, 2})
      if (face(i, k + 1) >= 0) pen.line(X[face(i, k)], Y[face(i, k)], X[face(i, k + 1)], Y[face(i, k + 1)]);

  const bool sea_footing = c.footing_type >= 1 && c.footing_type <= 4;
  const double xb = c.ref_x + (sea_footing ? c.widths[1] : 0), yt = c.ref_y + c.heights[0];
  const double B = c.widths[0], TS = c.widths[2];
  pen.style(Line::Dot);
  const data::SlitGroup& partition = c.slits[3];
  if (partition.has_openings == 1) {
    for (int i = 0; i < n; ++i) {
      const double w = partition.opening_widths[i];
      if (!(w > 0.0001) || face(i, 0) < 0) continue;
      const double left = X[face(i, 0)] + (c.room_widths[i] - w) / 2, top = Y[face(i, 0)] - partition.depth_from_crown;
      const double bottom = top - partition.opening_height;
      pen.line(left, top, left + w, top);
      pen.line(left + w, top, left + w, bottom);
      pen.line(left + w, bottom, left, bottom);
      pen.line(left, bottom, left, top);
    }
  }
  auto wall_slit = [&](const data::SlitGroup& s, double from, double to) {
    if (s.has_openings != 1) return;
    const double y1 = yt - s.depth_from_crown;
    pen.line(from, y1, to, y1);
    pen.line(from, y1 - s.opening_height, to, y1 - s.opening_height);
  };
  wall_slit(c.slits[1], xb + B - TS, xb + B);
  wall_slit(c.slits[0], xb, xb + TS);
  pen.style(Line::Solid);

  for (int i = 0; i < n; ++i) {
    if (face(i, 2) < 0) continue;
    for (double y : layer_boundaries(c, i)) pen.line(X[face(i, 0)], y, X[face(i, 2)], y);
  }
  pen.marks_begin();
  marks(pen, X, Y, 0, N);
  for (int i = 0; i < n; ++i) marks(pen, X, Y, N + 4 * i, N + 4 * i + 4);
  pen.marks_end();
}

void subDrawBlkShb(const data::BlocksData& blocks, int slot, int mode, double scale, double x_ref, double y_ref,
                   double x0, double y0, ui::PictureBox& picture) {
  const data::AbsorberBlockData& a = block_at(blocks, slot).absorber;
  Pen pen(mode, scale, x_ref, y_ref, x0, y0, picture);
  outline_with_marks(pen, a.corner_x, a.corner_y, 0, 4);
}

void subDrawBlkShbKt(const data::BlocksData& blocks, int slot, int mode, double scale, double x_ref, double y_ref,
                     double x0, double y0, ui::PictureBox& picture) {
  const data::CatalogueBlockData& c = block_at(blocks, slot).catalogue_block;
  Pen pen(mode, scale, x_ref, y_ref, x0, y0, picture);
  if (c.shape_index < 0 || c.shape_index >= data::kCatalogueSlots) return;
  const data::AbsorberShape& s = blocks.catalogue_shapes[static_cast<size_t>(c.shape_index)];
  auto px = [&](int q) { return c.orientation == 0 ? c.ref_x + s.shape_point_x[q] : c.ref_x + s.width - s.shape_point_x[q]; };
  auto py = [&](int q) { return c.ref_y + s.shape_point_y[q]; };
  auto valid = [](int q) { return q >= 0 && q < data::kShapePoints; };
  const int segments = std::clamp<int>(s.segment_count, 0, data::kShapeSegments - 1);
  for (int k = 1; k <= segments; ++k) {
    const int a = s.segment_start[k], b = s.segment_end[k];
    if (!valid(a) || !valid(b)) continue;  // a damaged shape file
    pen.style(s.segment_dashed[k] != 0 ? Line::Dot : Line::Solid);
    pen.line(px(a), py(a), px(b), py(b));
  }
  pen.marks_begin();
  for (int q = 1; q <= 4; ++q) pen.mark(px(q), py(q));
  pen.marks_end();
}

KindRoutine kind_routine(int block_type) {
  switch (static_cast<BlockType>(block_type)) {
    case BlockType::Polygon: return subDrawBlkNin;
    case BlockType::Rectangle: return subDrawBlkKuk;
    case BlockType::Caisson: return subDrawBlkKsn;
    case BlockType::Cellular: return subDrawBlkSel;
    case BlockType::Absorber: return subDrawBlkShb;
    case BlockType::CatalogueAbsorber: return subDrawBlkShbKt;
    default: return nullptr;
  }
}

void subDrawBlkNo(const SectionView& view, const data::BlocksData& blocks, int slot, int mode,
                  ui::PictureBox& picture) {
  if (slot < 0 || slot >= kBlockSlots) return;
  const data::BlockRecord& b = blocks.block_table[static_cast<size_t>(slot)];
  if (b.block_type < 0) return;
  const int label = blocks.block_labels[static_cast<size_t>(slot)];
  const char letter[2] = {static_cast<char>('A' + ((label % 26) + 26) % 26), 0};
  const Point a = label_anchor(b);
  picture.set_draw_mode(ui::PictureBox::DrawMode::CopyPen);
  picture.set_fore_color(ui::qb_color(mode == 0 ? 13 : 14));
  picture.current_x = std::trunc(view.picture_x(a.x)) - 70;
  picture.current_y = std::trunc(view.picture_y(a.y)) - 75;
  picture.print(letter);
}

void subDrawBlk(const SectionView& view, const data::BlocksData& blocks, int slot, int mode,
                ui::PictureBox& picture) {
  if (slot < 0 || slot >= kBlockSlots) return;
  const data::BlockRecord& b = blocks.block_table[static_cast<size_t>(slot)];
  if (b.block_type < 0) return;
  picture.set_line_style(Line::Solid);
  const ui::Color cross = ui::qb_color(mode == 0 ? 12 : 14);
  const Point r = reference_point(b);
  const double X = std::trunc(view.picture_x(r.x)), Y = std::trunc(view.picture_y(r.y));
  picture.line(X - 15, Y, X + 15, Y, cross);
  picture.line(X, Y - 15, X, Y + 15, cross);
  subDrawBlkNo(view, blocks, slot, mode, picture);
  if (KindRoutine draw = kind_routine(b.block_type))
    draw(blocks, slot, mode, view.view_scale, view.view_x_min, view.view_y_min, 0, view.canvas_height,
         picture);
}

void subDrawAnka(const SectionView& view, const data::DesignData& data, ui::PictureBox& picture) {
  if (data.blocks.block_count <= 0) return;
  const data::AnchorMethod& a = data.conditions.anchor;
  const double hx = std::trunc(view.picture_x(a.anchor_x)), hy = std::trunc(view.picture_y(a.anchor_y));
  picture.set_draw_width(1);
  picture.set_line_style(Line::Solid);
  picture.circle(hx, hy, 60, ui::qb_color(11));
  picture.circle(hx, hy, 30, ui::qb_color(11));
  const double radians = a.anchor_angle * 3.14159265358979 / 180;
  const double run = std::tan(radians);
  if (std::fabs(std::sin(radians)) > 1e-9 && std::isfinite(run)) {
    const double ye = data::wall_extents(data.blocks).wall_base - 0.5;
    const double xe = a.anchor_x + (a.anchor_y - ye) / run;
    picture.set_draw_width(3);
    picture.line(hx, hy, std::trunc(view.picture_x(xe)), std::trunc(view.picture_y(ye)), ui::qb_color(4));
  }
  picture.set_fore_color(ui::qb_color(4));
  picture.set_draw_width(1);
}

}  // namespace qdx::section
