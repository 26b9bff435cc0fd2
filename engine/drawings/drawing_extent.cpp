/*
 * Computes the drawing extent in metres. It widens a running min/max over each block's outline
 * points, picked by block type, and copies the result into the block-only fields. Only after that
 * copy do the water levels in use widen the y range.
 */
#include "engine/drawings/drawing_extent.h"

#include <algorithm>

namespace qdx::engine {
namespace {

void widen(DrawingExtent& e, double x, double y) {
  e.xmin = std::min(e.xmin, x);
  e.xmax = std::max(e.xmax, x);
  e.ymin = std::min(e.ymin, y);
  e.ymax = std::max(e.ymax, y);
}

// The outline points as stored, unrounded; the counts were checked when the
// block file was read, and are clamped again so no slot is read past its list.
void widen_by_block(DrawingExtent& e, const BlockRecord& b) {
  switch (b.block_type) {
    case 0: {
      const PolygonPart& p = b.polygon;
      const int n = std::clamp(p.point_count, 0, kPolygonVertices);
      // Type 0 vertices are relative to the polygon's reference point. Type 1 below reads vertex
      // slots 10 to 13 as they stand, without that offset.
      for (int k = 0; k < n; ++k) widen(e, p.vertex_x[k] + p.ref_x, p.vertex_y[k] + p.ref_y);
      break;
    }
    case 1:
      for (int k = 10; k < 14; ++k) widen(e, b.polygon.vertex_x[k], b.polygon.vertex_y[k]);
      break;
    case 2:
    case 3: {
      const CaissonPart& c = b.caisson;
      const int n = std::clamp(c.outline_count, 0, kCaissonOutline);
      for (int k = 0; k < n; ++k) widen(e, c.outline_x[k], c.outline_y[k]);
      break;
    }
    case 4:
      for (int k = 0; k < 4; ++k) widen(e, b.absorber.corner_x[k], b.absorber.corner_y[k]);
      break;
    case 8:
      for (int k = 0; k < 4; ++k) widen(e, b.layered.corner_x[k], b.layered.corner_y[k]);
      break;
    // Block types with no case here add nothing to the extent.
    default:
      break;
  }
}

}  // namespace

DrawingExtent calc_draw_extent(const Run& run) {
  DrawingExtent e;
  for (const BlockRecord& b : run.blocks.block) widen_by_block(e, b);
  e.block_xmin = e.xmin, e.block_xmax = e.xmax, e.block_ymin = e.ymin, e.block_ymax = e.ymax;
  // Water levels widen y only, so the x extent remains that of the blocks. Slots marked 2 are
  // skipped, as in the report and the level labels.
  for (int t = 0; t < kTideSlots; ++t) {
    if (run.design.tide_used[t] == 2) continue;
    e.ymin = std::min(e.ymin, run.design.tide_level[t]);
    e.ymax = std::max(e.ymax, run.design.tide_level[t]);
  }
  return e;
}

}  // namespace qdx::engine
