// From the uplift intensity at the front toe (and, for tsunami, at the rear
// toe and on the crown) to the uplift triangles under every check plane,
// their force and their moment.
#pragma once

#include "engine/pressure/pressure_check_points.h"
#include "engine/pressure/pressure_table.h"
#include "engine/report/rounding.h"

namespace qdx::engine {

struct UpliftReduction {
  int uplift_reduction_mode = 0;    // 0 none, 1 × n, other ÷ n
  int uplift_reduction_points = 0;  // 1 all but the last, 2 first and last, 3 last, other all
  double uplift_reduction_n = 1;
};

// Harbour and fishing port: uplift[j].pu is the intensity the standard left.
// A Tanimoto–Kojima table (formula_code 1) limits the width to tk_length.
void calc_uplift_distribution(int side, WaveSetup& setup, const PressureCheckPoints& points,
                              const UpliftReduction& reduction, UpliftRecords& uplift,
                              const EngineRounding& r);

// Tsunami: bottom uplift pu (front) and pu_back, crown_front and crown_back.
void calc_tsunami_uplift_distribution(int side, const PressureCheckPoints& points,
                                      UpliftRecords& uplift, const EngineRounding& r);

}  // namespace qdx::engine
