// Stages and outputs whose own code has not landed yet: each is the least
// the driver needs (a stage that computes nothing, an output that writes
// nothing). A stage that lands deletes its definition here and gets its
// entry in stage_wiring.cpp.
#include "engine/run/stages.h"

namespace qdx::engine {

void calc_nakazume_doatsu(Run& /*run*/) {}
void reset_nakazume(Run& /*run*/) {}
void write_nukedashi_txt(Run& /*run*/) {}
void write_snaka_pdt(Run& /*run*/) {}
void write_dousui_pdt(Run& /*run*/) {}
void write_case_gairyoku_csv(Run& /*run*/) {}
void write_anchor_pdt(Run& /*run*/) {}
void write_anchor_csv(Run& /*run*/) {}
void write_uragome_pdt(Run& /*run*/) {}
void write_kekka_text(Run& /*run*/, int) {}
void write_kekka_table(Run& /*run*/, int) {}

}  // namespace qdx::engine
