// The wall-base values that the eccentric inclined load studies of the main
// program take over: the mean-value resultant (partial-factor method) and
// the characteristic base reaction with its inclination and equivalent
// width (safety-factor method).
#pragma once

#include "engine/checks/check_tables.h"
#include "engine/run/run.h"

namespace qdx::engine {

// EccentricLoad of every studied case from ValueColumn 3 at the wall base.
// Ends the run when the base width or the vertical resultant is zero.
int calc_hensin_keisha(Run& run, CheckResults& results);

// The equivalent width 2b' rounds to 0 (the resultant at a toe): the mean
// pressure q over it has no bound and is kept as 0.
bool resultant_at_toe(const EccentricLoad& e);

// BaseValues of every studied case from ValueColumn 0 at the wall base.
int calc_shiji_kihon(Run& run, CheckResults& results);

}  // namespace qdx::engine
