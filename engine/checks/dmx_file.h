// The ".DMX" export for the deep-mixing design program "Sorbeth": for every
// studied wave and level-1 earthquake case the forces at the wall base with
// their lever arms, and the base values of the ground reaction. Named after
// the document ("DT_PATH"); written in every normal design run.
#pragma once

#include "engine/checks/check_tables.h"
#include "engine/run/run.h"

namespace qdx::engine {

void write_dmx_file(const Run& run, const CheckResults& results);

}  // namespace qdx::engine
