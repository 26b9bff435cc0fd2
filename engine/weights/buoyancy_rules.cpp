/*
 * Chooses the buoyancy rule code of every load case from its switch, its situation, the
 * rock-founded flag and the pressure stage's marks. For tsunami cases it also uses either the
 * input switch or the formula. The results fill the rule table that the buoyancy stage reads.
 */
#include "engine/weights/buoyancy_rules.h"

#include <string>

#include "engine/run/end_calc.h"
#include "engine/run/messages.h"
#include "engine/weights/situation_indices.h"
#include "platform/text/cp932.h"

namespace qdx::engine {

namespace {

// The options of the buoyancy switch of a tsunami intensity case.
constexpr int kSwitchBelowTide = 0;  // "静水面以下"
constexpr int kSwitchWhole = 1;      // "全断面"
constexpr int kSwitchNone = 2;       // "浮力なし"
constexpr int kSwitchLine = 3;       // "任意ライン"

}  // namespace

std::string buoyancy_case_name(const Run& run, int slot, int situation, int side) {
  static const char* const kPatternNames[kLoadPatterns] = {"波の山", "波の谷", "港外側",
                                                           "港内側", "押し波", "引き波"};
  std::string tide = text::from_cp932(run.design.tide_name[slot]);
  // An unnamed slot gets a number counted from 1, so slot 0 is named as water level 1.
  if (tide.empty()) tide = "水位" + std::to_string(slot + 1);
  // There are two pattern names per situation, with the push side first.
  return tide + "、" + kPatternNames[2 * situation + side];
}

namespace {

int rule_by_input_switch(const Run& run, int slot, int side) {
  // Intensity cases are stored two per slot, with the side varying fastest.
  const int value = run.tsunami_intensity.cases[2 * slot + side].buoyancy_switch;
  switch (value) {
    case kSwitchBelowTide: return kBuoyancyDesignTide;
    case kSwitchWhole: return kBuoyancyWholeByInput;
    case kSwitchNone: return kBuoyancyNoneByInput;
    case kSwitchLine: return kBuoyancyInputLine;
    default: break;
  }
  // No option of the input means this value: computing the case without
  // buoyancy would overstate its stability.
  show_message("error", "津波の浮力の指定 (" + std::to_string(value) + ") が正しくありません (" +
                            buoyancy_case_name(run, slot, kTsunami, side) + ")。\n計算を中止します。");
  end_calc(-1);
}

int tsunami_rule_by_formula(const Run& run, const PressureResults& pressure, int slot, int side) {
  const int f = run.design.tsunami.slot[slot][side].tsunami_formula;
  // On a rock-founded wall, formulas 0 and 1 take the sloped waterline only while the pressure
  // stage marks the tsunami below the crest, and formulas above 3 give no buoyancy.
  if (run.activity.fishing_rock_founded == 1) {
    if (f == 0 || f == 1)
      return pressure.tsunami_below_crest[slot] == 1 ? kBuoyancyRockTsunami : kBuoyancyWholeRockFounded;
    return f == 2 ? kBuoyancyWholeFormula : kBuoyancyNoneFormula;
  }
  switch (f) {
    case 0: case 1: return kBuoyancyDesignTide;
    case 2: return kBuoyancyWholeFormula;
    case 3: return kBuoyancyNoneFormula;
    // Off rock, every formula above 3 uses the raised level of its side.
    default: return side == 0 ? kBuoyancyRaisedPush : kBuoyancyRaisedPull;
  }
}

}  // namespace

int buoyancy_rule_of_case(const Run& run, const PressureResults& pressure, int slot, int situation, int side) {
  // The case switch is checked first, so an unstudied case never reaches the input-switch check
  // and its error message.
  if (!is_studied(run.design.case_switch[slot][2 * situation + side])) return kBuoyancyNotStudied;
  if (situation == kWave) {
    // Only the push side of a rock-founded wall uses the sloped wave waterline; when the slot's
    // wave overtops, it uses the whole section instead.
    if (run.activity.fishing_rock_founded == 1 && side == 0)
      return pressure.wave_overtop_flag[slot] == 1 ? kBuoyancyWholeRockFounded : kBuoyancyRockWave;
    return kBuoyancyDesignTide;
  }
  if (situation == kSeismic) return kBuoyancyDesignTide;
  if (run.design.intensity_input != 0) return rule_by_input_switch(run, slot, side);
  return tsunami_rule_by_formula(run, pressure, slot, side);
}

int decide_buoyancy_rules(const Run& run, const PressureResults& pressure, BuoyancyResults& out) {
  for (int t = 0; t < kTideSlots; ++t)
    for (int j = 0; j < kSituations; ++j)
      for (int s = 0; s < kBuoyancySides; ++s)
        out.buoyancy_rule[t][j][s] = buoyancy_rule_of_case(run, pressure, t, j, s);
  return 0;
}

}  // namespace qdx::engine
