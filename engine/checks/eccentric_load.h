// The wall-base values that the eccentric inclined load studies of the main
// program take over: the mean-value resultant (partial-factor method) and
// the characteristic base reaction with its inclination and equivalent
// width (safety-factor method).
#pragma once

#include "engine/checks/base_reaction.h"
#include "engine/checks/check_tables.h"
#include "engine/run/run.h"

namespace qdx::engine {

// EccentricLoad of every studied case from ValueColumn 3 at the wall base.
// Ends the run when the base width or the vertical resultant is zero.
int calc_hensin_keisha(Run& run, CheckResults& results);

// The equivalent width 2b' is 0: it rounds to 0 (the resultant at a toe),
// lies below 0 under a downward V (the resultant outside the base, whose
// width is taken as 0, never negative), or the wall is lifted. No ground
// reaction carries the load: the mean pressure q over 2b' has no bound and
// is kept as 0.
bool no_ground_reaction(const EccentricLoad& e);

// A net upward mean-value force (V at or below -0.0001) lifts the wall: no
// load width, whatever 2x is.
bool wall_lifted(const EccentricLoad& e);

// The resultant strictly outside the base under a downward V: 2x (or
// 2(B - x)) is 0.001 or more below 0.
bool resultant_beyond_toe(const EccentricLoad& e);

// Why the mean-value resultant has no load width: lifted, 2x (or 2(B - x))
// rounding to 0 (at the toe or the heel), or below 0 (outside the base).
NoReaction no_reaction_kind(const EccentricLoad& e);

// BaseValues of every studied case from ValueColumn 0 at the wall base.
int calc_shiji_kihon(Run& run, CheckResults& results);

}  // namespace qdx::engine
