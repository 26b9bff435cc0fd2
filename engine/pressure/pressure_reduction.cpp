#include "engine/pressure/pressure_reduction.h"

#include <cmath>

#include "engine/pressure/level_split.h"
#include "engine/pressure/pressure_rounding.h"

namespace qdx::engine {
namespace {

void keep_unreduced(PressureDistribution& d) {
  for (int k = 0; k < d.count; ++k) {
    d.p_top_orig[k] = d.p_top[k];
    d.p_bottom_orig[k] = d.p_bottom[k];
  }
}

}  // namespace

bool reduction_rate_is_one(double reduction_rate) { return std::fabs(reduction_rate - 1.0) < 0.0001; }

void reduce_wave_pressure(PressureDistribution& d, const PressureReduction& reduction, const EngineRounding& r) {
  if (reduction.pressure_reduction == 0) {
    keep_unreduced(d);
    return;
  }
  split_at_level(d, reduction.reduction_upper, true, r);
  split_at_level(d, reduction.reduction_lower, true, r);
  keep_unreduced(d);
  for (int k = 0; k < d.count; ++k) {
    const bool below_upper = d.z_top[k] <= reduction.reduction_upper + kLevelTolerance;
    const bool above_lower = d.z_bottom[k] >= reduction.reduction_lower - kLevelTolerance;
    if (!below_upper || !above_lower) continue;
    d.p_top[k] = round_pressure(r, reduction.reduction_rate * d.p_top[k]);
    d.p_bottom[k] = round_pressure(r, reduction.reduction_rate * d.p_bottom[k]);
  }
}

}  // namespace qdx::engine
