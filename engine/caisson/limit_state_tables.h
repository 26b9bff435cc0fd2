// The ruled tables of the limit-state load report, drawn into its bundle:
// one drawing per table, with label columns (name, symbol, unit) and one
// value column per load case of the limit-state pass. Each writer puts its
// drawing line(s) into the report and its drawing(s) into the bundle, so the
// two stay in the same order.
#pragma once

#include <cstdio>

#include "engine/caisson/ksn_case.h"

namespace qdx::engine {

// Wave crest (QBT_CHK0.PZK) and wave trough (QBT_CHK1.PZK) of the ultimate
// and serviceability states; harbour or fishing-port rows after the run's
// design standard.
void draw_chk_yama(const Run& run, const KsnCaseTables& t, std::FILE* report, std::FILE* bundle);
void draw_chk_tani(const Run& run, const KsnCaseTables& t, std::FILE* report, std::FILE* bundle);
// Calm sea (QBT_CHK2.PZK).
void draw_chk_seion(const Run& run, const KsnCaseTables& t, std::FILE* report, std::FILE* bundle);
// The fatigue pages (QBT_CHK3.PZK, and QBT_CHK4.PZK past ten waves).
void draw_chk_hirou(const Run& run, const KsnCaseTables& t, std::FILE* report, std::FILE* bundle);
// Calm sea of the fatigue state (QBT_CHK5.PZK).
void draw_chk_hirou_seion(const Run& run, const KsnCaseTables& t, std::FILE* report, std::FILE* bundle);

}  // namespace qdx::engine
