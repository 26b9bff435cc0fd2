// The ".KSN" export for the caisson detailed-design program "Cordane": the
// caisson's dimensions and one block of lines per load case, named after the
// document ("DT_PATH"). The normal pass writes it from the normal table; the
// limit-state pass writes it again, from the limit and fatigue tables, over
// the normal one.
#pragma once

#include "engine/caisson/ksn_case.h"

namespace qdx::engine {

// The first wall block in slot order that is a caisson standing above one
// of the check points in use; -1 when there is none.
int exported_caisson(const Run& run);

// The case label line of a record, 80 CP932 bytes: normal export or
// limit-state export (ultimate, serviceability and calm sea, or fatigue).
enum class KsnLabels { Normal, Limit, Fatigue };
std::string ksn_case_label(KsnLabels labels, const KsnCase& k);

void write_ksn_file(const Run& run, const KsnCaseTables& tables);
void write_ksn_limit_file(const Run& run, const KsnCaseTables& tables);

}  // namespace qdx::engine
