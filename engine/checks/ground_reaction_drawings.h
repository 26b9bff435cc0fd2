// The drawings of the bearing report: the ground-reaction diagram of one
// case and ground section ("JIB%02d%c.PZK") and the friction-angle chart of a
// sand whose angle comes from its N-value layers ("JIBF%02d%c.PZK"). Each is
// appended to the report's bundle in the order the report asks for it.
#pragma once

#include <cstdio>

#include "engine/checks/check_tables.h"
#include "engine/input/design_conditions.h"
#include "engine/run/run.h"

namespace qdx::engine {

// The ground-reaction diagram of case `load_case`, side `side`, section
// `section` (letter 'A' + section): name line, height line, records, "$E".
int write_jib_pzk(const Run& run, std::FILE* bundle, int load_case, int side, int section, const BaseReaction& base,
                  const GroundLevels& levels, const MoundBottomReaction& mound, const LoadSpread& first,
                  const LoadSpread& second);

// The friction-angle chart of a section's N-value layers with the adopted
// angle: into the bundle, and the line that places it into the report. A
// table of fewer than two layers gives neither.
int write_jibf_pzk(const Run& run, std::FILE* report, const GroundSection& ground, int load_case, int section,
                   std::FILE* bundle);

}  // namespace qdx::engine
