/*
 * Turns wave settings into fixed-width CP932 cells for the check list's wave tables and lays each
 * row out across the water-level columns. A cell shows its value or a dash, depending on the
 * switches of its column's wave slot. Also builds the check-point letters and switch digits that
 * other-force sections print.
 */
#include "engine/check_list/check_list_cells.h"

#include <algorithm>

#include "platform/text/c_text.h"

namespace qdx::engine {
namespace {

using text::sj;

// Two spaces plus %12.3f make a 14-byte cell; e.g. 1.5 prints as nine spaces then "1.500".
std::string real(double v) { return text::sj_format("  %12.3f", v); }
// Four spaces and five box-drawing characters of two CP932 bytes each also fill 14 bytes.
std::string dash() { return sj("    ─────"); }
std::string answer(bool first, const char* if_first, const char* otherwise) {
  return sj(first ? if_first : otherwise);
}
// Depth and length are shown only when impulsive breaking is considered and impulsive_hl_mode is
// nonzero.
bool impulsive_given(const WaveSlot& w) { return w.impulsive_breaking != 0 && w.impulsive_hl_mode != 0; }
std::string lambda(const WaveColumn& c, int k) {
  // Lambda mode 0 shows the entered value at index k; any other mode shows a dash.
  return c.wave->lambda_mode == 0 ? real(c.wave->lambda_values[k]) : dash();
}

}  // namespace

namespace wave_cell {
std::string level(const WaveColumn& c) { return real(c.level); }
std::string breaking(const WaveColumn& c) {
  return answer(c.wave->breaking_influence == 1, "      受けない", "        受ける");
}
std::string h13(const WaveColumn& c) { return real(c.wave->wave_h13); }
std::string hmax(const WaveColumn& c) { return real(c.wave->wave_hmax); }
std::string length_switch(const WaveColumn& c) {
  return answer(c.wave->wave_length_switch == 0, "    計算値使用", "    入力値使用");
}
// These two cells are not exact opposites: switch 1 dashes the period, switch 0 dashes the length,
// and any other value shows both.
std::string period(const WaveColumn& c) {
  return c.wave->wave_length_switch == 1 ? dash() : real(c.wave->wave_period);
}
std::string length(const WaveColumn& c) {
  return c.wave->wave_length_switch == 0 ? dash() : real(c.wave->wave_length);
}
std::string ground_hb(const WaveColumn& c) { return real(c.wave->ground_level_hb); }
std::string ground_h(const WaveColumn& c) { return real(c.wave->ground_level_h); }
std::string incidence(const WaveColumn& c) { return real(c.wave->incidence_angle); }
std::string impulsive(const WaveColumn& c) {
  return answer(c.wave->impulsive_breaking == 0, "    考慮しない", "    考慮する  ");
}
std::string impulsive_hl(const WaveColumn& c) {
  // Without impulsive breaking the h,L choice is dashed rather than answered.
  if (c.wave->impulsive_breaking == 0) return dash();
  return answer(c.wave->impulsive_hl_mode == 0, " 波圧計算時h,L", "   入力したh,L");
}
std::string impulsive_depth(const WaveColumn& c) {
  return impulsive_given(*c.wave) ? real(c.wave->impulsive_depth) : dash();
}
std::string impulsive_length(const WaveColumn& c) {
  return impulsive_given(*c.wave) ? real(c.wave->impulsive_length) : dash();
}
std::string lambda_mode(const WaveColumn& c) {
  return answer(c.wave->lambda_mode == 0, "    入力値使用", "    計算値使用");
}
std::string lambda1(const WaveColumn& c) { return lambda(c, 0); }
std::string lambda2(const WaveColumn& c) { return lambda(c, 1); }
std::string lambda3(const WaveColumn& c) { return lambda(c, 2); }
std::string alpha1(const WaveColumn& c) { return real(c.wave->alpha1); }
std::string alpha2(const WaveColumn& c) { return real(c.wave->alpha2); }
}  // namespace wave_cell

void put_wave_rows(std::FILE* f, const WaveRow* rows, int row_count, const WaveColumn (&columns)[kTideSlots]) {
  for (int r = 0; r < row_count; ++r) {
    std::string line = sj(rows[r].label);
    // The cell function of an unused column is never called, so its wave pointer is not read.
    for (const WaveColumn& c : columns) line += c.used ? rows[r].cell(c) : dash();
    text::text_printf(f, "%s\n", line.c_str());
  }
}

std::string point_letters(int check_point_count) {
  std::string letters;
  // Capped at kCheckPoints letters; a count of 3 gives "abc", and zero or less gives an empty
  // string.
  for (int k = 0; k < std::min(check_point_count, kCheckPoints); ++k) letters += static_cast<char>('a' + k);
  return letters;
}

std::string point_switch_columns(const OtherForce& force, int check_point_count) {
  std::string columns;
  // Always kCheckPoints positions, so the columns stay aligned whatever the count. With a count of
  // 2 and switches 1, 0, the string starts "10" and blanks follow.
  for (int k = 0; k < kCheckPoints; ++k)
    columns += k < check_point_count ? text::sj_format("%1d", force.point_switch[k]) : std::string(" ");
  return columns;
}

}  // namespace qdx::engine
