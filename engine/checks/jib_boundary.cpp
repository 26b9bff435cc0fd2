/*
 * Prepares and draws the boundary ground-reaction layout. set_jib_points_kyokai fills 23 points in
 * metres: the wall base and crest corners, the base centre and resultant points, the base pressure
 * diagram, its spread to depth d, and through set_mound the mound and excavation. It then fits
 * them to 2500 drawing units. draw_jib_kyokai must get that fitted table; it converts it to
 * drawing units and draws the wall, ground, diagrams, dimension rows and labels. Both derive the
 * same sea flag (dir·sgn = 1), which decides which end of each diagram carries p1.
 */
#include "engine/checks/jib_boundary.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/drawings/drawing_records.h"
#include "platform/text/c_text.h"

namespace qdx::engine {

using text::sj_format;

namespace {

// The mound (4, 5, 20, 21) and excavation (6–9) points.
void set_mound(JibPointTable& t, const JibBoundaryInputs& in) {
  const GroundSection& g = in.section;
  const double B = in.base.base_width, yb = in.yb, d = in.levels.d, ds2 = in.levels.ds2;
  const double ys = yb - d + ds2;
  if (ds2 < 0.0001) {
    t.set(4, B + g.l2, yb);
    t.set(5, -g.l1, yb);
    t.set(6, t.x[4] + g.s2, ys);
    t.set(7, t.x[5] - g.s1, ys);
    t.set(8, t.x[6], ys);
    t.set(9, t.x[7], ys);
    t.set(20, t.x[6], ys);
    t.set(21, t.x[7], ys);
    return;
  }
  t.set(6, B + g.tl2 + g.ts2, ys);
  t.set(7, -g.tl1 - g.ts1, ys);
  t.set(8, B + g.tl2, yb - d);
  t.set(9, -g.tl1, yb - d);
  if (d <= ds2) {
    // The base lies inside the excavation: the mound ends on its slopes.
    const double f = d / (t.y[6] - t.y[8]);
    t.set(4, t.x[8] + (t.x[6] - t.x[8]) * f, yb);
    t.set(5, t.x[9] + (t.x[7] - t.x[9]) * f, yb);
    t.set(20, t.x[4], yb);
    t.set(21, t.x[5], yb);
  } else {
    t.set(4, B + g.l2, yb);
    t.set(5, -g.l1, yb);
    t.set(20, t.x[4] + g.s2, ys);
    t.set(21, t.x[5] - g.s1, ys);
  }
}

// "p\D1=" … label of one end of a diagram: beside the base point `base` and
// half-way up its ordinate `top`, never above 50 units under the base.
void put_end_label(std::FILE* f, int x, int ybase, int ytop, const char* label, double value) {
  // Drawing y grows downwards and the diagram hangs below the base. Example: base 1000 and top
  // 1020 give max(1035, 1050) = 1050.
  const int y = std::max((ybase + ytop) / 2 + 25, ybase + 50);
  put_text(f, x, y, kJibText, kJibText, sj_format("%s%s kN/m\\U2", label, sj_format("%1.3f", value).c_str()));
}

// The byte length of the value text; the left-end labels shift left by roughly their own width so
// they end near the diagram's left edge.
int value_chars(double v) { return static_cast<int>(sj_format("%1.3f", v).size()); }

void draw_reactions(std::FILE* f, const JibBoundaryInputs& in, const JibPointTable& t, bool sea) {
  const auto& X = t.ix;
  const auto& Y = t.iy;
  const BaseReaction& b = in.base;
  put_line(f, X[12], Y[12], X[16], Y[16], 0, 2);
  put_line(f, X[13], Y[13], X[17], Y[17], 0, 2);
  put_line(f, X[12], Y[12], X[15], Y[15], 0, 2);
  put_line(f, X[15], Y[15], X[14], Y[14], 0, 2);
  put_line(f, X[14], Y[14], X[13], Y[13], 0, 2);
  draw_hanryoku_arrows(f, X[12], X[13], Y[12], Y[15], Y[14], 100);
  const double pa = sea ? b.p1 : b.p2, pb = sea ? b.p2 : b.p1;
  put_end_label(f, X[12] - ((value_chars(pa) + 9) * kJibText) / 2, Y[12], Y[15], sea ? "p\\D1=" : "p\\D2=", pa);
  put_end_label(f, X[13] + 25, Y[13], Y[14], sea ? "p\\D2=" : "p\\D1=", pb);
  put_line(f, X[16], Y[16], X[17], Y[17], 0, 2);
  put_line(f, X[16], Y[16], X[19], Y[19], 0, 2);
  put_line(f, X[19], Y[19], X[18], Y[18], 0, 2);
  put_line(f, X[18], Y[18], X[17], Y[17], 0, 2);
  draw_hanryoku_arrows(f, X[16], X[17], Y[16], Y[19], Y[18], 100);
  const double qa = sea ? in.first.p1s : in.first.p2s, qb = sea ? in.first.p2s : in.first.p1s;
  put_end_label(f, X[16] - ((value_chars(qa) + 10) * kJibText) / 2, Y[16], Y[19], sea ? "p\\D1'=" : "p\\D2'=", qa);
  put_end_label(f, X[17] + 25, Y[17], Y[18], sea ? "p\\D2'=" : "p\\D1'=", qb);
  const int r = std::max(Y[18], Y[19]) + 75;
  put_jib_dimension(f, X[19], X[18], r, sj_format("%1.3fm", in.first.b1));
  put_extension_line(f, X[19], Y[19] + 15, r + 15);
  put_extension_line(f, X[18], Y[18] + 15, r + 15);
}

// A dimension of `metres` from a to b on row r with "%1.3fm".
// The mound's shoulders and slopes on the row of b, above the wall.
void draw_mound_row(std::FILE* f, const JibBoundaryInputs& in, const JibPointTable& t, int r) {
  const auto& X = t.ix;
  const auto& Y = t.iy;
  const GroundSection& g = in.section;
  put_jib_metres(f, X[21], X[5], r, g.s1);
  put_extension_line(f, X[21], Y[21] - 15, r - 15);
  put_jib_metres(f, X[5], X[1], r, g.l1);
  put_extension_line(f, X[5], Y[5] - 15, r - 15);
  put_jib_metres(f, X[0], X[4], r, g.l2);
  put_extension_line(f, X[4], Y[4] - 15, r - 15);
  put_jib_metres(f, X[4], X[20], r, g.s2);
  put_extension_line(f, X[20], Y[20] - 15, r - 15);
}

// The excavation's shoulders and slopes under the diagrams, and when the
// base lies inside it the widths from the mound ends to its bottom edges.
void draw_excavation_rows(std::FILE* f, const JibBoundaryInputs& in, const JibPointTable& t) {
  const auto& X = t.ix;
  const auto& Y = t.iy;
  const GroundSection& g = in.section;
  const int rx = std::max(Y[18], Y[19]) + 300;
  put_jib_metres(f, X[7], X[9], rx, g.ts1);
  put_extension_line(f, X[7], Y[7] + 15, rx + 15);
  put_jib_metres(f, X[9], X[1], rx, g.tl1);
  put_extension_line(f, X[9], Y[9] + 15, rx + 15);
  put_jib_metres(f, X[1], X[0], rx, in.base.base_width);
  put_extension_line(f, X[1], rx - 75, rx + 15);
  put_extension_line(f, X[0], rx - 75, rx + 15);
  put_jib_metres(f, X[0], X[8], rx, g.tl2);
  put_extension_line(f, X[8], Y[8] + 15, rx + 15);
  put_jib_metres(f, X[8], X[6], rx, g.ts2);
  put_extension_line(f, X[6], Y[6] + 15, rx + 15);
  if (!(in.levels.d < in.levels.ds2)) return;
  const int r = rx - 112;
  put_jib_metres(f, X[21], X[9], r, t.x[9] - t.x[21]);
  put_extension_line(f, X[21], Y[21] + 15, r + 15);
  put_jib_metres(f, X[8], X[20], r, t.x[20] - t.x[8]);
  put_extension_line(f, X[20], Y[20] + 15, r + 15);
}

}  // namespace

// Example: p1 = 200 and d = 2 give k = 200/2/0.9 ≈ 111.1, so p1 is drawn 1.8 m deep, 0.9·d. The
// pressure lies over 0..b' when sea is set, else over B−b'..B. The spread widens by
// tan(spread_front)·d from the front edge: leftwards from 12 when dir is 1, else rightwards from
// 13, and its width is b1. set_mound runs last, and count 23 covers indices 0..22.
JibPointTable set_jib_points_kyokai(const JibBoundaryInputs& in) {
  JibPointTable t;
  const BaseReaction& b = in.base;
  const double B = b.base_width, yb = in.yb, d = in.levels.d;
  const double k = jib_pressure_scale(b.p1, d);
  const int dir = jib_dir(in.side);
  const bool sea = dir * jib_sgn(b) == 1;
  t.set(0, B, yb);
  t.set(1, 0, yb);
  t.set(2, B / 2, yb);
  t.set(3, B / 2 - dir * b.e, yb);
  t.set(10, B, in.crest);
  t.set(11, 0, in.crest);
  t.set(12, sea ? 0 : B - b.b, yb);
  t.set(13, sea ? b.b : B, yb);
  t.set(14, t.x[13], yb - jib_ordinate(sea ? b.p2 : b.p1, k));
  t.set(15, t.x[12], yb - jib_ordinate(sea ? b.p1 : b.p2, k));
  const double ta = std::tan(b.spread_front);
  if (dir == 1) {
    t.set(16, t.x[12] - ta * d, yb - d);
    t.set(17, t.x[16] + in.first.b1, yb - d);
  } else {
    t.set(17, t.x[13] + ta * d, yb - d);
    t.set(16, t.x[17] - in.first.b1, yb - d);
  }
  t.set(18, t.x[17], (yb - d) - jib_ordinate(sea ? in.first.p2s : in.first.p1s, k));
  t.set(19, t.x[16], (yb - d) - jib_ordinate(sea ? in.first.p1s : in.first.p2s, k));
  t.set(22, B / 2 - dir * b.e_used, yb);
  set_mound(t, in);
  t.count = 23;
  t.fit(2500);
  return t;
}

// The table must already be fitted. y flips so that ymax maps to 200 and ymin to H + 200. The
// 100-unit stubs beyond 7 and 6 draw the ground past the excavation edges. Line type 3 marks the
// centre line and type 1 marks the resultant.
int draw_jib_kyokai(std::FILE* f, const JibBoundaryInputs& in, JibPointTable& t) {
  const int H = t.height();
  for (int i = 0; i < t.count; ++i) {
    t.ix[i] = jib_trunc((t.x[i] - t.xmin) * t.s) + 200;
    t.iy[i] = jib_trunc(H - (t.y[i] - t.ymin) * t.s) + 200;
  }
  const auto& X = t.ix;
  const auto& Y = t.iy;
  const BaseReaction& b = in.base;
  const int dir = jib_dir(in.side), sgn = jib_sgn(b);
  const bool sea = dir * sgn == 1;
  const double d = in.levels.d, ds2 = in.levels.ds2;
  put_line(f, X[0], Y[0], X[1], Y[1], 0, 2);
  put_line(f, X[1], Y[1], X[11], Y[11], 0, 2);
  put_line(f, X[11], Y[11], X[10], Y[10], 0, 2);
  put_line(f, X[10], Y[10], X[0], Y[0], 0, 2);
  put_line(f, X[7], Y[7], X[9], Y[9], 0, 2);
  put_line(f, X[9], Y[9], X[8], Y[8], 0, 2);
  put_line(f, X[8], Y[8], X[6], Y[6], 0, 2);
  put_line(f, X[21], Y[21], X[5], Y[5], 0, 2);
  put_line(f, X[5], Y[5], X[4], Y[4], 0, 2);
  put_line(f, X[4], Y[4], X[20], Y[20], 0, 2);
  put_line(f, X[7] - 100, Y[7], X[7], Y[7], 0, 2);
  put_line(f, X[6] + 100, Y[6], X[6], Y[6], 0, 2);
  draw_reactions(f, in, t, sea);
  put_line(f, X[2], Y[11] - 50, X[2], Y[2], 3, 2);
  put_line(f, X[3], (Y[0] + Y[11]) / 2, X[3], Y[3], 1, 2);
  JibRows rows;
  // The lever x runs from wall corner 1 to point 22 when sea is set, else from 22 to corner 0.
  // With centre_fits false, its text goes beside the arrow end.
  rows.x_from = sea ? 1 : 22, rows.x_to = sea ? 22 : 0;
  rows.x_text = sj_format("x=%1.3fm", b.lever_b);
  rows.centre_fits = false;
  rows.e_a = 3, rows.e_b = 2;
  rows.bd_a = 12, rows.bd_b = 13, rows.bd_tick = sea ? 13 : 12;
  rows.b_a = 1, rows.b_b = 0;
  const int rb = put_jib_dimension_rows(f, b, dir, sgn, t, rows);
  // The mound row is drawn only where the mound stands more than 0.0001 above the excavation.
  if (d - ds2 > 0.0001) draw_mound_row(f, in, t, rb);
  if (ds2 > 0.0001) draw_excavation_rows(f, in, t);
  put_inclination_mark(f, X[3], Y[3], b.theta_deg, dir, sgn);
  const int x1 = X[6] + 10, x2 = X[6] + 300;
  put_level_label(f, x1, x2, Y[4], in.yb);
  put_level_label(f, x1, x2, Y[8], in.yb - d);
  // When d equals DS2 this level is yb, already labelled at point 4, so it is skipped.
  if (d != ds2) put_level_label(f, x1, x2, Y[6], in.yb - (d - ds2));
  put_centre_line_mark(f, X[2], Y[11]);
  return 0;
}

}  // namespace qdx::engine
