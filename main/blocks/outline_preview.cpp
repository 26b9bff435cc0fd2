#include "main/blocks/outline_preview.h"

#include <algorithm>

namespace qdx::blocks {

PreviewFit fit_preview(const std::vector<Vertex>& points) {
  PreviewFit f;
  if (points.empty()) return f;
  double xmin = points[0].x, xmax = xmin, ymin = points[0].y, ymax = ymin;
  for (const Vertex& v : points) {
    xmin = std::min(xmin, v.x);
    xmax = std::max(xmax, v.x);
    ymin = std::min(ymin, v.y);
    ymax = std::max(ymax, v.y);
  }
  const double w = xmax - xmin, h = ymax - ymin;
  const double cx = xmin + w / 2, cy = ymin + h / 2;
  const double sw = w <= 0 ? 1 : w, sh = h <= 0 ? 1 : h;
  f.scale = std::max(1.0, 0.8 * std::min(kPreviewSide / sw, kPreviewSide / sh));
  f.x0 = cx - kPreviewSide / 2 / f.scale;
  f.y0 = cy - kPreviewSide / 2 / f.scale;
  return f;
}

}  // namespace qdx::blocks
