// The report of the pull-out check, "%02dSNAKA.PDT" (entry 17), with its
// drawing bundle "%02dSNAKA.PZA": for every computed case and check point
// the surcharge, the pressure levels, the friction of each stacked block and
// the check by the document's method, and one section drawing.
#pragma once

#include <cstdio>

#include "engine/checks/check_tables.h"
#include "engine/run/run.h"

namespace qdx::engine {

constexpr int kSnakaReportEntry = 17;

// 0, or 1 when no case was computed (nothing is written then).
int write_snaka_pdt(const Run& run, const CheckResults& checks);

void write_snaka_point(std::FILE* f, const Run& run, int load_case, int point, const CellularPointResult& r);

}  // namespace qdx::engine
