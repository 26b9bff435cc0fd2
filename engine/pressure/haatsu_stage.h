// The wave-pressure stage: for every TideLevel slot and side whose case is
// studied, the wave (harbour or fishing-port standard) or tsunami pressure
// table, then the per-slot marks the buoyancy rules read.
#pragma once

#include "engine/pressure/pressure_results.h"
#include "engine/run/run.h"

namespace qdx::engine {

// The whole stage. It may turn two options off for the rest of the run
// (pressure_reduction at a rate of 1, upper_slope_formula for a degenerate
// slope). An input for which a formula has no finite value shows its
// message and ends the run with -1.
void calc_haatsu(Run& run, PressureResults& out);

// Every table cleared, the per-slot marks 0.
void clear_haatsu_results(Run& run, PressureResults& out);

// One table each; they throw PressureFault, which calc_haatsu reports.
void calc_haatsu_kowan(Run& run, PressureResults& out, int slot, int side);
void calc_haatsu_gyoko(Run& run, PressureResults& out, int slot, int side);
void calc_haatsu_tsunami(Run& run, PressureResults& out, int slot, int side);

}  // namespace qdx::engine
