// The buoyancy stage: the rule of every LoadCase, the related blocks cut
// below each level or line that a rule needs, the pieces weighed with the
// unit weight of water, and the sums per check point.
#pragma once

#include "engine/pressure/pressure_results.h"
#include "engine/run/run.h"
#include "engine/weights/buoyancy_tables.h"
#include "engine/weights/weight_tables.h"

namespace qdx::engine {

// Clears and refills every table of `out` from the levels and switches in
// force, the per-slot marks of the wave-pressure stage and the block
// relation that the self-weight stage found. Ends the run with a message
// where a rule's level or line cannot be found. Returns 0.
int calc_furyoku(Run& run, const PressureResults& pressure, const WeightResults& weights, BuoyancyResults& out);

// Appends to `list` the submerged pieces of every related block, in the
// order of their labels: polygon and rectangle blocks below the line
// (x1, y1)-(x2, y2), every other kind below the level. Returns 0.
int split_blocks_for_buoyancy(Run& run, double level, PieceList& list, double x1, double y1, double x2, double y2);

// Forms every sum table from the lists. Returns 0.
int sum_buoyancy_by_kentoten(const Run& run, const WeightResults& weights, BuoyancyResults& out);

// Fills tide_factored from the level values of the design-tide lists.
int set_tide_factored(BuoyancyResults& out);

}  // namespace qdx::engine
