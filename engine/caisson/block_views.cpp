#include "engine/caisson/block_views.h"

#include <algorithm>
#include <string>

#include "engine/run/end_calc.h"
#include "engine/run/messages.h"

namespace qdx::engine {
namespace {

constexpr int kSideRoomPoints = 14;
constexpr int kPlanRoomPoints = 8;
constexpr int kCaissonRoomVertices = 14;
constexpr int kCellularRoomVertices = 4;

void add(std::vector<double>& xs, std::vector<double>& ys, double x, double y) {
  xs.push_back(x);
  ys.push_back(y);
}

// The room loops never read past the room tables, whatever the counts.
int rooms(int count) { return std::clamp(count, 0, kRooms); }

int room_vertices(const CaissonPart& c) {
  return c.block_type == 3 ? kCellularRoomVertices : kCaissonRoomVertices;
}

// The side view: the corners, then per room along its trace from the crest
// down the left face, round the rim band and the bottom haunch, along the
// slab and back up the right face.
void make_side(const CaissonPart& c, BlockViews& v) {
  const double H = c.height, L = c.length, ts = c.slab_thickness;
  const double hw = c.haunch, hh = c.bottom_haunch;
  add(v.s_x, v.s_y, 0, 0);
  add(v.s_x, v.s_y, 0, H);
  add(v.s_x, v.s_y, L, H);
  add(v.s_x, v.s_y, L, 0);
  const double y1 = H - c.band_depth, y2 = y1 - c.band_height, y3 = y2 - c.band_haunch;
  double xr = 0;
  for (int k = 0; k < rooms(c.rooms_y); ++k) {
    const double xl = k == 0 ? c.end_wall_thickness : xr + c.partition_thickness_y;
    xr = xl + c.room_length[k];
    const double tl = rim_before(c, k), tr = rim_after(c, k, c.rooms_y);
    const double pts[kSideRoomPoints][2] = {
        {xl, H},           {xl, y1},      {xl + tl, y1},      {xl + tl, y2},      {xl, y3},
        {xl, ts + hh},     {xl + hw, ts}, {xr - hw, ts},      {xr, ts + hh},      {xr, y3},
        {xr - tr, y2},     {xr - tr, y1}, {xr, y1},           {xr, H}};
    for (const auto& p : pts) add(v.s_x, v.s_y, p[0], p[1]);
  }
}

// The plan: the corners, the rooms (rows along, rooms across within a row)
// with their corners cut by the haunch, then the footing points.
void make_plan(const CaissonPart& c, BlockViews& v) {
  const double B = c.width, L = c.length, hw = c.haunch;
  add(v.h_x, v.h_y, 0, 0);
  add(v.h_x, v.h_y, B, 0);
  add(v.h_x, v.h_y, B, L);
  add(v.h_x, v.h_y, 0, L);
  double yt = 0;
  for (int j = 0; j < rooms(c.rooms_y); ++j) {
    const double yb = j == 0 ? c.end_wall_thickness : yt + c.partition_thickness_y;
    yt = yb + c.room_length[j];
    double xr = 0;
    for (int i = 0; i < rooms(c.rooms_x); ++i) {
      const double first = c.side_walls == 2 ? 0.0 : c.side_wall_thickness;
      const double xl = i == 0 ? first : xr + c.partition_thickness_x;
      xr = xl + c.room_width[i];
      const double pts[kPlanRoomPoints][2] = {{xl, yb + hw}, {xl + hw, yb}, {xr - hw, yb}, {xr, yb + hw},
                                              {xr, yt - hw}, {xr - hw, yt}, {xl + hw, yt}, {xl, yt - hw}};
      for (const auto& p : pts) add(v.h_x, v.h_y, p[0], p[1]);
    }
  }
  const double fl = c.footing_length, fh = c.footing_haunch;
  const double sea_toe[2][2] = {{-fl, 0}, {-fl, L}}, sea_haunch[2][2] = {{-fh, 0}, {-fh, L}};
  const double harbour_toe[2][2] = {{B + fl, 0}, {B + fl, L}}, harbour_haunch[2][2] = {{B + fh, 0}, {B + fh, L}};
  auto pair = [&](const double (&p)[2][2]) {
    add(v.h_x, v.h_y, p[0][0], p[0][1]);
    add(v.h_x, v.h_y, p[1][0], p[1][1]);
  };
  switch (drawn_footing_kind(c)) {
    case 1: pair(sea_toe), pair(harbour_toe), pair(sea_haunch), pair(harbour_haunch); break;
    case 2: pair(sea_toe), pair(harbour_toe); break;
    case 3: pair(sea_toe), pair(sea_haunch); break;
    case 4: pair(sea_toe); break;
    case 6: pair(harbour_toe), pair(harbour_haunch); break;
    case 7: pair(harbour_toe); break;
    default: break;
  }
}

void take(ViewBox& box, double x, double y) {
  if (x < box.xmin) box.xmin = x;
  if (x > box.xmax) box.xmax = x;
  if (y < box.ymin) box.ymin = y;
  if (y > box.ymax) box.ymax = y;
}

void close_box(ViewBox& box) {
  box.width = box.xmax - box.xmin;
  box.height = box.ymax - box.ymin;
}

ViewBox measure(const std::vector<double>& xs, const std::vector<double>& ys) {
  ViewBox box;
  for (size_t k = 0; k < xs.size(); ++k) take(box, xs[k], ys[k]);
  close_box(box);
  return box;
}

}  // namespace

CaissonPart drawn_block(const BlockRecord& b) {
  CaissonPart c = b.caisson;
  c.block_type = b.block_type;
  return c;
}

int drawn_footing_kind(const CaissonPart& c) {
  return c.footing_kind >= 1 && c.footing_kind <= 7 ? c.footing_kind : 5;
}

double rim_before(const CaissonPart& c, int i) { return i == 0 ? c.band_side_widening : c.band_partition_widening; }

double rim_after(const CaissonPart& c, int i, int n) {
  return i == n - 1 ? c.band_side_widening : c.band_partition_widening;
}

bool partitions_lowered(const CaissonPart& c) { return c.band == 1 && c.band_lower_partitions == 1; }

bool block_views_drawable(const CaissonPart& c) {
  if (c.rooms_x < 1 || c.rooms_x > kRooms || c.rooms_y < 1 || c.rooms_y > kRooms) return false;
  if (c.outline_count < 1 || c.outline_count > kCaissonOutline) return false;
  return c.outline_count + room_vertices(c) * c.rooms_x <= kCaissonOutline;
}

void refuse_block_drawing(int slot) {
  show_message("error", std::string("ブロック") + static_cast<char>('A' + slot) +
                            " の寸法図を作成できません。\n形状データを確認して下さい。");
  end_calc(-1);
}

BlockViews make_block_views(const CaissonPart& c) {
  BlockViews v;
  make_side(c, v);
  make_plan(c, v);
  return v;
}

void measure_block_views(const CaissonPart& c, BlockViews& views) {
  ViewBox section;
  for (int k = 0; k < c.outline_count && k < kCaissonOutline; ++k)
    take(section, static_cast<double>(c.outline_x[k]), static_cast<double>(c.outline_y[k]));
  close_box(section);
  views.extents.section = section;
  views.extents.side = measure(views.s_x, views.s_y);
  views.extents.plan = measure(views.h_x, views.h_y);
}

BlockViews block_views_of(int slot, const CaissonPart& c) {
  if (!block_views_drawable(c)) refuse_block_drawing(slot);
  BlockViews v = make_block_views(c);
  measure_block_views(c, v);
  return v;
}

}  // namespace qdx::engine
