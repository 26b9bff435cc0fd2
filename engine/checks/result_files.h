// The result files that carry one calculation's checks to the main program:
// "QBTRES.DAT" (stability, base reaction and bearing per studied case) and
// "QBTHSK.DAT" (the wall-base values of the eccentric inclined load studies).
#pragma once

#include "engine/checks/check_tables.h"
#include "engine/run/run.h"
#include "shared/codes.h"

namespace qdx::engine {

// The formula field of a case line: the wave or tsunami formula code, 9 for
// user-set pressure intensities, 0 for an earthquake case.
int result_formula_code(const Run& run, const CheckResults& results, int load_case);

int write_res_dat(Run& run, CheckResults& results);
int write_hsk_dat(Run& run, CheckResults& results);

}  // namespace qdx::engine
