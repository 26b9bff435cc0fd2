/*
 * Shows one page inside a scroll area. PageView works out the zoom, either the chosen one or one
 * fitted to the viewport, clamps it, and turns it into a pixels-per-twip scale. It stores that
 * scale in a PageSurface and resizes the surface to the paper plus its margins. PageSurface paints
 * a grey desk and a shadowed white sheet, then either a red message or the page through
 * paint_page. The two widgets share state only through the surface's page, message, scale and
 * painted fields.
 */
#include "viewer/page_view.h"

#include <QPainter>
#include <QResizeEvent>
#include <QScrollBar>

#include "viewer/fonts.h"
#include "viewer/page_geometry.h"
#include "viewer/page_painter.h"

namespace qdx::view {

namespace {
constexpr int kDeskMargin = 16;
}

class PageSurface : public QWidget {
 public:
  explicit PageSurface(QWidget* parent) : QWidget(parent) {
    // paintEvent fills its whole rectangle, so Qt need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
  }

  const Page* page = nullptr;
  QString message;
  double scale = 0.05;  // pixels per twip
  std::function<void()> painted;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.fillRect(rect(), QColor(0x80, 0x80, 0x80));
    const QRectF paper(kDeskMargin, kDeskMargin, kPageWidth * scale, kPageHeight * scale);
    p.fillRect(paper.translated(3, 3), QColor(0x50, 0x50, 0x50));
    p.fillRect(paper, Qt::white);
    if (!message.isEmpty()) {
      p.setPen(QColor(0xC0, 0, 0));
      p.setFont(sized(viewer_fonts().proportional, 16));
      p.drawText(paper.adjusted(40, 40, -40, -40), Qt::AlignTop | Qt::AlignLeft | Qt::TextWordWrap, message);
      return;
    }
    if (!page) return;
    // Translating before scaling keeps the offset in pixels, so the painter then works in twips as
    // paint_page requires.
    p.translate(paper.topLeft());
    p.scale(scale, scale);
    paint_page(p, *page);
    // Runs only when a page was actually painted, not for a message or an empty desk.
    if (painted) painted();
  }
};

PageView::PageView(QWidget* parent) : QScrollArea(parent), surface_(new PageSurface(this)) {
  setWidget(surface_);
  setWidgetResizable(false);
  setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  setBackgroundRole(QPalette::Dark);
  update_size();
}

void PageView::set_page(const Page* page) {
  surface_->page = page;
  surface_->message.clear();
  verticalScrollBar()->setValue(0);
  surface_->update();
}

void PageView::set_painted(std::function<void()> painted) { surface_->painted = std::move(painted); }

void PageView::set_message(const QString& text) {
  // set_message clears the page and set_page clears the message, so at most one is shown.
  surface_->page = nullptr;
  surface_->message = text;
  surface_->update();
}

void PageView::set_zoom(double zoom) {
  // Dropping the fit keeps resizeEvent from overriding the chosen zoom.
  fit_ = Fit::None;
  zoom_ = zoom;
  update_size();
}

void PageView::set_fit(Fit fit) {
  fit_ = fit;
  update_size();
}

// At 96 dpi and a device pixel ratio of 2, the scale is 3 × 96/1440 × 2 = 0.4.
double PageView::largest_scale() const { return kLargestZoom * logicalDpiX() / 1440.0 * devicePixelRatioF(); }

void PageView::resizeEvent(QResizeEvent* event) {
  QScrollArea::resizeEvent(event);
  if (fit_ != Fit::None) update_size();
}

void PageView::update_size() {
  // Twips to pixels at the screen's resolution.
  const double natural = logicalDpiX() / 1440.0;
  // The margins on both sides plus the 4 pixels for the 3-pixel shadow.
  const QSize room = viewport()->size() - QSize(2 * kDeskMargin + 4, 2 * kDeskMargin + 4);
  if (fit_ == Fit::Width) zoom_ = room.width() / (kPageWidth * natural);
  if (fit_ == Fit::Page) zoom_ = std::min(room.width() / (kPageWidth * natural), room.height() / (kPageHeight * natural));
  // A viewport smaller than the margins makes room negative, and the clamp lifts that zoom to 0.1.
  zoom_ = std::clamp(zoom_, 0.1, kLargestZoom);
  // At 96 dpi and zoom 1, 1440 twips (one inch) take 96 pixels.
  surface_->scale = zoom_ * natural;
  surface_->resize(static_cast<int>(kPageWidth * surface_->scale) + 2 * kDeskMargin + 4,
                   static_cast<int>(kPageHeight * surface_->scale) + 2 * kDeskMargin + 4);
  surface_->update();
}

}  // namespace qdx::view
