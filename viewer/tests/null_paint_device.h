// For the viewer's tests: a paint device of an A4 page in twips whose
// engine draws nothing and counts the texts handed to it, one for each
// call of the painter that draws text. Painting on it does all the work
// of the viewer's own painting (and charges the same meter of work)
// without what a PDF writer or a picture makes of it.
#pragma once

#include <QPaintDevice>
#include <QPaintEngine>

namespace qdx::view::testing {

class NullPaintEngine : public QPaintEngine {
 public:
  NullPaintEngine() : QPaintEngine(AllFeatures) {}
  int texts = 0;
  bool begin(QPaintDevice*) override { return true; }
  bool end() override { return true; }
  void updateState(const QPaintEngineState&) override {}
  void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
  void drawTextItem(const QPointF&, const QTextItem&) override { ++texts; }
  // Qt's own polygons of either kind are drawn as the other.
  void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
  void drawPath(const QPainterPath&) override {}
  Type type() const override { return User; }
};

class NullPaintDevice : public QPaintDevice {
 public:
  QPaintEngine* paintEngine() const override { return &engine; }
  int metric(PaintDeviceMetric m) const override {
    switch (m) {
      case PdmWidth: return 11906;
      case PdmHeight: return 16838;
      case PdmDpiX:
      case PdmDpiY:
      case PdmPhysicalDpiX:
      case PdmPhysicalDpiY: return 1440;
      case PdmDepth: return 32;
      case PdmDevicePixelRatio: return 1;
      case PdmDevicePixelRatioScaled: return static_cast<int>(devicePixelRatioFScale());
      default: return 1;
    }
  }
  mutable NullPaintEngine engine;
};

}  // namespace qdx::view::testing
