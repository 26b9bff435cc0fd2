// Volumes, weights and moments of the elements of one piece, and the
// piece's centroid and weight per metre.
#pragma once

#include "engine/run/run.h"
#include "engine/weights/weight_tables.h"

namespace qdx::engine {

// Weighs the elements by the piece's calc_mode: 0 and 3 volume from the
// extents, 1 the same rounded to 0.001, 2 volume given by the builder and
// the weight per metre of `metre_length`. Returns 0.
int calc_piece_weight(const Run& run, BlockPiece& piece);

}  // namespace qdx::engine
