/*
 * Writes the drawing records as text lines with fixed-width fields and converts section metres
 * into integer drawing units. A point that cannot be represented is reported as false rather than
 * written. The water-level mark is a table of lines relative to its tip. Each end is turned by
 * rotate_point and converted, and a line with an unconvertible end is skipped.
 */
#include "engine/drawings/drawing_records.h"

#include <cmath>

#include "platform/text/c_text.h"

namespace qdx::engine {

using text::text_printf;

bool to_drawing_int(double value, int& out) {
  // The range test comes before the cast. This keeps the conversion defined: 1e10 or NaN return
  // false and leave `out` as it was.
  if (!std::isfinite(value) || std::fabs(value) > kDrawingLimit) return false;
  out = static_cast<int>(value);
  return true;
}

bool SectionMap::x(double metres, int& out) const {
  // Example: x0 = 100, s = 50, xmin = −2 and 1.5 m give 100 + trunc(175) = 275.
  return to_drawing_int(x0 + std::trunc(s * (metres - xmin)), out);
}

bool SectionMap::y(double metres, int& out) const {
  // Subtracted because drawing y grows downwards. Example: y0 = 2000, s = 50, ymin = −10 and 3 m
  // give 2000 − 650 = 1350.
  return to_drawing_int(y0 - std::trunc(s * (metres - ymin)), out);
}

void put_line(std::FILE* f, int x1, int y1, int x2, int y2, int type, int pen) {
  text_printf(f, "L %4d %4d %4d %4d %1d %1d\n", x1, y1, x2, y2, type, pen);
}

void put_dimension_arrow(std::FILE* f, int x1, int y1, int x2, int y2, int length, int width, int pen) {
  text_printf(f, "Y %4d %4d %4d %4d %4d %4d %1d\n", x1, y1, x2, y2, length, width, pen);
}

void put_arc(std::FILE* f, int x1, int y1, int xc, int yc, int x2, int y2, int pen) {
  text_printf(f, "P %4d %4d %4d %4d %4d %4d %2d\n", x1, y1, xc, yc, x2, y2, pen);
}

void put_circle(std::FILE* f, int x, int y, int r, int pen) { text_printf(f, "A %4d %4d %4d %1d\n", x, y, r, pen); }

void put_text(std::FILE* f, int x, int y, int w, int h, const std::string& text_cp932, TextForm form) {
  switch (form) {
    case TextForm::Flat: text_printf(f, "K %4d %4d %4d %4d    0 2\n", x, y, w, h); break;
    case TextForm::Upright: text_printf(f, "K %4d %4d %4d %4d   90 2\n", x, y, w, h); break;
    case TextForm::FlatSpaced: text_printf(f, "K %4d %4d %4d %4d   0  2\n", x, y, w, h); break;
  }
  // The text goes on its own line right after the "K" record it belongs to.
  text_printf(f, "%s\n", text_cp932.c_str());
}

void put_turned_text(std::FILE* f, int x, int y, int w, int h, int angle, const std::string& text_cp932) {
  text_printf(f, "K %4d %4d %4d %4d %3d  2\n", x, y, w, h, angle);
  text_printf(f, "%s\n", text_cp932.c_str());
}

// Always returns 0. With k = 1 and (ox, oy) = (cx, cy) the point is only turned about the centre,
// as draw_suii_mark uses it.
int rotate_point(double px, double py, double cx, double cy, double c, double s, double k, double ox, double oy,
                 double& qx, double& qy) {
  qx = k * ((px - cx) * c + (py - cy) * s) + ox;
  qy = k * (c * (py - cy) - (px - cx) * s) + oy;
  return 0;
}

namespace {

struct MarkLine {
  int x1, y1, x2, y2;  // relative to the tip
};

// The triangle over the tip, then the three lines under it.
constexpr MarkLine kSuiiMark[] = {
    {0, 0, -20, -40}, {-20, -40, 20, -40}, {20, -40, 0, 0},
    {-60, 10, 60, 10}, {-40, 20, 40, 20},  {-20, 30, 20, 30},
};

}  // namespace

int draw_suii_mark(std::FILE* f, int x, int y, double angle) {
  const double c = std::cos(angle), s = std::sin(angle);
  auto turned = [&](int dx, int dy, int& X, int& Y) {
    double qx = 0, qy = 0;
    // The tip is both centre and origin at scale 1, so each mark point is only turned about the
    // tip. It is then cut to whole units.
    rotate_point(x + dx, y + dy, x, y, c, s, 1, x, y, qx, qy);
    return to_drawing_int(std::trunc(qx), X) && to_drawing_int(std::trunc(qy), Y);
  };
  for (const MarkLine& m : kSuiiMark) {
    int X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
    if (turned(m.x1, m.y1, X1, Y1) && turned(m.x2, m.y2, X2, Y2)) put_line(f, X1, Y1, X2, Y2, 0, 2);
  }
  return 0;
}

int draw_arrow_head(std::FILE* f, int x1, int y1, int x2, int y2, int pen, int len, int half) {
  // Horizontal arrow: both head lines run back by `len` towards x1, `half` to either side.
  // Example: x1 = 0, x2 = 100, len = 40, half = 20 end at (60, y2 ∓ 20).
  if (y1 == y2) {
    if (x1 == x2) return 1;
    const int back = x1 < x2 ? x2 - len : x2 + len;
    put_line(f, x2, y2, back, y2 - half, 0, pen);
    put_line(f, x2, y2, back, y2 + half, 0, pen);
    return 0;
  }
  if (x1 != x2) return 0;
  // Vertical arrow: the same construction with the axes exchanged.
  const int back = y1 < y2 ? y2 - len : y2 + len;
  put_line(f, x2, y2, x2 - half, back, 0, pen);
  put_line(f, x2, y2, x2 + half, back, 0, pen);
  return 0;
}

}  // namespace qdx::engine
