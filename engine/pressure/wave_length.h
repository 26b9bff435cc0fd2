// Wave length from period and depth by the linear dispersion relation.
#pragma once

namespace qdx::engine {

// L for period T (s) at depth h (m), unrounded; 0 when T or h is below
// 0.0001 (the formulas that divide by L then report a fault).
double calc_wave_length(double period, double depth);

}  // namespace qdx::engine
