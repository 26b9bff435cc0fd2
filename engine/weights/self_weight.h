// The self-weight stage: every wall block that stands above a check point
// divided into pieces for each water level, the pieces weighed, and the
// sums per check point.
#pragma once

#include "engine/run/run.h"
#include "engine/weights/weight_tables.h"

namespace qdx::engine {

// Clears and refills every table of `out` and writes
// "関連ブロックチェック.csv". Returns 0.
int calc_jijyu(Run& run, WeightResults& out);

// Fills list `slot` with the pieces of the related blocks, in the order of
// their label numbers, at the level of that TideLevel slot. Returns 0.
int split_blocks_by_type(Run& run, WeightResults& out, int slot);

// True when block slot b is in use and related to one of the check points.
bool block_is_related(const Run& run, int b);

}  // namespace qdx::engine
