// Other external forces the user adds to a LoadCase: per check point the
// vertical, horizontal and passive-resistance entries with their arms and
// moments about the check point, in the characteristic value and the five
// ValueColumns, and their sums.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/run/prefix_table.h"
#include "engine/run/run.h"
#include "shared/codes.h"

namespace qdx::engine {

constexpr int kOtherForceColumns = 5;  // the ValueColumns

// The entries of one kind at one check point: the per-entry fields hold
// `count` values, at most kOtherForcesPerCase.
struct OtherForceList {
  using Columns = std::array<double, kOtherForceColumns>;
  int count = 0;
  std::vector<std::string> name;  // CP932; passive entries without the "@"
  std::vector<double> value;
  std::vector<double> arm;
  std::vector<double> moment;
  std::vector<int> moment_input;
  std::vector<Columns> factor;
  std::vector<Columns> design_value;
  std::vector<Columns> design_moment;
  double sum_value[kOtherForceColumns] = {};
  double sum_moment[kOtherForceColumns] = {};
};

struct OtherForcePoint {
  OtherForceList vertical, horizontal, passive;
};
void clear_other_force_point(OtherForcePoint& point);
struct ClearOtherForcePoint {
  void operator()(OtherForcePoint& point) const { clear_other_force_point(point); }
};

// `points` holds the check points the case was computed for; the others
// read as empty.
struct OtherForceCase {
  int any = 0, any_vertical = 0, any_horizontal = 0, any_passive = 0;
  PrefixTable<OtherForcePoint, kCheckPoints, ClearOtherForcePoint> points;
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
