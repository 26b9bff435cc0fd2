// The bearing capacity of every ground section of one case: per ground type
// the load spread, the limit shoulder width where the fishing-port standard
// asks for it, and the capacity of each layer, in their order.
#pragma once

#include "engine/checks/check_tables.h"
#include "engine/run/run.h"

namespace qdx::engine {

// Matches GroundBearing. A clay section's DS1 and DS2 take its DN1 and DN2
// for the rest of the run.
int calc_jiban_shiji(Run& run, int slot, int situation, int side, int point, BearingResult& bearing);

}  // namespace qdx::engine
