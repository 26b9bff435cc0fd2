#include "engine/caisson/block_view_lines.h"

#include <vector>

namespace qdx::engine {
namespace {

constexpr int kTracePoints = 14;  // a room's trace in the section and the side view
constexpr int kOctagon = 8;

struct Point {
  double x, y;
};

// Rooms traced by 14 points each. Under lowered partitions neighbouring rooms
// read as one line over the partitions: the crest segments between rooms are
// left out and the tops of the rim band are joined instead.
template <typename PointOf>
void trace_rooms(View view, int rooms, bool lowered, PointOf point, ViewLineSink& sink) {
  for (int k = 0; k < rooms; ++k) {
    for (int t = 1; t < kTracePoints; ++t) {
      if (lowered && t == kTracePoints - 1 && k < rooms - 1) continue;
      if (lowered && t == 1 && k > 0) continue;
      const Point a = point(k, t - 1), b = point(k, t);
      sink.line(view, a.x, a.y, b.x, b.y, 0);
    }
  }
  if (!lowered) return;
  for (int k = 0; k + 1 < rooms; ++k) {
    const Point a = point(k, 12), b = point(k + 1, 1);
    sink.line(view, a.x, a.y, b.x, b.y, 0);
  }
}

void closed(View view, const Point* p, int n, int line_type, ViewLineSink& sink) {
  for (int k = 0; k < n; ++k) {
    const Point a = p[k], b = p[(k + 1) % n];
    sink.line(view, a.x, a.y, b.x, b.y, line_type);
  }
}

void trace_section(const CaissonPart& c, ViewLineSink& sink) {
  const int n = c.outline_count;
  auto vertex = [&](int k) { return Point{static_cast<double>(c.outline_x[k]), static_cast<double>(c.outline_y[k])}; };
  sink.comment("断面図-本体");
  for (int j = 1; j < n; ++j) sink.line(View::Section, vertex(j - 1).x, vertex(j - 1).y, vertex(j).x, vertex(j).y, 0);
  sink.line(View::Section, vertex(n - 1).x, vertex(n - 1).y, vertex(0).x, vertex(0).y, 0);
  sink.comment("断面図-室構成");
  if (c.block_type == 3) {
    // A cellular block's room is its two inner wall faces.
    for (int k = 0; k < c.rooms_x; ++k) {
      const int b = n + 4 * k;
      sink.line(View::Section, vertex(b).x, vertex(b).y, vertex(b + 1).x, vertex(b + 1).y, 0);
      sink.line(View::Section, vertex(b + 2).x, vertex(b + 2).y, vertex(b + 3).x, vertex(b + 3).y, 0);
    }
    return;
  }
  trace_rooms(View::Section, c.rooms_x, partitions_lowered(c),
              [&](int k, int t) { return vertex(n + kTracePoints * k + t); }, sink);
}

void trace_side(const CaissonPart& c, const BlockViews& v, ViewLineSink& sink) {
  auto point = [&](int k) { return Point{v.s_x[k], v.s_y[k]}; };
  sink.comment("側面図-本体");
  const Point corners[4] = {point(0), point(1), point(2), point(3)};
  closed(View::Side, corners, 4, 0, sink);
  sink.comment("側面図-室構成");
  trace_rooms(View::Side, c.rooms_y, partitions_lowered(c),
              [&](int k, int t) { return point(4 + kTracePoints * k + t); }, sink);
}

// The openings of the rim band: per room its faces moved inwards by the rim
// thickness of each side, corners cut by the haunch height; columns across
// outside, rows along inside.
void trace_rim_band(const CaissonPart& c, ViewLineSink& sink) {
  const double t = c.bottom_haunch;
  double x0 = c.side_wall_thickness;
  for (int i = 0; i < c.rooms_x; ++i) {
    double y0 = c.end_wall_thickness;
    for (int j = 0; j < c.rooms_y; ++j) {
      const double xl = x0 + rim_before(c, i), xr = x0 + c.room_width[i] - rim_after(c, i, c.rooms_x);
      const double yb = y0 + rim_before(c, j), yt = y0 + c.room_length[j] - rim_after(c, j, c.rooms_y);
      const Point q[kOctagon] = {{xl + t, yb}, {xl, yb + t}, {xl, yt - t}, {xl + t, yt},
                                 {xr - t, yt}, {xr, yt - t}, {xr, yb + t}, {xr - t, yb}};
      closed(View::Plan, q, kOctagon, 0, sink);
      y0 += c.room_length[j] + c.partition_thickness_y;
    }
    x0 += c.room_width[i] + c.partition_thickness_x;
  }
}

// Footing lines from the plan's corners P0..P3 and footing points E0...
struct FootingLine {
  int from, to;  // 0..3: P0..P3; 10 + k: Ek
};
constexpr int E = 10;
const std::vector<FootingLine> kFootingLines[8] = {
    {},
    {{0, E}, {E + 1, E}, {E + 1, 3}, {1, E + 2}, {E + 3, E + 2}, {E + 3, 2}, {E + 4, E + 5}, {E + 6, E + 7}},
    {{0, E}, {E + 1, E}, {E + 1, 3}, {1, E + 2}, {E + 3, E + 2}, {E + 3, 2}},
    {{0, E}, {E + 1, E}, {E + 1, 3}, {E + 2, E + 3}},
    {{0, E}, {E + 1, E}, {E + 1, 3}},
    {},
    {{1, E}, {E + 1, E}, {E + 1, 2}, {E + 2, E + 3}},
    {{1, E}, {E + 1, E}, {E + 1, 2}},
};

void trace_plan(const CaissonPart& c, const BlockViews& v, ViewLineSink& sink) {
  auto point = [&](int k) { return Point{v.h_x[k], v.h_y[k]}; };
  sink.comment("平面図-周囲");
  const Point corners[4] = {point(0), point(1), point(2), point(3)};
  closed(View::Plan, corners, 4, 0, sink);
  sink.comment("平面図-室構成");
  const int rooms = c.rooms_x * c.rooms_y;
  const int room_type = c.band == 1 ? 1 : 0;
  for (int r = 0; r < rooms; ++r) {
    Point q[kOctagon];
    for (int k = 0; k < kOctagon; ++k) q[k] = point(4 + kOctagon * r + k);
    closed(View::Plan, q, kOctagon, room_type, sink);
  }
  if (c.band == 1) {
    sink.comment("平面図-鉢巻き");
    trace_rim_band(c, sink);
  }
  const int e0 = 4 + kOctagon * rooms;
  auto at = [&](int code) { return point(code < E ? code : e0 + code - E); };
  for (const FootingLine& l : kFootingLines[drawn_footing_kind(c)]) {
    const Point a = at(l.from), b = at(l.to);
    sink.line(View::Plan, a.x, a.y, b.x, b.y, 0);
  }
}

}  // namespace

void trace_block_views(const CaissonPart& c, const BlockViews& views, ViewLineSink& sink) {
  trace_section(c, sink);
  trace_side(c, views, sink);
  trace_plan(c, views, sink);
}

}  // namespace qdx::engine
