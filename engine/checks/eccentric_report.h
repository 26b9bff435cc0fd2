// The eccentric inclined load report "%02dHENSIN.PDT" and its copy
// "%02dHENSIN.PPP": per studied case the forces at the wall base, the load
// inclination and what the mound check by Bishop's method needs. Each case
// block ends with a marker at which the main program later inserts the
// safety factors of that check, rebuilding the report from the copy.
#pragma once

#include "engine/checks/stability_report.h"

namespace qdx::engine {

constexpr int kHensinReportEntry = 15;

// Writes the report and replaces the copy; a copy that cannot be written
// shows its message and ends the run with -1.
int write_hensin_pdt(const Run& run, const CheckReportInputs& in);

}  // namespace qdx::engine
