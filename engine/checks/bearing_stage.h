// The bearing stage: the reaction under the wall base of every studied case
// into its bearing record and, when that reaction is not negative, the
// bearing capacity of the ground sections.
#pragma once

#include "engine/checks/check_tables.h"
#include "engine/run/run.h"

namespace qdx::engine {

// The bearing capacity of every ground section of one case (slot, situation,
// side, index of the last check point) into its bearing record.
using GroundBearing = int (*)(Run& run, int slot, int situation, int side, int point, BearingResult& bearing);

// Clears the 24 bearing records.
int reset_shiji(Run& run, CheckResults& results);

// reset_shiji, then per studied case the base reaction and, unless it is
// negative, `ground` for its ground sections.
int calc_shiji(Run& run, CheckResults& results, GroundBearing ground = nullptr);

}  // namespace qdx::engine
