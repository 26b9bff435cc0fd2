/*
 * Converts between the conditions of the four TideLevel slots and the text cells of the tsunami
 * push and pull grids. tsunami_row_cells formats a slot into eight texts, tsunami_levels derives a
 * result row from those texts, and collect_tsunami_row parses them back. Formula texts and codes
 * are mapped through the push list in both directions. The case switches live in case_switches,
 * and mark_used_tide_levels derives the used flags from them once they are written.
 */
#include "main/waves/tsunami_cells.h"

#include "main/waves/basic_wave_cells.h"
#include "main/waves/cell_values.h"
#include "platform/text/number_text.h"

namespace qdx::waves {

namespace {

constexpr int kPushSituation = 2;  // LoadSituation tsunami; side 0 push, 1 pull

bool tanimoto(std::string_view text) { return text == "谷本式" || text == "修正谷本式"; }

}  // namespace

// Pull codes are named from the push list as well, because it holds every code in order and the
// code indexes it directly.
std::string tsunami_formula_name(int code) { return list_entry(kTsunamiPushList, code); }

int16_t tsunami_formula_code(TsunamiDirection d, std::string_view text) {
  // The Tanimoto names count only on push; on pull they fall through to kFallbackFormula.
  // "静水圧差式(非越流時)" has no test of its own, because its list position 4 is the fallback code.
  if (d == TsunamiDirection::Push) {
    if (text == "谷本式") return 0;
    if (text == "修正谷本式") return 1;
  }
  if (text == "静水圧差式") return 2;
  if (text == "水工研提案式") return 3;
  return kFallbackFormula;
}

std::vector<std::string> tsunami_row_cells(const data::ConditionsData& c, TsunamiDirection d, int slot) {
  const size_t s = at(slot);
  auto num3 = [](double v) { return text::format_fixed(v, 3); };
  auto num2 = [](double v) { return text::format_fixed(v, 2); };
  if (d == TsunamiDirection::Push)
    return {c.tide_name[s],
            num3(c.tide_level[s]),
            tsunami_formula_name(c.tsunami_push_formula[s]),
            num3(c.tsunami_amplitude[s]),
            num3(c.tsunami_eta_front[s]),
            num3(c.tsunami_eta_rear[s]),
            num2(c.tsunami_alpha_front[s]),
            num2(c.tsunami_alpha_rear[s])};
  // The pull fields have no amplitude, so column 3 shows a fixed "0.000" and collect_tsunami_row
  // never reads it back.
  return {c.tide_name[s],
          num3(c.tide_level[s]),
          tsunami_formula_name(c.tsunami_pull_formula[s]),
          "0.000",
          num3(c.tsunami_pull_eta_front[s]),
          num3(c.tsunami_pull_eta_rear[s]),
          num2(c.tsunami_pull_alpha_front[s]),
          num2(c.tsunami_pull_alpha_rear[s])};
}

TsunamiLevels tsunami_levels(TsunamiDirection d, const std::function<std::string(int col)>& cell) {
  auto num = [&cell](int col) { return cell_number(cell(col)); };
  const double swl = num(1);
  TsunamiLevels r;
  // Example: SWL 1.8 and amplitude 2.0 under 谷本式 give η* "7.800" (1.8 + 6.0) and front 5.8 (1.8 +
  // 4.0); column 4 is not read on this path.
  if (d == TsunamiDirection::Push && tanimoto(cell(2))) {
    const double a = num(3);
    r.eta_star = level_text(swl + 3.0 * a);
    r.front = swl + 2.0 * a;
  } else {
    r.eta_star = "----";
    r.front = swl + num(4);
  }
  // The back level is SWL plus column 5 under every formula and in both directions.
  r.back = swl + num(5);
  return r;
}

std::string level_text(double level) { return text::format_fixed(level, 3); }

void collect_tsunami_row(data::ConditionsData& c, TsunamiDirection d, int slot,
                         const std::function<std::string(int col)>& cell) {
  const size_t s = at(slot);
  auto num = [&cell](int col) { return cell_number(cell(col)); };
  const int16_t code = tsunami_formula_code(d, cell(2));
  if (d == TsunamiDirection::Push) {
    c.tsunami_push_formula[s] = code;
    c.tsunami_amplitude[s] = num(3);
    c.tsunami_eta_front[s] = num(4);
    c.tsunami_eta_rear[s] = num(5);
    c.tsunami_alpha_front[s] = num(6);
    c.tsunami_alpha_rear[s] = num(7);
    return;
  }
  c.tsunami_pull_formula[s] = code;
  c.tsunami_pull_eta_front[s] = num(4);
  c.tsunami_pull_eta_rear[s] = num(5);
  c.tsunami_pull_alpha_front[s] = num(6);
  c.tsunami_pull_alpha_rear[s] = num(7);
}

int16_t& tsunami_switch(data::ConditionsData& c, TsunamiDirection d, int slot) {
  // Returns a reference, so callers read the switch and assign it in place.
  return c.case_switches[at(slot)][kPushSituation][d == TsunamiDirection::Push ? 0 : 1];
}

void mark_used_tide_levels(data::ConditionsData& c) {
  for (int t = 0; t < kTsunamiRows; ++t) {
    // Patterns 0 to 5: both sides of each situation; the third side is spare.
    bool used = false;
    // Every situation of the slot counts, not only the tsunami one: the slot is used (1) if side 0
    // or 1 of any situation is kCaseStudied, otherwise it is 2.
    for (const auto& situation : c.case_switches[at(t)])
      used = used || situation[0] == kCaseStudied || situation[1] == kCaseStudied;
    c.tide_used[at(t)] = used ? 1 : 2;
  }
}

}  // namespace qdx::waves
