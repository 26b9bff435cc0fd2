// The fit of a polygon's vertices into the editor's square preview: the
// centre of their extent lands in the middle and y points up.
#pragma once

#include <vector>

#include "main/blocks/polygon_orientation.h"

namespace qdx::blocks {

// The drawing area, twips on each side.
constexpr double kPreviewSide = 6480;

struct PreviewFit {
  double scale = 1;  // twips per metre, at least 1
  double x0 = 0;     // the metres at the area's left and bottom edges
  double y0 = 0;
  double to_x(double x) const { return (x - x0) * scale; }
  double to_y(double y) const { return kPreviewSide - (y - y0) * scale; }
};

// funZoomNB: 0.8 of the scale that fills the area with the larger extent;
// an extent of 0 counts as 1 metre. Empty input gives the plain fit.
PreviewFit fit_preview(const std::vector<Vertex>& points);

}  // namespace qdx::blocks
