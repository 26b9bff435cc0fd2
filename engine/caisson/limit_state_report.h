// The limit-state load report: "GENKAI.PDT" (title, stamp, one drawing line
// per ruled table) and its drawing bundle "GENKAI.PZA".
#pragma once

#include "engine/caisson/ksn_case.h"

namespace qdx::engine {

// Entry of the report numbering that both file names begin with.
constexpr int kGenkaiReportEntry = 21;

void write_genkai_pdt(const Run& run, const KsnCaseTables& tables);

}  // namespace qdx::engine
