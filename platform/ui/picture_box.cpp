/*
 * Keeps the picture in a QImage inside PictureBox::State, which the Canvas frame paints at its
 * inner top-left and resizes with itself. Each drawing call fits the image to the inner area, maps
 * user coordinates to pixels through the scale state, paints with a painter built from the drawing
 * state, moves current_x/current_y and asks for a repaint. In Twips and Pixels mode the scale
 * factors come from the image size, so they follow the frame; a user scale keeps its numbers.
 * Canvas hands mouse events to the owner's handlers in user coordinates, and a resize that changes
 * the image runs on_paint.
 */
#include "platform/ui/picture_box.h"

#include <QFrame>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <cmath>

#include "platform/ui/qt_bridge.h"
#include "platform/ui/text_layout.h"

namespace qdx::ui {

namespace {
// Set on the first image and on every image fit_image makes, so a replaced image keeps the same
// resolution.
constexpr int kDotsPerMeter96 = 3780;  // 96 dpi: 15 twips per pixel
}  // namespace

// The widget of a PictureBox: a sunken panel whose inner area (contentsRect) holds the image. As a
// friend of PictureBox it reaches p_ directly. Mouse tracking makes moves reach on_mouse_move
// without a held button.
class Canvas : public QFrame {
 public:
  explicit Canvas(PictureBox* owner) : owner_(owner) {
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(1);
    setMouseTracking(true);
  }
  PictureBox* owner_;
  bool fit_image();

 protected:
  void paintEvent(QPaintEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override { mouse(e, owner_->on_mouse_down); }
  void mouseMoveEvent(QMouseEvent* e) override { mouse(e, owner_->on_mouse_move); }
  // on_mouse_up runs first; on_click follows only for the left button.
  void mouseReleaseEvent(QMouseEvent* e) override {
    mouse(e, owner_->on_mouse_up);
    if (e->button() == Qt::LeftButton && owner_->on_click) owner_->on_click();
  }
  void mouseDoubleClickEvent(QMouseEvent*) override {
    if (owner_->on_dbl_click) owner_->on_dbl_click();
  }

 private:
  void mouse(QMouseEvent* e, const std::function<void(int, int, double, double)>& handler) {
    if (!handler) return;
    // Relative to the inner area, so the one-pixel frame is left out: a press at widget point (1,
    // 1) is image pixel (0, 0).
    QPointF p = e->position() - QPointF(contentsRect().topLeft());
    // Down and up report the button that changed; a move the buttons held.
    int button = e->type() == QEvent::MouseMove ? button_mask(e->buttons()) : button_mask(e->button());
    handler(button, shift_mask(e->modifiers()), owner_->from_pixel_x(p.x()), owner_->from_pixel_y(p.y()));
  }
};

// The backing image, the picture cls() redraws, the scale and the pen, fill and font settings.
struct PictureBox::State {
  enum class ScaleMode { Twips, Pixels, User };
  Canvas* canvas = nullptr;
  QImage image;
  QImage background;
  ScaleMode mode = ScaleMode::Twips;
  // Used only in User mode; set_scale never leaves width or height at 0.
  double left = 0, top = 0, width = 1, height = 1;  // user scale
  Color fore = kBlack, fill = kBlack, back = kWhite;
  bool fill_solid = false;
  LineStyle style = LineStyle::Solid;
  int draw_width = 1;
  DrawMode draw_mode = DrawMode::CopyPen;
  Font font;

  void fit() const;
  // Pixels per user unit. With an image of 400 by 300 pixels and set_scale(0, 100, 200, 0): sx =
  // 400 / 200 = 2 and sy = 300 / -100 = -3, so y = 100 maps to pixel row 0 and y = 0 to row 300.
  double sx() const { fit(); return image.width() / (mode == ScaleMode::User ? width : eff_width()); }
  double sy() const { fit(); return image.height() / (mode == ScaleMode::User ? height : eff_height()); }
  double eff_width() const {
    fit();
    double w = mode == ScaleMode::Twips ? to_twips(image.width()) : image.width();
    // 0 is taken as 1 so that sx and sy never divide by zero.
    return w == 0 ? 1 : w;
  }
  double eff_height() const {
    fit();
    double h = mode == ScaleMode::Twips ? to_twips(image.height()) : image.height();
    return h == 0 ? 1 : h;
  }
  // The origin is 0, 0 in Twips and Pixels mode.
  double l() const { return mode == ScaleMode::User ? left : 0; }
  double t() const { return mode == ScaleMode::User ? top : 0; }
};

// Every scale query fits first, so the factors follow a frame size that no resize event has
// reported yet.
void PictureBox::State::fit() const { canvas->fit_image(); }

void Canvas::paintEvent(QPaintEvent* e) {
  QFrame::paintEvent(e);
  // p_ is still empty while the Container base is being built with this canvas.
  if (!owner_->p_) return;
  QPainter p(this);
  p.drawImage(contentsRect().topLeft(), owner_->p_->image);
}

void Canvas::resizeEvent(QResizeEvent* e) {
  QFrame::resizeEvent(e);
  if (!owner_->p_) return;
  // on_paint runs only when the image size actually changed.
  if (fit_image() && owner_->on_paint) owner_->on_paint();
}

// The backing image follows the inner area (also while the window is
// hidden, when Qt holds back resize events). True when it changed.
bool Canvas::fit_image() {
  // At least 1 by 1, so an empty inner area still has an image.
  QSize size = contentsRect().size().expandedTo(QSize(1, 1));
  auto& img = owner_->p_->image;
  if (img.size() == size) return false;
  QImage next(size, QImage::Format_RGB32);
  next.setDotsPerMeterX(kDotsPerMeter96);
  next.setDotsPerMeterY(kDotsPerMeter96);
  // The new image is filled with the back colour and the old one drawn at its top-left: growing
  // keeps the drawing and adds back colour, shrinking cuts off the right and bottom.
  next.fill(to_qcolor(owner_->p_->back));
  {
    QPainter p(&next);
    p.drawImage(0, 0, img);
  }
  img = next;
  return true;
}

PictureBox::PictureBox(Container& parent) : Container(new Canvas(this), parent), p_(std::make_unique<State>()) {
  p_->canvas = static_cast<Canvas*>(widget());
  // A white 1-by-1 image until the first fit replaces it.
  p_->image = QImage(QSize(1, 1), QImage::Format_RGB32);
  p_->image.setDotsPerMeterX(kDotsPerMeter96);
  p_->image.setDotsPerMeterY(kDotsPerMeter96);
  p_->image.fill(Qt::white);
}
PictureBox::~PictureBox() = default;

// ---- scale ----
void PictureBox::set_scale(double x1, double y1, double x2, double y2) {
  p_->mode = State::ScaleMode::User;
  p_->left = x1;
  p_->top = y1;
  // A zero span becomes 1: set_scale(0, 0, 0, 10) gives width 1.
  p_->width = (x2 - x1) == 0 ? 1 : x2 - x1;
  p_->height = (y2 - y1) == 0 ? 1 : y2 - y1;
}
void PictureBox::set_scale_twips() { p_->mode = State::ScaleMode::Twips; }
void PictureBox::set_scale_pixels() { p_->mode = State::ScaleMode::Pixels; }
double PictureBox::scale_left() const { return p_->l(); }
double PictureBox::scale_top() const { return p_->t(); }
double PictureBox::scale_width() const { return p_->mode == State::ScaleMode::User ? p_->width : p_->eff_width(); }
double PictureBox::scale_height() const { return p_->mode == State::ScaleMode::User ? p_->height : p_->eff_height(); }
namespace {
// Reads the scale as it stands, so the setters below also work from Twips or Pixels mode: in
// Pixels mode on a 400-pixel-wide image, set_scale_left(10) becomes set_scale(10, 0, 410, h).
void to_user(PictureBox& b, double& l, double& t, double& w, double& h) {
  l = b.scale_left();
  t = b.scale_top();
  w = b.scale_width();
  h = b.scale_height();
}
}  // namespace
void PictureBox::set_scale_left(double v) {
  double l, t, w, h;
  to_user(*this, l, t, w, h);
  set_scale(v, t, v + w, t + h);
}
void PictureBox::set_scale_top(double v) {
  double l, t, w, h;
  to_user(*this, l, t, w, h);
  set_scale(l, v, l + w, v + h);
}
void PictureBox::set_scale_width(double v) {
  double l, t, w, h;
  to_user(*this, l, t, w, h);
  set_scale(l, t, l + v, t + h);
}
void PictureBox::set_scale_height(double v) {
  double l, t, w, h;
  to_user(*this, l, t, w, h);
  set_scale(l, t, l + w, t + v);
}
double PictureBox::to_pixel_x(double x) const { return (x - p_->l()) * p_->sx(); }
double PictureBox::to_pixel_y(double y) const { return (y - p_->t()) * p_->sy(); }
double PictureBox::from_pixel_x(double px) const { return p_->l() + px / p_->sx(); }
double PictureBox::from_pixel_y(double py) const { return p_->t() + py / p_->sy(); }
// Fitted first, so the size follows the frame.
int PictureBox::pixel_width() const {
  p_->canvas->fit_image();
  return p_->image.width();
}
int PictureBox::pixel_height() const {
  p_->canvas->fit_image();
  return p_->image.height();
}

// ---- state ----
void PictureBox::set_fore_color(Color c) { p_->fore = c; }
Color PictureBox::fore_color() const { return p_->fore; }
void PictureBox::set_fill_color(Color c) { p_->fill = c; }
void PictureBox::set_fill_solid(bool on) { p_->fill_solid = on; }
void PictureBox::set_line_style(LineStyle s) { p_->style = s; }
void PictureBox::set_draw_width(int pixels) { p_->draw_width = std::max(1, pixels); }
void PictureBox::set_draw_mode(DrawMode m) { p_->draw_mode = m; }
void PictureBox::set_drawing_font(const Font& f) { p_->font = f; }
const Font& PictureBox::drawing_font() const { return p_->font; }
// Also the colour fit_image gives to the area a resize adds.
void PictureBox::set_back_color(Color c) { p_->back = c; }

// ---- drawing ----
namespace {

// Solid, or any value not listed, draws a solid line.
Qt::PenStyle pen_style(PictureBox::LineStyle s) {
  switch (s) {
    case PictureBox::LineStyle::Dash: return Qt::DashLine;
    case PictureBox::LineStyle::Dot: return Qt::DotLine;
    case PictureBox::LineStyle::DashDot: return Qt::DashDotLine;
    case PictureBox::LineStyle::DashDotDot: return Qt::DashDotDotLine;
    case PictureBox::LineStyle::Invisible: return Qt::NoPen;
    default: return Qt::SolidLine;
  }
}

}  // namespace

// A painter on the backing image set up from the drawing state.
class PicturePainter : public QPainter {
 public:
  // Flat caps end a line at its end points; with no brush, shapes are only outlined unless the
  // caller sets one. CopyPen keeps the painter's default composition.
  PicturePainter(QImage& img, const PictureBox& box, Color pen_color, int width, PictureBox::LineStyle style,
                 PictureBox::DrawMode mode)
      : QPainter(&img) {
    QPen pen(to_qcolor(pen_color));
    pen.setWidth(width);
    pen.setStyle(pen_style(style));
    pen.setCapStyle(Qt::FlatCap);
    setPen(pen);
    setBrush(Qt::NoBrush);
    switch (mode) {
      case PictureBox::DrawMode::XorPen: setCompositionMode(RasterOp_SourceXorDestination); break;
      case PictureBox::DrawMode::NotXorPen: setCompositionMode(RasterOp_NotSourceXorDestination); break;
      case PictureBox::DrawMode::Invert: setCompositionMode(RasterOp_NotDestination); break;
      default: break;
    }
    (void)box;
  }
};

// Fits the image first so pixels and scale agree, then declares a painter that paints until its
// scope ends; the blocks around it below end the painter before refresh.
#define QDX_PAINTER(name, color) \
  p_->canvas->fit_image();            \
  PicturePainter name(p_->image, *this, (color), p_->draw_width, p_->style, p_->draw_mode)

void PictureBox::cls() {
  p_->canvas->fit_image();
  p_->image.fill(to_qcolor(p_->back));
  if (!p_->background.isNull()) {
    QPainter p(&p_->image);
    p.drawImage(0, 0, p_->background);
  }
  // The top-left of the user scale, which is not 0, 0 after set_scale.
  current_x = p_->l();
  current_y = p_->t();
  refresh();
}

void PictureBox::pset(double x, double y, std::optional<Color> c) {
  QDX_PAINTER(p, c.value_or(p_->fore));
  QPen pen = p.pen();
  // Solid with square caps, so a point is a square of draw_width pixels even when the line style
  // is dashed or Invisible.
  pen.setStyle(Qt::SolidLine);
  pen.setCapStyle(Qt::SquareCap);
  p.setPen(pen);
  p.drawPoint(QPointF(to_pixel_x(x), to_pixel_y(y)));
  current_x = x;
  current_y = y;
  refresh();
}

void PictureBox::line(double x1, double y1, double x2, double y2, std::optional<Color> c) {
  {
    QDX_PAINTER(p, c.value_or(p_->fore));
    p.drawLine(QPointF(to_pixel_x(x1), to_pixel_y(y1)), QPointF(to_pixel_x(x2), to_pixel_y(y2)));
  }
  current_x = x2;
  current_y = y2;
  refresh();
}

void PictureBox::line_to(double x, double y, std::optional<Color> c) { line(current_x, current_y, x, y, c); }

void PictureBox::box(double x1, double y1, double x2, double y2, std::optional<Color> c, bool filled) {
  Color color = c.value_or(p_->fore);
  QRectF r(QPointF(to_pixel_x(x1), to_pixel_y(y1)), QPointF(to_pixel_x(x2), to_pixel_y(y2)));
  r = r.normalized();
  {
    QDX_PAINTER(p, color);
    if (filled) {
      // One pixel more to the right and bottom so the fill takes in both end columns and rows:
      // pixels 10 to 20 fill 11 columns.
      p.fillRect(r.adjusted(0, 0, 1, 1), to_qcolor(color));
    } else {
      // Filled before the outline, so the outline lies on top.
      if (p_->fill_solid) p.fillRect(r, to_qcolor(p_->fill));
      p.drawRect(r);
    }
  }
  current_x = x2;
  current_y = y2;
  refresh();
}

void PictureBox::circle(double x, double y, double radius, std::optional<Color> c, double aspect,
                        std::optional<double> start, std::optional<double> end) {
  // Radius in x units; abs keeps it positive on a flipped scale. The aspect shrinks the height
  // below 1 and the width above 1: radius 100 with sx 2 and aspect 0.5 gives rx 200 and ry 100.
  double r = std::abs(radius * p_->sx());
  double rx = r, ry = r;
  if (aspect <= 1.0)
    ry = r * aspect;
  else
    rx = r / aspect;
  QRectF rect(to_pixel_x(x) - rx, to_pixel_y(y) - ry, 2 * rx, 2 * ry);
  {
    QDX_PAINTER(p, c.value_or(p_->fore));
    if (p_->fill_solid) p.setBrush(to_qcolor(p_->fill));
    if (!start && !end) {
      p.drawEllipse(rect);
    } else {
      // Qt counts in sixteenths of a degree. A missing start is 0 and a missing end 2π; a negative
      // span wraps: start 3π/2, end π/2 gives span π, s16 4320 and n16 2880. A negative start or
      // end draws a pie instead of an arc.
      double a0 = std::abs(start.value_or(0.0)), a1 = std::abs(end.value_or(2 * M_PI));
      double span = a1 - a0;
      if (span < 0) span += 2 * M_PI;
      int s16 = static_cast<int>(std::lround(a0 * 180.0 / M_PI * 16));
      int n16 = static_cast<int>(std::lround(span * 180.0 / M_PI * 16));
      bool pie = start.value_or(0.0) < 0 || end.value_or(0.0) < 0;
      if (pie)
        p.drawPie(rect, s16, n16);
      else
        p.drawArc(rect, s16, n16);
    }
  }
  current_x = x;
  current_y = y;
  refresh();
}

void PictureBox::polygon(const std::vector<std::pair<double, double>>& points, std::optional<Color> c) {
  // An empty list draws nothing; polygon never moves current_x/current_y.
  if (points.empty()) return;
  QPolygonF poly;
  for (auto& [x, y] : points) poly << QPointF(to_pixel_x(x), to_pixel_y(y));
  {
    QDX_PAINTER(p, c.value_or(p_->fore));
    if (p_->fill_solid) p.setBrush(to_qcolor(p_->fill));
    p.drawPolygon(poly);
  }
  refresh();
}

#undef QDX_PAINTER

// Painted without the pen state, so the line style and draw mode do not apply. The baseline lies
// one ascent below current_y, which makes current_y the top of the text.
void PictureBox::print_inline(const std::string& text) {
  p_->canvas->fit_image();
  QFont f = to_qfont(p_->font);
  {
    QPainter p(&p_->image);
    p.setFont(f);
    p.setPen(to_qcolor(p_->fore));
    draw_text_line(p, qs(text), to_pixel_x(current_x), to_pixel_y(current_y) + line_box(f, &p_->image).ascent);
  }
  current_x += text_width(text);
  refresh();
}

void PictureBox::print(const std::string& text) {
  double y = current_y;
  print_inline(text);
  // current_y moves one line from where the print began.
  current_x = p_->l();
  current_y = y + text_height(text);
}

double PictureBox::text_width(const std::string& text) const {
  // Divided by |sx|, so a flipped scale still gives a positive width.
  return ui::text_width(qs(text), to_qfont(p_->font), &p_->image) / std::abs(p_->sx());
}

double PictureBox::text_height(const std::string&) const {
  // The text is not used: the height is the font's line height.
  return line_box(to_qfont(p_->font), &p_->image).height / std::abs(p_->sy());
}

void PictureBox::rotated_text(double x, double y, const std::string& text, double degrees, const Font& font) {
  p_->canvas->fit_image();
  QFont f = to_qfont(font);
  {
    QPainter p(&p_->image);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setFont(f);
    p.setPen(to_qcolor(p_->fore));
    p.translate(to_pixel_x(x), to_pixel_y(y));
    // Qt turns clockwise with y downward, so negative degrees turn the text counter-clockwise on
    // the screen. The current point does not move.
    p.rotate(-degrees);
    draw_text_line(p, qs(text), 0, line_box(f, &p_->image).ascent);
  }
  refresh();
}

void PictureBox::paint_picture(const Picture& pic, double x, double y, double width, double height) {
  p_->canvas->fit_image();
  QImage img = to_qimage(pic);
  if (img.isNull()) return;
  // Normalized, so a negative width or a flipped scale still draws the picture, unmirrored.
  QRectF r(QPointF(to_pixel_x(x), to_pixel_y(y)), QPointF(to_pixel_x(x + width), to_pixel_y(y + height)));
  {
    QPainter p(&p_->image);
    p.drawImage(r.normalized(), img);
  }
  refresh();
}

void PictureBox::copy_from(const PictureBox& other, int dest_px, int dest_py) {
  p_->canvas->fit_image();
  {
    QPainter p(&p_->image);
    // Pixel for pixel, without scaling; the other image is taken as it stands, without fitting it
    // first.
    p.drawImage(dest_px, dest_py, other.p_->image);
  }
  refresh();
}

// ---- image ----
Color PictureBox::pixel(int px, int py) const {
  // Any pixel outside the image reads as black.
  if (!p_->image.valid(px, py)) return kBlack;
  return from_qcolor(p_->image.pixelColor(px, py));
}
Color PictureBox::point(double x, double y) const {
  // floor picks the pixel that holds the point; a point left of or above the image gives -1 and
  // black.
  return pixel(static_cast<int>(std::floor(to_pixel_x(x))), static_cast<int>(std::floor(to_pixel_y(y))));
}
Picture PictureBox::image() const { return from_qimage(p_->image); }
void PictureBox::set_picture(const Picture& pic) {
  p_->background = to_qimage(pic);
  // cls shows the picture at once and moves the current point to the top-left.
  cls();
}
bool PictureBox::save_bitmap(const std::string& path) const { return p_->image.save(qs(path), "BMP"); }
// update only schedules a repaint of the canvas from the image.
void PictureBox::refresh() { p_->canvas->update(); }
void PictureBox::paint() {
  if (on_paint) on_paint();
  refresh();
}

}  // namespace qdx::ui
