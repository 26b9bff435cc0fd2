// Tsunami wave force of one TideLevel slot: the front and back pressure of
// the push and the pull wave by the tsunami formula of the slot.
#pragma once

#include "engine/pressure/pressure_table.h"
#include "engine/report/rounding.h"

namespace qdx::engine {

struct TsunamiInput {
  double tide_level = 0;
  double wave_crest_level = 0;
  double wall_bottom_level = 0;
  int tsunami_formula = 0;  // TsunamiFormula
  double tsunami_amplitude = 0;  // aI
  double tsunami_alpha_f = 0, tsunami_alpha_r = 0;
  double tsunami_eta_f = 0, tsunami_eta_r = 0;
  int tsunami_crest_mode = 0;
  double tsunami_crest_level = 0;
  int tsunami_bottom_mode = 0;
  double tsunami_bottom_level = 0;
  int crest_level_mode = 0;
  double crest_level_input = 0;
  int lower_limit_mode = 0;
  double lower_limit_level = 0;
};

// The per-slot mark of a push whose water stays below the crest.
struct TsunamiCrestMark {
  int tsunami_below_crest = 0;
  double tsunami_top_level = 0;
};

// Side 0. Fault: aI = 0 under the Tanimoto formulas (0 and 1).
void calc_tsunami_push(const TsunamiInput& in, TsunamiSetup& t, PressureDistribution& front,
                       PressureDistribution& back, TsunamiCrestMark& mark, const EngineRounding& r);

// Side 1. The Tanimoto formulas give no pull pressure.
void calc_tsunami_pull(const TsunamiInput& in, TsunamiSetup& t, PressureDistribution& front,
                       PressureDistribution& back, const EngineRounding& r);

}  // namespace qdx::engine
