// Vertical wave-absorbing blocks, weighed whole: by their dimensions
// (type 4) or from the shape catalogue with its layer volumes (type 8).
#pragma once

#include "engine/run/run.h"
#include "engine/weights/weight_tables.h"

namespace qdx::engine {

// Position of a block from bottom b to top t against a level w:
// 0 submerged, 1 cut, 2 above.
int absorber_position(double bottom, double top, double level);

// Appends the one-element piece of a type-4 block (mode 0 weight, 1
// buoyancy below `level`). Stores the block's unit weights derived from its
// weight and solid volume into its record. Returns 0.
int calc_type4_block_piece(Run& run, int block, PieceList& list, double level, int mode);
// The same for a type-8 block.
int calc_type8_block_piece(const Run& run, int block, PieceList& list, double level, int mode);

}  // namespace qdx::engine
