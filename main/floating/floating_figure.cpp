#include "main/floating/floating_figure.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <vector>

#include "main/datastore/fixed_width_text.h"
#include "main/datastore/table_sizes.h"
#include "main/floating/caisson_dimensions.h"
#include "main/floating/report_numbers.h"
#include "platform/text/cp932.h"
#include "platform/text/number_text.h"
#include "shared/drawing_lines.h"
#include "shared/drawing_records.h"
#include "shared/report_lines.h"

namespace qdx::floating {

namespace {

constexpr int16_t kFrameLeft = 500, kFrameTop = 200;
constexpr int16_t kTextSize = 60, kPen = 2;
constexpr int kChamberVertices = 14;
constexpr double kNoExtent = 0.0001;

int16_t i16(double v) { return static_cast<int16_t>(std::clamp(v, -32768.0, 32767.0)); }
// A position built from a fraction: to the nearest integer, halves to even.
int16_t nearest(double v) { return i16(std::nearbyint(v)); }

int bytes(const std::string& utf8) { return data::funLenB(utf8); }

struct Point {
  double x = 0, y = 0;
};

class Figure {
 public:
  Figure(report::ReportFile& f, double xmin, double ymax, double scale) : f_(f), xmin_(xmin), ymax_(ymax), s_(scale) {}

  int X(double x) const { return static_cast<int>(std::trunc((x - xmin_) * s_)) + kFrameLeft; }
  int Y(double y) const { return static_cast<int>(std::trunc((ymax_ - y) * s_)) + kFrameTop; }

  void line(double x1, double y1, double x2, double y2) {
    report::subPzkLine(f_, i16(x1), i16(y1), i16(x2), i16(y2), 0, kPen);
  }
  void line(Point a, Point b) { line(X(a.x), Y(a.y), X(b.x), Y(b.y)); }
  void arrow(double x1, double y1, double x2, double y2, int16_t length, int16_t width, int16_t pen) {
    report::subPzkArrow(f_, i16(x1), i16(y1), i16(x2), i16(y2), length, width, pen);
  }
  void arrow(double x1, double y1, double x2, double y2, int16_t pen = kPen) { arrow(x1, y1, x2, y2, 30, 18, pen); }
  void circle(double x, double y) { report::subPzkCircle(f_, i16(x), i16(y), 10, kPen); }
  void text(double x, double y, int angle, const std::string& utf8) {
    report::subPzkText(f_, i16(x), i16(y), kTextSize, kTextSize, static_cast<int16_t>(angle), kPen,
                       text::to_cp932(utf8));
  }
  // A label turned by 90 degrees beside a vertical dimension from ya to yb.
  void upright_label(double x, int ya, int yb, const std::string& utf8) {
    text(x, nearest((ya + yb) / 2.0 + 15.0 * bytes(utf8)), 90, utf8);
  }
  // A label centred over a horizontal dimension from xa to xb.
  void centred_label(int xa, int xb, double y, const std::string& utf8) {
    text(nearest((xa + xb) / 2.0 - 15.0 * bytes(utf8)), y, 0, utf8);
  }

 private:
  report::ReportFile& f_;
  double xmin_, ymax_, s_;
};

// The outline in the caisson's own frame: x from the reference point, y
// from the underside of the mat.
struct LocalOutline {
  std::vector<Point> outer;
  std::vector<std::array<Point, kChamberVertices>> chambers;
};

LocalOutline local_outline(const data::CaissonBlockData& k, double t) {
  LocalOutline o;
  const int outer = k.outline_count;
  if (outer <= 0 || outer > data::kCaissonPoints) return o;
  auto at = [&k, t](int i) { return Point{k.outline_x[i] - k.ref_x, k.outline_y[i] - k.ref_y + t}; };
  for (int i = 0; i < outer; ++i) o.outer.push_back(at(i));
  // The chambers' vertices follow the outer ones; a count that would reach
  // past the stored points draws no chambers rather than strange ones.
  const int n = k.rooms_across;
  if (n < 0 || n > data::kCaissonRoomsMax || outer + kChamberVertices * n > data::kCaissonPoints) return o;
  for (int c = 0; c < n; ++c) {
    std::array<Point, kChamberVertices> v;
    for (int j = 0; j < kChamberVertices; ++j) v[j] = at(outer + kChamberVertices * c + j);
    o.chambers.push_back(v);
  }
  return o;
}

struct Layer {
  bool drawn;
  double h;
  int small;
  int16_t head_length, head_width;
  bool label_on_top;
};

void layers(Figure& f, const std::array<Point, kChamberVertices>& v, int c, const FloatingControl& ctl) {
  const int XL = f.X(v[5].x), XR = f.X(v[8].x), XH = f.X(v[6].x) + 25;
  int Yp = f.Y(v[6].y);
  double level = 0;
  const Layer all[3] = {
      {ctl.BallastChamber == c + 1 && ctl.BallastThickness > 0.0001, ctl.BallastThickness, 50, 20, 15, false},
      {ctl.Stabilizer1Thickness > 0.0001, ctl.Stabilizer1Thickness, 50, 20, 15, false},
      {ctl.Stabilizer2Thickness > 0.0001, ctl.Stabilizer2Thickness, 80, 30, 18, true}};
  for (const Layer& l : all) {
    if (!l.drawn) continue;
    level += l.h;
    const int Yn = f.Y(v[6].y + level);
    f.line(XL, Yn, XR, Yn);
    if (std::abs(Yn - Yp) <= l.small) {
      // Too thin for one arrow inside: two short ones from outside.
      f.line(XH, Yn, XH, Yp);
      f.arrow(XH, Yn - 50, XH, Yn, 20, 15, 1);
      f.arrow(XH, Yp + 50, XH, Yp, 20, 15, 1);
    } else {
      f.arrow(XH, Yn, XH, Yp, l.head_length, l.head_width, kPen);
    }
    const double label_y = l.label_on_top ? Yn - 6 : nearest((Yn + Yp) / 2.0 + 30);
    f.text(XH + 30, label_y, 0, F3(l.h) + "m");
    Yp = Yn;
  }
}

void halves(Figure& f, const std::array<Point, kChamberVertices>& v, int c, const FloatingControl& ctl) {
  const double G = ctl.BallastChamber == c + 1 ? ctl.BallastThickness : ctl.Stabilizer1Thickness;
  const double H = ctl.Stabilizer1Thickness + ctl.Stabilizer2Thickness;
  const bool sea = ctl.BallastHalf == 1;
  const int Xc = f.X((v[5].x + v[8].x) / 2);
  const int Yf = f.Y(v[6].y), YG = f.Y(v[6].y + G), YH = f.Y(v[6].y + H);
  const int g_wall = f.X(sea ? v[5].x : v[8].x), h_wall = f.X(sea ? v[8].x : v[5].x);
  const int near_wall = f.X(v[6].x) + 60;
  f.line(Xc, YG, g_wall, YG);
  f.line(Xc, YG, Xc, Yf);
  auto dimension = [&f, Yf](int x, int y, double thickness) {
    f.arrow(x, y, x, Yf);
    f.text(x + 30, nearest((y + Yf) / 2.0 + 30), 0, F3(thickness) + "m");
  };
  if (H > 0.001) {
    f.line(Xc, YH, h_wall, YH);
    dimension(sea ? Xc + 60 : near_wall, YH, H);
  }
  dimension(sea ? near_wall : Xc + 60, YG, G);
}

void chambers(Figure& f, const LocalOutline& o, const data::CaissonBlockData& k, const FloatingControl& ctl) {
  const int n = static_cast<int>(o.chambers.size());
  const bool lowered = k.rim_band == 1 && k.rim_partition_lowered == 1;
  for (int c = 0; c < n; ++c) {
    const auto& v = o.chambers[static_cast<size_t>(c)];
    for (int j = 1; j < kChamberVertices; ++j) {
      // Lowered partitions stop at the band: their upper faces are drawn
      // once, across from chamber to chamber.
      if (lowered && ((j == 1 && c > 0) || (j == 13 && c < n - 1))) continue;
      f.line(v[j - 1], v[j]);
    }
    const double cx = (v[5].x + v[8].x) / 2, cy = (v[0].y + v[6].y) / 2;
    f.text(f.X(cx) - 45, f.Y(cy) + 30, 0, std::string(1, static_cast<char>('A' + c)) + "室");
    if (ctl.BallastHalf == 0) layers(f, v, c, ctl);
    if (ctl.BallastHalf == 1 || ctl.BallastHalf == 2) halves(f, v, c, ctl);
  }
  if (!lowered) return;
  for (int c = 0; c + 1 < n; ++c) f.line(o.chambers[static_cast<size_t>(c)][12], o.chambers[static_cast<size_t>(c + 1)][1]);
}

// One horizontal dimension from the frame's left edge to a point.
void horizontal(Figure& f, double x, double y, int at, const std::string& label) {
  const int X = f.X(x);
  f.arrow(X, at, kFrameLeft, at);
  f.line(kFrameLeft, at - 30, kFrameLeft, at + 30);
  f.line(X, f.Y(y), X, at + 30);
  f.centred_label(kFrameLeft, X, at - 6, label);
}

std::vector<double> base_positions(const CaissonDimensions& c) {
  switch (c.footing_type) {
    case 1:
    case 2: return {0, c.f, c.f + c.B, 2 * c.f + c.B};
    case 3:
    case 4: return {0, c.f, c.f + c.B};
    case 6:
    case 7: return {0, c.B, c.B + c.f};
    default: return {0, c.B};
  }
}

void base_widths(Figure& f, const CaissonDimensions& c, int Yb) {
  const std::vector<double> p = base_positions(c);
  const int Yc = Yb + 180;
  f.line(f.X(0), Yb + 30, f.X(0), Yb + 210);
  for (size_t i = 1; i < p.size(); ++i) {
    const int a = f.X(p[i - 1]), b = f.X(p[i]);
    f.arrow(a, Yc, b, Yc);
    f.line(b, Yb + 30, b, Yb + 210);
    f.centred_label(a, b, Yc - 6, N(p[i] - p[i - 1], 1, 3));
  }
  if (p.size() <= 2) return;
  const int first = f.X(p.front()), last = f.X(p.back());
  f.line(first, Yb + 30, first, Yb + 300);
  f.arrow(first, Yb + 270, last, Yb + 270);
  f.line(last, Yb + 30, last, Yb + 300);
  f.centred_label(first, last, Yb + 264, N(p.back() - p.front(), 1, 3));
}

double mat_width(const CaissonDimensions& c) {
  if (c.footing_type == 1 || c.footing_type == 2) return c.B + 2 * c.f;
  if (c.footing_type == 5) return c.B;
  return c.B + c.f;
}

}  // namespace

std::string figure_name(int16_t slot, int16_t k) {
  char name[32];
  std::snprintf(name, sizeof name, "M_FU%02d%d.PZK", static_cast<int>(slot), static_cast<int>(k));
  return name;
}

std::optional<FloatingFigure> subMakeFuyuPZK(const data::CaissonBlockData& caisson, int16_t slot,
                                             report::ReportFile& document, const FloatingTotals& totals,
                                             const SolidList& displaced, const FloatingControl& ctl,
                                             const FloatingSummary& summary, const SolidList& mat, int16_t k) {
  const bool with_mat = mat.TotalWeight > 0;
  const double t = with_mat && mat.Count > 0 ? mat.Height[0] : 0;
  const LocalOutline o = local_outline(caisson, t);
  double xmin = 0, xmax = 0, ymin = 0, ymax = 0;
  for (const Point& p : o.outer) {
    xmin = std::min(xmin, p.x), xmax = std::max(xmax, p.x);
    ymin = std::min(ymin, p.y), ymax = std::max(ymax, p.y);
  }
  const double Gx = totals.GravityX, Gy = totals.GravityY, GM = summary.GM;
  const double Cx = displaced.TotalCentreX, Cy = displaced.TotalCentreY, d = summary.Draught;
  ymax = std::max(ymax, Gy + GM);
  if (!(xmax - xmin > kNoExtent) || !(ymax - ymin > kNoExtent)) return std::nullopt;
  const double s = std::min(3000 / (xmax - xmin), 2000 / (ymax - ymin));

  FloatingFigure out;
  out.name = figure_name(slot, k);
  document.line(report::drawing_line(0, out.name));
  report::put_drawing_head(out.file, out.name, 46, 26);
  Figure f(out.file, xmin, ymax, s);
  const int Yb = f.Y(0);

  for (size_t i = 1; i < o.outer.size(); ++i) f.line(o.outer[i - 1], o.outer[i]);
  if (!o.outer.empty()) f.line(o.outer.back(), o.outer.front());

  const CaissonDimensions c = caisson_dimensions(caisson);
  if (with_mat && !o.outer.empty()) {
    const Point a = o.outer.front();
    const double wm = mat_width(c);
    const Point q0 = a, q1{a.x, a.y - t}, q2{a.x + wm, a.y - t}, q3{a.x + wm, a.y};
    f.line(q0, q1);
    f.line(q1, q2);
    f.line(q2, q3);
  }
  chambers(f, o, caisson, ctl);

  // G with its height on the sea side.
  const int XG = f.X(Gx), YG = f.Y(Gy);
  f.circle(XG, YG);
  f.text(XG + 20, YG + 30, 0, "G");
  f.arrow(440, YG, 440, Yb);
  f.line(XG, YG, 415, YG);
  f.line(415, Yb, 465, Yb);
  f.upright_label(428, YG, Yb, "Gy=" + N(Gy, 5, 3));

  // M above (or below) G, and GM between them.
  const int XM = f.X(Gx), YM = f.Y(Gy + GM);
  f.circle(XM, YM);
  f.text(XM + 20, YM - 6, 0, "M");
  if (std::abs(YM - YG) <= 80) {
    const int Yu = std::min(YM, YG), Yl = std::max(YM, YG);
    f.line(440, YM, 440, YG);
    f.arrow(440, Yu - 60, 440, Yu, 30, 18, 1);
    f.arrow(440, Yl + 60, 440, Yl, 30, 18, 1);
  } else {
    f.arrow(440, YM, 440, YG);
  }
  f.line(XM, YM, 415, YM);
  f.line(415, YG, 465, YG);
  f.upright_label(428, YM, YG, N(GM, 5, 3));

  // C with its height on the harbour side.
  const int XC = f.X(Cx), YC = f.Y(Cy), XR = f.X(xmax) + 108;
  f.circle(XC, YC);
  f.text(XC + 20, YC - 6, 0, "C");
  f.arrow(XR, YC, XR, Yb);
  f.line(XC, YC, XR + 25, YC);
  f.line(XR - 25, Yb, XR + 25, Yb);
  f.upright_label(XR - 12, YC, Yb, "Cy=" + N(Cy, 5, 3));

  // Gx and Cx from the frame's left edge, the nearer one first.
  const bool c_left = Gx >= Cx;
  const int Yo = f.Y(std::min(Gy, Cy));
  const double xl = c_left ? Cx : Gx, yl = c_left ? Cy : Gy, xr = c_left ? Gx : Cx, yr = c_left ? Gy : Cy;
  const std::string left_name = c_left ? "Cx" : "Gx", right_name = c_left ? "Gx" : "Cx";
  const double apart = std::fabs(Gx - Cx);
  horizontal(f, xl, yl, Yo + 120, (apart < 0.0001 ? "Gx=Cx=" : left_name + "=") + N(xl, 5, 3));
  if (apart > 0.0001) horizontal(f, xr, yr, Yo + 240, right_name + "=" + N(xr, 5, 3));

  // The draught.
  const int XD = f.X(xmax) + 240, Yd = f.Y(d);
  f.arrow(XD, Yb, XD, Yd);
  f.line(XD - 25, Yb, XD + 25, Yb);
  f.line(XD - 25, Yd, XD + 25, Yd);
  f.upright_label(XD - 12, Yb, Yd, "d = " + N(d, 5, 3));

  if (with_mat) {
    const int XT = f.X(xmax) + 360, Yt = f.Y(t);
    f.arrow(XT, Yb + 60, XT, Yb, 30, 18, 1);
    f.arrow(XT, Yt - 60, XT, Yt, 30, 18, 1);
    f.line(XT, Yb, XT, Yt);
    f.line(XT - 25, Yb, XT + 25, Yb);
    f.line(XT - 25, Yt, XT + 25, Yt);
    f.text(XT + 90, Yb, 90, "マット厚 = " + N(t, 1, 3));
  }

  base_widths(f, c, Yb);
  return out;
}

}  // namespace qdx::floating
