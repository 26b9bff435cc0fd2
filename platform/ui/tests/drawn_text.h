// The texts a widget draws, as its painting hands them to the paint engine,
// whatever the style or the code that places them: each with the place its
// ink covers, in the widget's pixels. A test finds there whether a text
// shows whole inside the widget that shows it (what lies outside is cut off
// on the screen), read from what was drawn rather than from what the layout
// expected.
#pragma once

#include <QFontMetricsF>
#include <QLabel>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QRectF>
#include <QStyle>
#include <QString>
#include <QTextItem>
#include <QTransform>
#include <QWidget>

#include <string>
#include <vector>

namespace qdx::ui::testing {

struct DrawnText {
  QString text;
  QRectF ink;  // the glyphs' own extent, in the widget's pixels
};

class TextRecordingEngine final : public QPaintEngine {
 public:
  TextRecordingEngine() : QPaintEngine(AllFeatures) {}
  std::vector<DrawnText> texts;
  bool begin(QPaintDevice*) override { return true; }
  bool end() override { return true; }
  void updateState(const QPaintEngineState& state) override {
    if (state.state() & DirtyTransform) transform_ = state.transform();
  }
  void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
  void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
  void drawPath(const QPainterPath&) override {}
  void drawTextItem(const QPointF& at, const QTextItem& item) override {
    const QRectF ink = QFontMetricsF(item.font()).tightBoundingRect(item.text()).translated(at);
    texts.push_back({item.text(), transform_.mapRect(ink)});
  }
  Type type() const override { return User; }

 private:
  QTransform transform_;
};

// A device of the widget's size at the screen's 96 dots per inch.
class TextRecordingDevice final : public QPaintDevice {
 public:
  explicit TextRecordingDevice(QSize size) : size_(size) {}
  QPaintEngine* paintEngine() const override { return &engine; }
  int metric(PaintDeviceMetric m) const override {
    switch (m) {
      case PdmWidth: return size_.width();
      case PdmHeight: return size_.height();
      case PdmDpiX:
      case PdmDpiY:
      case PdmPhysicalDpiX:
      case PdmPhysicalDpiY: return 96;
      case PdmDepth: return 32;
      case PdmDevicePixelRatio: return 1;
      case PdmDevicePixelRatioScaled: return static_cast<int>(devicePixelRatioFScale());
      default: return 1;
    }
  }
  mutable TextRecordingEngine engine;

 private:
  QSize size_;
};

// What `w` draws (itself alone, not its children), in the order drawn.
inline std::vector<DrawnText> drawn_texts(QWidget* w) {
  TextRecordingDevice device(w->size());
  w->render(&device, QPoint(), QRegion(), QWidget::DrawWindowBackground);
  return device.engine.texts;
}

// How the texts `w` draws fall outside `area` (its pixels): "" when every
// one lies inside, else the first that does not, as "「…」 past the right
// edge by 12".
inline std::string drawn_outside(QWidget* w, const QRectF& area) {
  for (const DrawnText& t : drawn_texts(w)) {
    std::string s;
    auto add = [&s](const char* edge, double by) {
      if (by > 0.5) s += std::string(" past the ") + edge + " edge by " + std::to_string(by);
    };
    add("left", area.left() - t.ink.left());
    add("top", area.top() - t.ink.top());
    add("right", t.ink.right() - area.right());
    add("bottom", t.ink.bottom() - area.bottom());
    if (!s.empty()) return "「" + t.text.toStdString() + "」" + s;
  }
  return {};
}

// The texts `w` draws one after the other, blanks left out: a text shown
// whole gives its characters in their order.
inline QString drawn_characters(QWidget* w) {
  QString all;
  for (const DrawnText& t : drawn_texts(w)) all += t.text;
  all.remove(QLatin1Char(' '));
  all.remove(QLatin1Char('\n'));
  return all;
}

// What of a plain-text label's text does not show: "" when every character
// of it is drawn inside the label.
inline std::string label_text_cut(QLabel* label) {
  const std::string outside = drawn_outside(label, QRectF(label->rect()));
  if (!outside.empty()) return outside;
  QString shown = label->text();
  shown.remove(QLatin1Char(' '));
  shown.remove(QLatin1Char('\n'));
  const QString drawn = drawn_characters(label);
  if (drawn != shown) return "drawn 「" + drawn.toStdString() + "」 of 「" + shown.toStdString() + "」";
  return {};
}

// A window and everything in it drawn by `style` (not owned), as in a
// program that runs with it.
inline void draw_with(QWidget& window, QStyle* style) {
  window.setStyle(style);
  for (QWidget* w : window.findChildren<QWidget*>()) w->setStyle(style);
}

}  // namespace qdx::ui::testing
