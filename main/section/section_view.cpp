#include "main/section/section_view.h"

#include <algorithm>

#include "main/datastore/conditions.h"
#include "main/datastore/design_data.h"
#include "main/datastore/fixed_width_text.h"

namespace qdx::section {

namespace {

// The far side first, then the near side by 15 % of the widened range.
void widen(double& low, double& high) {
  if (high - low >= 10) {
    high += (high - low) * 0.15;
    low -= (high - low) * 0.15;
  } else {
    high += 1;
    low -= 1;
  }
}

void move_by(double& low, double& high, double d) {
  low += d;
  high += d;
}

}  // namespace

SectionView& section_view() {
  static SectionView view;
  return view;
}

int level_name_width(const data::ConditionsData& c) {
  int w = 8;
  for (int t = 0; t < kUsedTides; ++t)
    if (c.tide_used[t] == 1) w = std::max<int>(w, data::funLenB(c.tide_name[t]));
  return w;
}

int label_margin(const data::ConditionsData& c) { return 1050 + 90 * level_name_width(c); }

void fit_view(SectionView& view, const data::WallExtents& wall, int margin) {
  view.view_x_min = wall.wall_left;
  view.view_x_max = wall.wall_right;
  view.view_y_min = wall.wall_base;
  view.view_y_max = wall.wall_crest;
  widen(view.view_x_min, view.view_x_max);
  widen(view.view_y_min, view.view_y_max);
  subSetPicScale(view, margin);
}

void subSetPicRange(SectionView& view, const data::DesignData& data) {
  fit_view(view, data::wall_extents(data.blocks), label_margin(data.conditions));
}

void subSetPicScale(SectionView& view, int margin) {
  const double dx = view.view_x_max - view.view_x_min, dy = view.view_y_max - view.view_y_min;
  const double room = view.canvas_width - margin;
  double s = std::min(room / dx, view.canvas_height / dy);
  if (s < 1) s = 1;
  view.view_scale = s;
  const double cx = view.view_x_min + dx / 2, cy = view.view_y_min + dy / 2;
  view.view_x_min = cx - room / (2 * s) - margin / s;
  view.view_x_max = cx + room / (2 * s);
  view.view_y_min = cy - view.canvas_height / (2 * s);
  view.view_y_max = cy + view.canvas_height / (2 * s);
}

void zoom_at(SectionView& view, int zoom_mode, double X, double Y) {
  const double px = view.section_x(X), py = view.section_y(Y);
  double s = view.view_scale * (zoom_mode == 1 ? 1.25 : 0.8);
  s = std::clamp(s, 0.00001, 10000.0);
  view.view_scale = s;
  view.view_x_min = px - view.canvas_width / (2 * s);
  view.view_x_max = px + view.canvas_width / (2 * s);
  view.view_y_min = py - view.canvas_height / (2 * s);
  view.view_y_max = py + view.canvas_height / (2 * s);
}

void scroll_horizontal(SectionView& view, int value) {
  if (view.view_scale < 0.00001) return;
  const double d = 200 / view.view_scale;
  move_by(view.view_x_min, view.view_x_max, value > view.hscroll_last ? d : -d);
  view.hscroll_last = value;
}

void scroll_vertical(SectionView& view, int value) {
  if (view.view_scale < 0.00001) return;
  const double d = 200 / view.view_scale;
  move_by(view.view_y_min, view.view_y_max, value > view.vscroll_last ? -d : d);
  view.vscroll_last = value;
}

std::string pointer_text(double x, double y) {
  auto field = [](double v) { return data::funStrNum(std::clamp(v, -999.99, 999.99), 7, 2, 0, 0); };
  return "X:" + field(x) + " Y:" + field(y);
}

}  // namespace qdx::section
