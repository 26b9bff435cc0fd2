// The water-level trial (`qdxcal TRIAL`): the tsunami check of water-level
// slot 0 run once for every sample of the document's time history inside
// the chosen time range, each with the sample's front and rear levels.
#pragma once

#include "engine/input/design_conditions.h"
#include "engine/run/run.h"

namespace qdx::engine {

// What a sample makes of slot 0: the side that acts, its water-level
// pattern and the tsunami data of that side.
struct TrialStep {
  int side = 0;      // 0 push, 1 pull
  int pattern = 0;   // WaterLevelPattern 0..5
  int overflow = 0;  // 1 for patterns 2 and 5
  TsunamiCase tsunami;
};

// The step of a sample with front level F and rear level R, the study tide
// level and the formulas of the settings, and the crest C of the wall.
TrialStep choose_trial_step(const TrialSettings& settings, double crest, double front, double rear);

}  // namespace qdx::engine
