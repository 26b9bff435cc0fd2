/*
 * Clears the bearing records, then fills one per studied case from the last check point in use.
 * The base reaction is computed from that point's force totals and backfill result. The ground
 * callback runs only when that computation returns 0.
 */
#include "engine/checks/bearing_stage.h"

#include "engine/checks/base_reaction.h"
#include "engine/checks/case_scope.h"

namespace qdx::engine {

int reset_shiji(Run& /*run*/, CheckResults& results) {
  for (BearingResult& b : results.bearing) b = BearingResult{};
  return 0;
}

int calc_shiji(Run& run, CheckResults& results, GroundBearing ground) {
  reset_shiji(run, results);
  const int p = point_count(run) - 1;
  // With no check points in use p is -1, and every record stays as reset_shiji cleared it.
  if (p < 0) return 0;
  for (int c = 0; c < kLoadCases; ++c) {
    if (!case_studied(run, c)) continue;
    const CaseKey k = case_key(c);
    const CaseResult& cr = results.cases[c];
    BearingResult& bearing = results.bearing[c];
    const int r = calc_teimen_hanryoku(run, k.slot, k.situation, k.side, p, bearing.base, cr.totals[p], cr.backfill[p]);
    // A null callback leaves the ground sections cleared.
    if (r == 0 && ground) ground(run, k.slot, k.situation, k.side, p, bearing);
  }
  return 0;
}

}  // namespace qdx::engine
