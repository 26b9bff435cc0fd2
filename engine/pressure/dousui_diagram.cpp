// The dynamic-pressure diagram of one face beside the wall section: the
// face line, Westergaard's parabola from the top of the pressure down to
// the foot of the last check point (with the jumps of a reduced band), and
// the intensities at every foot and at the limits of the band.
#include <algorithm>
#include <cmath>
#include <string>

#include "engine/checks/case_scope.h"
#include "engine/drawings/drawing_records.h"
#include "engine/pressure/dousui_outputs.h"
#include "engine/pressure/pressure_diagrams.h"
#include "platform/text/c_text.h"

namespace qdx::engine {
namespace {

// Westergaard's intensity: 7/8 · kd · w0 · √(H · y).
constexpr double kIntensityFactor = 0.875;
// The curve steps down by this many drawing units.
constexpr double kCurveStep = 10.0;
// Labels: text 60 high; a crown label stands trunc(60·0.2) above its point,
// a value label trunc(60·0.1) above, a reduced label trunc(60·1.1) below.
constexpr int kTextSize = 60;
constexpr int kCrownLabelRise = 12, kValueLabelRise = 6, kReducedLabelDrop = 66;

// Where the diagram of a face lies and where its leaders and labels stand,
// relative to the drawn point.
struct FaceLayout {
  int direction;   // −1 left of the face line, +1 right of it
  int leader_from, leader_to;
  int value_dx, reduced_dx;
};
constexpr FaceLayout kFaceLayouts[2] = {
    {-1, -30, -510, -480, -510},  // sea side
    {+1, 30, 510, 90, 60},        // harbour side
};

struct Point {
  int x = 0, y = 0;
  bool operator==(const Point&) const = default;
};

class FaceDiagram {
 public:
  FaceDiagram(const Run& run, std::FILE* f, const DynamicPressureRecord& r, int k, int x, int y0, double ymin,
              double p_scale, double s)
      : run_(run), f_(f), r_(r), k_(k), layout_(kFaceLayouts[k]), x_(x), y0_(y0), ymin_(ymin), p_scale_(p_scale),
        s_(s) {}

  void draw() {
    const int n = point_count(run_);
    if (n == 0) return;
    const double zb = r_.foot_level[n - 1][k_];
    const double zt = r_.crown_submerged == 1 ? r_.crown : r_.level;
    line({x_, y(zb)}, {x_, y(zt)});
    if (r_.crown_submerged == 1) {
      const Point crown{x_of(r_.crown_p[k_]), y(zt)};
      line({x_, crown.y}, crown);
      current_ = crown;
      leader(crown);
      value_label(crown.x, crown.y - kCrownLabelRise, r_.crown_p[k_]);
    } else {
      // The first segment of the curve then runs up the face line.
      current_ = {x_, y(zb)};
    }
    draw_curve(zt, zb);
    draw_foot_values(n);
    if (reducing()) draw_limit_values(n);
  }

 private:
  bool reducing() const { return run_.design.pressure_reduction == 1; }
  double rate() const { return run_.design.reduction_rate; }
  double upper() const { return run_.design.reduction_upper; }
  double lower() const { return run_.design.reduction_lower; }

  // The unreduced intensity at level z; nothing above the water surface.
  double pw(double z) const {
    const double depth = std::max(0.0, r_.level - z);
    return kIntensityFactor * r_.kd * run_.design.water_unit_weight * std::sqrt(r_.depth_H[k_] * depth);
  }
  int y(double z) const { return y0_ - drawing_trunc((z - ymin_) * s_); }
  int x_of(double p) const { return x_ + layout_.direction * drawing_trunc(p * p_scale_); }
  Point at(double p, double z) const { return {x_of(p), y(z)}; }

  void line(Point a, Point b) const { put_line(f_, a.x, a.y, b.x, b.y, 0, 1); }
  void line_to(Point p) {
    line(current_, p);
    current_ = p;
  }
  void leader(Point p) const {
    line({p.x + layout_.leader_from, p.y}, {p.x + layout_.leader_to, p.y});
  }
  void value_label(int xq, int yl, double p) const {
    put_text(f_, xq + layout_.value_dx, yl, kTextSize, kTextSize, text::sj_format("%7.3f kN/m\\U2", p));
  }
  void reduced_label(int xq, int yl, double p) const {
    put_text(f_, xq + layout_.reduced_dx, yl, kTextSize, kTextSize, text::sj_format("(%7.3f kN/m\\U2)", p));
  }

  // At the upper limit the curve reaches the full intensity and jumps back
  // to the reduced one; at the lower limit it reaches the reduced one and
  // jumps out to the full one. A limit at or above the water surface has no
  // band below it and no jump.
  void jump_at_upper(double zu) {
    const Point full = at(pw(zu), zu), reduced = at(pw(zu) * rate(), zu);
    line_to(full);
    current_ = reduced;
    line(reduced, full);
  }
  void jump_at_lower(double zl) {
    const Point full = at(pw(zl), zl), reduced = at(pw(zl) * rate(), zl);
    line_to(reduced);
    current_ = full;
    line(full, reduced);
  }

  void draw_curve(double zt, double zb) {
    const double step = kCurveStep / s_;
    bool upper_done = false, lower_done = false;
    for (double z = zt; z > zb;) {
      if (reducing()) {
        if (!upper_done && r_.level - upper() > kDrawingZero && upper() > z) {
          upper_done = true;
          jump_at_upper(upper());
        }
        if (!lower_done && r_.level - lower() > kDrawingZero && lower() > z) {
          lower_done = true;
          jump_at_lower(lower());
        }
      }
      double p = pw(z);
      if (reducing() && upper() > z && z > lower()) p *= rate();
      const Point next_point = at(p, z);
      if (!(next_point == current_)) line_to(next_point);
      // A step too small to move z (or no step at all) ends the curve.
      const double next = z - step;
      if (!(next < z)) break;
      z = next;
    }
    double p = pw(zb);
    if (reducing() && upper() > zb && zb >= lower()) p *= rate();
    line_to(at(p, zb));
  }

  void draw_foot_values(int n) {
    for (int i = 0; i < n; ++i) {
      const double p = r_.foot_p[i][k_], z = r_.foot_level[i][k_];
      if (std::fabs(p) < kDrawingZero) continue;
      const Point foot = at(p, z);
      if (k_ == 0)
        line(foot, {x_, foot.y});
      else
        line({x_, foot.y}, foot);
      leader(foot);
      value_label(foot.x, foot.y - kValueLabelRise, p);
      if (reducing() && upper() > z && z > lower()) reduced_label(foot.x, foot.y + kReducedLabelDrop, pw(z) * rate());
    }
  }

  bool foot_at(int n, double z) const {
    for (int i = 0; i < n; ++i)
      if (std::fabs(r_.foot_level[i][k_] - z) <= kDrawingZero) return true;
    return false;
  }

  void draw_limit_values(int n) {
    for (double z : {upper(), lower()}) {
      if (r_.level - z < kDrawingZero) continue;
      const Point limit = at(pw(z), z);
      line(limit, {x_, limit.y});
      leader(limit);
      // A check point's foot at the limit already shows its intensity.
      if (!foot_at(n, z)) value_label(limit.x, limit.y - kValueLabelRise, pw(z));
      reduced_label(limit.x, limit.y + kReducedLabelDrop, pw(z) * rate());
    }
  }

  const Run& run_;
  std::FILE* f_;
  const DynamicPressureRecord& r_;
  int k_;
  FaceLayout layout_;
  int x_, y0_;
  double ymin_, p_scale_, s_;
  Point current_;
};

}  // namespace

void draw_dousui_front(const Run& run, std::FILE* f, const DynamicPressureRecord& record, int x, int y0, double ymin,
                       double p_scale, double s) {
  FaceDiagram(run, f, record, 0, x, y0, ymin, p_scale, s).draw();
}

void draw_dousui_back(const Run& run, std::FILE* f, const DynamicPressureRecord& record, int x, int y0, double ymin,
                      double p_scale, double s) {
  FaceDiagram(run, f, record, 1, x, y0, ymin, p_scale, s).draw();
}

}  // namespace qdx::engine
