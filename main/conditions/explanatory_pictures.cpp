// The explanatory pictures of the uplift options (pic_a, pictures 1 to 5)
// and of the ground-reaction options (pic_b, pictures 6 to 8), drawn from
// the captions they explain.
#include <cmath>
#include <numbers>

#include "main/conditions/design_conditions_screen.h"
#include "main/conditions/picture_text.h"

namespace qdx::conditions {

namespace {

constexpr ui::Color kWall = ui::rgb(90, 90, 90);
constexpr ui::Color kUplift = ui::rgb(200, 40, 40);
constexpr ui::Color kPressure = ui::rgb(0, 140, 200);
constexpr ui::Color kGround = ui::rgb(140, 100, 60);

// A triangle of uplift under the level y, from `front` at x1 to 0 at x2.
void uplift_triangle(ui::PictureBox& pic, double x1, double x2, double y, double front, const std::string& name) {
  pic.set_fill_solid(false);
  pic.polygon({{x1, y}, {x2, y}, {x1, y + front}}, kUplift);
  text_at(pic, x1 + 4, y + front - 2, name, kUplift);
}

}  // namespace

void DesignConditionsScreen::show_uplift_picture(int k) {
  uplift_picture = k;
  ui::PictureBox& pic = *pic_a;
  start(pic);
  // The wall, the design tide and a check plane above the base.
  const double left = 110, right = 200, top = 12, base = 96, plane = 58, tide = 30;
  pic.box(left, top, right, base, kWall);
  pic.line(10, tide, left, tide, kWater);
  text_at(pic, 12, tide - 14, "▽設計潮位", kWater);
  pic.set_line_style(ui::PictureBox::LineStyle::Dash);
  pic.line(left, plane, right, plane, kWall);
  pic.set_line_style(ui::PictureBox::LineStyle::Solid);
  text_at(pic, right + 4, plane - 6, "検討面", kWall);
  text_at(pic, right + 4, base - 6, "壁体底面", kWall);
  // The wave pressure on the front face: p1 at the tide, smaller at the base.
  pic.polygon({{left, top + 6}, {left - 52, tide}, {left - 30, base}, {left, base}}, kPressure);
  text_at(pic, left - 50, tide + 6, "p1", kPressure);
  text_at(pic, left - 44, base - 16, "p3", kPressure);
  switch (k) {
    case 1:
      uplift_triangle(pic, left, right, base, 30, "pu");
      uplift_triangle(pic, left, right, plane, 20, "波圧強度");
      break;
    case 2:
      uplift_triangle(pic, left, right, base, 30, "pu");
      uplift_triangle(pic, left, right, plane, 30, "pu");
      break;
    case 3:
      uplift_triangle(pic, left, right, base, 24, "波圧強度");
      uplift_triangle(pic, left, right, plane, 20, "波圧強度");
      break;
    case 4:
      uplift_triangle(pic, left, right, base, 28, "p1からの比例値");
      break;
    case 5:
      uplift_triangle(pic, left, right, base, 30, "pb（前面波圧強度）");
      break;
    default: break;
  }
  text_at(pic, 8, pic.pixel_height() - 18, k <= 3 ? "揚圧力その２" : "重複波－部分砕波帯", ui::kBlack);
  pic.refresh();
}

void DesignConditionsScreen::show_reaction_picture(int k) {
  reaction_picture = k;
  ui::PictureBox& pic = *pic_b;
  start(pic);
  const double left = 130, right = 250, base = 120, depth = 120;
  const double bottom = base + depth;
  // The wall on its rubble, the layer below.
  pic.box(left, 30, right, base, kWall);
  pic.line(20, base, pic.pixel_width() - 20.0, base, kGround);
  pic.set_line_style(ui::PictureBox::LineStyle::Dash);
  pic.line(20, bottom, pic.pixel_width() - 20.0, bottom, kGround);
  pic.set_line_style(ui::PictureBox::LineStyle::Solid);
  text_at(pic, 24, bottom + 4, "２層目", kGround);
  auto spread = [&](double x, double degrees, int side, const std::string& name) {
    double dx = depth * std::tan(degrees * std::numbers::pi / 180.0) * side;
    pic.line(x, base, x + dx, bottom, kUplift);
    text_at(pic, x + dx / 2 + (side < 0 ? -70 : 6), base + depth / 2, name, kUplift);
  };
  switch (k) {
    case 6:
      spread(left, 40, -1, "30゜+θ");
      spread(right, 20, 1, "30゜-θ");
      text_at(pic, 20, 8, "偏心量 e<0 の場合の分散角", ui::kBlack);
      text_at(pic, left + 8, base + 4, "e<0", ui::kBlack);
      break;
    case 7:
      spread(left, 30, -1, "30゜");
      spread(right, 20, 1, "30゜-θ");
      text_at(pic, 20, 8, "背面側分散角", ui::kBlack);
      break;
    case 8: {
      text_at(pic, 20, 8, "偏心量 e<0 の場合の反力", ui::kBlack);
      // Uniform reaction, and the reaction with the direction of e reversed.
      pic.set_fill_solid(false);
      pic.polygon({{left, base}, {right, base}, {right, base + 30}, {left, base + 30}}, kUplift);
      text_at(pic, right + 6, base + 8, "等分布とする", kUplift);
      pic.polygon({{left, base + 50}, {right, base + 50}, {right, base + 90}, {left, base + 66}}, kPressure);
      text_at(pic, right + 6, base + 60, "偏心の方向を逆にする", kPressure);
      break;
    }
    default: break;
  }
  pic.refresh();
}

}  // namespace qdx::conditions
