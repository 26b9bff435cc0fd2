// A wave-pressure case whose computed values are not all finite numbers
// (a level so far off that a term overflows, say) cannot be reported: the
// stage stops at the case and names the first such value, before any report
// prints it.
#pragma once

#include "engine/pressure/pressure_table.h"

namespace qdx::engine {

// Throws PressureFault (NotFinite) naming the first value of the table that
// is not finite: the formula terms, the tsunami values, the segments of both
// faces, and the resultants, uplift and sloped-part forces of the check
// points the case filled.
void require_finite_pressures(const PressureTable& t);

}  // namespace qdx::engine
