#include "main/sliding/suberi_figure.h"

#include <algorithm>
#include <cmath>

#include "main/datastore/fixed_width_text.h"
#include "platform/text/cp932.h"
#include "shared/drawing_records.h"

namespace qdx::sliding {

namespace {

constexpr int16_t kHead = 30, kHeadWidth = 18, kTextSize = 60, kPen = 2;

int16_t i16(double v) { return static_cast<int16_t>(std::clamp(v, -32768.0, 32767.0)); }
// Nearest integer, halves to the even one.
int16_t nearest(double v) { return i16(std::nearbyint(v)); }

std::string num(double v, int decimals) { return data::funStrNum(v, 1, static_cast<int16_t>(decimals), 0, 0); }

// Characters of a text, a double-byte one counting one.
int chars(const std::string& utf8) {
  int n = 0;
  for (unsigned char c : utf8)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

// The record writers of one figure over its drawn points; `mirrored` for
// the sea-side twin (toe at the left).
class FigureWriter {
 public:
  FigureWriter(report::ReportFile& f, const FigureCoordinates& c, bool mirrored)
      : f_(f), x_(c.x), y_(c.y), m_(mirrored) {}

  void line(int a, int b, int16_t type = 0) { report::subPzkLine(f_, i16(x_[a]), i16(y_[a]), i16(x_[b]), i16(y_[b]), type, kPen); }
  void line(double x1, double y1, double x2, double y2, int16_t type = 0) {
    report::subPzkLine(f_, i16(x1), i16(y1), i16(x2), i16(y2), type, kPen);
  }
  void arrow(double x1, double y1, double x2, double y2, int16_t pen = kPen) {
    report::subPzkArrow(f_, i16(x1), i16(y1), i16(x2), i16(y2), kHead, kHeadWidth, pen);
  }
  void text(double x, double y, int angle, const std::string& utf8) {
    report::subPzkText(f_, i16(x), i16(y), kTextSize, kTextSize, static_cast<int16_t>(angle), kPen, text::to_cp932(utf8));
  }
  void centred(int xa, int xb, double y, const std::string& utf8) {
    text(nearest((xa + xb) / 2.0 - 15.0 * chars(utf8)), y, 0, utf8);
  }
  int x(int p) const { return x_[p]; }
  int y(int p) const { return y_[p]; }
  bool mirrored() const { return m_; }
  report::ReportFile& file() { return f_; }

 private:
  report::ReportFile& f_;
  std::array<int, 14> x_, y_;
  bool m_;
};

void outline(FigureWriter& w) {
  const int pairs[10][2] = {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 5}, {0, 6}, {13, 7}, {4, 8}, {2, 11}, {11, 12}};
  for (const auto& p : pairs) w.line(p[0], p[1]);
  w.line(0, 9, 1);
  w.line(10, 3, 1);
  w.line(11, 13);
  w.line(3, 12);
}

void plane_length(FigureWriter& w, const SuberiResult& r) {
  const int x0 = w.x(0), y0 = w.y(0), x9 = w.x(9);
  w.line(x0, y0 + 20, x0, y0 + 150);
  w.line(x9, y0 + 20, x9, y0 + 150);
  w.arrow(x0, y0 + 100, x9, y0 + 100);
  w.centred(x0, x9, y0 + 90, (r.upperPart != 0 ? "L3=" : "L2=") + num(r.L3, 3));
}

void berm_and_armour(FigureWriter& w, const SuberiResult& r, int t) {
  const bool m = w.mirrored();
  const int x1 = w.x(1), x2 = w.x(2), x11 = w.x(11), x12 = w.x(12);
  w.line(x1, w.y(1) - 20, x1, t - 30);
  w.arrow(x1, t, x2, t);
  const std::string b1 = "b1=" + num(r.b1, 3);
  const int c1 = chars(b1);
  if (30 * c1 > std::abs(x2 - x1))
    w.text(m ? x2 - 30 * c1 - 30 : x2 + 30, t - 10, 0, b1);
  else
    w.centred(x1, x2, t - 10, b1);
  if (r.armourB <= 0.0001) return;
  w.line(x11, t + 50, x11, t - 30);
  w.arrow(x11, t, x12, t);
  const std::string bb = "B=" + num(r.armourB, 2);
  const int cb = chars(bb);
  if (30 * cb > std::abs(x11 - x12))
    w.text(m ? x11 + 30 : x11 - 30 * cb - 30, t - 10, 0, bb);
  else
    w.centred(x11, x12, t - 10, bb);
  const int y12 = w.y(12), y13 = w.y(13);
  if (m)
    w.line(x12 + 20, y12, x12 + 100, y12);
  else
    w.line(x12 - 20, y12, x12 - 80, y12);
  const int ax = m ? x12 + 80 : x12 - 50;
  w.arrow(ax, y13, ax, y12);
  const std::string hh = "H=" + num(r.armourH, 2);
  w.text(m ? x12 + 70 : x12 - 60, nearest((y12 + y13) / 2.0 + 15.0 * chars(hh)), 90, hh);
}

void upper_rows(FigureWriter& w, const SuberiResult& r) {
  const int t = std::min(w.y(2), w.y(11)) - 70;
  berm_and_armour(w, r, t);
  const int x9 = w.x(9), x10 = w.x(10), x2 = w.x(2), x13 = w.x(13);
  w.arrow(x13, t, x9, t);
  w.centred(x13, x9, t - 10, "b2=" + num(r.b2, 3));
  int row = t - 110;
  if (r.upperPart == 1) {
    w.line(x10, w.y(10) - 20, x10, t - 140);
    w.line(x2, t, x2, t - 140);
    w.arrow(x10, t - 110, x2, t - 110);
    w.centred(x10, x2, t - 120, "L1=" + num(r.L1, 3));
    row = t - 220;
  }
  w.line(x10, w.y(10) - 20, x10, row - 30);
  w.line(x9, w.y(9) - 20, x9, row - 30, 1);
  w.arrow(x10, row, x9, row);
  w.centred(x10, x9, row - 10, (r.upperPart != 0 ? "L2=" : "L1=") + num(r.L2, 3));
}

void levels(FigureWriter& w, const SuberiResult& r) {
  const int x0 = w.x(0), s = w.mirrored() ? -1 : 1;
  const std::pair<int, double> rows[3] = {{0, r.moundBottom}, {1, r.moundTop}, {3, r.baseLevel}};
  for (const auto& [p, level] : rows) {
    w.line(x0 + s * 700, w.y(p), x0 + s * 20, w.y(p));
    w.text(w.mirrored() ? x0 - 650 : x0 + 470, w.y(p) - 6, 0, data::funStrNum(level, 6, 3, 0, 0));
  }
}

void heights(FigureWriter& w, const SuberiResult& r) {
  const int xh = w.x(0) + (w.mirrored() ? -200 : 200);
  const int y0 = w.y(0), y1 = w.y(1), y3 = w.y(3);
  w.arrow(xh, y0, xh, y3);
  const std::string h = "h=" + num(r.h, 3);
  w.text(xh - 10, nearest((y0 + y3) / 2.0 + 15.0 * chars(h)), 90, h);
  if (!(r.h2 > 0)) return;
  if (std::abs(y3 - y1) > 89) {
    w.arrow(xh, y3, xh, y1);
  } else {
    w.line(xh, y3, xh, y1);
    w.arrow(xh, y1 - 60, xh, y1, 1);
    w.arrow(xh, y3 + 60, xh, y3, 1);
  }
  const std::string h2 = "h2=" + num(r.h2, 3);
  w.text(xh + 80, nearest((y3 + y1) / 2.0 + 15.0 * chars(h2)), 90, h2);
}

void slope(FigureWriter& w, const SuberiResult& r) {
  const std::string s = "1:" + num(r.slopeN, 1);
  // A slope of n = 0 is a vertical face: its text stands upright.
  const double theta = r.slopeN == 0 ? kPi / 2 : std::atan(1 / r.slopeN);
  const int mx = nearest((w.x(0) + w.x(10)) / 2.0), my = nearest((w.y(0) + w.y(10)) / 2.0);
  const double c = chars(s), sign = w.mirrored() ? 1 : -1;
  w.text(nearest(mx - 15 * c * std::cos(theta)), nearest(my + sign * 15 * c * std::sin(theta)),
         nearest(sign * theta * 180 / kPi), s);
}

void sliding_angle(FigureWriter& w, const SuberiResult& r) {
  const int x0 = w.x(0), y0 = w.y(0);
  const double a = r.alphaRad;
  const std::string value = "α=" + num(r.alphaDeg, 3);
  if (!w.mirrored()) {
    const int sx = nearest(x0 - 400 * std::cos(a)), sy = nearest(y0 - 400 * std::sin(a));
    report::subPzkArc(w.file(), i16(sx), i16(sy), i16(x0), i16(y0), i16(x0 - 400), i16(y0), kPen);
    const std::string t = value + "(度)  ";
    w.text(nearest((x0 - 420) - 30.0 * data::funLenB(t)), nearest((y0 + sy) / 2.0 + 30), 0, t);
    return;
  }
  const int ex = nearest(x0 + 400 * std::cos(a)), ey = nearest(y0 - 400 * std::sin(a));
  report::subPzkArc(w.file(), i16(x0 + 400), i16(y0), i16(x0), i16(y0), i16(ex), i16(ey), kPen);
  w.text(x0 + 420, nearest((y0 + ey) / 2.0 + 30), 0, value + "(度)");
}

void loads(FigureWriter& w, const SuberiResult& r) {
  const int xc = nearest((w.x(7) + w.x(8)) / 2.0), y7 = w.y(7);
  w.arrow(xc, y7 - 50, xc, y7 + 50, 1);
  const std::string v = "W1=" + num(r.V, 3) + " (kN/m)";
  w.text(nearest(xc - 15.0 * chars(v)), y7 - 70, 0, v);
  const int x4 = w.x(4), ym = nearest((w.y(4) + w.y(8)) / 2.0);
  const std::string h = "H1=" + num(r.H, 3) + " (kN/m)";
  if (w.mirrored()) {
    w.arrow(x4 + 220, ym, x4 + 20, ym, 1);
    w.text(x4 + 100, ym - 10, 0, h);
  } else {
    w.arrow(x4 - 220, ym, x4 - 20, ym, 1);
    w.text(nearest((x4 - 100) - 30.0 * chars(h)), ym - 10, 0, h);
  }
}

}  // namespace

std::array<FigurePoint, 14> suberi_figure_points(const SuberiResult& r, double wall_width, bool mirrored) {
  const double d = mirrored ? -1 : 1;  // the direction away from the toe is -d
  std::array<FigurePoint, 14> p;
  const double base = r.baseLevel;
  p[0] = {0, r.moundBottom};
  p[1] = {-d * (r.moundTop - r.moundBottom) * r.slopeN, r.moundTop};
  p[2] = {p[1].offset - d * r.b1, r.moundTop};
  p[3] = {p[2].offset, base};
  p[11] = {p[2].offset, base + r.armourH};
  p[12] = {p[11].offset - d * r.armourB, base + r.armourH};
  p[13] = {p[12].offset, base};
  p[4] = {p[13].offset - d * wall_width, base};
  p[5] = {p[4].offset - d * 2, base};
  p[6] = {p[5].offset, r.moundBottom};
  p[7] = {p[13].offset, base};
  p[8] = {p[4].offset, base};
  p[9] = {-d * r.L3, base};
  p[10] = {p[3].offset + d * r.L1, base};
  return p;
}

FigureCoordinates suberi_figure_coordinates(const std::array<FigurePoint, 14>& points, int left) {
  double xmin = points[0].offset, xmax = xmin, ymin = points[0].level, ymax = ymin;
  for (const FigurePoint& p : points) {
    xmin = std::min(xmin, p.offset);
    xmax = std::max(xmax, p.offset);
    ymin = std::min(ymin, p.level);
    ymax = std::max(ymax, p.level);
  }
  FigureCoordinates c;
  c.scale = std::min(2500 / (xmax - xmin), 2000 / (ymax - ymin));
  for (size_t j = 0; j < points.size(); ++j) {
    c.x[j] = static_cast<int>(std::trunc((points[j].offset - xmin) * c.scale)) + left;
    c.y[j] = static_cast<int>(std::trunc((ymax - points[j].level) * c.scale)) + 800;
  }
  c.y[7] = c.y[11] - 500;
  c.y[8] = c.y[7];
  return c;
}

int suberi_figure_rows(int toe_y) { return static_cast<int>(std::trunc((toe_y + 200) / 100.0)) + 1; }

void subMakeSuberiPZK(report::ReportFile& bundle, const std::string& name, const SuberiCase& c,
                      const SuberiResult& r, bool mirrored) {
  const FigureCoordinates k = suberi_figure_coordinates(suberi_figure_points(r, c.B, mirrored), mirrored ? 1000 : 600);
  bundle.line(name);
  bundle.line("45  " + data::funStrNum(suberi_figure_rows(k.y[0]), 2, 0, 0, 0));
  FigureWriter w(bundle, k, mirrored);
  outline(w);
  plane_length(w, r);
  upper_rows(w, r);
  levels(w, r);
  heights(w, r);
  slope(w, r);
  sliding_angle(w, r);
  loads(w, r);
  bundle.line("$E");
}

}  // namespace qdx::sliding
