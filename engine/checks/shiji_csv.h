// "各ケースの支持力.CSV": for every studied case the reaction under the wall
// base and, per ground section, the spread or composite reaction and the
// allowable bearing capacity, each as its formula with the numbers put in,
// so that the engineer can recompute every value in a spreadsheet.
#pragma once

#include "engine/checks/check_tables.h"
#include "engine/run/run.h"

namespace qdx::engine {

int write_shiji_csv(const Run& run, const CheckResults& checks);

}  // namespace qdx::engine
