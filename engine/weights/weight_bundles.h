// The drawing bundles of the self-weight and buoyancy reports. Each report
// writer calls its bundle writer first and then names the bundle's drawings
// in its drawing lines. Every bundle scales its figures once, by the
// extents of the whole section.
#pragma once

#include "engine/pressure/pressure_results.h"
#include "engine/run/run.h"
#include "engine/weights/buoyancy_tables.h"
#include "engine/weights/weight_tables.h"

namespace qdx::engine {

// Report entries of the self-weight and the buoyancy reports.
constexpr int kJijyuReportEntry = 8;
constexpr int kFuryokuReportEntry = 9;

// "%02dJIJYU.PZA" (report entry 8): "BDV%02d.PZK" per water level in use,
// or slot 0 alone when the weights do not depend on the water level.
int write_jijyu_pza(Run& run, const WeightResults& weights);

// "%02dFURYOKUA.PZA" (entry 9): "FDVA%1d%1d.PZK" (slot, column) per slot in
// use whose buoyancy was computed, for the characteristic column and each
// column with a factored design tide; then "FDVA-ALL.PZK", the whole section.
int write_furyoku_pza(Run& run, const BuoyancyResults& buoyancy);

// "%02dFURYOKUD.PZA" (entry 9): "FDVDA%1d%1d.PZK" for the slots whose push
// wave raises the level (rule 9), then "FDVDB%1d%1d.PZK" for the pull wave
// (rule 10), per value column 0 and each factored one; then "FDVDL%1d%1d.PZK"
// (slot, side) for the user's line of a tsunami case (rule 11).
int write_furyoku_tsunami_pza(Run& run, const BuoyancyResults& buoyancy);

// "%02dFURYOKUB.PZA" (entry 9): "FDVB%02d.PZK" per slot in use, the
// rock-founded waterline of the wave crest.
int write_furyoku_ganchaku_pza(Run& run, const BuoyancyResults& buoyancy, const PressureResults& pressure);

// "%02dFURYOKUC.PZA" (entry 9): "FDVC%02d.PZK" per slot whose push wave is
// not skipped, the rock-founded waterline of the push wave.
int write_furyoku_ganchaku_tsunami_pza(Run& run, const BuoyancyResults& buoyancy, const PressureResults& pressure);

}  // namespace qdx::engine
