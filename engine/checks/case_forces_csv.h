// "各ケースの外力.CSV": for every studied case the forces, moments, sums,
// actions and resistances of every check point in the five value columns
// with the sliding and overturning factors, and the eccentric inclined load
// of the wall base as its formulas with the numbers put in.
#pragma once

#include "engine/checks/check_tables.h"
#include "engine/run/run.h"

namespace qdx::engine {

int write_case_gairyoku_csv(const Run& run, const CheckResults& checks);

}  // namespace qdx::engine
