// The outer shape of a caisson below a level, for its buoyancy: the body as
// one solid block, the footing and the footing haunch.
#pragma once

#include "engine/run/run.h"
#include "engine/weights/weight_tables.h"

namespace qdx::engine {

// Appends one piece for the level z; -1 (nothing appended) when z lies at
// or below the caisson bottom. Returns 0.
int calc_caisson_buoyancy_pieces(const Run& run, int block, PieceList& list, double z);

}  // namespace qdx::engine
