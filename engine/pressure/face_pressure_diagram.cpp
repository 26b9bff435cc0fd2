// The pressure diagram of one face: per segment its outline with arrow
// heads, the piece numbers, the values with their leaders in a column
// beyond the largest pressure, the height dimension and the extension lines.
// The rear face mirrors the front one about its face line.
#include <algorithm>
#include <cmath>
#include <string>

#include "engine/drawings/drawing_records.h"
#include "engine/pressure/pressure_diagrams.h"
#include "platform/text/c_text.h"

namespace qdx::engine {
namespace {

// Drawing units per text character; every gap, bend and offset below is a multiple of it, so
// changing it rescales the layout.
constexpr int kW = 60;  // text size
// Upper pressures below this get no dividing diagonal and no upper piece number.
constexpr double kActs = 0.00001;

// What differs between the two faces.
struct Face {
  // Multiplies each pressure offset, so front pressures grow toward smaller x and rear ones toward
  // larger x.
  int dir;              // −1 front (pressures to the left), +1 rear
  int away_side;        // the side whose arrows point away from the face at a pressure
  int dim_offset;       // x_d − x_face
  int ext_from, ext_to; // extension lines, relative to x_face
};

const Face kFront = {-1, 1, static_cast<int>(2.5 * kW), static_cast<int>(0.5 * kW), 3 * kW};
const Face kRear = {+1, 0, -static_cast<int>(1.6 * kW), -static_cast<int>(0.3 * kW), -static_cast<int>(2.9 * kW)};

struct Diagram {
  std::FILE* f;
  const Face& face;
  const DiagramScale& sc;
  int x_face;
  int k;

  // Higher levels give smaller y: z two above z_bot at scale 100 lands at y_base − 200.
  int Y(double z) const { return sc.y_base - drawing_trunc((z - sc.z_bot) * sc.scale); }
  // Only the magnitude counts, so negative pressures extend the same way as positive ones; p = −3,
  // p_min 0 and p_scale 10 give 30.
  int px(double p) const { return drawing_trunc((std::fabs(p) - sc.p_min) * sc.p_scale); }
  int at(double p) const { return x_face + face.dir * px(p); }
  // The text column beyond the largest pressure.
  int x_q() const { return x_face + face.dir * (drawing_trunc((sc.p_max - sc.p_min) * sc.p_scale) + kW); }

  // The two calls differ only in which end comes first: the face point for a positive pressure on
  // side away_side, the pressure point otherwise.
  void arrow(int xp, int y, double p) const {
    if (k == face.away_side && p > kDrawingZero)
      draw_arrow_head(f, x_face, y, xp, y, 2, 35, 12);
    else
      draw_arrow_head(f, xp, y, x_face, y, 2, 35, 12);
  }

  // Post-increments the shared counter, so pieces number consecutively in drawing order.
  void number(int x, int y, int& counter) const {
    const std::string text = text::sj_format("%d", counter++);
    put_text(f, x - (text_length(text) * kW) / 4, y, kW, kW, text);
  }

  void value_text(int y2, double p) const {
    const int x = face.dir < 0 ? x_q() - 7 * kW : x_q() + kW;
    put_text(f, x, y2 - static_cast<int>(0.2 * kW), kW, kW, text::sj_format("%7.3f kN/m\\U2", p));
  }

  // A horizontal run to the text column at y1, a kW/2 bend to y2, then a 7·kW shelf that the value
  // is written on.
  void leader(int x, int y1, int y2, double p) const {
    const int xq = x_q();
    const int xk = xq + face.dir * (kW / 2);
    put_line(f, x, y1, xq, y1, 0, 1);
    put_line(f, xq, y1, xk, y2, 0, 1);
    put_line(f, xk, y2, xk + face.dir * 7 * kW, y2, 0, 1);
    value_text(y2, p);
  }
};

// With unreduced set, a second pass outlines each segment the reduction altered, using p_top_orig
// and p_bottom_orig.
void draw_face(const Diagram& g, const PressureDistribution& d, int& counter, bool unreduced) {
  std::FILE* f = g.f;
  // Negative counts draw nothing; counts beyond kSegmentCapacity are cut to it.
  const int count = std::clamp(d.count, 0, kSegmentCapacity);
  if (count == 0) return;
  const int bend = static_cast<int>(1.6 * kW);
  int top = 0, last_y = 0, last_y2 = 0, yb_last = 0;
  for (int j = 0; j < count; ++j) {
    const int xa = g.at(d.p_top[j]), ya = g.Y(d.z_top[j]);
    const int xb = g.at(d.p_bottom[j]), yb = g.Y(d.z_bottom[j]);
    if (j == 0) top = ya;
    const double at = std::fabs(d.p_top[j]), ab = std::fabs(d.p_bottom[j]);
    // Near-zero pieces keep their values and dimension but get no outline or arrows.
    const bool zero = at < kDrawingZero && ab < kDrawingZero;
    if (!zero) {
      put_line(f, g.x_face, ya, xa, ya, 0, 3);
      put_line(f, xa, ya, xb, yb, 0, 3);
      put_line(f, xb, yb, g.x_face, yb, 0, 3);
      g.arrow(xa, ya, d.p_top[j]);
      g.arrow(xb, yb, d.p_bottom[j]);
    }
    if (d.owner[j] >= 0) {
      // The diagonal splits the trapezoid into two triangles whose centroids hold the numbers,
      // e.g. ((x_face + xa + xb)/3, (2·ya + yb)/3) for the upper one when the upper pressure is
      // larger.
      if (d.kind[j] == kLinearSegment && at >= kActs) {
        if (at < ab) put_line(f, xa, ya, g.x_face, yb, 1, 1);
        else put_line(f, g.x_face, ya, xb, yb, 1, 1);
      }
      if (d.kind[j] == kUniformSegment) {
        if (!zero) g.number((xa + g.x_face) / 2, (ya + yb) / 2 + kW / 2, counter);
      } else {
        const bool upper_larger = at >= ab;
        if (at >= kActs)
          g.number(upper_larger ? (g.x_face + xa + xb) / 3 : (2 * g.x_face + xa) / 3, (2 * ya + yb) / 3 + kW / 2,
                   counter);
        g.number(upper_larger ? (2 * g.x_face + xb) / 3 : (g.x_face + xa + xb) / 3, (ya + 2 * yb) / 3 + kW / 2,
                 counter);
      }
    }
    // Values: the upper one only where it differs from the lower value
    // above, the lower one always, bent down clear of the previous text.
    const int half_w = g.face.dir * (kW / 2);
    if (j == 0) {
      g.leader(xa + half_w, ya, ya, d.p_top[j]);
      last_y = ya - static_cast<int>(0.2 * kW);
    } else if (d.p_top[j] != d.p_bottom[j - 1]) {
      const int y = last_y2 + static_cast<int>(1.2 * kW);
      g.value_text(y + static_cast<int>(0.2 * kW), d.p_top[j]);
      last_y = y;
    }
    int start = xb + half_w;
    if (j < count - 1 && d.p_bottom[j] < d.p_top[j + 1])
      start = g.x_face + g.face.dir * drawing_trunc(g.sc.p_scale * d.p_top[j + 1]) + half_w;
    // Keeps texts at least 1.6·kW = 96 apart: last_y 500 and yb 550 give y2 = 596.
    const int y2 = yb - last_y < bend ? last_y + bend : yb;
    g.leader(start, yb, y2, d.p_bottom[j]);
    last_y = last_y2 = y2;
    // Height of the segment.
    const int x_d = g.x_face + g.face.dim_offset;
    if (yb - ya > 100) put_dimension_arrow(f, x_d, ya, x_d, yb, 50, 30, 2);
    else put_line(f, x_d, ya, x_d, yb, 0, 1);
    const std::string height = text::sj_format("%1.3f", d.z_top[j] - d.z_bottom[j]);
    const int half = (text_length(height) * kW) / 2;
    // The height goes left of the dimension line when the piece is at least half the text long,
    // else 1.3·kW to its right.
    const int x_text = yb - ya >= half ? x_d - static_cast<int>(0.3 * kW) : x_d + static_cast<int>(1.3 * kW);
    put_text(f, x_text, yb - ((yb - ya) - half) / 2, kW, kW, height, TextForm::Upright);
    if (j == 0) put_line(f, g.x_face + g.face.ext_from, ya, g.x_face + g.face.ext_to, ya, 0, 1);
    put_line(f, g.x_face + g.face.ext_from, yb, g.x_face + g.face.ext_to, yb, 0, 1);
    yb_last = yb;
  }
  put_line(f, g.x_face, top, g.x_face, yb_last, 0, 3);
  if (!unreduced) return;
  for (int j = 0; j < count; ++j) {
    const bool reduced =
        std::fabs(d.p_top_orig[j] - d.p_top[j]) >= kDrawingZero ||
        std::fabs(d.p_bottom_orig[j] - d.p_bottom[j]) >= kDrawingZero;
    const bool shown = std::fabs(d.p_top_orig[j]) >= kDrawingZero || std::fabs(d.p_bottom_orig[j]) >= kDrawingZero;
    if (!reduced || !shown) continue;
    const int ya = g.Y(d.z_top[j]), yb = g.Y(d.z_bottom[j]);
    // Signed, as the reduction leaves them.
    const int x1 = g.x_face - drawing_trunc(g.sc.p_scale * (d.p_top_orig[j] - g.sc.p_min));
    const int x2 = g.x_face - drawing_trunc(g.sc.p_scale * (d.p_bottom_orig[j] - g.sc.p_min));
    put_line(f, g.x_face, ya, x1, ya, 1, 1);
    put_line(f, x1, ya, x2, yb, 1, 1);
    put_line(f, x2, yb, g.x_face, yb, 1, 1);
  }
}

}  // namespace

// Non-finite values give 0; others truncate toward zero and clamp to ±kDrawingLimit, so 12.9 gives
// 12 and −12.9 gives −12.
int drawing_trunc(double v) {
  if (!std::isfinite(v)) return 0;
  return static_cast<int>(std::clamp(std::trunc(v), -kDrawingLimit, kDrawingLimit));
}

// Restarts numbering at 1 and hands the counter back by reference so the rear face can continue
// it.
void draw_haatsu_zenmen(std::FILE* f, const PressureDistribution& front, const DiagramScale& sc, int x_face,
                        int& counter, int k) {
  counter = 1;
  draw_face(Diagram{f, kFront, sc, x_face, k}, front, counter, true);
}

// Takes the counter by value: numbering continues from the front's count, but the caller's count
// is not advanced.
void draw_haatsu_haimen(std::FILE* f, const PressureDistribution& back, const DiagramScale& sc, int x_face,
                        int counter, int k) {
  draw_face(Diagram{f, kRear, sc, x_face, k}, back, counter, false);
}

}  // namespace qdx::engine
