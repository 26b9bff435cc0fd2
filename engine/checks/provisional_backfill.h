// The provisional backfill (kind 2): the backfill's Coulomb earth pressure
// with a seismic angle, resisting the wall on side 0 and pushing it on
// side 1, in the sliding and overturning factors of every studied case.
#pragma once

#include "engine/checks/check_tables.h"
#include "engine/run/run.h"

namespace qdx::engine {

void calc_uragome_zantei(const Run& run, int point, int load_case, BackfillResult& b, const ForceTotals& t);

}  // namespace qdx::engine
