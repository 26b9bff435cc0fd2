// The quantity statement of a run: concrete volumes and formwork areas of
// every caisson and cellular block, lift by lift, in the report
// "KTWAKU.PDT" (entry 23) and the table "型枠の算定.CSV".
#pragma once

#include <cstdio>

#include "engine/run/run.h"
#include "engine/weights/weight_tables.h"

namespace qdx::engine {

constexpr int kKatawakuReportEntry = 23;

// Writes nothing unless a caisson or cellular block stands above a check
// point in use; then every caisson and cellular block gets its section.
void write_katawaku(const Run& run, const WeightResults& weights);

// The sections of one block, appended to the open report and table.
void calc_katawaku_keson(const Run& run, int slot, std::FILE* report, std::FILE* table);
void calc_katawaku_cellular(const Run& run, const WeightResults& weights, int slot, std::FILE* report,
                            std::FILE* table);
// The concrete of a cellular block from its body piece; 1 (nothing written)
// when the block has none.
int write_body_concrete(const Run& run, const WeightResults& weights, int slot, std::FILE* report, std::FILE* table);

}  // namespace qdx::engine
