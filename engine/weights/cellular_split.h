// Cellular blocks: a concrete frame without bottom slab on an optional
// footing, with wall openings, and infill layers split at the water level.
#pragma once

#include "engine/run/run.h"
#include "engine/weights/weight_tables.h"

namespace qdx::engine {

// Fills the 11 rows of the frame table (and `tanju` per row) for the level
// z; mode 0 weight takes the whole frame, 1 buoyancy the part below z.
// room_x receives the centres of the room columns. Returns 0.
int calc_cellular_members(const Run& run, int block, double z, int mode, CaissonMemberTable& table,
                          double room_x[kRooms]);

// Appends the frame piece and the infill pieces of cellular slot `block`:
// mode 0 weight at the level z, 1 buoyancy below it. Returns 0, or -1 in
// buoyancy mode when z lies at or below the block bottom (nothing appended).
int calc_cellular_pieces(const Run& run, int block, PieceList& list, double z, int mode);

}  // namespace qdx::engine
