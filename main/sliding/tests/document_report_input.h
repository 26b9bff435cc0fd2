// The report input of the straight-line sliding for a document's cases as
// the study tests write it: the water levels' names and levels and the
// case names of the document's conditions, the cases' stamp.
#pragma once

#include <vector>

#include "main/datastore/design_data.h"
#include "main/sliding/suberi_calculation.h"
#include "main/sliding/suberi_cases.h"
#include "main/sliding/suberi_report.h"

namespace qdx::sliding::testing {

inline SuberiReportInput document_report_input(const SuberiCases& cases, const std::vector<SuberiResult>& results,
                                               const SuberiInput& in, const data::ConditionsData& c) {
  SuberiReportInput r;
  r.cases = &cases.cases;
  r.results = &results;
  r.input = &in;
  r.stamp = cases.stamp;
  for (int t = 0; t < 4; ++t) r.tide_names[t] = c.tide_name[t], r.tide_levels[t] = c.tide_level[t];
  r.names = &c.load_case_names;
  r.partial_factor_method = c.partial_factor_method;
  return r;
}

}  // namespace qdx::sliding::testing
