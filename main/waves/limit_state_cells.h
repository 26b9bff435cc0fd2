// The cells of the limit-state wave grids as plain texts: the ultimate and
// serviceability grids "NAMI_C" (harbour) and "NAMI_D" (fishing port), one
// row per case, and the fatigue grids "NAMI_E" and "NAMI_F", one row per
// rank; what a row shows and how its cells are read back.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "main/datastore/conditions.h"

namespace qdx::waves {

constexpr int kLimitStateCaseRows = 4;  // cases 0..3 in rows 1..4
constexpr int kNamiCCols = 19;
constexpr int kNamiDCols = 10;
// One rank row per band the document holds, so that no band is lost on
// the way through the screen.
constexpr int kFatigueRankRows = data::kFatigueWaves;
constexpr int kNamiECols = 18;
constexpr int kNamiFCols = 9;

// Titles of the four case rows, whatever the TideLevel names are.
inline constexpr const char* kLimitStateTitles[kLimitStateCaseRows] = {
    "終局限界／H.W.L.", "終局限界／L.W.L.", "使用限界／H.W.L.", "使用限界／L.W.L."};

int limit_state_cols(int standard);
int fatigue_cols(int standard);

// The texts of row case + 1, columns 0 to the last.
std::vector<std::string> limit_state_row_cells(const data::ConditionsData& c, int standard, int row_case);
// Reads columns 1 to the last of row case + 1 into the fields of the case.
void collect_limit_state_row(data::ConditionsData& c, int standard, int row_case,
                             const std::function<std::string(int col)>& cell);

// The texts of row band + 1, columns 0 (the rank number) to the last.
std::vector<std::string> fatigue_row_cells(const data::ConditionsData& c, int standard, int band);
// Reads columns 1 to the last of row band + 1 into the fields of the band.
void collect_fatigue_row(data::ConditionsData& c, int standard, int band,
                         const std::function<std::string(int col)>& cell);

}  // namespace qdx::waves
