// The backfill's resistance by trial wedges (kind 3): failure lines from the
// heel of the backfill, optionally dipping into the mound, one degree apart;
// the weakest wedge with a positive resistance governs.
#pragma once

#include <vector>

#include "engine/checks/check_tables.h"
#include "engine/run/run.h"

namespace qdx::engine {

// The trial angles in degrees: the start angle (below the horizontal down to
// the mound's bottom corner when the mound counts, else 0), then whole
// degrees up to and including 90.
std::vector<double> backfill_trial_angles(const Run& run, double h2, double d3);

// Fills the record of the point in `load_case`, writes the table of every
// trial ("裏込抵抗計算結果%02d%c.CSV") and judges sliding.
void calc_uragome_kusabi(const Run& run, int point, int load_case, int situation, BackfillResult& b,
                         const ForceTotals& t);

}  // namespace qdx::engine
