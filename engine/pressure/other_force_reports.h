// The table "検討点毎の他外力.CSV" and the report "%02dGAIRYOKU.PDT" of the
// other external forces. An output that cannot be created shows its message
// and ends the run with -1.
#pragma once

#include "engine/pressure/other_forces.h"
#include "engine/run/run.h"

namespace qdx::engine {

constexpr int kGairyokuReportEntry = 12;

void write_gairyoku_csv(const Run& run, const OtherForceResults& result);
// 1 when no studied case has an entry (then no report is written), else 0.
int write_gairyoku_pdt(const Run& run, const OtherForceResults& result);

}  // namespace qdx::engine
