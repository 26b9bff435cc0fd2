#include "main/waves/limit_state_flags.h"

#include <algorithm>

namespace qdx::waves {

namespace {

constexpr int kWave = 0, kEarthquake = 1;
constexpr int kBothSides = 2;  // sides 0 and 1; the third is never studied here
constexpr int kUsed = 1, kNotUsed = 2;

template <typename Slot>
void set_situation(Slot& slot, int situation, int value) {
  for (int side = 0; side < kBothSides; ++side) slot[static_cast<size_t>(situation)][static_cast<size_t>(side)] = static_cast<int16_t>(value);
}

}  // namespace

void copy_common_items(data::ConditionsData& c) {
  c.ls_ground_h_prime = c.ground_h_prime;
  c.ls_ground_d = c.ground_d;
  c.ls_berm_width = c.berm_width;
  c.ls_absorber_mode = c.absorber_mode;
  c.ls_oblique_wave = c.oblique_wave;
  c.ls_rock_founded = c.rock_founded;
  c.fatigue_forces = c.limit_state_forces;
  c.fatigue_ground_h_prime = c.ground_h_prime;
  c.fatigue_ground_d = c.ground_d;
  c.fatigue_berm_width = c.berm_width;
  c.fatigue_absorber_mode = c.absorber_mode;
  c.fatigue_oblique_wave = c.oblique_wave;
  c.fatigue_rock_founded = c.rock_founded;
}

void mark_limit_state_cases(data::ConditionsData& c) {
  for (size_t r = 0; r < 4; ++r) {
    c.ls_tide_used[r] = kUsed;
    set_situation(c.ls_case_switches[r], kWave, kCaseStudied);
    set_situation(c.ls_case_switches[r], kEarthquake, kCaseSkipped);
  }
}

void mark_fatigue_bands(data::ConditionsData& c, int band_count) {
  const size_t used = static_cast<size_t>(std::clamp(band_count, 0, data::kFatigueWaves));
  for (size_t b = 0; b < static_cast<size_t>(data::kFatigueWaves); ++b) {
    const bool in_use = b < used;
    c.fatigue_tide_used[b] = in_use ? kUsed : kNotUsed;
    set_situation(c.fatigue_case_switches[b], kWave, in_use ? kCaseStudied : kCaseSkipped);
    set_situation(c.fatigue_case_switches[b], kEarthquake, kCaseSkipped);
  }
  for (size_t b = 1; b < used; ++b) c.fatigue_tide_level[b] = c.fatigue_tide_level[0];
}

}  // namespace qdx::waves
