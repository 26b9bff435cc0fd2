/*
 * Builds and plots the mound-bottom reaction figure as three bands down the page: the wall with q
 * over 2b' spread to q' at the mound bottom, then the mound weight pressure qR, then the composite
 * reaction qG, each over its own copy of the mound and excavation. set_jib_points_teimen fills 58
 * world points and starts each band at the lowest ordinate of the band above. draw_jib_teimen
 * takes that table, converts every point to page units with an extra shift for bands 2 and 3, and
 * draws from the integer coordinates.
 */
#include "engine/checks/jib_mound_bottom.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/drawings/drawing_records.h"
#include "platform/text/c_text.h"

namespace qdx::engine {

using text::sj_format;

namespace {

bool has_excavation(const GroundLevels& l) { return l.ds2 > 0.0001; }

// The six points a..a+5 of one band's excavation outline under its sea bed yt.
void set_excavation(JibPointTable& t, const JibMoundBottomInputs& in, int a, double yt) {
  // The flat case reads t.x[6] and t.x[7], so band 1's mound feet must be set first. With an
  // excavation the points run top, bottom, x=0, x=B, bottom, top from left to right; e.g. tl1=1,
  // ts1=2 puts a at x=-3 on yt and a+1 at x=-1, ds2 lower.
  const GroundSection& g = in.section;
  const double B = in.base.base_width, ds2 = in.levels.ds2;
  if (has_excavation(in.levels)) {
    t.set(a, -g.tl1 - g.ts1, yt);
    t.set(a + 1, -g.tl1, yt - ds2);
    t.set(a + 2, 0, yt - ds2);
    t.set(a + 3, B, yt - ds2);
    t.set(a + 4, B + g.tl2, yt - ds2);
    t.set(a + 5, B + g.tl2 + g.ts2, yt);
    return;
  }
  // Without an excavation all six lie on yt, with the end pairs on the mound feet, so the pit
  // lines in draw_band collapse onto the sea bed.
  t.set(a, t.x[7], yt);
  t.set(a + 1, t.x[7], yt);
  t.set(a + 2, 0, yt);
  t.set(a + 3, B, yt);
  t.set(a + 4, t.x[6], yt);
  t.set(a + 5, t.x[6], yt);
}

// The mound of a band (crest points `c0`, `c1` at `y`, feet `f0`, `f1`).
void set_band_mound(JibPointTable& t, const JibMoundBottomInputs& in, int c0, int c1, int f0, int f1, double y) {
  // Mound height is d less the excavation depth ds2. Crests and feet reuse the x of band 1's
  // points 5, 4, 6 and 7, so each band repeats one mound shape at its own level.
  const double depth = in.levels.d - in.levels.ds2;
  t.set(c0, t.x[5], y);
  t.set(c1, t.x[4], y);
  t.set(f0, t.x[6], y - depth);
  t.set(f1, t.x[7], y - depth);
}

void line(std::FILE* f, const JibPointTable& t, int a, int b, int type = 0, int pen = 2) {
  put_line(f, t.ix[a], t.iy[a], t.ix[b], t.iy[b], type, pen);
}

// Mound lines, excavation outline, sea bed and its ticks of one band.
void draw_band(std::FILE* f, const JibPointTable& t, int c0, int c1, int heel, int toe, int pit) {
  // The pit outline goes through pit, pit+1, pit+4 and pit+5 only; pit+2 and pit+3 serve as
  // dimension points. The heel-toe sea bed is type 1, with a 100-unit stub beyond each foot.
  line(f, t, toe, c0);
  line(f, t, c0, c1);
  line(f, t, c1, heel);
  line(f, t, pit, pit + 1);
  line(f, t, pit + 1, pit + 4);
  line(f, t, pit + 4, pit + 5);
  line(f, t, heel, toe, 1);
  put_line(f, t.ix[toe] - 100, t.iy[toe], t.ix[toe], t.iy[toe], 0, 2);
  put_line(f, t.ix[heel] + 100, t.iy[heel], t.ix[heel], t.iy[heel], 0, 2);
}

// A diagram a, b (base), c over b, d over a with its two widths either side
// of the point `mid`; returns the dimension row.
int draw_spread_load(std::FILE* f, const JibPointTable& t, int a, int b, int c, int d, int mid, double wa, double wb) {
  const auto& X = t.ix;
  const auto& Y = t.iy;
  put_pressure_diagram(f, t, a, b, c, d);
  // Larger iy is lower on the page, so the row sits 75 below the deeper of c and d; mid splits the
  // row but gets no extension line here.
  const int r = std::max(Y[d], Y[c]) + 75;
  put_jib_metres(f, X[d], X[mid], r, wa);
  put_extension_line(f, X[d], Y[d] + 15, r + 15);
  put_jib_metres(f, X[mid], X[c], r, wb);
  put_extension_line(f, X[c], Y[c] + 15, r + 15);
  return r;
}

void put_load_text(std::FILE* f, int x, int y, const std::string& text_cp932) {
  put_text(f, x, y, kJibText, kJibText, text_cp932);
}

void draw_loads(std::FILE* f, const JibMoundBottomInputs& in, const JibPointTable& t, int dir) {
  const auto& X = t.ix;
  const auto& Y = t.iy;
  const MoundBottomReaction& m = in.mound;
  // With dir 1, lf1, lr1 and l1g lie left of their centres and the second widths lie right;
  // otherwise they swap, matching how set_jib_points_teimen placed points 10, 18 and 24.
  const bool plus = dir == 1;
  put_pressure_diagram(f, t, 8, 9, 27, 26);
  put_load_text(f, (X[9] + X[27]) / 2 + 25, (Y[9] + Y[27]) / 2 + 25, sj_format("ｑ=%1.3f kN/m\\U2", in.base.q_dash));
  int r = draw_spread_load(f, t, 10, 11, 29, 28, 56, plus ? m.lf1 : m.lf2, plus ? m.lf2 : m.lf1);
  put_load_text(f, X[28], r + 65, sj_format("ｑ'=%1.3f kN/m\\U2", m.q_mb));
  r = draw_spread_load(f, t, 18, 19, 31, 30, 2, plus ? m.lr1 : m.lr2, plus ? m.lr2 : m.lr1);
  put_load_text(f, X[30], r + 65, sj_format("ｑ\\DR=%1.3f kN/m\\U2", m.q_r));
  r = draw_spread_load(f, t, 24, 25, 33, 32, 57, plus ? m.l1g : m.l2g, plus ? m.l2g : m.l1g);
  if (X[3] != X[57]) put_extension_line(f, X[57], Y[33] + 15, r + 15);
  put_load_text(f, X[32], r + 65, sj_format("ｑ\\DG=%1.3f kN/m\\U2", m.q_g));
}

void draw_rows(std::FILE* f, const JibMoundBottomInputs& in, const JibPointTable& t, int dir, int sgn) {
  const auto& X = t.ix;
  const auto& Y = t.iy;
  const GroundSection& g = in.section;
  const bool sea = dir * sgn == 1;
  JibRows rows;
  rows.x_from = sea ? 1 : 57, rows.x_to = sea ? 56 : 0;
  rows.x_text = sj_format("x=%1.3fm", in.base.lever_b);
  rows.centre_fits = false;
  rows.e_a = 3, rows.e_b = 2;
  rows.bd_a = 34, rows.bd_b = 35, rows.bd_tick = sea ? 35 : 34;
  rows.b_a = 1, rows.b_b = 0;
  const int rb = put_jib_dimension_rows(f, in.base, dir, sgn, t, rows);
  const int from[] = {7, 5, 0, 4}, to[] = {5, 1, 4, 6}, tick[] = {7, 5, 4, 6};
  const double width[] = {g.s1, g.l1, g.l2, g.s2};
  for (int i = 0; i < 4; ++i) {
    put_jib_metres(f, X[from[i]], X[to[i]], rb, width[i]);
    put_extension_line(f, X[tick[i]], Y[tick[i]] - 15, rb - 15);
  }
  if (!has_excavation(in.levels)) return;
  const int rx = std::max(Y[28], Y[29]) + 300;
  const double pit[] = {g.ts1, g.tl1, in.base.base_width, g.tl2, g.ts2};
  for (int i = 0; i < 5; ++i) put_jib_metres(f, X[38 + i], X[39 + i], rx, pit[i]);
  for (int p : {38, 39, 42, 43}) put_extension_line(f, X[p], Y[p] + 15, rx + 15);
  // Pit-bottom corners 40 and 41 share the level of band 1's spread base, and get only a 75-unit
  // tick over the row instead of a line up from the point.
  for (int p : {40, 41}) put_extension_line(f, X[p], rx - 75, rx + 15);
}

}  // namespace

JibPointTable set_jib_points_teimen(const JibMoundBottomInputs& in) {
  JibPointTable t;
  const BaseReaction& b = in.base;
  const MoundBottomReaction& m = in.mound;
  const GroundSection& g = in.section;
  const double B = b.base_width, yb = in.yb, d = in.levels.d, ds2 = in.levels.ds2;
  const double k = jib_pressure_scale(b.p1, d);
  const int dir = jib_dir(in.side);
  const bool sea = dir * jib_sgn(b) == 1, plus = dir == 1;
  // y6 is the sea bed, d - ds2 under the base; the mound bottom lies ds2 below that, at yb - d.
  // E.g. yb=-3, d=2, ds2=0.5 gives sea bed -4.5 and mound bottom -5.
  const double y6 = yb - (d - ds2);
  t.set(0, B, yb);
  t.set(1, 0, yb);
  t.set(2, B / 2, yb);
  t.set(3, B / 2 - dir * b.e, yb);
  t.set(4, B + g.l2, yb);
  t.set(5, -g.l1, yb);
  t.set(6, B + g.l2 + g.s2, y6);
  t.set(7, -g.l1 - g.s1, y6);
  t.set(8, sea ? 0 : B - b.width_2b, yb);
  t.set(9, sea ? b.width_2b : B, yb);
  t.set(56, B / 2 - dir * b.e_used, y6 - ds2);
  t.set(10, t.x[56] - (plus ? m.lf1 : m.lf2), y6 - ds2);
  t.set(11, t.x[56] + (plus ? m.lf2 : m.lf1), y6 - ds2);
  t.set(12, B, in.crest);
  t.set(13, 0, in.crest);
  t.set(26, t.x[8], yb - jib_ordinate(b.q_dash, k));
  t.set(27, t.x[9], yb - jib_ordinate(b.q_dash, k));
  t.set(28, t.x[10], t.y[10] - jib_ordinate(m.q_mb, k));
  t.set(29, t.x[11], t.y[10] - jib_ordinate(m.q_mb, k));
  t.set(34, sea ? t.x[8] : t.x[9] - b.b, yb);
  t.set(35, sea ? t.x[8] + b.b : t.x[9], yb);
  t.set(36, t.x[35], yb - jib_ordinate(sea ? b.p2 : b.p1, k));
  t.set(37, t.x[34], yb - jib_ordinate(sea ? b.p1 : b.p2, k));
  // Band 2: the mound's weight pressure qR.
  set_band_mound(t, in, 14, 15, 16, 17, t.y[28]);
  t.set(18, B / 2 - (plus ? m.lr1 : m.lr2), t.y[16] - ds2);
  t.set(19, B / 2 + (plus ? m.lr2 : m.lr1), t.y[18]);
  t.set(30, t.x[18], t.y[18] - jib_ordinate(m.q_r, k));
  t.set(31, t.x[19], t.y[30]);
  // Band 3: the composite reaction qG.
  set_band_mound(t, in, 20, 21, 22, 23, t.y[30]);
  t.set(57, B / 2 - dir * b.e_used, t.y[22] - ds2);
  t.set(24, t.x[57] - (plus ? m.l1g : m.l2g), t.y[22] - ds2);
  t.set(25, t.x[57] + (plus ? m.l2g : m.l1g), t.y[24]);
  t.set(32, t.x[24], t.y[24] - jib_ordinate(m.q_g, k));
  t.set(33, t.x[25], t.y[32]);
  // Excavations hang from each band's sea bed: 38-43 for band 1, 44-49 for band 2, 50-55 for band
  // 3. The count of 58 then covers indices 0 to 57 for the draw loop.
  set_excavation(t, in, 38, t.y[6]);
  set_excavation(t, in, 44, t.y[16]);
  set_excavation(t, in, 50, t.y[22]);
  t.count = 58;
  t.fit(3000);
  return t;
}

int draw_jib_teimen(std::FILE* f, const JibMoundBottomInputs& in, JibPointTable& t) {
  const int H = t.height();
  const bool pit = has_excavation(in.levels);
  // The extra page shifts for bands 2 and 3 are larger with an excavation, whose dimension row
  // goes 300 below band 1's q' diagram.
  const int g2 = pit ? 550 : 400, g3 = pit ? 1000 : 900;
  for (int i = 0; i < t.count; ++i) {
    t.ix[i] = jib_trunc((t.x[i] - t.xmin) * t.s) + 300;
    t.iy[i] = jib_trunc(H - (t.y[i] - t.ymin) * t.s) + 200;
    // These lists must match the indices set for bands 2 and 3; a point left out is drawn without
    // its band's shift.
    const bool band2 = (i >= 14 && i <= 19) || i == 30 || i == 31 || (i >= 44 && i <= 49);
    const bool band3 = (i >= 20 && i <= 25) || i == 32 || i == 33 || (i >= 50 && i <= 55);
    if (band2) t.iy[i] += g2;
    if (band3) t.iy[i] += g3;
  }
  const auto& X = t.ix;
  const auto& Y = t.iy;
  const BaseReaction& b = in.base;
  const int dir = jib_dir(in.side), sgn = jib_sgn(b);
  line(f, t, 0, 1);
  line(f, t, 1, 13);
  line(f, t, 13, 12);
  line(f, t, 12, 0);
  draw_band(f, t, 5, 4, 6, 7, 38);
  line(f, t, 8, 9);
  line(f, t, 9, 11);
  line(f, t, 11, 10);
  line(f, t, 10, 8);
  draw_band(f, t, 14, 15, 16, 17, 44);
  draw_band(f, t, 20, 21, 22, 23, 50);
  line(f, t, 34, 35, 1, 1);
  line(f, t, 35, 36, 1, 1);
  line(f, t, 36, 37, 1, 1);
  line(f, t, 37, 34, 1, 1);
  draw_loads(f, in, t, dir);
  // The centre line runs from above the crest to between bands 2 and 3; the type-1 line at X[3]
  // runs from mid-wall to 150 past band 3's qG diagram.
  put_line(f, X[2], Y[13] - 50, X[2], (Y[16] + Y[22]) / 2, 3, 2);
  put_line(f, X[3], (Y[0] + Y[13]) / 2, X[3], Y[33] + 150, 1, 2);
  draw_rows(f, in, t, dir, sgn);
  put_inclination_mark(f, X[3], Y[3], b.theta_deg, dir, sgn);
  const int x1 = X[6] + 10, x2 = X[6] + 300;
  const double d = in.levels.d, ds2 = in.levels.ds2;
  put_level_label(f, x1, x2, Y[4], in.yb);
  put_level_label(f, x1, x2, Y[39], in.yb - d);
  if (ds2 != 0) put_level_label(f, x1, x2, Y[6], in.yb - (d - ds2));
  put_centre_line_mark(f, X[2], Y[13]);
  return 0;
}

}  // namespace qdx::engine
