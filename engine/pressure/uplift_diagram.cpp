// The uplift under each check plane: the pressure hangs below the base line
// of the plane, with its values, arrow heads and the width dimensions; the
// uplift on the crown of the first check point is drawn the same way.
#include <algorithm>
#include <cmath>
#include <string>

#include "engine/checks/case_scope.h"
#include "engine/drawings/drawing_records.h"
#include "engine/pressure/pressure_diagrams.h"
#include "platform/text/c_text.h"

namespace qdx::engine {
namespace {

constexpr int kUpliftW = 50;  // text size

struct Mapper {
  int x_wall;
  double x_min;
  const DiagramScale& sc;
  int X(double x) const { return x_wall + drawing_trunc(sc.scale * (x - x_min)); }
  int Y(double y) const { return sc.y_base - drawing_trunc(sc.scale * (y - sc.z_bot)); }
  int P(double p) const { return drawing_trunc(sc.p_scale * p); }
};

void outline(std::FILE* f, int xa, int ya, int xa2, int ya2, int xb2, int yb2, int xb, int yb) {
  put_line(f, xa, ya, xa2, ya2, 0, 3);
  put_line(f, xa2, ya2, xb2, yb2, 0, 3);
  put_line(f, xb2, yb2, xb, yb, 0, 3);
  put_line(f, xb, yb, xa, ya, 0, 3);
}

// A pressure text turned upright; it steps aside by 1.1·w when it would run
// into the text before it on the same side.
void put_pressure_text(std::FILE* f, int x, int y, double p, int step, int& last) {
  const std::string text = text::sj_format("%1.3f kN/m\\U2", p);
  const int half = ((text_length(text) - 2) * kUpliftW) / 2;  // "\U" is markup
  if (y - half < last) x += step;
  else last = y;
  put_text(f, x, y, kUpliftW, kUpliftW, text, TextForm::Upright);
}

void centred_width(std::FILE* f, int x1, int x2, int y, double width, const char* format) {
  const std::string text = text::sj_format(format, width);
  put_text(f, (x1 + x2 - (text_length(text) * kUpliftW) / 2) / 2, y, kUpliftW, kUpliftW, text, TextForm::FlatSpaced);
}

void width_dimensions(std::FILE* f, const Mapper& m, const UpliftRecord& u, int XA, int YA, int XB, int YB, int YA2,
                      int YB2) {
  const int lift = static_cast<int>(0.2 * kUpliftW);
  if (u.width_flag == 1) {
    put_line(f, XA, YA2 + kUpliftW / 2, XA, YA2 + 2 * kUpliftW, 0, 1);
    put_line(f, XB, YB2 + kUpliftW / 2, XB, YA2 + 2 * kUpliftW, 0, 1);
    put_dimension_arrow(f, XA, YA2 + 3 * kUpliftW / 2, XB, YA2 + 3 * kUpliftW / 2, 50, 30, 2);
    centred_width(f, XA, XB, YA2 + 3 * kUpliftW / 2 - lift, u.piece_width[0], "%1.3f m");
  } else if (u.width_flag == 2) {
    const int XM = XA + drawing_trunc(m.sc.scale * u.piece_width[0]);
    put_line(f, XA, YA2 + kUpliftW / 2, XA, YA2 + 3 * kUpliftW / 2, 0, 1);
    put_line(f, XM, YA + kUpliftW / 2, XM, YA2 + 3 * kUpliftW / 2, 0, 1);
    put_line(f, XB, YB + kUpliftW / 2, XB, YA2 + 3 * kUpliftW / 2, 0, 1);
    put_dimension_arrow(f, XA, YA2 + kUpliftW, XM, YA2 + kUpliftW, 30, 20, 2);
    put_dimension_arrow(f, XM, YA2 + kUpliftW, XB, YA2 + kUpliftW, 30, 20, 2);
    centred_width(f, XA, XM, YA2 + kUpliftW - lift, u.piece_width[0], "%1.3f");
    centred_width(f, XM, XB, YA2 + kUpliftW - lift, u.piece_width[1], "%1.3f");
  }
}

void draw_crown(std::FILE* f, const Mapper& m, const UpliftRecord& u) {
  if (std::fabs(u.crown_front) <= kDrawingZero && std::fabs(u.crown_back) <= kDrawingZero) return;
  const int lift = static_cast<int>(0.2 * kUpliftW);
  const int XC = m.X(u.crown_x1), XD = m.X(u.crown_x2);
  const int YC = m.Y(u.crown_y1) - 20;
  const int YC2 = YC + m.P(u.crown_front), YD2 = YC + m.P(u.crown_back);
  outline(f, XC, YC, XC, YC2, XD, YD2, XD, YC);
  draw_arrow_head(f, XC, YC2, XC, YC, 2, 35, 12);
  draw_arrow_head(f, XD, YD2, XD, YC, 2, 35, 12);
  put_text(f, XC - lift, YC - lift, kUpliftW, kUpliftW, text::sj_format("%1.3f kN/m\\U2", u.crown_front),
           TextForm::Upright);
  put_text(f, XD + static_cast<int>(1.2 * kUpliftW), YC - lift, kUpliftW, kUpliftW,
           text::sj_format("%1.3f kN/m\\U2", u.crown_back), TextForm::Upright);
}

}  // namespace

void draw_youatsu_zu(std::FILE* f, const Run& run, const UpliftRecords& uplift, int x_wall, double x_min,
                     const DiagramScale& sc, int k, int s) {
  const Mapper m{x_wall, x_min, sc};
  const int lift = static_cast<int>(0.2 * kUpliftW);
  const int step = static_cast<int>(1.1 * kUpliftW);
  int last_left = 0, last_right = 0;
  const int n = point_count(run);
  for (int i = 0; i < n; ++i) {
    const UpliftRecord& u = uplift[i];
    if (u.piece_width[0] < kDrawingZero || (std::fabs(u.pu) <= kDrawingZero && std::fabs(u.pu_back) <= kDrawingZero))
      continue;
    const int XA = m.X(u.base_x1), YA = m.Y(u.base_y1), XB = m.X(u.base_x2), YB = m.Y(u.base_y2);
    const int YA2 = YA + m.P(u.pu), YB2 = YB + m.P(u.pu_back);
    outline(f, XA, YA, XA, YA2, XB, YB2, XB, YB);
    // Heads at the pressure ends for the wave trough, at the base otherwise.
    if (s == 0 && k == 1) {
      draw_arrow_head(f, XA, YA, XA, YA2, 2, 35, 12);
      draw_arrow_head(f, XB, YB, XB, YB2, 2, 35, 12);
    } else {
      draw_arrow_head(f, XA, YA2, XA, YA, 2, 35, 12);
      draw_arrow_head(f, XB, YB2, XB, YB, 2, 35, 12);
    }
    put_pressure_text(f, XA - lift, YA2 - lift, u.pu, -step, last_left);
    if (std::fabs(u.pu_back) > kDrawingZero)
      put_pressure_text(f, XB + static_cast<int>(1.2 * kUpliftW), YB2 - lift, u.pu_back, step, last_right);
    width_dimensions(f, m, u, XA, YA, XB, YB, YA2, YB2);
  }
  if (n > 0) draw_crown(f, m, uplift[0]);
}

}  // namespace qdx::engine
