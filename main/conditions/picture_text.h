// What the explanatory and schematic pictures of the conditions screens share:
// the water's colour, the start of a drawing in pixels on white, and a text
// placed at a point.
#pragma once

#include <string>

#include "platform/ui/basics.h"
#include "platform/ui/picture_box.h"

namespace qdx::conditions {

constexpr ui::Color kWater = ui::rgb(0, 90, 200);

inline void start(ui::PictureBox& pic) {
  pic.set_back_color(ui::kWhite);
  pic.set_scale_pixels();
  pic.set_drawing_font(ui::Font{"ＭＳ ゴシック", 8});
  pic.cls();
  pic.set_line_style(ui::PictureBox::LineStyle::Solid);
  pic.set_draw_width(1);
}

inline void text_at(ui::PictureBox& pic, double x, double y, const std::string& s, ui::Color c = ui::kBlack) {
  pic.set_fore_color(c);
  pic.current_x = x;
  pic.current_y = y;
  pic.print(s);
}

}  // namespace qdx::conditions
