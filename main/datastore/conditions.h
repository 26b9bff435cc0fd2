// Design conditions of a document: what the conditions file stores besides
// the ground sections and the other-force tables. The records of the file
// add their fields here, each with the default its record gives.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "main/datastore/table_sizes.h"

namespace qdx::data {

// A row of the eight TideLevel slots (0..3 are the screens' water levels).
template <typename T>
using TideRow = std::array<T, kTideRows>;

template <typename T>
constexpr TideRow<T> tide_row(T v) {
  TideRow<T> r{};
  r.fill(v);
  return r;
}

// Study switches (slot, LoadSituation, side): 1 studied, 2 skipped.
using CaseSwitches = std::array<std::array<std::array<int16_t, kSides>, kSituations>, kStudySlots>;

constexpr CaseSwitches default_case_switches() {
  CaseSwitches s{};
  for (auto& slot : s)
    for (auto& situation : slot) situation.fill(kCaseSkipped);
  s[0][0][0] = kCaseStudied;  // slot 0, wave crest
  return s;
}

// Required safety factors by LoadSituation (wave, earthquake, tsunami).
using SafetyRow = std::array<double, kSituations>;

struct SafetyFactorTable {
  SafetyRow sf_sliding{1.2, 1.0, 1.2};
  SafetyRow sf_overturning{1.2, 1.1, 1.2};
  SafetyRow sf_bearing_sand{2.5, 2.5, 2.5};
  SafetyRow sf_bearing_clay{1.5, 1.5, 1.5};
  SafetyRow sf_bearing_scp_sand{2.5, 2.5, 2.5};
  SafetyRow sf_toe_pressure{400.0, 400.0, 400.0};  // kN/m2; 0 cancels the judgement
  SafetyRow sf_eccentric_load{1.0, 1.0, 1.0};
  // The rows stored by the later sections of the file come here.

  bool operator==(const SafetyFactorTable&) const = default;
};

constexpr int kDimensionGroups = 5;
constexpr int kDimensionPoints = 50;

struct ConditionsData {
  // Header and design basics (first section of the file).
  std::string saved_title;
  std::array<int16_t, 3> stamp_date{};  // year, month, day of the run
  std::array<int16_t, 3> stamp_time{};
  std::string project_name;
  int16_t design_standard = 1;  // 1 harbour, 2 fishing port
  TideRow<int16_t> tide_used = [] {
    auto r = tide_row<int16_t>(2);
    r[0] = 1;
    return r;
  }();
  TideRow<int16_t> breaking_effect = tide_row<int16_t>(1);
  int16_t absorber_mode = 2;
  int16_t oblique_wave = 2;
  int16_t rock_founded = 2;
  CaseSwitches case_switches = default_case_switches();
  TideRow<double> wave_h13{};
  TideRow<double> tide_level{};
  TideRow<double> incidence_angle{};
  TideRow<double> wave_period{};
  TideRow<double> ground_h{};
  TideRow<double> ground_hb{};
  double ground_h_prime = 0;
  double ground_d = 0;
  std::array<double, 3> common_lambda_factors{1.0, 1.0, 1.0};
  TideRow<double> pressure_alpha1 = tide_row(1.5);
  TideRow<double> seismic_coefficient = tide_row(0.1);
  double water_unit_weight = 10.1;  // kN/m3
  TideRow<int16_t> wave_length_input{};
  TideRow<double> wave_length{};
  TideRow<int16_t> impulsive_breaking{};
  double berm_width = 0;
  int16_t check_point_count = 0;  // check points in use, 0..15
  SafetyFactorTable safety_factors;
  std::array<int16_t, kDimensionGroups> dimension_point_count{};
  std::array<std::array<double, kDimensionPoints>, kDimensionGroups> dimension_point_x{};
  std::array<std::array<double, kDimensionPoints>, kDimensionGroups> dimension_point_y{};

  // Options of the later sections that the data store itself consults.
  int16_t rounding_rule = 1;  // 0 JIS rule A, 1 JIS rule B
  int16_t intensity_input = 0;  // 1: user-set intensities
  int16_t point_label_style = 0;  // 0 "a点", 1 "Sec.1"
  // The fields of the later sections (limit-state and fatigue waves, partial
  // factors, tsunami settings, report names, options, trial settings,
  // anchor method) are added here by their records.
};

}  // namespace qdx::data
