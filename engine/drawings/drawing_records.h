// engine/drawings: the drawing records and what is drawn with them: the
// section and overview drawings, dimension chains, the drawing extent, level
// labels, the plane geometry of the section, and the design-conditions
// report, whose results the overview drawing shows. May include engine/run,
// engine/report, the tables of engine/input, engine/check_list (the
// partial-factor list of the report), platform/ and shared/.
//
// The records of the engine's drawings ("L" line, "K" text, "Y" dimension
// arrow, "A" circle), the mapping of section metres to drawing units, and
// the two small marks every section figure shares: the water-level mark and
// the head of an axis-parallel arrow. Drawing units are integers with the
// origin at the top left of the sheet and y growing downwards.
#pragma once

#include <cstdio>
#include <string>

namespace qdx::engine {

// A drawing coordinate must be finite and within this bound before it is
// turned into an int, so that sums and halves of two of them stay in range.
constexpr double kDrawingLimit = 1e9;

// The int of a value already cut to a whole number; false (and `out`
// untouched) when it is not finite or lies beyond kDrawingLimit.
bool to_drawing_int(double value, int& out);

// X = x0 + trunc(s·(x − xmin)), Y = y0 − trunc(s·(y − ymin)). A point whose
// drawing coordinate cannot be represented maps to false, and the element
// that needs it is left out.
struct SectionMap {
  int x0 = 0, y0 = 0;
  double s = 1, xmin = 0, ymin = 0;
  bool x(double metres, int& out) const;
  bool y(double metres, int& out) const;
  bool point(double mx, double my, int& X, int& Y) const { return x(mx, X) && y(my, Y); }
};

// "L x1 y1 x2 y2 type pen".
void put_line(std::FILE* f, int x1, int y1, int x2, int y2, int type, int pen);
// "Y x1 y1 x2 y2 length width pen".
void put_dimension_arrow(std::FILE* f, int x1, int y1, int x2, int y2, int length, int width, int pen);
// "P x1 y1 xc yc x2 y2 pen": an arc about (xc, yc) from (x1, y1) to (x2, y2).
void put_arc(std::FILE* f, int x1, int y1, int xc, int yc, int x2, int y2, int pen);
// "A x y r pen".
void put_circle(std::FILE* f, int x, int y, int r, int pen);

// The tails of the "K" record forms the engine writes after the four numbers.
enum class TextForm {
  Flat,        // "    0 2"
  Upright,     // "   90 2", turned by 90 degrees
  FlatSpaced,  // "   0  2"
};
// "K x y w h" with its tail, then the text line (CP932 bytes).
void put_text(std::FILE* f, int x, int y, int w, int h, const std::string& text_cp932, TextForm form = TextForm::Flat);
// "K x y w h angle  2" with the angle in whole degrees, then the text line.
void put_turned_text(std::FILE* f, int x, int y, int w, int h, int angle, const std::string& text_cp932);

// qx = k·((px − cx)·c + (py − cy)·s) + ox, qy = k·(c·(py − cy) − (px − cx)·s) + oy.
int rotate_point(double px, double py, double cx, double cy, double c, double s, double k, double ox, double oy,
                 double& qx, double& qy);

// The water-level mark with its tip at (x, y): a triangle standing on the
// tip and three shortening lines under it, turned by `angle` radians.
int draw_suii_mark(std::FILE* f, int x, int y, double angle);

// The two head lines of an axis-parallel arrow ending at (x2, y2): 1 when
// the two points coincide (nothing written), else 0; a slanted arrow gets
// no head.
int draw_arrow_head(std::FILE* f, int x1, int y1, int x2, int y2, int pen, int len, int half);

}  // namespace qdx::engine
