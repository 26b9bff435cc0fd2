#include "engine/pressure/pressure_table.h"

#include <cmath>

#include "engine/pressure/pressure_fault.h"

namespace qdx::engine {

PressureDistribution::PressureDistribution() {
  for (int& o : owner) o = -1;
}

void PressureDistribution::clear() { *this = PressureDistribution(); }

void append_segment(PressureDistribution& d, const Segment& s) {
  if (d.count >= kSegmentCapacity) throw PressureFault(PressureFaultKind::TooManySegments);
  const int k = d.count++;
  d.kind[k] = s.kind;
  d.z_top[k] = s.z_top;
  d.p_top[k] = s.p_top;
  d.z_bottom[k] = s.z_bottom;
  d.p_bottom[k] = s.p_bottom;
  d.p_top_orig[k] = s.p_top;
  d.p_bottom_orig[k] = s.p_bottom;
  d.owner[k] = -1;
}

int kind_by_pressures(double p_top, double p_bottom) {
  return std::fabs(p_top - p_bottom) >= 1e-05 ? kLinearSegment : kUniformSegment;
}

void clear_pressure_table(PressureTable& t) {
  t.setup = WaveSetup{};
  t.tsunami = TsunamiSetup{};
  t.front.clear();
  t.back.clear();
  t.point.clear();
  t.uplift.clear();
  t.slope.clear();
}

int wave_formula_code(LoadSituation situation, int intensity_input, int design_standard,
                      const PressureTable& table) {
  if (situation == LoadSituation::Earthquake) return kSeismicFormulaCode;
  if (intensity_input == 1) return kIntensityInputFormulaCode;
  if (situation == LoadSituation::Tsunami) return kTsunamiFormulaCodeBase + table.tsunami.formula;
  if (design_standard == 1) return table.setup.formula_code;
  return kFishingFormulaCodeBase + table.setup.fishing_code;
}

const char* wave_formula_name(int formula_code) {
  static const char* const kNames[] = {
      "合田式", "谷本・小島式", "重複波", "砕波", "沿い波", "消波工被覆", "直立消波ブロック", "遊水部付き",
      "潜堤を有する", "", "谷本式", "修正谷本式", "静水圧差式", "水工研提案式", "静水圧差式(非越流)",
  };
  constexpr int count = sizeof kNames / sizeof kNames[0];
  if (formula_code < 0 || formula_code >= count) return "";
  return kNames[formula_code];
}

}  // namespace qdx::engine
