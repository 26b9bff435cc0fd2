// The backfill report "%02dURAGOME.PDT": for every case with backfill the
// provisional backfill or the backfill resistance of each check point with
// its sliding check, and the drawing lines of the backfill sections.
#pragma once

#include "engine/checks/check_tables.h"
#include "engine/checks/stability_report.h"
#include "engine/run/run.h"

namespace qdx::engine {

constexpr int kUragomeReportEntry = 16;

// The method code that titles the report: the last positive one in case and
// point order among the cases with backfill; 0 when there is none.
int uragome_mode(const Run& run, const CheckResults& checks);

// 1 when no case has backfill: no report is written.
int write_uragome_pdt(const Run& run, const CheckReportInputs& in);

}  // namespace qdx::engine
