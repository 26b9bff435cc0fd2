// The reports of the main program's studies, made by their writers: from
// the result files of an engine run (results summary, eccentric load with
// the Bishop results and by the chart method, straight-line sliding, trial)
// or from a caisson of their own (floating stability).
#pragma once

#include "data/forms/tests/engine_documents.h"
#include "data/forms/tests/form_usage.h"

namespace qdx::forms::testing {

// The summary, the eccentric-load rebuild, the chart method and the
// straight-line sliding of one run.
void add_study_reports(const EngineRun& run, FormUsage& usage);

// The trial report of a finished trial run, in both layouts.
void add_trial_reports(const EngineRun& trial, FormUsage& usage);

// The floating-stability reports of caissons that reach every body.
void add_floating_reports(FormUsage& usage);

}  // namespace qdx::forms::testing
