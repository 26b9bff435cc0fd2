// Stages and outputs whose own code has not landed yet: each is the least
// the driver needs (a stage that computes nothing, an output that writes
// nothing). A stage that lands deletes its definition here and gets its
// entry in stage_wiring.cpp.
#include "engine/run/stages.h"

namespace qdx::engine {

void write_case_gairyoku_csv(Run& /*run*/) {}
void write_anchor_pdt(Run& /*run*/) {}
void write_anchor_csv(Run& /*run*/) {}
void write_uragome_pdt(Run& /*run*/) {}
int suii_trial(Run& /*run*/) { return 0; }

}  // namespace qdx::engine
