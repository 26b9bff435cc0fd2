// The earth pressure of the fill down a column of cellular blocks: the
// surcharge on the fill, the pressure levels with their intensities and
// the force of each sub-layer between them.
#pragma once

#include "engine/checks/check_tables.h"
#include "engine/run/run.h"

namespace qdx::engine {

// Where a layer from `top` down to `bottom` lies against the water level:
// 0 dry, 1 cut by it, 2 submerged.
int check_suii_layer(double top, double bottom, double water_level);

// The surcharge of the point: the rows of the design conditions' table,
// then the lid layers (pull-out switch 2) of the top block, each split at
// the water level; Σγh, ω and q.
void calc_saikaju(const Run& run, const CaissonPart& top_block, CellularPointResult& point);

// Inserts a level before the first entry it lies strictly above, else at
// the end, so that equal levels keep their order. False when the table is
// full (nothing inserted).
bool add_doatsu_level(CellularPointResult& point, double level, int kind);

// The pressure levels from the stack levels, the water level, the unit
// weights, intensities and sub-layer forces, and the block that owns each
// level.
void calc_doatsu_kyodo(const Run& run, CellularPointResult& point);

}  // namespace qdx::engine
