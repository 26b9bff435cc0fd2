// The two roundings of the wave-pressure formulas: round(v) to 0.001 (which
// the two-digit switch may coarsen) and round2(v, unit), which keeps its unit.
#pragma once

#include "engine/report/rounding.h"

namespace qdx::engine {

inline double round_pressure(const EngineRounding& r, double v) { return marume(r, v, 0.001, 0); }
inline double round_to(const EngineRounding& r, double v, double unit) { return marume2(r, v, unit, 0); }

// A fraction of a pressure band, num / den. A band of zero height carries no
// pressure (its end pressure is then 0 as well), so it gives 0, never NaN.
inline double band_fraction(double num, double den) { return den == 0.0 ? 0.0 : num / den; }

}  // namespace qdx::engine
