// The cells of the basic design-wave grids "NAMI_A" (harbour standard) and
// "NAMI_B" (fishing-port standard) as plain texts: what a row of a TideLevel
// slot shows, and how the cells of a row are read back into the conditions.
// Kept apart from the grid control so that both directions can be checked
// without a window.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "main/datastore/conditions.h"

namespace qdx::waves {

// 0 harbour ("NAMI_A"), 1 fishing port ("NAMI_B").
constexpr int kHarbour = 0;
constexpr int kFishingPort = 1;
constexpr int kBasicRows = 4;  // TideLevel slots 0..3 in rows 1..4
constexpr int kNamiACols = 19;
constexpr int kNamiBCols = 10;

// The drop-down lists of the wave grids, entries separated by "|".
inline constexpr const char* kBreakingList = "受けない|受ける";
inline constexpr const char* kWavelengthList = "Tより計算|L直接入力";
inline constexpr const char* kImpulsiveList = "考慮しない|考慮する";
inline constexpr const char* kHlModeList = "基本値|専用値";
inline constexpr const char* kLambdaModeList = "入力値|自動計算";

// Entry `index` of a "|"-separated list; empty for an index outside it (a
// stored code that no entry shows).
std::string list_entry(std::string_view list, int index);

// A drop-down cell read back by one comparison with the first entry (or,
// for the h-L mode, with the second).
int16_t breaking_code(std::string_view cell);     // "受けない" 1, else 2
int16_t wavelength_code(std::string_view cell);   // "Tより計算" 0, else 1
int16_t impulsive_code(std::string_view cell);    // "考慮しない" 0, else 1
int16_t hl_mode_code(std::string_view cell);      // "専用値" 1, else 0
int16_t lambda_mode_code(std::string_view cell);  // "入力値" 0, else 1
// A number cell: the number its text begins with, 0 when none.
double cell_number(std::string_view cell);

int basic_cols(int standard);
// The texts of row slot + 1, columns 0 to the last, of the grid of `standard`.
std::vector<std::string> basic_row_cells(const data::ConditionsData& c, int standard, int slot);
// The cells joined by TAB for the grid's row text. A TAB, CR or LF inside a
// cell would start another cell and shift the rest of the row, so each
// becomes a blank.
std::string row_text(const std::vector<std::string>& cells);
// Reads columns 2 to the last of row slot + 1 into the fields of slot
// `slot`; `cell(col)` gives the text of a cell of that row.
void collect_basic_row(data::ConditionsData& c, int standard, int slot, const std::function<std::string(int col)>& cell);

}  // namespace qdx::waves
