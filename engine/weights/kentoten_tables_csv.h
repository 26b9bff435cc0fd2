// The five per-check-point tables of weight and buoyancy: for every check
// plane the blocks counted above it with their weights, factors, lever arms,
// moments and inertia forces, so that an engineer can follow the sums in a
// spreadsheet.
#pragma once

#include <cstdio>

#include "engine/run/run.h"
#include "engine/weights/buoyancy_tables.h"
#include "engine/weights/weight_tables.h"

namespace qdx::engine {

// One section of one column: per check point its label, the column heads,
// its block rows and its totals. Used when the blocks do not relate
// consistently to the check points (related_block_ok 0).
void put_kentoten_csv(const Run& run, const KentotenWeightSet& sums, std::FILE* f);

// The same when the sums are carried from one check point down to the next
// (related_block_ok 1): the heads once, then per check point its rows, its
// label with the totals on one line, and the carried values.
void put_kentoten_csv_carry(const Run& run, const KentotenWeightSet& sums, std::FILE* f);

// Writes "検討点毎の自重.CSV", "検討点毎の浮力(通常).CSV",
// "検討点毎の浮力(岩着).CSV", "検討点毎の自重(中詰め控除).CSV" and
// "検討点毎の浮力(中詰め控除).CSV" into the run's folder. Returns 0.
int write_kentoten_weight_csv(const Run& run, const WeightResults& weights, const BuoyancyResults& buoyancy);

}  // namespace qdx::engine
