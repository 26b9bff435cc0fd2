#include "viewer/drawing_painter.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPen>
#include <QPolygonF>
#include <QtMath>
#include <algorithm>
#include <cmath>

#include "viewer/fonts.h"
#include "viewer/page_geometry.h"
#include "viewer/picture_budget.h"
#include "viewer/reader/work_meter.h"
#include "viewer/screen_painting.h"
#include "viewer/text_painter.h"

namespace qdx::view {

namespace {

// Pen widths in twips: 1 outlines, 2 leaders, texts and marks, 3 the sheet
// frame, 4 the ground anchor.
double pen_width(int pen) {
  switch (pen) {
    case 1: return 16;
    case 3: return 28;
    case 4: return 22;
    default: return 10;
  }
}

// Dash patterns in twips (dash, gap, …): line types 1 broken, 2 dotted,
// 3 dash-dot.
QVector<qreal> dashes(int type) {
  switch (type) {
    case 1: return {170, 85};
    case 2: return {30, 60};
    case 3: return {170, 60, 30, 60};
    default: return {};
  }
}

// Draws the records, each charged for what it covers on a screen where one
// is charged (screen_painting.h), and drawn only where the painting exposes
// it.
class RecordPainter {
 public:
  RecordPainter(QPainter& p, double scale, ResourceFinder* pictures)
      : p_(p), scale_(scale), pictures_(pictures), screen_(screen_pixels(p)) {}

  void record(const DrawingRecord& r) {
    const auto& v = r.v;
    switch (r.kind) {
      case RecordKind::Line: {
        pen(v[5], v[4]);
        const QLineF line(v[0], v[1], v[2], v[3]);
        stroke(line.length(), false, !dashes(v[4]).isEmpty());
        if (shown(QRectF(line.p1(), line.p2()).normalized())) p_.drawLine(line);
        charge_work(Work::Call, 1);
        break;
      }
      case RecordKind::Arrow: arrow(r); break;
      case RecordKind::Arc: arc(r); break;
      case RecordKind::Circle: {
        pen(v[3], 0);
        const double radius = std::abs(v[2]);
        stroke(2 * M_PI * radius, true, false);
        if (shown(QRectF(v[0] - radius, v[1] - radius, 2 * radius, 2 * radius)))
          p_.drawEllipse(QPointF(v[0], v[1]), radius, radius);
        charge_work(Work::Call, 1);
        break;
      }
      case RecordKind::Text: text(r); break;
      case RecordKind::Bitmap: picture(r); break;
    }
  }

 private:
  void pen(int number, int type) {
    const double width = pen_width(number);
    QPen pen(Qt::black, width / scale_);
    pen.setCapStyle(Qt::FlatCap);
    QVector<qreal> pattern = dashes(type);
    if (!pattern.isEmpty()) {
      for (qreal& d : pattern) d /= width;  // Qt counts dashes in pen widths
      pen.setDashPattern(pattern);
    }
    p_.setPen(pen);
  }

  // A stroke of `length` drawing units, as a screen draws it.
  void stroke(double length, bool curved, bool dashed) {
    if (screen_ > 0) charge_screen_stroke(length * screen_, curved, dashed);
  }
  // Whether a record's box (in drawing units, widened by the widest pen) is
  // exposed.
  bool shown(const QRectF& box) const {
    const double pen = pen_width(3) / scale_;
    return exposed(p_, box.adjusted(-pen, -pen, pen, pen));
  }

  // The head stands at the second point: two strokes back along the arrow.
  void arrow(const DrawingRecord& r) {
    const auto& v = r.v;
    pen(v[6], 0);
    const QPointF a(v[0], v[1]), b(v[2], v[3]);
    const QPointF d = b - a;
    const double length = std::hypot(d.x(), d.y());
    stroke(length + 2 * std::hypot(v[4], v[5] / 2.0), false, false);
    const bool visible = shown(QRectF(a, b).normalized().adjusted(-v[4] - v[5], -v[4] - v[5], v[4] + v[5], v[4] + v[5]));
    if (visible) p_.drawLine(a, b);
    charge_work(Work::Call, 1);
    if (length <= 0) return;
    const QPointF u = d / length, n(-u.y(), u.x());
    const QPointF base = b - u * v[4];
    const double half = v[5] / 2.0;
    if (visible) {
      p_.drawLine(b, base + n * half);
      p_.drawLine(b, base - n * half);
    }
    charge_work(Work::Call, 2);
  }

  // Counter-clockwise as seen on the sheet from the first point to the
  // second about the centre; the same two points make a whole circle.
  void arc(const DrawingRecord& r) {
    const auto& v = r.v;
    pen(v[6], 0);
    const QPointF c(v[2], v[3]);
    const double radius = std::hypot(v[0] - c.x(), v[1] - c.y());
    if (radius <= 0) return;
    // Qt's angles run counter-clockwise on the screen too, with y downwards:
    // the angle of a point is measured with y turned upwards.
    const double start = std::atan2(-(v[1] - c.y()), v[0] - c.x()) * 180 / M_PI;
    const double end = std::atan2(-(v[5] - c.y()), v[4] - c.x()) * 180 / M_PI;
    double sweep = end - start;
    while (sweep <= 0) sweep += 360;
    if (v[0] == v[4] && v[1] == v[5]) sweep = 360;
    const QRectF box(c.x() - radius, c.y() - radius, 2 * radius, 2 * radius);
    stroke(radius * sweep * M_PI / 180, true, false);
    if (shown(box)) p_.drawArc(box, qRound(start * 16), qRound(sweep * 16));
    charge_work(Work::Call, 1);
  }

  // (x, y) is the start of the base line; w the width of a full-width
  // character (a single-byte one takes w/2), h its height; the angle turns
  // counter-clockwise as seen on the sheet. Its glyphs are drawn, charged
  // and exposed as a grid's are (text_painter.h), a part of the record each.
  void text(const DrawingRecord& r) {
    const auto& v = r.v;
    const double w = v[2], h = v[3];
    if (w <= 0 || h <= 0 || r.text.empty()) return;
    // Only the transformation is put back: every record sets its own pen,
    // and a whole saved state, put back for each of a drawing's many texts,
    // is written into a PDF again each time.
    const QTransform drawing = p_.worldTransform();
    p_.setPen(Qt::black);
    p_.translate(v[0], v[1]);
    p_.rotate(-(v[4] % 360));
    p_.scale(w / h, 1);
    draw_grid_text(p_, parse_drawing_markup(r.text), 0, 0, h / 2, h);
    p_.setWorldTransform(drawing);
  }

  // Decoded once while it is kept (picture_budget.h), its decoder held to
  // its header's size; the same image each time, so that a PDF holds it
  // once however often it is drawn. A file that is there but cannot be
  // drawn says so, apart from one that is not there.
  void picture(const DrawingRecord& r) {
    const auto& v = r.v;
    const QRectF box(v[0], v[1], v[2], v[3]);
    const std::string path = pictures_ ? pictures_->picture(r.text) : std::string();
    const QImage image = path.empty() ? QImage() : decode_picture(path, kLargestPicture);
    const bool visible = shown(box);
    if (image.isNull()) {
      pen(2, 0);
      const QString note = (path.empty() ? QStringLiteral("絵 %1 がありません") : QStringLiteral("絵 %1 を読めません"))
                               .arg(display_text(quoted_name(r.text)));
      // On one line within the frame: a word wrapped off would stand alone.
      const double width = QFontMetricsF(sized(viewer_fonts().proportional, 100)).horizontalAdvance(note) / 100;
      const double size = std::min(box.height(), 0.9 * box.width() / std::max(1.0, width));
      stroke(2 * (box.width() + box.height()), false, false);
      charge_screen_text(p_, note, placeholder_text_size(box, note, size));
      if (visible) paint_placeholder(p_, box, note, size);
      charge_work(Work::Call, 2);
      charge_work(Work::Glyph, static_cast<std::size_t>(note.size()));
      return;
    }
    if (screen_ > 0) charge_screen_area(box.width() * box.height() * screen_ * screen_);
    if (visible) p_.drawImage(box, image);
    charge_work(Work::Call, 1);
  }

  QPainter& p_;
  double scale_;  // twips per drawing unit
  ResourceFinder* pictures_;
  double screen_;  // screen pixels per drawing unit at the largest zoom; 0: none charged
};

void widen(QRectF& box, bool& any, double x, double y) {
  if (!any) {
    box = QRectF(x, y, 0, 0);
    any = true;
    return;
  }
  box.setLeft(std::min(box.left(), x));
  box.setRight(std::max(box.right(), x));
  box.setTop(std::min(box.top(), y));
  box.setBottom(std::max(box.bottom(), y));
}

}  // namespace

std::array<QPointF, 4> text_box(const DrawingRecord& text) {
  const auto& v = text.v;
  const StyledText styled = parse_drawing_markup(text.text);
  // In double: a long text at a large size passes the range of int.
  const double length = static_cast<double>(styled.width()) * v[2] / 2.0, h = v[3];
  bool sub = false;
  for (const Run& r : styled.runs()) sub = sub || r.script == Script::Sub;
  const double low = sub ? -kSubscriptDrop * h : 0.0;
  const double a = (v[4] % 360) * M_PI / 180, c = std::cos(a), s = std::sin(a);
  std::array<QPointF, 4> corners;
  int k = 0;
  for (auto [dx, dy] : {std::pair{0.0, low}, {length, low}, {length, h}, {0.0, h}})
    corners[k++] = QPointF(v[0] + dx * c - dy * s, v[1] - dx * s - dy * c);
  return corners;
}

QRectF drawing_extent(const Drawing& drawing, bool sheet) {
  QRectF box;
  bool any = false;
  for (const DrawingRecord& r : drawing.records) {
    const auto& v = r.v;
    switch (r.kind) {
      case RecordKind::Line:
      case RecordKind::Arrow:
        widen(box, any, v[0], v[1]);
        widen(box, any, v[2], v[3]);
        break;
      case RecordKind::Circle:
        widen(box, any, v[0] - std::abs(v[2]), v[1] - std::abs(v[2]));
        widen(box, any, v[0] + std::abs(v[2]), v[1] + std::abs(v[2]));
        break;
      case RecordKind::Arc: {
        const double radius = std::hypot(v[0] - v[2], v[1] - v[3]);
        widen(box, any, v[2] - radius, v[3] - radius);
        widen(box, any, v[2] + radius, v[3] + radius);
        break;
      }
      case RecordKind::Text:
        for (const QPointF& corner : text_box(r)) widen(box, any, corner.x(), corner.y());
        break;
      case RecordKind::Bitmap:
        widen(box, any, v[0], v[1]);
        widen(box, any, v[0] + v[2], v[1] + v[3]);
        break;
    }
  }
  if (sheet) {
    widen(box, any, 0, 0);
    widen(box, any, kSheetWidthUnits, drawing.rows * 100.0);
    return box;
  }
  if (!any || box.width() <= 0 || box.height() <= 0) {
    widen(box, any, 0, 0);
    widen(box, any, kSheetWidthUnits, std::max(100.0, drawing.rows * 100.0));
  }
  const double margin = 0.02 * std::max(box.width(), box.height());
  return box.adjusted(-margin, -margin, margin, margin);
}

bool paint_drawing(QPainter& painter, const Drawing& drawing, const QRectF& extent, const QRectF& target,
                   ResourceFinder* pictures, PagePainting* items) {
  if (extent.width() <= 0 || extent.height() <= 0) return true;
  const double scale = std::min(target.width() / extent.width(), target.height() / extent.height());
  if (!(scale > 0)) return true;
  painter.save();
  painter.setClipRect(target, Qt::IntersectClip);
  painter.translate(target.topLeft());
  painter.scale(scale, scale);
  painter.translate(-extent.topLeft());
  painter.setBrush(Qt::NoBrush);
  RecordPainter records(painter, scale, pictures);
  bool whole = true;
  for (const DrawingRecord& r : drawing.records) {
    if (items && !items->next()) {
      whole = false;
      break;
    }
    records.record(r);
    // The page's share may run out inside a record's text.
    if (items && items->stopped()) {
      whole = false;
      break;
    }
  }
  painter.restore();
  return whole;
}

double placeholder_text_size(const QRectF& box, const QString& note, double max_text) {
  const double size =
      std::min({box.height() * 0.3, box.width() / std::max(4, static_cast<int>(note.size()) + 2) * 1.6, max_text});
  return std::max(1.0, size);
}

void paint_placeholder(QPainter& painter, const QRectF& box, const QString& note, double max_text) {
  painter.save();
  QPen pen(QColor(0xC0, 0, 0));
  pen.setCosmetic(true);
  pen.setWidthF(1);
  painter.setPen(pen);
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(box);
  painter.setFont(sized(viewer_fonts().proportional, placeholder_text_size(box, note, max_text)));
  painter.drawText(box, Qt::AlignCenter | Qt::TextWordWrap, note);
  painter.restore();
}

}  // namespace qdx::view
