// The parts of the bearing report that show one ground section of one case:
// the spread reaction, the limit shoulder width, the composite reaction at
// the mound bottom and the allowable bearing capacity of sand, clay or
// SCP-improved ground with its judgement.
#pragma once

#include <cstdio>

#include "engine/checks/check_tables.h"
#include "engine/run/run.h"

namespace qdx::engine {

// show_load 1 prints the load form first; layer 0 is the spread to the
// mound bottom, 1 the spread to the second layer.
int put_bunsan_hanryoku(std::FILE* f, const Run& run, const BaseReaction& base, const LoadSpread& spread,
                        const GroundLevels& levels, int show_load, int layer);
int put_genkai_katahaba(std::FILE* f, const Run& run, const LimitShoulderWidth& width, const BaseReaction& base,
                        const GroundLevels& levels);
int put_gosei_hanryoku(std::FILE* f, const MoundBottomReaction& mound, const BaseReaction& base,
                       const GroundLevels& levels);
int put_shiji_sand(std::FILE* f, const Run& run, const SandBearing& sand, int load_case, int section,
                   std::FILE* bundle);
int put_shiji_clay(std::FILE* f, const Run& run, const ClayBearing& clay);
int put_shiji_scp(std::FILE* f, const ScpBearing& scp);

}  // namespace qdx::engine
