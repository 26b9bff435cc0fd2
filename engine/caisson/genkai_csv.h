// The limit-state load tables for the caisson detailed design: one column
// per exported case of the limit-state pass, one row per quantity.
// "限界状態外力-終局使用.CSV" holds the ultimate and serviceability cases and
// their calm sea, "限界状態外力-疲労.CSV" the fatigue cases and theirs.
#pragma once

#include "engine/caisson/ksn_case.h"

namespace qdx::engine {

void write_genkai_csv(const Run& run, const KsnCaseTables& tables);
void write_genkai_fatigue_csv(const Run& run, const KsnCaseTables& tables);

}  // namespace qdx::engine
