#include "main/blocks/block_pictures.h"

#include <string>

namespace qdx::blocks {

namespace {

const ui::Color kLine = ui::kWhite;
const ui::Color kMark = ui::kGreen;

void text_at(ui::PictureBox& pic, double x, double y, const std::string& s, ui::Color c = kMark) {
  pic.set_fore_color(c);
  pic.current_x = x;
  pic.current_y = y;
  pic.print(s);
}

// A vertical dimension from y1 to y2 at x, with arrow heads and a caption.
void v_arrow(ui::PictureBox& pic, double x, double y1, double y2, const std::string& caption) {
  pic.line(x, y1, x, y2, kMark);
  pic.line(x - 60, y1 + 120, x, y1, kMark);
  pic.line(x + 60, y1 + 120, x, y1, kMark);
  pic.line(x - 60, y2 - 120, x, y2, kMark);
  pic.line(x + 60, y2 - 120, x, y2, kMark);
  text_at(pic, x + 80, (y1 + y2) / 2 - 100, caption);
}

void h_arrow(ui::PictureBox& pic, double x1, double x2, double y, const std::string& caption) {
  pic.line(x1, y, x2, y, kMark);
  pic.line(x1 + 120, y - 60, x1, y, kMark);
  pic.line(x1 + 120, y + 60, x1, y, kMark);
  pic.line(x2 - 120, y - 60, x2, y, kMark);
  pic.line(x2 - 120, y + 60, x2, y, kMark);
  text_at(pic, (x1 + x2) / 2 - 60, y - 260, caption);
}

void prepare(ui::PictureBox& pic) {
  pic.set_scale_twips();
  pic.set_back_color(ui::kBlack);
  pic.cls();
  pic.set_line_style(ui::PictureBox::LineStyle::Solid);
}

}  // namespace

void draw_block_picture(ui::PictureBox& pic, bool cellular) {
  prepare(pic);
  const double left = 1000, right = 4760, top = 1200, base = 4300, wall = 200, slab = cellular ? 0 : 400;
  text_at(pic, 300, 300, cellular ? "セルラー" : "ケーソン", kLine);
  // Body with its footings on both sides.
  pic.box(left, top, right, base, kLine);
  pic.box(left - 500, base - 300, left, base, kLine);
  pic.box(right, base - 300, right + 500, base, kLine);
  // Side walls, partitions and the bottom slab.
  pic.line(left + wall, top, left + wall, base - slab, kLine);
  pic.line(right - wall, top, right - wall, base - slab, kLine);
  for (int k = 1; k < 3; ++k) {
    const double x = left + (right - left) * k / 3;
    pic.line(x - 60, top, x - 60, base - slab, kLine);
    pic.line(x + 60, top, x + 60, base - slab, kLine);
  }
  if (!cellular) pic.line(left + wall, base - slab, right - wall, base - slab, kLine);
  h_arrow(pic, left, right, top - 250, "B");
  v_arrow(pic, right + 700, top, base, "H");
  pic.set_fore_color(kMark);
  pic.pset(left - 500, base, kMark);
  text_at(pic, left - 700, base + 120, "(X,Y)");
}

void draw_infill_picture(ui::PictureBox& pic, bool cellular) {
  prepare(pic);
  const double left = 900, right = 2700, top = 1000, base = 4600, wall = 200, slab = cellular ? 0 : 400;
  pic.box(left, top, right, base, kLine);
  pic.line(left + wall, top, left + wall, base - slab, kLine);
  pic.line(right - wall, top, right - wall, base - slab, kLine);
  if (!cellular) pic.line(left + wall, base - slab, right - wall, base - slab, kLine);
  const double split = top + 900;
  pic.line(left + wall, split, right - wall, split, kMark);
  text_at(pic, (left + right) / 2 - 60, (top + split) / 2 - 100, "1");
  text_at(pic, (left + right) / 2 - 60, (split + base - slab) / 2 - 100, "2");
  v_arrow(pic, right + 300, top, split, "層厚1");
  v_arrow(pic, right + 300, split, base - slab, "層厚2");
}

void draw_slit_picture(ui::PictureBox& pic) {
  prepare(pic);
  // Left: a transverse partition in cross-section, its opening d below the
  // crown, e high and f1 wide.
  const double l = 300, r = 2000, t = 700, b = 3700;
  pic.box(l, t, r, b, kLine);
  pic.box(l + 450, t + 700, r - 450, t + 1500, kMark);
  v_arrow(pic, l + 200, t, t + 700, "d");
  v_arrow(pic, r - 300, t + 700, t + 1500, "e");
  h_arrow(pic, l + 450, r - 450, t + 1800, "f1");
  text_at(pic, l, 150, "隔壁", kLine);
  // Right: the harbour-side wall from the front, two chambers with openings
  // a below the crown, b high, c1 and c2 wide; the partitions dashed.
  const double l2 = 2400, r2 = 4500;
  pic.box(l2, t, r2, b, kLine);
  const double mid = (l2 + r2) / 2;
  pic.set_line_style(ui::PictureBox::LineStyle::Dash);
  pic.line(mid, t, mid, b, kLine);
  pic.set_line_style(ui::PictureBox::LineStyle::Solid);
  pic.box(l2 + 250, t + 700, mid - 250, t + 1500, kMark);
  pic.box(mid + 250, t + 700, r2 - 250, t + 1500, kMark);
  v_arrow(pic, l2 + 120, t, t + 700, "a");
  v_arrow(pic, r2 - 200, t + 700, t + 1500, "b");
  h_arrow(pic, l2 + 250, mid - 250, t + 1800, "c1");
  h_arrow(pic, mid + 250, r2 - 250, t + 1800, "c2");
  text_at(pic, l2, 150, "側壁", kLine);
}

namespace {

const ui::Color kCaption = ui::kCyan;

// A caption centred on x.
void centred(ui::PictureBox& pic, double x, double y, const std::string& s) {
  text_at(pic, x - pic.text_width(s) / 2, y, s, kCaption);
}

// Vertical dimension from y1 down to y2 at x, its caption to the right.
void v_dimension(ui::PictureBox& pic, double x, double y1, double y2, const std::string& caption) {
  pic.line(x, y1, x, y2, kMark);
  pic.line(x - 45, y1 + 90, x, y1, kMark);
  pic.line(x + 45, y1 + 90, x, y1, kMark);
  pic.line(x - 45, y2 - 90, x, y2, kMark);
  pic.line(x + 45, y2 - 90, x, y2, kMark);
  text_at(pic, x + 90, (y1 + y2) / 2 - pic.text_height(caption) / 2, caption, kCaption);
}

// Horizontal dimension between two faces that reach down to `from`, the
// caption centred below it.
void h_dimension(ui::PictureBox& pic, double x1, double x2, double from, double y, const std::string& caption) {
  pic.line(x1, from + 60, x1, y + 120, kMark);
  pic.line(x2, from + 60, x2, y + 120, kMark);
  pic.line(x1, y, x2, y, kMark);
  pic.line(x1 + 90, y - 45, x1, y, kMark);
  pic.line(x1 + 90, y + 45, x1, y, kMark);
  pic.line(x2 - 90, y - 45, x2, y, kMark);
  pic.line(x2 - 90, y + 45, x2, y, kMark);
  centred(pic, (x1 + x2) / 2, y + 120, caption);
}

// One wall's faces from the crown down, widened by the band: `normal` and
// `band` are the face's x outside and inside the band.
void band_face(ui::PictureBox& pic, double normal, double band, double crown, double top, double bottom,
               double haunch, double base) {
  pic.line(normal, crown, normal, top, kLine);
  pic.line(normal, top, band, top, kLine);
  pic.line(band, top, band, bottom, kLine);
  pic.line(band, bottom, normal, haunch, kLine);
  pic.line(normal, haunch, normal, base, kLine);
}

}  // namespace

void draw_parapet_picture(ui::PictureBox& pic) {
  prepare(pic);
  const double crown = 900, top = 1500, bottom = 2500, haunch = 3100, base = 3900;
  // Crown line over both walls.
  pic.set_line_style(ui::PictureBox::LineStyle::Dash);
  pic.line(240, crown, 5520, crown, kMark);
  pic.set_line_style(ui::PictureBox::LineStyle::Solid);
  // The side wall at the left: outer face straight, inner face widened.
  const double outer = 480, inner = 960, side_band = 1680;
  pic.line(outer, crown, outer, base, kLine);
  pic.line(outer, crown, inner, crown, kLine);
  band_face(pic, inner, side_band, crown, top, bottom, haunch, base);
  // A partition at the right, widened on both faces.
  const double left = 4080, right = 4380, left_band = 3720, right_band = 4740;
  pic.line(left, crown, right, crown, kLine);
  band_face(pic, left, left_band, crown, top, bottom, haunch, base);
  band_face(pic, right, right_band, crown, top, bottom, haunch, base);
  // The band's levels carried over to the vertical dimensions.
  const double x = 2040;
  for (double y : {top, bottom, haunch}) pic.line(side_band + 60, y, x + 120, y, kMark);
  pic.line(inner + 60, crown, x + 120, crown, kMark);
  v_dimension(pic, x, crown, top, "天端から");
  v_dimension(pic, x, top, bottom, "高さ");
  v_dimension(pic, x, bottom, haunch, "ハンチ高さ");
  h_dimension(pic, outer, side_band, bottom, base + 300, "側壁部厚さ");
  h_dimension(pic, left_band, right_band, bottom, base + 300, "隔壁部厚さ");
}

}  // namespace qdx::blocks
