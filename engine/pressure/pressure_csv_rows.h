// Pieces the wave-pressure and uplift CSV tables share.
#pragma once

#include <cstdio>

#include "engine/checks/check_tables.h"
#include "shared/codes.h"

namespace qdx::engine {

// The fixed case name of LoadPattern `pattern` (UTF-8), as "波圧時－波の山作用".
const char* csv_pattern_name(int pattern);

// The fourteen design values of one check point and its line end: the
// characteristic force and moment, then per ValueColumn 1..4 the factor of
// FactorColumn column + 4·s from `factor_row` and the force and moment.
void put_design_values(std::FILE* f, const double* factor_row, int s, const Column& force, const Column& moment);

}  // namespace qdx::engine
