// Polygon and rectangle blocks: the outline cut at a line (the water level,
// or the waterline of a buoyancy rule) and each side divided into elements.
#pragma once

#include <vector>

#include "engine/run/run.h"
#include "engine/weights/weight_tables.h"

namespace qdx::engine {

// The outline points of a block (section coordinates).
void block_outline(const Run& run, int block, std::vector<double>& px, std::vector<double>& py);

// The part of the outline px, py on one side of the directed line
// (x1, y1) -> (x2, y2): keep_above 1 keeps the left side (above a line
// running towards +x), 0 the other. Returns 0.
int clip_outline_by_line(const std::vector<double>& px, const std::vector<double>& py, double x1, double y1, double x2,
                         double y2, int& count, std::vector<double>& out_x, std::vector<double>& out_y, int keep_above);
// The same for the outline of block slot `block`.
int clip_block_by_line(const Run& run, int block, double x1, double y1, double x2, double y2, int& count,
                       std::vector<double>& out_x, std::vector<double>& out_y, int keep_above);

// Ends the run as an outline that cannot be divided when the outline of a
// type-0 or type-1 block crosses itself: the strips on either side of a
// crossing would be weighed with opposite signs.
void refuse_crossed_outline(const Run& run, int block);

// Appends one piece of a type-0 or type-1 block: mode 0 weight (cut at the
// line only when the wet and saturated unit weights differ), 1 buoyancy
// (only what lies below the line). Returns 0.
int split_polygon_block(const Run& run, int block, PieceList& list, double x1, double y1, double x2, double y2,
                        int mode);

}  // namespace qdx::engine
