// The schematic picture of the section type (pic_gm4: pictures 1 to 5 of
// the five types, 8 and 9 the fishing-port variants of types 1 and 3 with
// the mound and the excavation) and the drawing of the layer schematic,
// both drawn from what they explain.
#include "main/conditions/ground_conditions_screen.h"
#include "main/conditions/picture_text.h"

namespace qdx::conditions {

namespace {

constexpr ui::Color kWallGrey = ui::rgb(150, 150, 150);
constexpr ui::Color kRubble = ui::rgb(190, 170, 140);
constexpr ui::Color kSand = ui::rgb(240, 215, 120);
constexpr ui::Color kClay = ui::rgb(140, 160, 190);
constexpr ui::Color kPile = ui::rgb(230, 200, 90);
constexpr ui::Color kInk = ui::rgb(60, 60, 60);

void band(ui::PictureBox& pic, double x1, double y1, double x2, double y2, ui::Color c) {
  pic.set_fill_solid(true);
  pic.set_fill_color(c);
  pic.box(x1, y1, x2, y2, c, true);
  pic.set_fill_solid(false);
}

// Clay with sand piles standing in it.
void improved_band(ui::PictureBox& pic, double x1, double y1, double x2, double y2) {
  band(pic, x1, y1, x2, y2, kClay);
  for (double x = x1 + 6; x + 5 < x2; x += 14) band(pic, x, y1, x + 5, y2, kPile);
}

}  // namespace

void GroundConditionsScreen::show_ground_picture(int picture) {
  ground_picture = picture;
  ui::PictureBox& pic = *pic_gm4;
  start(pic);
  const double w = pic.pixel_width(), h = pic.pixel_height();
  const double sea = 22, bed = 78, mound_top = 62, wall_l = 78, wall_r = 122;
  pic.line(4, sea, w - 4, sea, kWater);
  text_at(pic, 6, sea - 14, "▽", kWater);
  int type = picture == 8 ? 1 : picture == 9 ? 3 : picture;
  // The ground under the sea bed, by type.
  double mid = bed + (h - bed) / 2;
  switch (type) {
    case 1: band(pic, 0, bed, w, h, kSand); break;
    case 2: band(pic, 0, bed, w, mid, kSand); band(pic, 0, mid, w, h, kClay); break;
    case 3: band(pic, 0, bed, w, h, kClay); break;
    case 4: band(pic, 0, bed, w, mid, kSand); improved_band(pic, 0, mid, w, h); break;
    case 5: improved_band(pic, 0, bed, w, h); break;
    default: break;
  }
  // The rubble mound (sunk into the clay of type 3) and the wall on it.
  double mound_base = type == 3 ? bed + 16 : bed;
  pic.set_fill_solid(true);
  pic.set_fill_color(kRubble);
  pic.polygon({{wall_l - 40, mound_base}, {wall_l - 16, mound_top}, {wall_r + 16, mound_top}, {wall_r + 40, mound_base}},
              kInk);
  pic.set_fill_solid(false);
  band(pic, wall_l, 10, wall_r, mound_top, kWallGrey);
  pic.box(wall_l, 10, wall_r, mound_top, kInk);
  pic.line(0, bed, wall_l - 40, bed, kInk);
  pic.line(wall_r + 40, bed, w, bed, kInk);
  const char* names[] = {"", "砂質土", "砂質土", "粘性土", "砂質土", "ＳＣＰ"};
  // The names stand right of the mound, clear of its slope.
  const double name_x = w - 42;
  if (type >= 1) text_at(pic, name_x, (type == 1 || type == 3 || type == 5 ? mound_base : bed) + 4, names[type], kInk);
  if (type == 2) text_at(pic, name_x, mid + 4, "粘性土", kInk);
  if (type == 4) text_at(pic, name_x, mid + 4, "ＳＣＰ", kInk);
  if (picture == 8) {
    text_at(pic, wall_r + 2, mound_top - 14, "ｌ2", kInk);
    text_at(pic, wall_r + 22, mound_top + 2, "ｓ2", kInk);
    text_at(pic, wall_l - 18, mound_top - 14, "ｌ1", kInk);
    text_at(pic, wall_l - 44, mound_top + 2, "ｓ1", kInk);
  }
  if (picture == 9) {
    pic.set_line_style(ui::PictureBox::LineStyle::Dash);
    pic.line(wall_l - 56, bed, wall_l - 40, mound_base, kInk);
    pic.line(wall_r + 56, bed, wall_r + 40, mound_base, kInk);
    pic.set_line_style(ui::PictureBox::LineStyle::Solid);
    text_at(pic, wall_l - 40, mound_base + 2, "Tｌ1", kInk);
    text_at(pic, wall_r + 8, mound_base + 2, "Tｌ2", kInk);
  }
  pic.refresh();
}

void GroundConditionsScreen::draw_layers(int type) {
  ui::PictureBox& pic = *layer_picture;
  start(pic);
  const double w = pic.pixel_width(), h = pic.pixel_height();
  // Row i of the labels is centred on y = 20 (i + 1) + 8 pixels.
  auto row_y = [](int i) { return 20.0 * (i + 1) + 8; };
  band(pic, 14, 2, w - 14, row_y(0), kWallGrey);
  pic.box(14, 2, w - 14, row_y(0), kInk);
  // The layer under row 1 and under row 2; type 3 draws its clay in row 1.
  ui::Color first = type == 3 ? kClay : type == 5 ? kPile : kSand;
  ui::Color second = type == 4 ? kPile : kClay;
  if (layer_shown[1]) {
    double bottom = layer_shown[2] ? row_y(2) : h;
    band(pic, 0, row_y(1), w, bottom, first);
    pic.line(0, row_y(1), w, row_y(1), kInk);
  }
  if (layer_shown[2]) {
    band(pic, 0, row_y(2), w, h, second);
    pic.line(0, row_y(2), w, row_y(2), kInk);
  }
  pic.line(0, row_y(0), w, row_y(0), kInk);
  pic.refresh();
}

}  // namespace qdx::conditions
