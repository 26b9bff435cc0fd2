#include "main/section/check_point_drawing.h"

#include <cmath>
#include <string>

#include "main/datastore/design_data.h"
#include "main/section/block_drawing.h"
#include "main/section/section_view.h"
#include "platform/text/number_text.h"
#include "platform/ui/picture_box.h"

namespace qdx::section {

namespace {

struct ModeColours {
  int marker;
  int text;
};
constexpr ModeColours kModeColours[] = {{11, 10}, {14, 14}, {9, 2}};

bool set(double x, double y) { return x != data::kUnsetCoordinate && y != data::kUnsetCoordinate; }

double px(const SectionView& v, double x) { return std::trunc((x - v.view_x_min) * v.view_scale); }
double py(const SectionView& v, double y) { return std::trunc((v.view_y_max - y) * v.view_scale); }

void closed_quad(ui::PictureBox& p, const double (&pts)[4][2], ui::Color c) {
  for (int i = 0; i < 4; ++i) p.line(pts[i][0], pts[i][1], pts[(i + 1) % 4][0], pts[(i + 1) % 4][1], c);
}

void square(ui::PictureBox& p, double X, double Y, double h, ui::Color c) {
  const double pts[4][2] = {{X - h, Y - h}, {X + h, Y - h}, {X + h, Y + h}, {X - h, Y + h}};
  closed_quad(p, pts, c);
}

void diamond(ui::PictureBox& p, double X, double Y, ui::Color c) {
  const double pts[4][2] = {{X - 60, Y}, {X, Y - 60}, {X + 60, Y}, {X, Y + 60}};
  closed_quad(p, pts, c);
}

void text_at(ui::PictureBox& p, double X, double Y, const std::string& s, ui::Color c) {
  p.set_fore_color(c);
  p.current_x = X, p.current_y = Y;
  p.print(s);
}

std::string point_label(const data::DesignData& d, int k) {
  if (d.conditions.point_label_style != 0) return "Sec." + std::to_string(k + 1);
  return std::string(1, static_cast<char>('a' + k));
}

bool valid_point(int k) { return k >= 0 && k < kCheckPoints; }

}  // namespace

void subDrawKntBlk(const SectionView& view, const data::DesignData& data, int k, ui::PictureBox& picture) {
  if (!valid_point(k)) return;
  const data::CheckPoint& p = data.check_points[static_cast<size_t>(k)];
  for (int i = 0; i < kBlockSlots; ++i)
    if (p.related_blocks[static_cast<size_t>(i)] == 1) subDrawBlk(view, data.blocks, i, 1, picture);
}

void subDrawKnt(const SectionView& view, const data::DesignData& data, int k, int mode, int stage,
                ui::PictureBox& picture) {
  if (!valid_point(k) || mode < 0 || mode > 2 || stage < 0) return;
  const data::CheckPoint& p = data.check_points[static_cast<size_t>(k)];
  const ui::Color marker = ui::qb_color(kModeColours[mode].marker);
  const ui::Color text = ui::qb_color(kModeColours[mode].text);
  if (set(p.point_x[0], p.point_y[0])) {
    const double X = px(view, p.point_x[0]), Y = py(view, p.point_y[0]);
    square(picture, X, Y, 45, marker);
    text_at(picture, X + 80, Y - 100, point_label(data, k), text);
    text_at(picture, X, Y + 60, " μ=" + text::format_real(p.friction_coefficient), text);
  }
  if (stage >= 1 && set(p.front_toe[0], p.front_toe[1])) {
    const double X = px(view, p.front_toe[0]), Y = py(view, p.front_toe[1]);
    picture.line(X - 45, Y - 45, X + 60, Y + 60, marker);
    picture.line(X - 45, Y + 45, X + 60, Y - 60, marker);
  }
  if (stage >= 2 && set(p.rear_toe[0], p.rear_toe[1])) {
    const double X = px(view, p.rear_toe[0]), Y = py(view, p.rear_toe[1]);
    picture.line(X, Y - 45, X, Y + 60, marker);
    picture.line(X - 45, Y, X + 60, Y, marker);
  }
  if (stage >= 3 && set(p.point_x[1], p.point_y[1]))
    diamond(picture, px(view, p.point_x[1]), py(view, p.point_y[1]), marker);
}

void subDrawAbPts(const SectionView& view, const data::DesignData& data, ui::PictureBox& picture) {
  const data::ConditionsData& c = data.conditions;
  if (c.upper_slope_formula == 0) return;
  const ui::Color green = ui::qb_color(10);
  double X = px(view, c.slope_lower_x), Y = py(view, c.slope_lower_y);
  square(picture, X, Y, 40, green);
  text_at(picture, X - 235, Y - 90, "Ａ", green);
  X = px(view, c.slope_upper_x), Y = py(view, c.slope_upper_y);
  diamond(picture, X, Y, green);
  text_at(picture, X - 235, Y - 90, "Ｂ", green);
}

// ---- the backfill diagrams, in pixels scaled to twips ----

namespace {

constexpr double kTw = 15;  // twips per pixel

struct DiagramPen {
  ui::PictureBox& p;
  void line(double x1, double y1, double x2, double y2, int colour = 0) const {
    p.line(x1 * kTw, y1 * kTw, x2 * kTw, y2 * kTw, ui::qb_color(colour));
  }
  void text(double x, double y, const std::string& s, int colour = 0) const {
    text_at(p, x * kTw, y * kTw, s, ui::qb_color(colour));
  }
  void poly(std::initializer_list<std::pair<double, double>> pts, int colour = 0) const {
    const std::pair<double, double>* prev = nullptr;
    for (const auto& q : pts) {
      if (prev) line(prev->first, prev->second, q.first, q.second, colour);
      prev = &q;
    }
  }
  // A dimension line between two points with its text beside the middle.
  void dim(double x1, double y1, double x2, double y2, const std::string& s, double tx, double ty) const {
    line(x1, y1, x2, y2, 1);
    text(tx, ty, s, 1);
  }
};

// The wall: a caisson standing on the mound at the left of every diagram.
void wall(const DiagramPen& pen, double top, double base) {
  pen.poly({{40, base}, {40, top}, {95, top}, {95, base}, {40, base}});
  pen.poly({{10, base}, {20, base + 18}, {250, base + 18}, {255, base}}, 8);
}

void fishing_port(const DiagramPen& pen) {
  wall(pen, 25, 140);
  pen.poly({{95, 50}, {160, 50}, {230, 140}, {95, 140}}, 6);
  pen.dim(235, 50, 235, 140, "h1", 240, 85);
  pen.dim(95, 157, 230, 157, "d1", 155, 143);
  pen.dim(95, 38, 160, 38, "d2", 120, 22);
  pen.line(88, 110, 60, 110, 12);
  pen.line(60, 110, 68, 104, 12);
  pen.text(45, 88, "Pp′", 12);
  pen.text(100, 95, "θ", 12);
  pen.text(140, 72, "2/3·h1", 1);
  pen.text(140, 112, "1/3·h1", 1);
}

void harbour_a(const DiagramPen& pen) {
  wall(pen, 25, 120);
  pen.poly({{95, 55}, {150, 55}, {215, 120}, {95, 120}}, 6);
  pen.poly({{95, 120}, {240, 120}, {255, 150}, {95, 150}}, 8);
  pen.text(120, 80, "Ws", 6);
  pen.dim(225, 55, 225, 120, "h1", 230, 80);
  pen.dim(258, 120, 258, 150, "h2", 236, 150);
  pen.dim(95, 42, 150, 42, "d2", 115, 26);
  pen.dim(95, 162, 215, 162, "d1", 150, 150);
  pen.dim(95, 130, 240, 130, "d3", 165, 132);
  pen.text(180, 88, "θ", 12);
}

void harbour_b(const DiagramPen& pen) {
  wall(pen, 25, 140);
  for (int s = 0; s < 3; ++s) {
    const double y = 140 - (s + 1) * 30, x = 95;
    pen.poly({{x, y}, {x + 60, y}, {x + 60, y + 30}, {x, y + 30}, {x, y}}, 6);
  }
  pen.text(112, 88, "Ws", 6);
  pen.dim(95, 40, 155, 40, "b", 122, 24);
  pen.dim(170, 110, 170, 140, "h", 176, 118);
  pen.text(160, 145, "μ2", 12);
}

void harbour_c(const DiagramPen& pen) {
  wall(pen, 25, 140);
  pen.poly({{10, 45}, {30, 38}, {50, 45}, {70, 52}, {90, 45}}, 9);
  pen.line(95, 45, 255, 45, 9);
  pen.text(200, 28, "H", 9);
  pen.poly({{95, 75}, {150, 75}, {215, 140}, {95, 140}}, 6);
  pen.text(120, 105, "Ws", 6);
  pen.dim(225, 45, 225, 75, "h′", 232, 52);
  pen.dim(225, 75, 225, 140, "h1", 232, 100);
  pen.dim(95, 62, 150, 62, "d2", 115, 46);
  pen.dim(95, 157, 215, 157, "d1", 150, 143);
}

}  // namespace

void draw_backfill_diagram(int kind, ui::PictureBox& picture) {
  picture.cls();
  const DiagramPen pen{picture};
  switch (kind) {
    case 2: fishing_port(pen); break;
    case 3: harbour_a(pen); break;
    case 4: harbour_b(pen); break;
    case 5: harbour_c(pen); break;
    default: break;
  }
}

}  // namespace qdx::section
