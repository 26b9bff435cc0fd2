// The extents of the wall section that every section figure of a run
// scales itself by.
#pragma once

#include "engine/run/run.h"

namespace qdx::engine {

struct DrawingExtent {
  // Over all block outlines, widened by the levels of the water levels in use.
  double xmin = 9999.9, xmax = -9999.9, ymin = 9999.9, ymax = -9999.9;
  // The same over the blocks alone.
  double block_xmin = 9999.9, block_xmax = -9999.9, block_ymin = 9999.9, block_ymax = -9999.9;
};

// Without any block or water level the extents keep their start values
// (min 9999.9, max −9999.9), so a span can be negative.
DrawingExtent calc_draw_extent(const Run& run);

}  // namespace qdx::engine
