// The settings of one floating calculation: ballast chamber and half, layer
// thicknesses and unit weights, the centre tolerance and the search pitch.
#pragma once

#include <cstdint>

namespace qdx::floating {

struct FloatingControl {
  int16_t BallastChamber = 0;  // 1-based across from the sea side, 0 none
  double BallastThickness = 0;
  double BallastUnitWeight = 0;
  int16_t BallastHalf = 0;  // one chamber across: 1 sea-side half, 2 harbour-side half
  double Stabilizer1Thickness = 0;
  double Stabilizer1UnitWeight = 0;
  double Stabilizer2Thickness = 0;
  double Stabilizer2UnitWeight = 0;
  double Tolerance = 0;
  double Pitch = 0.01;
};

// Every field 0, Pitch 0.01.
void subInitFuyuCtl(FloatingControl& control);

}  // namespace qdx::floating
