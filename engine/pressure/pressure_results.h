// What the wave-pressure stage leaves for the later stages and the outputs:
// the 16 pressure tables and the per-slot marks that the buoyancy rules read.
#pragma once

#include "engine/pressure/pressure_table.h"
#include "engine/pressure/upper_slope.h"
#include "shared/codes.h"

namespace qdx::engine {

struct PressureResults {
  PressureTable table[kPressureTables];

  // Per TideLevel slot whose wave-crest case is studied: the overtopping of
  // the crest and the top of the front pressure (0 when there is none).
  int wave_overtop_flag[kTideSlots] = {};
  double wave_action_top[kTideSlots] = {};
  // Per slot: a push wave whose water stays below the crest, and its level.
  int tsunami_below_crest[kTideSlots] = {};
  double tsunami_top_level[kTideSlots] = {};

  // The angle of the upper sloped part, as the last harbour crest case set it.
  UpperSlopeAngle upper_slope;
};

}  // namespace qdx::engine
