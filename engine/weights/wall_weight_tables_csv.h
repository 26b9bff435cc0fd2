// The five piece tables of weight and buoyancy: every piece of every divided
// block with its elements, sums and division lines, per water level, design
// tide and buoyancy rule.
#pragma once

#include <cstdio>

#include "engine/run/run.h"
#include "engine/weights/buoyancy_tables.h"
#include "engine/weights/weight_tables.h"

namespace qdx::engine {

enum class PieceTableMode : int { Weight = 0, Buoyancy = 1 };

// One section: the pieces of `list` that have elements, then the division
// lines of the pieces that have any.
void put_piece_csv(const PieceList& list, std::FILE* f, PieceTableMode mode);

// Writes "壁体重量.CSV", "壁体浮力.CSV", "壁体浮力岩着時.CSV",
// "壁体浮力岩着時-津波.CSV" and "壁体浮力全断面.CSV" into the run's folder.
// Returns 0.
int write_hekitai_weight_csv(const Run& run, const WeightResults& weights, const BuoyancyResults& buoyancy);

}  // namespace qdx::engine
