#include "main/loads/intensity_drawing.h"

#include <cmath>
#include <string>

#include "main/datastore/fixed_width_text.h"
#include "main/loads/intensity_uplift.h"
#include "main/section/block_drawing.h"
#include "platform/text/number_text.h"
#include "platform/ui/picture_box.h"

namespace qdx::loads {

namespace {

// A position left the signed 16-bit range.
struct PaintOverflow {};

const ui::Color kGridGrey = ui::rgb(64, 64, 64);
constexpr int kWhite = 15, kGrey = 8, kLightCyan = 11, kCyan = 3, kLightRed = 12, kRed = 4;

int p16(double v) {
  if (!(v >= -32768.0 && v <= 32767.0)) throw PaintOverflow{};
  return static_cast<int>(v);
}
int fix(double v) { return p16(std::trunc(v)); }
int add(int a, int b) { return p16(static_cast<double>(a) + b); }

std::string F1(double v) { return data::funStrNum(v, 7, 3, 0, 0); }
std::string F2(double v) { return data::funStrNum(v, 7, 3, 1, 0); }
std::string F3(double v) { return data::funStrNum(v, 1, 3, 1, 0); }
std::string G(double v) { return text::format_real(v); }

struct Pt {
  int x, y;
};

class Painter {
 public:
  Painter(ui::PictureBox& pic, const HatPaintInput& in, const HatView& view)
      : pic_(pic), in_(in), v_(view), c_(*in.work), s_(in.tab % 2) {}

  void run() {
    pic_.set_back_color(ui::qb_color(0));
    pic_.cls();
    pic_.set_drawing_font(ui::Font{"ＭＳ ゴシック", 9});
    text(0, 0, "港外側", kWhite);
    text(p16(std::nearbyint(in_.picture_width - 600)), 0, "港内側", kWhite);
    edges();
    layout_grid();
    front_diagram();
    back_diagram();
    text(add(X[2], 15), add(py(in_.extents.wall_crest), -180), F2(in_.extents.wall_crest), kWhite);
    blocks();
    check_points();
    bottom_uplift();
    crown_uplift();
    water_level();
  }

 private:
  void edges() {
    int x = 0, y = 0;
    for (size_t i = 0; i < 7; ++i) X[i] = x = add(x, v_.HatColW[i]);
    for (size_t j = 0; j < 4; ++j) Y[j] = y = add(y, v_.HatRowH[j]);
  }
  int px(double x) const { return add(X[2], fix((x - in_.extents.wall_left) * v_.HatScaleL)); }
  int py(double y) const { return add(Y[1], -fix((y - v_.HatYMin) * v_.HatScaleL)); }
  int hang(int y0, double u) const { return add(y0, fix(u * v_.HatScaleP * 10 / 17)); }

  void colour(int n) { pic_.set_fore_color(ui::qb_color(n)); }
  void line(Pt a, Pt b) { pic_.line(a.x, a.y, b.x, b.y); }
  void outline(Pt p0, Pt p1, Pt p2, Pt p3) {
    line(p0, p1);
    line(p1, p2);
    line(p2, p3);
    line(p3, p0);
  }
  void text(int x, int y, const std::string& s, int colour_no) {
    colour(colour_no);
    pic_.current_x = x;
    pic_.current_y = y;
    pic_.print_inline(s);
  }
  void rotated(int x, int y, const std::string& s) {
    pic_.rotated_text(x, y, s, 90, ui::Font{"ＭＳ ゴシック", 9});
  }

  // The two strokes of a head at b of a horizontal or vertical arrow from a.
  void head(Pt a, Pt b) {
    if (a.y == b.y && a.x != b.x) {
      const int xb = add(b.x, a.x < b.x ? -120 : 120);
      line(b, {xb, add(b.y, -45)});
      line(b, {xb, add(b.y, 45)});
    } else if (a.x == b.x && a.y != b.y) {
      const int yb = add(b.y, a.y < b.y ? -120 : 120);
      line(b, {add(b.x, -45), yb});
      line(b, {add(b.x, 45), yb});
    }
  }

  void layout_grid() {
    const double l = pic_.scale_left(), t = pic_.scale_top();
    const double r = l + pic_.scale_width(), b = t + pic_.scale_height();
    pic_.set_fore_color(kGridGrey);
    for (int x : X) pic_.line(x, t, x, b);
    for (int y : Y) pic_.line(l, y, r, y);
  }

  double level(int face, int r, int end) const {
    return c_.band_level[static_cast<size_t>(face)][static_cast<size_t>(r)][static_cast<size_t>(end)];
  }
  double intensity(int face, int r, int end) const {
    return c_.band_intensity[static_cast<size_t>(face)][static_cast<size_t>(r)][static_cast<size_t>(end)];
  }
  bool upper_value_shown(int face, int r) const {
    const double iu = intensity(face, r, 0);
    return (r == 0 || std::abs(intensity(face, r - 1, 1) - iu) >= 0.0001) && std::abs(iu) >= 0.0001;
  }
  bool upper_level_shown(int face, int r) const {
    return r == 0 || std::abs(level(face, r - 1, 1) - level(face, r, 0)) >= 0.0001;
  }

  void front_diagram() {
    double pmin = 0, pmax = 0;
    subGetHatMinMax(c_, 0, pmin, pmax);
    const bool pull = in_.HtSw == 1 && s_ == 1;
    const bool trough = in_.HtSw == 0 && s_ == 1;
    auto fx = [&](double p) {
      return pull ? add(X[1], fix((p - pmax) * v_.HatScaleP)) : add(X[1], -fix((p - pmin) * v_.HatScaleP));
    };
    const int x0 = fx(0);
    for (int r = 0; r < hat_row_count(c_, 0); ++r) {
      const double lu = level(0, r, 0), ll = level(0, r, 1), iu = intensity(0, r, 0), il = intensity(0, r, 1);
      const Pt p0{x0, py(lu)}, p1{fx(iu), py(lu)}, p2{fx(il), py(ll)}, p3{x0, py(ll)};
      colour(kLightCyan);
      outline(p0, p1, p2, p3);
      if (std::abs(iu) > 0.0001) trough ? head(p0, p1) : head(p1, p0);
      if (std::abs(il) > 0.0001) trough ? head(p3, p2) : head(p2, p3);
      if (upper_value_shown(0, r)) text(add(x0, -720), add(p1.y, 15), F1(iu), kLightCyan);
      if (std::abs(il) > 0.0001) text(add(x0, -720), add(p2.y, -180), F1(il), kLightCyan);
      if (upper_level_shown(0, r)) text(add(X[1], 30), add(p0.y, -180), F2(lu), kWhite);
      text(add(X[1], 30), add(p3.y, -180), F2(ll), kWhite);
    }
  }

  // Head of a back row end: away from the wall for a push-side positive or
  // a pull-side negative value, towards it otherwise.
  void back_head(Pt base, Pt outer, double value) {
    if (std::abs(value) <= 0.0001) return;
    const bool away = (value > 0.0001 && s_ == 0) || (value < 0 && s_ == 1);
    away ? head(base, outer) : head(outer, base);
  }

  void back_diagram() {
    auto bx = [&](double p) { return add(X[4], fix(std::abs(p) * v_.HatScaleP)); };
    for (int r = 0; r < hat_row_count(c_, 1); ++r) {
      const double lu = level(1, r, 0), ll = level(1, r, 1), iu = intensity(1, r, 0), il = intensity(1, r, 1);
      const Pt p0{X[4], py(lu)}, p1{bx(iu), py(lu)}, p2{bx(il), py(ll)}, p3{X[4], py(ll)};
      colour(kLightCyan);
      outline(p0, p1, p2, p3);
      back_head(p0, p1, iu);
      back_head(p3, p2, il);
      if (upper_value_shown(1, r)) text(add(X[4], 150), add(p0.y, 15), F1(iu), kLightCyan);
      if (std::abs(il) > 0.0001) text(add(X[4], 150), add(p3.y, -180), F1(il), kLightCyan);
      if (upper_level_shown(1, r)) text(add(X[4], -630), add(p0.y, -180), F2(lu), kWhite);
      text(add(X[4], -630), add(p3.y, -180), F2(ll), kWhite);
    }
  }

  void blocks() {
    const data::WallExtents& e = in_.extents;
    // The wall's corners must be positions too, as every vertex is.
    px(e.wall_left), px(e.wall_right), py(e.wall_base), py(e.wall_crest);
    const data::BlocksData& b = in_.data->blocks;
    for (int slot = 0; slot < 20; ++slot) {
      section::KindRoutine draw = section::kind_routine(b.block_table[static_cast<size_t>(slot)].block_type);
      if (draw) draw(b, slot, 2, v_.HatScaleL, e.wall_left, v_.HatYMin, X[2], Y[1], pic_);
    }
  }

  int point_count() const { return std::clamp<int>(in_.data->conditions.check_point_count, 0, kCheckPoints); }
  const data::CheckPoint& point(int i) const { return in_.data->check_points[static_cast<size_t>(i)]; }

  void check_points() {
    const int style = in_.data->conditions.point_label_style;
    for (int i = 0; i < point_count(); ++i) {
      const data::CheckPoint& p = point(i);
      const bool current = i == in_.KntCur;
      const std::string label = knt_point_name(i, style) + "(" + F2(p.point_y[0]) + "m)";
      text(add(X[2], 90), add(py(p.point_y[0]), -180), label, current ? kWhite : kGrey);
      const auto k = static_cast<size_t>(s_);
      const int mx = px(p.point_x[k]), my = py(p.point_y[k]);
      pic_.box(add(mx, -30), add(my, -30), add(mx, 30), add(my, 30), ui::qb_color(current ? kLightRed : kRed), true);
    }
  }

  bool toes_differ(const data::CheckPoint& p) const {
    return std::abs(p.front_toe[0] - p.rear_toe[0]) >= 0.0001 || std::abs(p.front_toe[1] - p.rear_toe[1]) >= 0.0001;
  }
  double uplift(int i, int kind, int side) const {
    return c_.point_uplift[static_cast<size_t>(i)][static_cast<size_t>(kind)][static_cast<size_t>(side)];
  }

  void bottom_uplift_of(int i) {
    const data::CheckPoint& p = point(i);
    const double u0 = uplift(i, 0, 0), u1 = uplift(i, 0, 1);
    if (!(std::abs(u0) > 0.0001 || std::abs(u1) > 0.0001) || !toes_differ(p)) return;
    const Pt p0{px(p.front_toe[0]), py(p.front_toe[1])}, p3{px(p.rear_toe[0]), py(p.rear_toe[1])};
    const Pt p1{p0.x, hang(p0.y, u0)}, p2{p3.x, hang(p3.y, u1)};
    colour(i == in_.KntCur ? kLightCyan : kCyan);
    outline(p0, p1, p2, p3);
    const bool trough = in_.HtSw == 0 && s_ == 1;
    if (std::abs(u0) > 0.0001) trough ? head(p0, p1) : head(p1, p0);
    if (std::abs(u1) > 0.0001) trough ? head(p3, p2) : head(p2, p3);
    if (std::abs(u0) > 0.0001) rotated(add(p1.x, -225), p1.y, G(u0));
    if (std::abs(u1) > 0.0001) rotated(add(p2.x, 45), u1 > 0.0001 ? p2.y : p3.y, G(u1));
  }

  void bottom_uplift() {
    for (int i = 0; i < point_count(); ++i) bottom_uplift_of(i);
    if (in_.KntCur >= 0 && in_.KntCur < point_count()) bottom_uplift_of(in_.KntCur);
  }

  void crown_uplift() {
    const int i = in_.KntCur;
    if (i < 0 || i >= point_count()) return;
    const data::CheckPoint& p = point(i);
    const double c0 = uplift(i, 1, 0), c1 = uplift(i, 1, 1);
    if (!(std::abs(c0) > 0.0001 || std::abs(c1) > 0.0001) || !toes_differ(p)) return;
    const int yb = py(in_.extents.wall_crest + 1.0);
    const Pt p0{px(p.front_toe[0]), yb}, p3{px(p.rear_toe[0]), yb};
    const Pt p1{p0.x, hang(yb, c0)}, p2{p3.x, hang(yb, c1)};
    colour(kLightCyan);
    outline(p0, p1, p2, p3);
    if (std::abs(c0) > 0.0001) head(p1, p0);
    if (std::abs(c1) > 0.0001) head(p2, p3);
    if (std::abs(c0) > 0.0001) rotated(add(p1.x, -225), yb, G(c0));
    if (std::abs(c1) > 0.0001) rotated(add(p2.x, 45), yb, G(c1));
  }

  void water_level() {
    const double lv = in_.data->conditions.tide_level[static_cast<size_t>(in_.tab / 2)];
    const int y = py(lv);
    const int xa = p16(std::nearbyint(pic_.scale_left() + 90));
    const int xb = p16(std::nearbyint(pic_.scale_left() + pic_.scale_width() - 90));
    colour(kLightCyan);
    line({xa, y}, {xb, y});
    const int xm = add(xa, 180);
    const Pt a{add(xm, -75), add(y, -120)}, b{add(xm, 75), add(y, -120)}, tip{xm, y};
    line(a, b);
    line(b, tip);
    line(tip, a);
    for (int k = 1; k <= 3; ++k) line({add(xm, -30 * (4 - k)), add(y, 30 * k)}, {add(xm, 30 * (4 - k)), add(y, 30 * k)});
    text(add(xm, 135), add(y, -180), F3(lv), kLightCyan);
  }

  ui::PictureBox& pic_;
  const HatPaintInput& in_;
  const HatView& v_;
  const data::PressureIntensity& c_;
  const int s_;
  std::array<int, 7> X{};
  std::array<int, 4> Y{};
};

}  // namespace

void subGetHatMinMax(const data::PressureIntensity& c, int side, double& minimum, double& maximum) {
  minimum = 0;
  maximum = 0;
  for (int r = 0; r < hat_row_count(c, side); ++r)
    for (double v : c.band_intensity[static_cast<size_t>(side)][static_cast<size_t>(r)]) {
      minimum = std::min(minimum, v);
      maximum = std::max(maximum, v);
    }
}

PaintOutcome paint_hat_picture(ui::PictureBox& picture, const HatPaintInput& in, HatView& view) {
  PaintOutcome out;
  for (; out.failures < kMaxPaintTries; ++out.failures) {
    try {
      Painter(picture, in, view).run();
      out.finished = true;
      return out;
    } catch (const PaintOverflow&) {
      view.HatScaleL /= 1.25;
      view.HatScaleP /= 1.25;
    }
  }
  picture.cls();
  return out;
}

}  // namespace qdx::loads
