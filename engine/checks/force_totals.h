// The force totals of every studied case and check point in the five value
// columns, and the clearing of the stability tables.
#pragma once

#include "engine/checks/check_tables.h"
#include "engine/checks/stage_sums.h"
#include "engine/run/run.h"

namespace qdx::engine {

// Clears the force totals, stability results, eccentric loads and base
// values of all 24 cases and the anchor design; the backfill results stay.
int reset_antei(Run& run, CheckResults& results);

// reset_antei, then ForceTotals quantities 1 to 18 and 23 to 28 and the
// friction and required factors of StabilityResult for every studied case.
int sum_gairyoku(const Run& run, const StageSums& sums, CheckResults& results);

}  // namespace qdx::engine
