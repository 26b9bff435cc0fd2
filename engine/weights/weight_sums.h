// Per check point and factor column: the design weights of the pieces that
// stand above the check point, their seismic inertia forces and the moments
// of both about the check point and the negative-pressure check point.
#pragma once

#include "engine/run/run.h"
#include "engine/weights/weight_tables.h"

namespace qdx::engine {

// The relation of the blocks to the check points (related_block_table) and
// "関連ブロックチェック.csv". Returns 1 when every block related to a check
// point is related to every check point below it, else 0.
int check_related_blocks(const Run& run, WeightResults& out);

// Every check point sums the pieces of all blocks related to it. column -1
// sums without partial factors; set 1 leaves out pulled-out infill.
int sum_weights_direct(const Run& run, const PieceList& list, KentotenWeightSet& sums, int column, int set);
// Each check point takes the pieces of the blocks that become related at
// it, plus the totals of the check point above moved to its own pivot.
int sum_weights_cumulative(const Run& run, const PieceList& list, KentotenWeightSet& sums,
                           const int table[kCheckPoints][kBlockSlots], int column, int set);
// Fills the sums of every column and set from the self-weight lists.
int sum_weights_by_kentoten(const Run& run, WeightResults& out);
int set_factor_one_flags(const Run& run, WeightResults& out);

}  // namespace qdx::engine
