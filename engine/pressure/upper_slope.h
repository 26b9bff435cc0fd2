// The wave force on a wall whose upper front face slopes from A (lower end)
// up to B: the sloped part scaled by λSL and split into a horizontal and a
// vertical component, the upright part below it scaled by λV.
#pragma once

#include "engine/pressure/pressure_check_points.h"
#include "engine/pressure/pressure_table.h"
#include "engine/report/rounding.h"

namespace qdx::engine {

struct UpperSlopeInput {
  int upper_slope_formula = 0;  // 1 細山田, 2 森平, 3 佐藤
  double a_x = 0, a_y = 0;      // upper_slope_a, the lower end
  double b_x = 0, b_y = 0;      // upper_slope_b, the upper end
  double tide_level = 0;
};

struct UpperSlopeAngle {
  double upper_slope_angle = 0;    // degrees
  double upper_slope_radians = 0;
};

// After the wave-crest front is built and before the check levels: the
// coefficients into setup and the split of the front at A. Returns the
// formula in force: 0 when A and B share a level or an x, which turns the
// option off for the rest of the run. Faults: formula 1 with a zero wave
// length, formula 3 with a zero depth.
int setup_upper_slope(const UpperSlopeInput& in, WaveSetup& setup, PressureDistribution& front,
                      UpperSlopeAngle& angle, const EngineRounding& r);

// In place of the resultant integration, for check point `point` (side 0):
// the segments above its own check level, nothing carried between points.
void calc_upper_slope_force(const UpperSlopeInput& in, const UpperSlopeAngle& angle, const WaveSetup& setup,
                            const PressureDistribution& front, const PressureCheckPoint& point, SlopeResult& out,
                            const EngineRounding& r);

}  // namespace qdx::engine
