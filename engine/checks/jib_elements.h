// The point table and the drawing elements every ground-reaction diagram
// shares: the pressure arrows, dimensions, the inclination mark, level
// labels and the centre-line mark. Texts are kJibText × kJibText (50) units.
#pragma once

#include <array>
#include <cstdio>
#include <string>

#include "engine/checks/check_tables.h"

namespace qdx::engine {

constexpr int kJibText = 50;
constexpr int kJibPoints = 64;

// The points of one diagram in metres and in drawing units, their extents
// and the scale. Each layout's prepare routine fills a fresh one.
struct JibPointTable {
  int count = 0;
  std::array<double, kJibPoints> x{}, y{};
  std::array<int, kJibPoints> ix{}, iy{};
  double xmin = 1000.0, xmax = -1000.0, ymin = 1000.0, ymax = -1000.0;
  double s = 0;
  // Extents over the first `count` points, then S = min(area/width, area/height).
  void fit(double area);
  // trunc((ymax − ymin)·S), the drawing height.
  int height() const;
  void set(int i, double px, double py) { x[i] = px, y[i] = py; }
};

// The side sign dir (−1 sea side 0, +1 side 1) and the state sign sgn (−1
// for the reversed triangle states).
inline int jib_dir(int side) { return side == 0 ? -1 : 1; }
inline int jib_sgn(const BaseReaction& b) { return b.state_before >= 3 ? -1 : 1; }

// trunc(v) as an int; 0 when v is not finite or beyond the drawing bound.
int jib_trunc(double v);

// The pressure scale k is usable when finite and above 1e-9; an ordinate
// p/k is then drawn, else it has zero height.
double jib_ordinate(double p, double k);

// The pressure scale of the boundary and mound-bottom layouts: toe pressure
// per metre of drawing; a base at the sea bed (d ≈ 0) cannot set it and falls
// back to the standard choice.
inline double jib_pressure_scale(double p1, double d) { return d >= 0.0001 ? p1 / d / 0.9 : p1 / 2 / 0.7; }

// Arrows inside one pressure diagram over x1..x2 from the base line y0 with
// the ordinates yL, yR at its ends: −1 when narrower than 1.5 steps.
int draw_hanryoku_arrows(std::FILE* f, int x1, int x2, int y0, int yl, int yr, int step);

// Dimension: arrow from (xa, r) to (xb, r) and its text centred over it.
void put_jib_dimension(std::FILE* f, int xa, int xb, int r, const std::string& text_cp932);
// The same with the length in metres as its text ("%1.3fm").
void put_jib_metres(std::FILE* f, int xa, int xb, int r, double metres);
// A vertical line of type 0, pen 2.
void put_extension_line(std::FILE* f, int x, int y1, int y2);
// Four sides of a pressure diagram (base a–b, ordinates c over b, d over a)
// then its arrows with step 100.
void put_pressure_diagram(std::FILE* f, const JibPointTable& t, int a, int b, int c, int d);
// "label%1.3f kN/m\U2" as CP932 bytes.
std::string pressure_label(const char* label, double value);
// The inclination θ of the resultant at point (px, py).
void put_inclination_mark(std::FILE* f, int px, int py, double theta_deg, int dir, int sgn);
// A level line x1..x2 at y with "%1.3f m" of the level.
void put_level_label(std::FILE* f, int x1, int x2, int y, double level);
// The dimension rows stacked upwards over the wall from just above its base
// line: the lever x (from `x_from` to `x_to`, text `x_text`), e, b' for the
// triangle states (tick at `bd_tick`) and the base width b. Points are
// indices into the table. Returns the row of b.
struct JibRows {
  int x_from = 0, x_to = 0;
  std::string x_text;
  bool centre_fits = true;  // a text that fits sits centred over the arrow
  int e_a = 0, e_b = 0;
  int bd_a = 0, bd_b = 0, bd_tick = 0;
  int b_a = 0, b_b = 0;
};
int put_jib_dimension_rows(std::FILE* f, const BaseReaction& b, int dir, int sgn, const JibPointTable& t,
                           const JibRows& rows);
// The overlapping "C" and "L" over the point at drawing x `xc`, top `yt`.
void put_centre_line_mark(std::FILE* f, int xc, int yt);

}  // namespace qdx::engine
