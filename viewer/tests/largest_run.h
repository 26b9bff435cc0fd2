// The largest run of the system in a program folder: the engine's reports
// of the largest document (examples/largest_document.h) and the reports the
// main program's study windows write beside them from that run, each study
// at its largest. The viewer's tests lay it out and its benchmark times its
// PDF; the viewer's budgets (viewer/reader/document_budget.h) are sized from
// it.
#pragma once

#include <string>

#include "examples/largest_document.h"
#include "main/datastore/design_data.h"

namespace qdx::view::testing {

// Puts into the empty `folder` what a run of `design` needs besides the
// engine: the installed data files (from `data_folder`, and the impulse
// chart from `program_folder`), the exchange set and "DT_PATH". False with
// `error` when the set cannot be written.
bool prepare_run(const std::string& folder, const std::string& data_folder, const std::string& program_folder,
                 data::DesignData& design, std::string& error);

// After the engine has run in `folder`: the reports of the results summary,
// the Bishop results, the chart method (under the fishing-port standard),
// the straight-line sliding, the floating stability of every caisson and
// the trial, as their windows write them, each with every row its window
// can fill. Empty, or what could not be written.
std::string write_study_reports(const std::string& folder, const data::DesignData& design);

}  // namespace qdx::view::testing
