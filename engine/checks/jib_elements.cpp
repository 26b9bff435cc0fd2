/*
 * Implements the helpers every ground-reaction layout shares. JibPointTable is filled by a
 * layout's prepare routine, then fit sets extents and scale, and the draw routine converts points
 * with jib_trunc. jib_trunc, jib_ordinate and fit turn non-finite results into 0, so degenerate
 * input draws collapsed shapes instead of invalid coordinates. The remaining helpers emit line,
 * arc, arrow and text records with pen 2 and kJibText-sized text.
 */
#include "engine/checks/jib_elements.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

#include "engine/drawings/drawing_records.h"
#include "platform/text/c_text.h"

namespace qdx::engine {

using text::sj_format;

namespace {
// Text widths are estimated per CP932 byte as half a text cell.
int bytes(const std::string& s) { return static_cast<int>(s.size()); }
}  // namespace

// Extents start from ±1000 and only grow, so a table must be fitted once. A zero width or height
// gives infinity, which min passes over. Example: 10 m by 5 m gives s = min(250, 500) = 250. When
// both are zero, s becomes 0.
void JibPointTable::fit(double area) {
  for (int i = 0; i < count; ++i) {
    xmin = std::min(xmin, x[i]);
    xmax = std::max(xmax, x[i]);
    ymin = std::min(ymin, y[i]);
    ymax = std::max(ymax, y[i]);
  }
  s = std::min(area / (xmax - xmin), area / (ymax - ymin));
  if (!std::isfinite(s)) s = 0;
}

int JibPointTable::height() const { return jib_trunc((ymax - ymin) * s); }

int jib_trunc(double v) {
  int out = 0;
  if (!std::isfinite(v) || !to_drawing_int(std::trunc(v), out)) return 0;
  return out;
}

// Example: p = 200 and k = 111.1 give an ordinate of 1.8 m.
double jib_ordinate(double p, double k) {
  if (!std::isfinite(k) || k <= 1e-9) return 0;
  const double h = p / k;
  return std::isfinite(h) ? h : 0;
}

// Arrows are centred with equal end margins. Example: w = 450 and step 100 give r = 50 and arrows
// at x1 + 75, 175, 275, 375. The heights are interpolated from yl at x1 towards yr. Any arrow 25
// units long or shorter becomes a plain line. When w < 150 nothing is drawn.
int draw_hanryoku_arrows(std::FILE* f, int x1, int x2, int y0, int yl, int yr, int step) {
  const int w = x2 - x1;
  if (w < jib_trunc(1.5 * step)) return -1;
  const int r = w % step;
  const double s = static_cast<double>(yl - yr) / w;
  for (int x = r <= 0 ? x1 + step : x1 + (r + step) / 2; x < x2; x += step) {
    const int h = yl - jib_trunc((x - x1) * s);
    if (h - y0 > kJibText / 2)
      put_dimension_arrow(f, x, y0, x, h, 25, 12, 1);
    else
      put_line(f, x, y0, x, h, 0, 2);
  }
  return 0;
}

void put_jib_dimension(std::FILE* f, int xa, int xb, int r, const std::string& text_cp932) {
  put_dimension_arrow(f, xa, r, xb, r, 25, 12, 2);
  // bytes·kJibText/4 is half the text's estimated width, which centres it.
  put_text(f, (xa + xb) / 2 - bytes(text_cp932) * kJibText / 4, r - 5, kJibText, kJibText, text_cp932);
}

void put_jib_metres(std::FILE* f, int xa, int xb, int r, double metres) {
  put_jib_dimension(f, xa, xb, r, sj_format("%1.3fm", metres));
}

void put_extension_line(std::FILE* f, int x, int y1, int y2) { put_line(f, x, y1, x, y2, 0, 2); }

void put_pressure_diagram(std::FILE* f, const JibPointTable& t, int a, int b, int c, int d) {
  const auto& X = t.ix;
  const auto& Y = t.iy;
  put_line(f, X[a], Y[a], X[b], Y[b], 0, 2);
  put_line(f, X[b], Y[b], X[c], Y[c], 0, 2);
  put_line(f, X[c], Y[c], X[d], Y[d], 0, 2);
  put_line(f, X[d], Y[d], X[a], Y[a], 0, 2);
  draw_hanryoku_arrows(f, X[a], X[b], Y[a], Y[d], Y[c], 100);
}

std::string pressure_label(const char* label, double value) {
  return sj_format("%s%s kN/m\\U2", label, sj_format("%1.3f", value).c_str());
}

// The mark is tilted by −dir·θ from vertical. Example: θ = 10 and dir = 1 give 80°, leaning
// towards +x. The arc goes from the 75-unit point on the mark to 75 units straight up; a chord
// under 25 becomes a line. Example: 2·75·sin 5° ≈ 13 gives a line, while θ = 20 gives ≈ 26 and an
// arc.
void put_inclination_mark(std::FILE* f, int px, int py, double theta_deg, int dir, int sgn) {
  if (std::fabs(theta_deg) <= 0.00001) return;
  const double a = (90 - dir * theta_deg) * std::numbers::pi / 180;
  const int ex = px + jib_trunc(100 * std::cos(a)), ey = py - jib_trunc(100 * std::sin(a));
  put_line(f, px, py, ex, ey, 0, 2);
  const std::string text = sj_format("θ=%1.1fﾟ", theta_deg);
  const int n = bytes(text);
  if (sgn == 1)
    put_text(f, dir == 1 ? (px + ex) / 2 + 12 : (px + ex) / 2 - 12 - n * kJibText / 2, (py + ey) / 2 + 25, kJibText,
             kJibText, text);
  else
    put_text(f, dir == 1 ? ex : ex - n * kJibText / 2, ey, kJibText, kJibText, text);
  const int a1x = px + jib_trunc(75 * std::cos(a)), a1y = py - jib_trunc(75 * std::sin(a));
  const int a2x = px, a2y = py - 75;
  const int chord = jib_trunc(std::hypot(a1x - a2x, a1y - a2y));
  if (chord < 25)
    put_line(f, a1x, a1y, a2x, a2y, 0, 2);
  else if (dir == 1)
    put_arc(f, a1x, a1y, px, py, a2x, a2y, 2);
  else
    put_arc(f, a2x, a2y, px, py, a1x, a1y, 2);
}

void put_level_label(std::FILE* f, int x1, int x2, int y, double level) {
  put_line(f, x1, y, x2, y, 0, 2);
  const std::string text = sj_format("%1.3f m", level);
  // The text is right-aligned to x2 with one byte spare.
  put_text(f, x2 - (bytes(text) + 1) * kJibText / 2, y - 5, kJibText, kJibText, text);
}

// Rows climb from 33 above the base line in steps of 100. Example: base 1000 gives x at 967, e at
// 867 and b at 767. For states 1 and 4, b' takes 767, 25 more is left for its tick, and b moves to
// 642.
int put_jib_dimension_rows(std::FILE* f, const BaseReaction& b, int dir, int sgn, const JibPointTable& t,
                           const JibRows& rows) {
  const auto& X = t.ix;
  const auto& Y = t.iy;
  int r = Y[rows.b_a] - 33;
  const int xa = X[rows.x_from], xb = X[rows.x_to];
  put_dimension_arrow(f, xa, r, xb, r, 25, 12, 2);
  // first_form places the lever text to the left of the arrow end on the dir side; otherwise it
  // goes 25 units to the right of it.
  const bool first_form = b.state_before == 2 || sgn == 1;
  const int n = bytes(rows.x_text);
  int tx = 0;
  if (rows.centre_fits && std::abs(xa - xb) > (n + 1) * kJibText / 2)
    tx = ((xa + xb) - n * kJibText / 2) / 2;
  else if (first_form)
    tx = (dir == 1 ? xb : xa) - (n + 1) * kJibText / 2;
  else
    tx = (dir == 1 ? xb : xa) + 25;
  put_text(f, tx, r - 5, kJibText, kJibText, rows.x_text);
  r -= 100;
  put_jib_dimension(f, X[rows.e_a], X[rows.e_b], r, sj_format("e=%1.3fm", b.e));
  if (b.state == 1 || b.state == 4) {
    r -= 100;
    put_jib_dimension(f, X[rows.bd_a], X[rows.bd_b], r, sj_format("b'=%1.3fm", b.b));
    put_line(f, X[rows.bd_tick], r - 25, X[rows.bd_tick], Y[rows.bd_tick] - 25, 0, 2);
    r -= 25;
  }
  r -= 100;
  put_jib_dimension(f, X[rows.b_a], X[rows.b_b], r, sj_format("b=%1.3fm", b.base_width));
  return r;
}

// The two letters are offset so they overlap into one centre-line symbol.
void put_centre_line_mark(std::FILE* f, int xc, int yt) {
  put_text(f, xc - 12, yt - 75, kJibText, kJibText, "C");
  put_text(f, xc - 2, yt - 55, kJibText, kJibText, "L");
}

}  // namespace qdx::engine
