// Ground sections A to E: the soil model under the wall.
#pragma once

#include <array>
#include <cstdint>

#include "main/datastore/table_sizes.h"

namespace qdx::data {

constexpr int kNValueRows = 52;

// Layers of N values from which the friction angle of the sand is derived;
// always copied as one block.
struct NValueProfile {
  int16_t row_count = 0;  // 0..52
  std::array<double, kNValueRows> row_level{};
  std::array<double, kNValueRows> row_n_value{};
  std::array<double, kNValueRows> row_thickness{};
  std::array<double, kNValueRows> row_unit_weight = filled(10.0);
  std::array<double, kNValueRows> row_overburden{};
  std::array<double, kNValueRows> row_friction_angle{};
  double common_unit_weight = 10.0;
  int16_t weight_input_mode = 0;  // 0 one value for all layers, 1 per layer
  double n_value_sum = 0;
  double profile_mean_n = 0;
  double friction_angle_sum = 0;
  double profile_mean_friction_angle = 0;
  double adopted_friction_angle = 0;

  bool operator==(const NValueProfile&) const = default;

 private:
  static std::array<double, kNValueRows> filled(double v) {
    std::array<double, kNValueRows> a;
    a.fill(v);
    return a;
  }
};

// A pair: the value above water, then the submerged value.
using Pair = std::array<double, 2>;

struct GroundSection {
  int16_t ground_type = 0;  // 0 not set, 1 sand, 2 sand over clay, 3 clay, 4 sand over SCP, 5 SCP
  Pair rubble_unit_weight{18.0, 10.0};
  Pair subsoil_unit_weight{18.0, 10.0};
  Pair cover_unit_weight{18.0, 10.0};
  Pair sand_embedment{0, 0};
  Pair clay_embedment{0, 0};
  double shape_factor = 0.5;
  double sand_n_gamma = 0;
  double sand_n_q = 0;
  int16_t bearing_factor_mode = 0;  // 0 typed in, 1 computed from phi
  double sand_friction_angle = 0;
  double mean_n_value = 0;
  int16_t friction_formula = 1;
  double clay_cohesion_gradient = 0;
  double clay_cohesion = 0;
  double clay_cohesion_level = 0;
  double scp_replacement_ratio = 0;
  double scp_pile_friction_angle = 0;
  double scp_pile_unit_weight = 10.0;
  double scp_n_gamma = 0;
  double scp_n_q = 0;
  double scp_clay_cohesion_gradient = 0;
  double scp_clay_cohesion = 0;
  double scp_clay_cohesion_level = 0;
  double mound_shoulder_sea = 0;
  double mound_slope_sea = 0;
  double mound_shoulder_harbour = 0;
  double mound_slope_harbour = 0;
  int16_t fishing_bearing_method = 0;
  double trench_shoulder_sea = 0;
  double trench_slope_sea = 0;
  double trench_shoulder_land = 0;
  double trench_slope_land = 0;
  int16_t nq_unit_weight_rule = 0;
  NValueProfile n_value_profile;

  bool operator==(const GroundSection&) const = default;
};

using GroundSections = std::array<GroundSection, kGroundSections>;

struct GroundData {
  int16_t ground_section_count = 0;  // sections studied, 0..5
  GroundSections sections{};
  // The ground-conditions screen's working copy; never stored.
  GroundSections ground_edit_copy{};
};

}  // namespace qdx::data
