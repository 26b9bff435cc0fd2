// The cells of the tsunami grids "TSUNAMI" (push waves) and "TSUNAMIB"
// (pull waves) as plain texts: what the row of a TideLevel slot shows, the
// water levels its result row derives from the texts, and how a row is read
// back into the conditions with the tsunami case switches and used flags.
// Kept apart from the grid controls so that all of it is checked without a
// window.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "main/datastore/conditions.h"

namespace qdx::waves {

constexpr int kTsunamiRows = 4;  // TideLevel slots 0..3 in rows 1..4
constexpr int kTsunamiCols = 8;

// TsunamiFormula names in code order; the pull list offers codes 2 to 4.
inline constexpr const char* kTsunamiPushList = "谷本式|修正谷本式|静水圧差式|水工研提案式|静水圧差式(非越流時)";
inline constexpr const char* kTsunamiPullList = "静水圧差式|水工研提案式|静水圧差式(非越流時)";
// The code a formula text no list offers is collected as.
constexpr int16_t kFallbackFormula = 4;

enum class TsunamiDirection { Push, Pull };

// The name of a stored formula code; empty for a code no name belongs to.
std::string tsunami_formula_name(int code);
// The code of a formula text: push "谷本式" 0, "修正谷本式" 1; both
// "静水圧差式" 2, "水工研提案式" 3; any other text 4.
int16_t tsunami_formula_code(TsunamiDirection d, std::string_view text);

// The texts of row slot + 1, columns 0 to 7.
std::vector<std::string> tsunami_row_cells(const data::ConditionsData& c, TsunamiDirection d, int slot);

// One result row: η* ("----" unless the push formula is "谷本式" or
// "修正谷本式") and the front and back water levels.
struct TsunamiLevels {
  std::string eta_star;
  double front = 0;
  double back = 0;
};
// From the texts of one input row; `cell(col)` gives the text of a cell.
TsunamiLevels tsunami_levels(TsunamiDirection d, const std::function<std::string(int col)>& cell);
// The level text of a result cell.
std::string level_text(double level);

// Reads columns 2 to 7 of row slot + 1 (the pull grid without column 3)
// into the fields of slot `slot`.
void collect_tsunami_row(data::ConditionsData& c, TsunamiDirection d, int slot,
                         const std::function<std::string(int col)>& cell);
// The tsunami case switch of a slot and direction: 1 studied, 2 skipped.
int16_t& tsunami_switch(data::ConditionsData& c, TsunamiDirection d, int slot);
// The used flag of each TideLevel slot 0..3 from its six case switches.
void mark_used_tide_levels(data::ConditionsData& c);

}  // namespace qdx::waves
