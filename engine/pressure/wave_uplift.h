// The uplift intensity at the front toe of every check plane, chosen by the
// standard's rules before the uplift triangles are built: the pressure at
// the foot of the wall, the intensity of the face at the check level, the
// user's intensity or the height of the water above the plane (d·w).
#pragma once

#include "engine/input/check_points.h"
#include "engine/pressure/pressure_check_points.h"
#include "engine/pressure/pressure_table.h"
#include "engine/report/rounding.h"

namespace qdx::engine {

// The options of the uplift rules (DesignConditions).
struct UpliftRules {
  double tide_level = 0;
  double wave_crest_level = 0;   // z_c
  double wall_bottom_level = 0;  // z_wb
  int intensity_input = 0;
  int uplift_rule1 = 0, uplift_rule2 = 0;
  int partial_breaking_uplift = 0;
  int uplift_above_tide = 0;
  double uplift_above_tide_distance = 0;
  int overtopping_d_mode = 0;
  int d_lower_limit_mode = 0;
  int rock_founded = 0;
  double water_unit_weight = 0;  // the fishing port's w0
  double ground_level_h = 0;     // the fishing port's zs
};

// Harbour standard. `intensity` is the user's case (read only when
// intensity_input is 1).
void calc_kowan_uplift(const UpliftRules& rules, int side, const PressureCheckPoints& points,
                       const IntensityCase& intensity, PressureTable& table, const EngineRounding& r);

// Fishing-port standard.
void calc_gyoko_uplift(const UpliftRules& rules, int side, const PressureCheckPoints& points,
                       const IntensityCase& intensity, PressureTable& table, const EngineRounding& r);

// Tsunami formulas: the bottom uplift from the foot pressures of both faces
// and, for the fisheries-institute formula, the crown uplift.
void calc_tsunami_uplift(int side, int rock_founded, double wave_crest_level, const PressureCheckPoints& points,
                         PressureTable& table);

}  // namespace qdx::engine
