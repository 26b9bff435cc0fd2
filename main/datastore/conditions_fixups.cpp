#include "main/datastore/case_conversion.h"
#include "main/datastore/conditions_file.h"

namespace qdx::data {
namespace {

constexpr int kFirstVersionWithBothDirections = 3038;
constexpr int kFirstVersionWithPointSwitches = 3021;
constexpr int kFirstVersionWithTsunamiSlots = 4000;
constexpr int kLastVersionWithTrialPairs = 4001;
constexpr int kTanimotoCarriedTsunami = 2;

void clear_entry(OtherForce& f) {
  f.force_name.clear();
  f.vertical_force = f.horizontal_force = f.action_x = f.action_y = 0;
  f.spare_flag = 0;
  f.partial_factors.fill(1.0);
  f.point_switches.fill(0);
}

// Older files stored the first direction of the wave and earthquake cases
// only; the second direction was the same forces acting the other way.
void make_second_directions(DesignData& d) {
  OtherForceTable& t = d.forces.other_forces;
  for (int slot = 0; slot < kTideSlots; ++slot)
    for (int s : {kWave, kEarthquake}) {
      int c0 = slot * kLoadPatterns + 2 * s;
      int c1 = c0 + 1;
      if (d.conditions.case_switches[slot][s][1] == kCaseStudied) {
        for (int j = 0; j < t.entry_counts[c0]; ++j) {
          OtherForce copy = t.entries[c0][j];
          if (copy.spare_flag == 0) copy.horizontal_force = -copy.horizontal_force;
          t.entries[c1][j] = copy;
        }
        t.entry_counts[c1] = t.entry_counts[c0];
      } else {
        t.entry_counts[c1] = 0;
        for (OtherForce& f : t.entries[c1]) clear_entry(f);
      }
    }
}

void act_at_points_in_use(DesignData& d) {
  OtherForceTable& t = d.forces.other_forces;
  for (int c = 0; c < kLoadCases; ++c)
    for (int j = 0; j < t.entry_counts[c]; ++j)
      for (int p = 0; p < d.conditions.check_point_count; ++p) t.entries[c][j].point_switches[p] = 1;
}

void trial_patterns_from_pairs(TrialSettings& t) {
  for (int p = 0; p < kWaterLevelPatterns; ++p) {
    bool push = p < 3;
    t.trial_formula[p] = 3;
    t.trial_alpha_front[p] = push ? t.trial_push_alpha_front : t.trial_pull_alpha_front;
    t.trial_alpha_rear[p] = push ? t.trial_push_alpha_rear : t.trial_pull_alpha_rear;
  }
}

// Older layouts stored ten entries of every row whatever its count; the
// current one stores the counted entries only, so what lies beyond a count
// goes, as a reopened save would lose it.
void clear_uncounted_entries(OtherForceTable& t) {
  for (int c = 0; c < kLoadCases; ++c)
    for (int j = t.entry_counts[c]; j < kOtherForcesPerCase; ++j) t.entries[c][j] = OtherForce{};
}

// The limit-state rows always study rows 0..3 in the wave situation.
void fixed_limit_state_use(ConditionsData& c) {
  for (int i = 0; i < kTideRows; ++i) {
    c.ls_tide_used[i] = i <= 3 ? 1 : 2;
    for (int j : {kWave, kEarthquake})
      for (int k = 0; k < 2; ++k) c.ls_case_switches[i][j][k] = (i <= 3 && j == kWave) ? kCaseStudied : kCaseSkipped;
  }
}

}  // namespace

void conditions_fixups(DesignData& data, int version) {
  clear_uncounted_entries(data.forces.other_forces);
  if (version < kFirstVersionWithBothDirections) make_second_directions(data);
  if (version < kFirstVersionWithPointSwitches) act_at_points_in_use(data);
  if (version < kFirstVersionWithTsunamiSlots && data.conditions.tanimoto_kojima == kTanimotoCarriedTsunami)
    subConvCaseVer2(data);
  if (version <= kLastVersionWithTrialPairs) trial_patterns_from_pairs(data.conditions.trial);
  fixed_limit_state_use(data.conditions);
  for (int c = 0; c < 8; ++c) data.intensity.wave_intensity_table[c].band_count[0] = 0;
}

}  // namespace qdx::data
