// The reaction under the wall base carried down to the ground: spread
// through the rubble mound to its bottom, on through the sand to a second
// layer, or, when the mound counts as a finite upper layer, combined with the
// mound's weight into the composite reaction at the mound bottom.
#pragma once

#include "engine/checks/check_tables.h"
#include "engine/run/run.h"

namespace qdx::engine {

// The spread through the mound (DS1) to its bottom.
int calc_suteishi_hanryoku(Run& run, int section, int slot, int side, int point, LoadSpread& out,
                           const BaseReaction& base);

// The first spread carried on through the sand layer (DN1) to the second
// layer.
int calc_nisou_hanryoku(Run& run, int section, int slot, LoadSpread& out, const BaseReaction& base,
                        const LoadSpread& first);

// The wall-base reaction spread through mound and sand layer together.
int calc_nisou_hanryoku_teimen(Run& run, int section, int slot, int side, int point, LoadSpread& out,
                               const BaseReaction& base);

// The composite reaction qG over L1 + L2 at the mound bottom.
int calc_gosei_hanryoku(Run& run, int section, int slot, int side, int point, const GroundLevels& levels,
                        const BaseReaction& base, MoundBottomReaction& out);

}  // namespace qdx::engine
