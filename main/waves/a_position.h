// The sea-bed level at the A position, five significant wave heights
// offshore of the wall front, from the level at the B position and the sea-
// bed slope 1/X, and the confirmation the "計 算" buttons ask with it.
#pragma once

#include <string>
#include <vector>

#include "main/datastore/rounding.h"

namespace qdx::waves {

// A = B - 5·H1/3 / X, or B when |X| is below 0.00001; rounded to 0.001 (or
// 0.01 under the two-digit switch) by the document's rule.
double a_position_level(const data::RoundingSettings& rounding, double slope_x, double h13, double b_level);

// The list lines: of a TideLevel row, of a limit-state case (its title
// with two leading blanks) and of a fatigue rank (row 1 is "No.01").
std::string tide_line(const std::string& tide_name, double a_level);
std::string case_line(const std::string& case_title, double a_level);
std::string rank_line(int row, double a_level);

inline constexpr const char* kTideQuestion = "以下の潮位の「hbにおける地盤高(A位置標高)」を書き換えますか？";
inline constexpr const char* kCaseQuestion = "以下のケースの「hbにおける地盤高(A位置標高)」を書き換えますか？";

// The text of the confirmation: the slope, the question and the lines,
// each line ending in CR LF.
std::string a_position_message(double slope_x, const std::string& question, const std::vector<std::string>& lines);

}  // namespace qdx::waves
