// Terms shared by the fishing-port crest and trough formulas.
#pragma once

#include "engine/pressure/pressure_table.h"
#include "engine/report/rounding.h"

namespace qdx::engine {

// overtop_flag from the crest against the top of the pressure: 1 below it,
// 0 above it, crest_overtopping when the two meet.
int fishing_overtop_flag(double crest, double top, int crest_overtopping);

// The standing-wave terms δ0 (to eta_top), p_partial and p2; faults on a
// zero wave length or depth. Returns 2πh / L.
double set_standing_wave_terms(double w0, double alpha1, WaveSetup& s, const EngineRounding& r);

}  // namespace qdx::engine
