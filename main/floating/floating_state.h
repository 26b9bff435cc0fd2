// One computed floating state: the twelve values the window shows, the
// twelve the report and figure print, and what a calculation returns.
#pragma once

#include <cstdint>

namespace qdx::floating {

// What a calculation returns to the window.
enum class FloatingOutcome : int16_t {
  Refused = -1,       // nothing computed, nothing written; a message said why
  StableAsBuilt = 0,  // only the state before filling
  Filled = 1,         // symmetric: states before and after filling
  Searched = 2,       // asymmetric: the final state of the search
};

struct FloatingResult {
  double GM = 0;
  double RequiredGM = 0;  // 0.05 × draught
  double Draught = 0;
  double GravityX = 0, GravityY = 0;
  double BuoyancyX = 0, BuoyancyY = 0;
  double BallastThickness = 0, Stabilizer1Thickness = 0, Stabilizer2Thickness = 0;
  double Freeboard = 0;           // height + mat thickness − draught
  double InstallationMargin = 0;  // mound depth − draught
};

struct FloatingSummary {
  double WaterplaneInertia = 0;
  double DisplacedVolume = 0;
  double Draught = 0;
  double BuoyancyY = 0;
  double GravityY = 0;
  double GM = 0;
  double RequiredGM = 0;
  double Freeboard = 0;
  double FreeboardAllowance = 0;
  double InstallationMargin = 0;
  double InstallationAllowance = 0;
  double MoundDepth = 0;
};

}  // namespace qdx::floating
