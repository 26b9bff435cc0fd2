/*
 * Builds and plots the standard reaction figure: the wall base, its reaction trapezoid and up to
 * two spread diagrams below it. set_jib_points fills points 0-9, then 10-13 when the first spread
 * has pressure and 14-17 when the second has pressure too, recording the extent in count. draw_jib
 * reads count back to know which diagrams to draw. toe_at_sea decides in both functions whether p1
 * stands at x=0 or x=B.
 */
#include "engine/checks/jib_standard.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/drawings/drawing_records.h"
#include "platform/text/c_text.h"

namespace qdx::engine {

using text::sj_format;

namespace {

bool has_pressure(const LoadSpread& s) { return std::fabs(s.p1s) >= 0.0001 || std::fabs(s.p2s) >= 0.0001; }
int dir_of(int side) { return side == 0 ? -1 : 1; }
// States 3 and up count as mirrored; with dir -1 for side 0, toe_at_sea is true when the product
// is 1.
int sgn_of(const BaseReaction& b) { return b.state_before >= 3 ? -1 : 1; }
bool toe_at_sea(const JibInputs& in) { return dir_of(in.side) * sgn_of(in.base) == 1; }

// Toe pressure per metre of drawing. A term whose divisor is (nearly) zero
// cannot set the scale; the caller draws zero-height ordinates when k is not
// a usable number (p1 = 0).
double standard_pressure_scale(const JibInputs& in, bool m, bool t2) {
  const double p1 = in.base.p1, d = in.levels.d;
  const double t = in.second.bottom_level - in.second.lower_level;
  double k = 0;
  bool any = false;
  // Example: p1=140 and d=2 give k = 140/2/0.7 = 100; the second-layer term, from p1' over its
  // thickness t, can only raise k.
  if (m && d >= 0.0001) k = p1 / d / 0.7, any = true;
  if (m && t2 && std::fabs(t) >= 0.0001) {
    const double k2 = in.first.p1s / t / 0.7;
    k = any ? std::max(k, k2) : k2;
    any = true;
  }
  // With no usable term the scale acts as if the depth were 2; p1=140 again gives 100.
  return any ? k : p1 / 2 / 0.7;
}

// The spread of the diagram a..a+3 (base from the points `fa`, `fb` above)
// down by `depth` to the width `w` with the pressures of `s`.
void set_spread(JibPointTable& t, const JibInputs& in, int a, int fa, int fb, double depth, double w, double k) {
  // Only the front angle places an edge; the other edge follows from w, which as b1 already
  // includes both angles. E.g. base 0 to 2, depth 1.5, tangents 0.5, b1=3.5: with dir 1 the
  // diagram runs from -0.75 to 2.75.
  const double ta = std::tan(in.base.spread_front);
  const double y = t.y[fa] - depth;
  if (dir_of(in.side) == 1) {
    t.set(a, t.x[fa] - ta * depth, y);
    t.set(a + 1, t.x[a] + w, y);
  } else {
    t.set(a + 1, t.x[fb] + ta * depth, y);
    t.set(a, t.x[a + 1] - w, y);
  }
  // a=10 reads the first spread and any other a reads the second, so callers pass 10 or 14.
  const LoadSpread& s = a == 10 ? in.first : in.second;
  const bool sea = toe_at_sea(in);
  // p1' is hung on the same side as p1 in the base diagram.
  t.set(a + 2, t.x[a + 1], y - jib_ordinate(sea ? s.p2s : s.p1s, k));
  t.set(a + 3, t.x[a], y - jib_ordinate(sea ? s.p1s : s.p2s, k));
}

// Spread lines from the diagram above, the diagram a..a+3, its two upright
// labels, its width dimension and extension lines.
void draw_spread(std::FILE* f, const JibInputs& in, const JibPointTable& t, int a, int fa, int fb, double w) {
  const auto& X = t.ix;
  const auto& Y = t.iy;
  const LoadSpread& s = a == 10 ? in.first : in.second;
  put_line(f, X[fa], Y[fa], X[a], Y[a], 0, 2);
  put_line(f, X[fb], Y[fb], X[a + 1], Y[a + 1], 0, 2);
  put_pressure_diagram(f, t, a, a + 1, a + 2, a + 3);
  const bool sea = toe_at_sea(in);
  put_text(f, X[a + 3] - 5, Y[a + 3] + 25, kJibText, kJibText,
           pressure_label(sea ? "p\\D1'=" : "p\\D2'=", sea ? s.p1s : s.p2s), TextForm::Upright);
  put_text(f, X[a + 2] + 55, Y[a + 2] + 25, kJibText, kJibText,
           pressure_label(sea ? "p\\D2'=" : "p\\D1'=", sea ? s.p2s : s.p1s), TextForm::Upright);
  const int r = std::max(Y[a + 2], Y[a + 3]) + 75;
  put_jib_dimension(f, X[a + 3], X[a + 2], r, sj_format("%1.3fm", w));
  put_extension_line(f, X[a + 3], Y[a + 3] + 15, r + 15);
  put_extension_line(f, X[a + 2], Y[a + 2] + 15, r + 15);
}

// The rows of x, e, b' (triangle states) and b stacked upwards over the wall.
void draw_dimension_rows(std::FILE* f, const JibInputs& in, const JibPointTable& t) {
  const BaseReaction& b = in.base;
  const bool sea = toe_at_sea(in);
  JibRows rows;
  rows.x_from = sea ? 1 : 5, rows.x_to = sea ? 5 : 0;
  // State 2 shows b.x; other unmirrored states show lever_b as x, and mirrored ones show it as x'.
  rows.x_text = b.state_before == 2 ? sj_format("x=%1.3fm", b.x)
                : sgn_of(b) == 1      ? sj_format("x=%1.3fm", b.lever_b)
                                      : sj_format("x'=%1.3fm", b.lever_b);
  rows.e_a = 5, rows.e_b = 4;
  rows.bd_a = 6, rows.bd_b = 7, rows.bd_tick = sea ? 7 : 6;
  rows.b_a = 1, rows.b_b = 0;
  put_jib_dimension_rows(f, b, dir_of(in.side), sgn_of(b), t, rows);
}

}  // namespace

JibPointTable set_jib_points(const JibInputs& in) {
  JibPointTable t;
  const BaseReaction& b = in.base;
  const bool m = has_pressure(in.first), t2 = has_pressure(in.second);
  const double k = standard_pressure_scale(in, m, t2);
  const double B = b.base_width, yb = in.yb;
  // The wall outline height is min(B, 3); B=5 gives 3.
  const double h = B < 3.0 ? B : 3.0;
  const int dir = dir_of(in.side);
  const bool sea = toe_at_sea(in);
  t.set(0, B, yb);
  t.set(1, 0, yb);
  t.set(2, B, yb + h);
  t.set(3, 0, yb + h);
  t.set(4, B / 2, yb);
  t.set(5, B / 2 - dir * b.e, yb);
  t.set(6, sea ? 0 : B - b.b, yb);
  t.set(7, sea ? b.b : B, yb);
  t.set(8, t.x[7], yb - jib_ordinate(sea ? b.p2 : b.p1, k));
  t.set(9, t.x[6], yb - jib_ordinate(sea ? b.p1 : b.p2, k));
  t.count = 10;
  if (m) {
    set_spread(t, in, 10, 6, 7, in.first.top_level - in.first.bottom_level, in.first.b1, k);
    t.count = 14;
  }
  if (m && t2) {
    set_spread(t, in, 14, 10, 11, in.second.bottom_level - in.second.lower_level, in.second.b1, k);
    t.count = 18;
  }
  t.fit(2500);
  return t;
}

int draw_jib(std::FILE* f, const JibInputs& in, JibPointTable& t) {
  const int dir = dir_of(in.side);
  const int x0 = dir == 1 ? 600 : 400;
  const int H = t.height();
  for (int i = 0; i < t.count; ++i) {
    t.ix[i] = jib_trunc((t.x[i] - t.xmin) * t.s) + x0;
    t.iy[i] = (H + 200) - jib_trunc((t.y[i] - t.ymin) * t.s);
  }
  const auto& X = t.ix;
  const auto& Y = t.iy;
  const BaseReaction& b = in.base;
  const bool sea = toe_at_sea(in);
  put_line(f, X[0], Y[0], X[1], Y[1], 0, 2);
  put_line(f, X[1], Y[1], X[3], Y[3], 0, 2);
  put_line(f, X[2], Y[2], X[0], Y[0], 0, 2);
  put_pressure_diagram(f, t, 6, 7, 8, 9);
  put_text(f, X[6] - 5, Y[9] + 25, kJibText, kJibText, pressure_label(sea ? "p\\D1=" : "p\\D2=", sea ? b.p1 : b.p2),
           TextForm::Upright);
  put_text(f, X[8] + 55, Y[8] + 25, kJibText, kJibText, pressure_label(sea ? "p\\D2=" : "p\\D1=", sea ? b.p2 : b.p1),
           TextForm::Upright);
  // The spreads drawn are read back from count, so t must come from set_jib_points for the same
  // inputs.
  const bool m = t.count >= 14, t2 = t.count >= 18;
  if (m) draw_spread(f, in, t, 10, 6, 7, in.first.b1);
  if (t2) draw_spread(f, in, t, 14, 10, 11, in.second.b1);
  put_line(f, X[4], Y[3] - 50, X[4], Y[4], 3, 2);
  put_line(f, X[5], (Y[0] + Y[2]) / 2, X[5], Y[5], 1, 2);
  draw_dimension_rows(f, in, t);
  put_inclination_mark(f, X[5], Y[5], b.theta_deg, dir, sgn_of(b));
  // Level labels start 100 right of the lowest spread's right corner (15, else 11, else the wall
  // edge 0), falling back to 0 when that corner lies left of the wall.
  int p = t2 ? 15 : m ? 11 : 0;
  if (X[p] < X[0]) p = 0;
  const int x1 = X[p] + 100, x2 = x1 + 300;
  put_level_label(f, x1, x2, Y[0], in.yb);
  if (m) put_level_label(f, x1, x2, Y[11], in.first.bottom_level);
  if (t2) put_level_label(f, x1, x2, Y[15], in.second.lower_level);
  put_centre_line_mark(f, X[4], Y[3]);
  return 0;
}

}  // namespace qdx::engine
