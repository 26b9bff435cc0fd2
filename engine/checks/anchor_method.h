// The anchor method: the tension per metre of wall that sliding and
// overturning need, the anchor chosen from the catalogue, its forces in
// ValueColumn 0 of the force totals and its fixing length.
#pragma once

#include "engine/checks/check_tables.h"
#include "engine/run/run.h"

namespace qdx::engine {

// What the refinement of one required tension reads (ValueColumn 0).
struct AnchorTensionCase {
  int mode = 0;               // 0 sliding, 1 overturning
  int side = 0;
  double alpha = 0;           // inclination, radians
  double mu_d = 0;
  double sum_v = 0, sum_h = 0, sum_mv = 0, sum_mh = 0;
  double pr = 0, mpr = 0;     // passive resistance and its moment
  double ax = 0, ay = 0;      // lever arms of Tv and Th
  double required = 0;        // required Fs or Fo
};

struct RefinedTension {
  double t = 0;
  bool met = false;           // false: 1000 steps did not reach the requirement
};

// The closed-form tension at which the factor reaches its requirement. A
// case that already meets it, or one the anchor cannot help (a denominator
// of 0 or below: the anchor lowers the factor), needs none: 0.
double closed_form_tension(const AnchorTensionCase& c);

// Raises `start` by 0.001 until the factor reaches the requirement, at most
// 1000 times.
RefinedTension calc_anchor_tension(const Run& run, const AnchorTensionCase& c, double start);

// The whole method (the AnchorMethod of calc_antei). Ends the run with -1
// when no catalogue entry is strong enough. A refinement that does not
// reach its requirement keeps its last tension, and the run says so.
int calc_anchor(Run& run, CheckResults& results);

// A check point takes part unless the option "検討点毎に設定" leaves it out.
bool anchor_point_takes_part(const Run& run, int point);

// The lever arms of the anchor forces about the moment reference point of
// the side.
double anchor_lever_x(const Run& run, int point, int side);
double anchor_lever_y(const Run& run, int point, int side);

}  // namespace qdx::engine
