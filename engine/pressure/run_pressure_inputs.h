// The kernels' inputs taken from a run: the design conditions of one
// TideLevel slot (and side), the check points, the rounding.
#pragma once

#include "engine/pressure/fishing_port_pressure.h"
#include "engine/pressure/harbour_pressure.h"
#include "engine/pressure/pressure_check_points.h"
#include "engine/pressure/pressure_reduction.h"
#include "engine/pressure/tsunami_pressure.h"
#include "engine/pressure/uplift_distribution.h"
#include "engine/pressure/upper_slope.h"
#include "engine/run/run.h"

namespace qdx::engine {

PressureCheckPoints pressure_check_points(const Run& run);

HarbourWaveInput harbour_wave_input(const Run& run, int slot);
HarbourPressureInput harbour_pressure_input(const Run& run, int slot);
FishingWaveInput fishing_wave_input(const Run& run, int slot);
FishingPressureInput fishing_pressure_input(const Run& run, int slot);
TsunamiInput tsunami_input(const Run& run, int slot, int side);
UpperSlopeInput upper_slope_input(const Run& run, int slot);
PressureReduction pressure_reduction_of(const Run& run);
UpliftReduction uplift_reduction_of(const Run& run);

}  // namespace qdx::engine
