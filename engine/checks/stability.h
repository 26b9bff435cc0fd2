// Sliding and overturning of the wall above every check plane.
#pragma once

#include "engine/checks/check_tables.h"
#include "engine/run/run.h"

namespace qdx::engine {

// The anchor method: sets the anchor components in ValueColumn 0 of the
// force totals (and the anchor design) between the two passes.
using AnchorMethod = int (*)(Run& run, CheckResults& results);

// R, S, Mr, Ms, Fs, Fo and their judgements for every studied case, check
// point and value column, from what the force totals hold.
int calc_fs_fo(Run& run, CheckResults& results);

// The stability stage: calc_fs_fo; with the anchor study on, the values
// before anchors are kept, `anchor` runs and calc_fs_fo again; then the
// eccentric inclined load. Ends the run when the base width or the vertical
// resultant of a case is zero.
int calc_antei(Run& run, CheckResults& results, AnchorMethod anchor = nullptr);

}  // namespace qdx::engine
