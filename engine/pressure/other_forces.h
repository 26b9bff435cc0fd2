// Other external forces the user adds to a LoadCase: per check point the
// vertical, horizontal and passive-resistance entries with their arms and
// moments about the check point, in the characteristic value and the five
// ValueColumns, and their sums.
#pragma once

#include <string>

#include "engine/run/run.h"
#include "shared/codes.h"

namespace qdx::engine {

constexpr int kOtherForceColumns = 5;  // the ValueColumns

struct OtherForceList {
  int count = 0;
  std::string name[kOtherForcesPerCase];  // CP932; passive entries without the "@"
  double value[kOtherForcesPerCase] = {};
  double arm[kOtherForcesPerCase] = {};
  double moment[kOtherForcesPerCase] = {};
  int moment_input[kOtherForcesPerCase] = {};
  double factor[kOtherForcesPerCase][kOtherForceColumns];
  double design_value[kOtherForcesPerCase][kOtherForceColumns] = {};
  double design_moment[kOtherForcesPerCase][kOtherForceColumns] = {};
  double sum_value[kOtherForceColumns] = {};
  double sum_moment[kOtherForceColumns] = {};

  OtherForceList();
};

struct OtherForcePoint {
  OtherForceList vertical, horizontal, passive;
};

struct OtherForceCase {
  int any = 0, any_vertical = 0, any_horizontal = 0, any_passive = 0;
  OtherForcePoint points[kCheckPoints];
};

// One record per LoadCase.
struct OtherForceResult {
  OtherForceCase cases[kLoadCases];
};
using OtherForceResults = OtherForceResult;

void clear_gairyoku_results(Run& run, OtherForceResults& out);
void calc_gairyoku(Run& run, OtherForceResults& out);
// The 15 points of one case (side 0 about the check point, 1 about the
// negative-pressure check point).
void calc_gairyoku_case(const Run& run, int load_case, int side, OtherForceCase& out);

}  // namespace qdx::engine
