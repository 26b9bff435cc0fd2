// The pieces of a caisson for the self weight: the concrete of the body and
// one piece per infill layer, the same at every water level.
#pragma once

#include "engine/run/run.h"
#include "engine/weights/weight_tables.h"

namespace qdx::engine {

// Appends 1 + fill_layers pieces of caisson slot `block` to the list.
// `level` is not used: a caisson's self weight does not depend on it.
// Returns 0.
int calc_caisson_pieces(const Run& run, int block, PieceList& list, double level, int mode);

// Zone of a level z above the caisson bottom and the case of an infill
// layer from the zones of its top and bottom (0: nothing in this column).
int caisson_fill_zone(const CaissonPart& c, double z);
int caisson_fill_case(int top_zone, int bottom_zone);

}  // namespace qdx::engine
