// Stages and outputs whose own code has not landed yet: each is the least
// the driver needs (a stage that computes nothing, an output that writes
// nothing). A stage that lands deletes its definition here and gets its
// entry in stage_wiring.cpp.
#include "engine/run/stages.h"

namespace qdx::engine {

void write_kekka_text(Run& /*run*/, int) {}
void write_kekka_table(Run& /*run*/, int) {}

}  // namespace qdx::engine
