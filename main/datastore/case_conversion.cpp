#include "main/datastore/case_conversion.h"

namespace qdx::data {
namespace {

constexpr int kFirstWaveColumn = 1;
constexpr int kSituationColumns = 4;

}  // namespace

int16_t funConvCaseNo8(int16_t k) {
  if (k < 0 || k > 7) return 0;
  return static_cast<int16_t>(load_case(k / 2, k % 2 == 0 ? LoadPattern::WaveCrest : LoadPattern::SeaSide));
}

int16_t funConvCaseNo16(int16_t k) {
  if (k < 0 || k > 15) return 0;
  return static_cast<int16_t>((k / 4) * kLoadPatterns + k % 4);
}

void subConvCaseVer2(DesignData& data) {
  ConditionsData& c = data.conditions;
  for (int t = 0; t < kTideSlots; ++t) {
    if (c.tsunami_push_formula[t] > 1) continue;
    c.tsunami_amplitude[t] = c.tsunami_alpha_front[t];
    c.tsunami_alpha_front[t] = 0;
  }
  for (int t = 0; t < kTideSlots; ++t) {
    c.case_switches[t][kTsunami][0] = c.case_switches[t][kWave][0];
    c.case_switches[t][kWave][0] = kCaseSkipped;
  }
  for (SafetyRow* row : c.safety_factors.rows()) (*row)[kTsunami] = (*row)[kWave];

  PartialFactorTable& pf = c.partial_factors;
  auto copy_columns = [](FactorRow& row) {
    for (int k = 0; k < kSituationColumns; ++k) row[kFirstTsunamiColumn + k] = row[kFirstWaveColumn + k];
  };
  for (FactorRow* row : {&pf.pf_friction, &pf.pf_wave_horizontal, &pf.pf_wave_vertical, &pf.pf_uplift,
                         &pf.pf_structure, &pf.pf_seismic, &pf.pf_dynamic_pressure})
    copy_columns(*row);
  for (int r = 0; r < 4; ++r) {
    copy_columns(pf.pf_tide[r]);
    copy_columns(pf.pf_unit_weight[r]);
  }
  for (SituationFactors* f : {&pf.pf_slip_legacy, &pf.pf_slip_surcharge, &pf.pf_slip_slice_weight,
                              &pf.pf_slip_tan_phi, &pf.pf_slip_cohesion, &pf.pf_slip_structure,
                              &pf.pf_bearing_sand, &pf.pf_bearing_clay})
    (*f)[kTsunami] = (*f)[kWave];

  OtherForceTable& forces = data.forces.other_forces;
  for (int t = 0; t < kTideSlots; ++t) {
    int crest = load_case(t, LoadPattern::WaveCrest);
    int push = load_case(t, LoadPattern::Push);
    for (int j = 0; j < forces.entry_counts[crest]; ++j) forces.entries[push][j] = forces.entries[crest][j];
    forces.entry_counts[push] = forces.entry_counts[crest];
  }
  for (int t = 0; t < kTideSlots; ++t) {
    int16_t& formula = c.tsunami_push_formula[t];
    if (formula >= 3 && formula <= 5) formula = 3;
  }
  c.tanimoto_kojima = 0;
}

}  // namespace qdx::data
