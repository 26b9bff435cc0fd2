// The self-weight report "%02dJIJYU.PDT": per water level (or once, when
// the weights do not depend on it) the pieces of every block, the weights
// and moments per check point, and under the partial-factor method the
// design values of each check and the seismic inertia forces.
#pragma once

#include <cstdio>
#include <string>

#include "engine/run/run.h"
#include "engine/weights/weight_tables.h"

namespace qdx::engine {

// Writes "%02dJIJYU.PZA" and then the report (entry 8). Returns 0.
int write_jijyu_pdt(Run& run, const WeightResults& weights);

// The checks whose flag is 0 (characteristic values serve), joined by "、"
// in the order sliding, overturning, bearing; UTF-8, empty when none.
std::string make_shousa_names(int slide, int turn, int bearing);

}  // namespace qdx::engine
