/*
 * Looks up and resets the buoyancy result tables declared in the header. buoyancy_sums_of_case
 * maps a case's rule code to the sum table that holds its buoyancy. clear_buoyancy_results returns
 * every rule, list, flag and sum to the empty state before the stage fills them again.
 */
#include "engine/weights/buoyancy_tables.h"

namespace qdx::engine {

const KentotenWeightSet* buoyancy_sums_of_case(const BuoyancyResults& r, int slot, int situation, int side, int k) {
  // An index out of range in any of the four dimensions gives nullptr before the arrays are read,
  // so the caller sees the same result as for a rule without buoyancy.
  if (slot < 0 || slot >= kTideSlots || situation < 0 || situation >= kSituations || side < 0 ||
      side >= kBuoyancySides || k < 0 || k >= kBuoyancyValueColumns)
    return nullptr;
  // Codes -1, 2 and 3 fall to default and give nullptr. The three whole-section rules share one
  // table. Only the design-tide and raised rules depend on k, and only the input line depends on
  // side.
  switch (r.buoyancy_rule[slot][situation][side]) {
    // For k 0 this always reads FactorColumn 0. Otherwise, for example situation 1 and k 2, it
    // reads FactorColumn 4*1+2 = 6.
    case kBuoyancyDesignTide: return &r.buoyancy_sum(slot, buoyancy_factor_column(situation, k));
    case kBuoyancyWholeFormula:
    case kBuoyancyWholeByInput:
    case kBuoyancyWholeRockFounded: return &r.whole_section_sum();
    case kBuoyancyRockWave: return &r.rock_wave_sum(slot);
    case kBuoyancyRockTsunami: return &r.rock_tsunami_sum(slot);
    case kBuoyancyRaisedPush: return &r.tsunami_push_sum(slot, k);
    case kBuoyancyRaisedPull: return &r.tsunami_pull_sum(slot, k);
    case kBuoyancyInputLine: return &r.line_sum(slot, side);
    default: return nullptr;
  }
}

void clear_buoyancy_results(BuoyancyResults& out) {
  for (auto& slot : out.buoyancy_rule)
    for (auto& situation : slot)
      for (int& rule : situation) rule = kBuoyancyNotStudied;
  for (auto& column : out.buoyancy_list)
    for (PieceList& list : column) clear_piece_list(list);
  clear_piece_list(out.whole_section_list);
  for (int t = 0; t < kTideSlots; ++t) {
    clear_piece_list(out.rock_wave_list[t]);
    clear_piece_list(out.rock_tsunami_list[t]);
    for (int k = 0; k < kBuoyancyValueColumns; ++k) {
      clear_piece_list(out.tsunami_push_list[k][t]);
      clear_piece_list(out.tsunami_pull_list[k][t]);
    }
    for (PieceList& list : out.line_list[t]) clear_piece_list(list);
    out.buoyancy_computed[t] = 0;
    for (int& f : out.tide_factored[t]) f = 0;
  }
  // The sums are cleared through all_sums(), so every entry of the single vector is reset without
  // naming each table, the deducted ones included.
  for (KentotenWeightSet& set : out.all_sums()) clear_kentoten_weight_set(set);
}

}  // namespace qdx::engine
