// The optional reduction of the wave pressure between two levels; the
// unreduced pressures stay in p_top_orig / p_bottom_orig for the uplift.
#pragma once

#include "engine/pressure/pressure_table.h"
#include "engine/report/rounding.h"

namespace qdx::engine {

struct PressureReduction {
  int pressure_reduction = 0;  // 0 off
  double reduction_upper = 0, reduction_lower = 0;
  double reduction_rate = 1;
};

// A rate of 1 is no reduction: the stage turns the option off for the run.
bool reduction_rate_is_one(double reduction_rate);

void reduce_wave_pressure(PressureDistribution& d, const PressureReduction& reduction, const EngineRounding& r);

}  // namespace qdx::engine
