#include "main/waves/wave_sketch.h"

#include <string>

namespace qdx::waves {

namespace {

// The sketch in its own units: x to the right (shore side), y downward.
constexpr double kStillWater = 14;  // still water level
constexpr double kWallFront = 60, kWallBack = 80, kWallTop = 6, kWallBottom = 40;
constexpr double kFootTop = 37;     // foot protection in front of the wall
constexpr double kSeaBed = 48;      // sea bed at the mound's toe
constexpr double kOffshoreBed = 54; // sea bed at A

const ui::Color kSeaInk = ui::rgb(0, 0, 255);
const ui::Color kStructure = ui::rgb(96, 96, 96);
const ui::Color kMark = ui::rgb(255, 0, 0);

void label(ui::PictureBox& p, double x, double y, const std::string& text) {
  p.current_x = x;
  p.current_y = y;
  p.print_inline(text);
}

// A point on the sea bed, its depth from the still water level and its name.
void mark(ui::PictureBox& p, double x, double y, const std::string& name, const std::string& depth) {
  p.set_line_style(ui::PictureBox::LineStyle::Dot);
  p.line(x, kStillWater, x, y, kMark);
  p.set_line_style(ui::PictureBox::LineStyle::Solid);
  p.circle(x, y, 0.9, kMark);
  label(p, x + 1, y + 0.5, name);
  if (!depth.empty()) label(p, x + 1, (kStillWater + y) / 2 - 2, depth);
}

void draw_structure(ui::PictureBox& p) {
  // Sea bed rising towards the mound, the mound and the upright wall.
  p.line(0, kOffshoreBed, 38, kSeaBed, ui::kBlack);
  p.line(38, kSeaBed, 100, kSeaBed, ui::kBlack);
  p.set_fill_solid(true);
  p.set_fill_color(ui::rgb(200, 200, 200));
  p.polygon({{38, kSeaBed}, {48, kWallBottom}, {96, kWallBottom}, {100, kSeaBed}}, kStructure);
  p.polygon({{50, kFootTop}, {kWallFront, kFootTop}, {kWallFront, kWallBottom}, {48, kWallBottom}}, kStructure);
  p.set_fill_color(ui::rgb(235, 235, 235));
  p.box(kWallFront, kWallTop, kWallBack, kWallBottom, kStructure);
  p.set_fill_solid(false);
  p.line(0, kStillWater, kWallFront, kStillWater, kSeaInk);
  label(p, 2, kStillWater - 5, "▽");
}

}  // namespace

void draw_wave_sketch(ui::PictureBox& picture, int standard) {
  ui::PictureBox& p = picture;
  p.set_back_color(ui::kWhite);
  p.set_scale(0, 0, 100, 64);
  p.cls();
  draw_structure(p);
  const double a_x = 6, c_x = 53, d_x = 70;
  if (standard == 0) {
    mark(p, a_x, kOffshoreBed - 0.6, "Ａ", "hb");
    mark(p, kWallFront, kSeaBed, "Ｂ", "h");
    mark(p, c_x, kFootTop, "Ｃ", "d");
    mark(p, d_x, kWallBottom, "Ｄ", "h'");
    p.line(a_x, 57, kWallFront, 57, ui::kBlack);
    label(p, 26, 57.5, "5･H1/3");
  } else {
    mark(p, kWallFront, kSeaBed, "Ａ位置", "h");
    mark(p, c_x, kFootTop, "Ｂ位置", "d");
  }
  p.refresh();
}

}  // namespace qdx::waves
