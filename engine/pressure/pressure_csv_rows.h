// Pieces the wave-pressure and uplift CSV tables share.
#pragma once

#include <cstdio>

#include "engine/checks/case_scope.h"
#include "engine/checks/check_tables.h"
#include "engine/pressure/pressure_table.h"
#include "shared/codes.h"

namespace qdx::engine {

// The fixed case name of LoadPattern `pattern` (UTF-8), as "波圧時－波の山作用".
const char* csv_pattern_name(int pattern);

// The fourteen design values of one check point and its line end: the
// characteristic force and moment, then per ValueColumn 1..4 the factor of
// FactorColumn column + 4·s from `factor_row` and the force and moment.
void put_design_values(std::FILE* f, const double* factor_row, int s, const Column& force, const Column& moment);

// Calls put(table, load_case, slot, s, side) for every studied wave case
// (s 0) and tsunami case (s 2), slot by slot, crest (push) before trough
// (pull): the order both tables list their cases in.
template <class Put>
void for_each_pressure_case(const Run& run, Put&& put) {
  for (int i = 0; i < kTideSlots; ++i)
    for (int s : {0, 2})
      for (int k = 0; k < 2; ++k) {
        const int c = kLoadPatterns * i + 2 * s + k;
        if (!case_studied(run, c)) continue;
        put(s == 0 ? wave_table_index(i, k) : tsunami_table_index(i, k), c, i, s, k);
      }
}

}  // namespace qdx::engine
