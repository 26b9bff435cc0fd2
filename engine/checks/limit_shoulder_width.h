// Under the fishing-port standard: whether the rubble mound counts as a
// finite upper layer, by comparing the limit shoulder width Ln with the
// horizontal width the mound (or the excavation) offers beside the wall.
#pragma once

#include "engine/checks/check_tables.h"
#include "engine/run/run.h"

namespace qdx::engine {

// The horizontal width of the upper ground, l + s/2 of the mound or
// Tl + ts/2 of the excavation; direction -1 for side 0 (harbour-side
// values), +1 for side 1 (sea-side values).
int calc_joso_suihei_haba(const Run& run, int section, int direction, const GroundLevels& levels,
                          LimitShoulderWidth& out);

// The limit case 1, 2 or 3 over a sand or a clay lower layer; also stored in
// `levels` with its composite flag.
int calc_genkai_katahaba_sand(const Run& run, int section, int side, GroundLevels& levels,
                              const BaseReaction& base, LimitShoulderWidth& out);
int calc_genkai_katahaba_clay(const Run& run, int section, int side, GroundLevels& levels,
                              const BaseReaction& base, LimitShoulderWidth& out);

}  // namespace qdx::engine
