// The lines of the three views of a caisson or cellular block, walked once
// for both drawings of the block: the block section sheet maps them to sheet
// units, the dimension plot to millimetres.
#pragma once

#include "engine/caisson/block_views.h"

namespace qdx::engine {

enum class View { Section, Side, Plan };

// Where the lines go, in metres of their own view.
class ViewLineSink {
 public:
  virtual ~ViewLineSink() = default;
  // The name of the part drawn next ("断面図-本体", …), UTF-8.
  virtual void comment(const char* part_utf8) = 0;
  // Line type 1 for the plan's rooms under a rim band, else 0.
  virtual void line(View view, double x1, double y1, double x2, double y2, int line_type) = 0;
};

// In drawing order: section outline and rooms, side outline and rooms, plan
// outline, rooms, rim-band openings (only under a rim band) and the footing
// lines (without a comment of their own). The block's counts must be
// drawable (block_views_drawable).
void trace_block_views(const CaissonPart& c, const BlockViews& views, ViewLineSink& sink);

}  // namespace qdx::engine
