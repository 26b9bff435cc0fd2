// The page view of the viewer's window: one page on a grey desk, at a zoom
// or fitted to the view's width or to the whole page.
#pragma once

#include <QScrollArea>
#include <QWidget>
#include <functional>

#include "viewer/page_layout.h"

namespace qdx::view {

class PageSurface;

class PageView : public QScrollArea {
 public:
  enum class Fit { None, Width, Page };
  // The largest zoom the view shows a page at, fitted or chosen: painting a
  // page is charged as costly as it is there (work_meter.h).
  static constexpr double kLargestZoom = 3.0;

  explicit PageView(QWidget* parent = nullptr);

  void set_page(const Page* page);  // nullptr: an empty desk
  void set_message(const QString& text);  // shown instead of a page
  void set_zoom(double zoom);       // 1: the paper's own size on the screen
  void set_fit(Fit fit);
  double zoom() const { return zoom_; }
  // The screen pixels a twip of the page takes at the largest zoom.
  double largest_scale() const;
  // Called after each painting of a page.
  void set_painted(std::function<void()> painted);

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void update_size();

  PageSurface* surface_;
  double zoom_ = 1;
  Fit fit_ = Fit::Width;
};

}  // namespace qdx::view
