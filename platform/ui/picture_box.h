// The picture surface (VB PictureBox): everything is drawn into a backing
// image, so it can be drawn from any event handler, repainted by the window
// at any time and inspected by tests. Coordinates are in the user scale:
// twips from the top left unless set_scale() set another (levels may grow
// upward: set_scale(x1, y_top, x2, y_bottom) with y_top > y_bottom).
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/ui/control.h"

namespace qdx::ui {

class PictureBox : public Container {
 public:
  enum class LineStyle { Solid = 0, Dash = 1, Dot = 2, DashDot = 3, DashDotDot = 4, Invisible = 5 };
  enum class DrawMode { CopyPen, XorPen, NotXorPen, Invert };

  explicit PictureBox(Container& parent);
  ~PictureBox() override;

  // ---- scale ----
  // VB Scale (x1, y1)-(x2, y2): the inner area's left/top edge is (x1, y1)
  // and its right/bottom edge (x2, y2). The user scale keeps its numbers when
  // the picture is resized.
  void set_scale(double x1, double y1, double x2, double y2);
  void set_scale_twips();  // back to twips (ScaleMode 1)
  void set_scale_pixels(); // pixels (ScaleMode 3)
  double scale_left() const;
  double scale_top() const;
  double scale_width() const;
  double scale_height() const;
  void set_scale_left(double v);
  void set_scale_top(double v);
  void set_scale_width(double v);
  void set_scale_height(double v);
  // User coordinates to pixels of the inner area and back.
  double to_pixel_x(double x) const;
  double to_pixel_y(double y) const;
  double from_pixel_x(double px) const;
  double from_pixel_y(double py) const;
  int pixel_width() const;
  int pixel_height() const;

  // ---- drawing state ----
  void set_fore_color(Color c);
  Color fore_color() const;
  void set_fill_color(Color c);
  void set_fill_solid(bool on);  // VB FillStyle 0 (solid) or 1 (transparent, default)
  void set_line_style(LineStyle s);  // VB DrawStyle
  void set_draw_width(int pixels);   // VB DrawWidth
  void set_draw_mode(DrawMode m);
  void set_drawing_font(const Font& f);
  const Font& drawing_font() const;
  void set_back_color(Color c);      // takes effect at the next cls()
  double current_x = 0;
  double current_y = 0;

  // ---- drawing ----
  void cls();  // clears to the back colour (and the picture), current 0,0
  void pset(double x, double y, std::optional<Color> c = {});
  void line(double x1, double y1, double x2, double y2, std::optional<Color> c = {});
  void line_to(double x, double y, std::optional<Color> c = {});  // from current
  // VB Line ... , B / BF: filled = BF (fills with the line colour); a plain
  // box is filled with the fill colour when the fill style is solid.
  void box(double x1, double y1, double x2, double y2, std::optional<Color> c = {}, bool filled = false);
  // VB Circle: radius in x units; aspect = height/width; an arc from start
  // to end (radians, counter-clockwise from 3 o'clock) when given.
  void circle(double x, double y, double radius, std::optional<Color> c = {}, double aspect = 1.0,
              std::optional<double> start = {}, std::optional<double> end = {});
  // A closed shape; filled with the fill colour when the fill style is solid.
  void polygon(const std::vector<std::pair<double, double>>& points, std::optional<Color> c = {});
  // VB Print at current_x, current_y (top left of the text), then to the
  // next line (current_x back to the left edge).
  void print(const std::string& text);
  // VB Print text; : current_x moves past the text, current_y stays.
  void print_inline(const std::string& text);
  // Width and height of a text in user units with the drawing font.
  double text_width(const std::string& text) const;
  double text_height(const std::string& text = "Ag") const;
  // Text turned counter-clockwise by `degrees` about its top-left point at
  // (x, y) (a font with escapement).
  void rotated_text(double x, double y, const std::string& text, double degrees, const Font& font);
  // Draws a picture stretched into the rectangle (VB PaintPicture).
  void paint_picture(const Picture& p, double x, double y, double width, double height);
  // Copies all pixels of another picture into this one, its top-left pixel
  // at pixel (dest_px, dest_py) of this picture (VB PaintPicture with a
  // plain copy); what lies outside this picture is cut off.
  void copy_from(const PictureBox& other, int dest_px = 0, int dest_py = 0);

  // ---- the image ----
  Color point(double x, double y) const;  // colour under a user point
  Color pixel(int px, int py) const;
  Picture image() const;
  // The background picture (VB Picture), shown again by every cls().
  void set_picture(const Picture& p);
  bool save_bitmap(const std::string& path) const;  // Windows BMP
  // Shows the image now (drawing never waits for a paint event).
  void refresh();
  // Runs on_paint as a paint event would (VB pic_Paint).
  void paint();

  // ---- events ----
  std::function<void()> on_paint;  // also after the picture was resized
  std::function<void(int button, int shift, double x, double y)> on_mouse_down;
  std::function<void(int button, int shift, double x, double y)> on_mouse_move;
  std::function<void(int button, int shift, double x, double y)> on_mouse_up;
  std::function<void()> on_click;
  std::function<void()> on_dbl_click;

 private:
  friend class Canvas;
  struct State;
  std::unique_ptr<State> p_;
};

}  // namespace qdx::ui
