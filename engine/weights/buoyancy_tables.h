// The result tables of the buoyancy stage: the rule of every LoadCase, the
// submerged pieces of the wall per rule (piece lists of the self-weight
// layout, weighed with the unit weight of water) and their sums per check
// point. The force totals take a case's buoyancy from the table its rule
// names; the buoyancy reports, tables and drawings read all of them.
#pragma once

#include <vector>

#include "engine/input/design_conditions.h"
#include "engine/weights/weight_tables.h"
#include "shared/codes.h"

namespace qdx::engine {

// The five value columns of the force totals (0 characteristic, sliding,
// overturning, mean, bearing); the tsunami lists are kept per column.
constexpr int kBuoyancyValueColumns = 5;
constexpr int kBuoyancySides = 2;  // 0 crest / push, 1 trough / pull

// Codes of buoyancy_rule: what the buoyancy of a case is and where it comes
// from.
enum BuoyancyRuleCode : int {
  kBuoyancyNotStudied = -1,       // switch off, or no buoyancy by the tsunami input
  kBuoyancyDesignTide = 1,        // below the design tide: buoyancy_sum[slot][FactorColumn]
  kBuoyancyNoneFormula = 2,       // none (tsunami formula 3, rock-founded other formulas)
  kBuoyancyNoneByInput = 3,       // none ("浮力なし" of the tsunami input)
  kBuoyancyWholeFormula = 4,      // whole section (tsunami formula 2)
  kBuoyancyWholeByInput = 5,      // whole section ("全断面" of the tsunami input)
  kBuoyancyWholeRockFounded = 6,  // whole section (rock-founded wall overtopped)
  kBuoyancyRockWave = 7,          // rock-founded waterline of the wave crest: rock_wave_sum[slot]
  kBuoyancyRockTsunami = 8,       // rock-founded waterline of the push wave: rock_tsunami_sum[slot]
  kBuoyancyRaisedPush = 9,        // raised level of the push wave: tsunami_push_sum[slot][value column]
  kBuoyancyRaisedPull = 10,       // raised level of the pull wave: tsunami_pull_sum[slot][value column]
  kBuoyancyInputLine = 11,        // the line of the tsunami input ("任意ライン"): line_sum[slot][side]
};

struct BuoyancyResults {
  // buoyancy_rule[slot][LoadSituation][side]: one BuoyancyRuleCode per LoadCase.
  int buoyancy_rule[kTideSlots][kSituations][kBuoyancySides] = {};

  // Piece lists of each rule.
  PieceList buoyancy_list[kFactorColumns][kTideSlots];  // cut at the design tide of the column
  PieceList whole_section_list;                         // every related block whole
  PieceList rock_wave_list[kTideSlots];
  PieceList rock_tsunami_list[kTideSlots];
  PieceList tsunami_push_list[kBuoyancyValueColumns][kTideSlots];
  PieceList tsunami_pull_list[kBuoyancyValueColumns][kTideSlots];
  // The input line of a tsunami case: a level line keeps its level as
  // base and cut level, a sloped one its end points as the waterline.
  PieceList line_list[kTideSlots][kBuoyancySides];

  // 1 when the slot's tide lies above the wall bottom (design-tide lists built).
  int buoyancy_computed[kTideSlots] = {};
  // 1 when the design tide of slot and FactorColumn differs from the tide level.
  int tide_factored[kTideSlots][kFactorColumns] = {};

  BuoyancyResults() : sums_(kSumSets) {}

  // Sums per check point; "deducted" leaves out pulled-out cellular infill.
  KentotenWeightSet& buoyancy_sum(int slot, int column) { return sums_[design_tide(slot, column, 0)]; }
  KentotenWeightSet& buoyancy_sum_deducted(int slot, int column) { return sums_[design_tide(slot, column, 1)]; }
  KentotenWeightSet& whole_section_sum() { return sums_[kWhole]; }
  KentotenWeightSet& whole_section_sum_deducted() { return sums_[kWhole + 1]; }
  KentotenWeightSet& rock_wave_sum(int slot) { return sums_[kRockWave + 2 * slot]; }
  KentotenWeightSet& rock_wave_sum_deducted(int slot) { return sums_[kRockWave + 2 * slot + 1]; }
  KentotenWeightSet& rock_tsunami_sum(int slot) { return sums_[kRockTsunami + slot]; }
  KentotenWeightSet& tsunami_push_sum(int slot, int k) { return sums_[raised(kPush, slot, k, 0)]; }
  KentotenWeightSet& tsunami_push_sum_deducted(int slot, int k) { return sums_[raised(kPush, slot, k, 1)]; }
  KentotenWeightSet& tsunami_pull_sum(int slot, int k) { return sums_[raised(kPull, slot, k, 0)]; }
  KentotenWeightSet& tsunami_pull_sum_deducted(int slot, int k) { return sums_[raised(kPull, slot, k, 1)]; }
  KentotenWeightSet& line_sum(int slot, int side) { return sums_[line(slot, side, 0)]; }
  KentotenWeightSet& line_sum_deducted(int slot, int side) { return sums_[line(slot, side, 1)]; }

  const KentotenWeightSet& buoyancy_sum(int slot, int column) const { return sums_[design_tide(slot, column, 0)]; }
  const KentotenWeightSet& buoyancy_sum_deducted(int slot, int column) const {
    return sums_[design_tide(slot, column, 1)];
  }
  const KentotenWeightSet& whole_section_sum() const { return sums_[kWhole]; }
  const KentotenWeightSet& whole_section_sum_deducted() const { return sums_[kWhole + 1]; }
  const KentotenWeightSet& rock_wave_sum(int slot) const { return sums_[kRockWave + 2 * slot]; }
  const KentotenWeightSet& rock_wave_sum_deducted(int slot) const { return sums_[kRockWave + 2 * slot + 1]; }
  const KentotenWeightSet& rock_tsunami_sum(int slot) const { return sums_[kRockTsunami + slot]; }
  const KentotenWeightSet& tsunami_push_sum(int slot, int k) const { return sums_[raised(kPush, slot, k, 0)]; }
  const KentotenWeightSet& tsunami_push_sum_deducted(int slot, int k) const { return sums_[raised(kPush, slot, k, 1)]; }
  const KentotenWeightSet& tsunami_pull_sum(int slot, int k) const { return sums_[raised(kPull, slot, k, 0)]; }
  const KentotenWeightSet& tsunami_pull_sum_deducted(int slot, int k) const { return sums_[raised(kPull, slot, k, 1)]; }
  const KentotenWeightSet& line_sum(int slot, int side) const { return sums_[line(slot, side, 0)]; }
  const KentotenWeightSet& line_sum_deducted(int slot, int side) const { return sums_[line(slot, side, 1)]; }

  // Every sum table, for clearing.
  std::vector<KentotenWeightSet>& all_sums() { return sums_; }

 private:
  // Layout of the sum tables in one vector.
  static constexpr int kWhole = kTideSlots * kFactorColumns * kWeightSets;
  static constexpr int kRockWave = kWhole + kWeightSets;
  static constexpr int kRockTsunami = kRockWave + kTideSlots * kWeightSets;
  static constexpr int kPush = kRockTsunami + kTideSlots;
  static constexpr int kPull = kPush + kTideSlots * kBuoyancyValueColumns * kWeightSets;
  static constexpr int kLine = kPull + kTideSlots * kBuoyancyValueColumns * kWeightSets;
  static constexpr int kSumSets = kLine + kTideSlots * kBuoyancySides * kWeightSets;
  static int design_tide(int slot, int column, int set) { return (slot * kFactorColumns + column) * kWeightSets + set; }
  static int raised(int first, int slot, int k, int set) {
    return first + (slot * kBuoyancyValueColumns + k) * kWeightSets + set;
  }
  static int line(int slot, int side, int set) { return kLine + (slot * kBuoyancySides + side) * kWeightSets + set; }

  std::vector<KentotenWeightSet> sums_;
};

// The FactorColumn of value column k of a case of LoadSituation j: 0 for the
// characteristic values, 4j + k for the design values.
constexpr int buoyancy_factor_column(int situation, int k) { return k == 0 ? 0 : 4 * situation + k; }

// The plain sums (one record per check point) that give the buoyancy of
// value column k of the case (slot, situation, side) under its rule; nullptr
// for a rule without buoyancy. The force totals take -sum_weight as the
// buoyancy and -sum_moment_point (side 0) or -sum_moment_negative (side 1)
// as its moment.
const KentotenWeightSet* buoyancy_sums_of_case(const BuoyancyResults& r, int slot, int situation, int side, int k);

// Empties every list (count 0, level values 1.0, 0, 0) and every sum table,
// sets every rule to -1 and clears buoyancy_computed and tide_factored.
void clear_buoyancy_results(BuoyancyResults& out);

}  // namespace qdx::engine
