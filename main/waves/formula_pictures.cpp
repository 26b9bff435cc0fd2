#include "main/waves/formula_pictures.h"

#include <string>
#include <utility>
#include <vector>

#include "platform/ui/picture_box.h"

namespace qdx::waves {

namespace {

// The picture's own scale: 337 × 225 units, y downward.
constexpr double kWidth = 337, kHeight = 225;
// The wall between its front (sea side) and back face, from its crest to its
// base; the still water level between them.
constexpr double kFront = 150, kBack = 210, kBase = 185, kSwl = 100;

const ui::Color kSea = ui::rgb(205, 230, 255);
const ui::Color kWall = ui::rgb(200, 200, 200);
const ui::Color kGround = ui::rgb(170, 140, 100);
const ui::Color kPressure = ui::rgb(255, 190, 190);
const ui::Color kSuction = ui::rgb(190, 210, 255);
const ui::Color kInk = ui::kBlack;
const ui::Color kWater = ui::rgb(0, 0, 200);
const ui::Color kRedInk = ui::rgb(200, 0, 0);

using Points = std::vector<std::pair<double, double>>;

class Sketch {
 public:
  explicit Sketch(ui::PictureBox& p) : p_(p) {
    p_.set_back_color(ui::kWhite);
    p_.cls();
    p_.set_scale(0, 0, kWidth, kHeight);
    ui::Font f;
    f.size = 9;
    p_.set_drawing_font(f);
  }

  // Water in front up to `front` and behind the wall up to `back`, the
  // ground, the wall up to `crest` and the still water level.
  void scene(double front, double back, double crest) {
    area({{0, front}, {kFront, front}, {kFront, kBase}, {0, kBase}}, kSea);
    area({{kBack, back}, {kWidth, back}, {kWidth, kBase}, {kBack, kBase}}, kSea);
    area({{kFront, crest}, {kBack, crest}, {kBack, kBase}, {kFront, kBase}}, kWall, kInk);
    area({{0, kBase}, {kWidth, kBase}, {kWidth, kBase + 12}, {0, kBase + 12}}, kGround);
    p_.set_line_style(ui::PictureBox::LineStyle::Dash);
    p_.line(4, kSwl, kWidth - 4, kSwl, kWater);
    p_.set_line_style(ui::PictureBox::LineStyle::Solid);
    text(4, kSwl - 14, "SWL", kWater);
    if (front != kSwl) p_.line(0, front, kFront, front, kWater);
    if (back != kSwl) p_.line(kBack, back, kWidth, back, kWater);
  }

  void area(const Points& points, ui::Color fill, ui::Color outline) {
    p_.set_fill_color(fill);
    p_.set_fill_solid(true);
    p_.polygon(points, outline);
    p_.set_fill_solid(false);
  }
  void area(const Points& points, ui::Color fill) { area(points, fill, fill); }
  void pressure(const Points& points, bool suction = false) {
    area(points, suction ? kSuction : kPressure, suction ? kWater : kRedInk);
  }

  // A vertical measure at x between two levels, its label beside it.
  void measure(double x, double y1, double y2, const std::string& label, bool label_left) {
    p_.line(x, y1, x, y2, kInk);
    for (double y : {y1, y2}) p_.line(x - 3, y, x + 4, y, kInk);
    const double w = p_.text_width(label);
    text(label_left ? x - w - 3 : x + 4, (y1 + y2) / 2 - 7, label, kInk);
  }

  void text(double x, double y, const std::string& s, ui::Color c = kInk) {
    p_.set_fore_color(c);
    p_.current_x = x;
    p_.current_y = y;
    p_.print_inline(s);
  }

 private:
  ui::PictureBox& p_;
};

// Tanimoto (tab 0) and its modified form (tab 1): pressure p1 at the still
// water level falling to 0 at η*, uniform below; uplift pu at the front toe;
// behind the wall the lowered level ηB with suction p2 and uplift pL.
void draw_tanimoto(Sketch& s) {
  const double eta = 40, ai = 80, lowered = 122, p1 = 56;
  s.scene(ai, lowered, 30);
  s.pressure({{kFront, eta}, {kFront - p1, kSwl}, {kFront - p1, kBase}, {kFront, kBase}});
  s.pressure({{kFront, kBase}, {kBack, kBase}, {kFront, kBase + 24}});
  s.pressure({{kBack, lowered}, {kBack + 26, lowered}, {kBack + 26, kBase}, {kBack, kBase}}, true);
  s.pressure({{kBack, kBase}, {kFront, kBase}, {kBack, kBase + 24}}, true);
  s.measure(72, kSwl, eta, "η*", false);
  s.measure(42, kSwl, ai, "ai", false);
  s.measure(300, kSwl, lowered, "ηB", false);
  s.text(kFront - p1 - 2, kSwl + 4, "p1", kRedInk);
  s.text(kFront - 22, kBase + 12, "pu", kRedInk);
  s.text(kBack + 28, lowered + 26, "p2", kWater);
  s.text(kBack + 4, kBase + 12, "pL", kWater);
}

// Hydrostatic difference (tabs 2 and 4) and the proposal of the fisheries
// institute (tab 3): front and back levels above the still water level,
// hydrostatic pressure on both faces from their level down to the base.
void draw_hydrostatic(Sketch& s, int tab) {
  const bool overflow = tab != 4;
  const double crest = overflow ? 52 : 34;
  const double front = overflow ? 26 : 58, back = overflow ? 42 : 80;
  const double p1 = 62, p3 = 42;
  s.scene(front, back, crest);
  // Pressure grows linearly from the water level to the base.
  auto at = [](double level, double full, double y) { return full * (y - level) / (kBase - level); };
  const double top_front = overflow ? crest : front;
  s.pressure({{kFront, top_front}, {kFront - at(front, p1, top_front), top_front}, {kFront - p1, kBase}, {kFront, kBase}});
  const double top_back = overflow ? crest : back;
  s.pressure({{kBack, top_back}, {kBack + at(back, p3, top_back), top_back}, {kBack + p3, kBase}, {kBack, kBase}});
  const bool kaisui = tab == 3;
  s.measure(30, kSwl, front, kaisui ? "η" : "ηf", false);
  s.measure(300, kSwl, back, kaisui ? "ηB" : "ηr", false);
  s.measure(kBack + 70, kSwl, kBase, "h'", false);
  s.text(kFront - p1 - 20, kBase - 16, "p1", kRedInk);
  s.text(kBack + p3 + 4, kBase - 16, "p3", kRedInk);
  if (!overflow) return;
  s.text(kFront - 22, crest - 16, "p2", kRedInk);
  if (kaisui) s.text(kBack + 6, crest - 16, "p4", kRedInk);
}

}  // namespace

void draw_formula_picture(ui::PictureBox& picture, int tab) {
  Sketch s(picture);
  if (tab == 0 || tab == 1)
    draw_tanimoto(s);
  else
    draw_hydrostatic(s, tab);
  picture.refresh();
}

}  // namespace qdx::waves
