// First section of the conditions file: records 2 to 114, the core going
// back to the predecessor format, the limit-state and fatigue waves, and
// the additions of versions 2200 to 2202.
#include "main/datastore/conditions_records.h"
#include "main/datastore/record_lines.h"

namespace qdx::data {
namespace {

using Io = RecordIo;
using Record = ConditionsRecord;

constexpr int kPredecessor = 1000;
constexpr int kPredecessorShort = 1120;  // ends after record 44
constexpr int kPredecessorLong = 1130;   // carries record 45
constexpr int kBreaking = 2;

void ground_section_lines(Io& io, GroundSection& g) {
  io.line(g.ground_type);
  io.line(g.rubble_unit_weight, 2);
  io.line(g.subsoil_unit_weight, 2);
  io.line(g.sand_embedment, 2);
  io.line(g.clay_embedment, 2);
  io.real(g.shape_factor);
  io.real(g.sand_n_gamma);
  io.real(g.sand_n_q);
  io.real(g.sand_friction_angle);
  io.real(g.mean_n_value);
  io.line(g.friction_formula);
  io.real(g.clay_cohesion_gradient);
  io.line(g.clay_cohesion);
  io.real(g.scp_replacement_ratio);
  io.real(g.scp_pile_friction_angle);
  io.real(g.scp_pile_unit_weight);
  io.real(g.scp_n_gamma);
  io.real(g.scp_n_q);
  io.real(g.scp_clay_cohesion_gradient);
  io.line(g.scp_clay_cohesion);
}

// Points 0..49 of each group, ten a line.
void dimension_lines(Io& io, std::array<std::array<double, kDimensionPoints>, kDimensionGroups>& points,
                     int first_group, int groups) {
  for (int g = first_group; g < first_group + groups; ++g) value_lines(io, points[g], kDimensionPoints, 10);
}

// The reader's rules at the end of records 88 to 111.
void newer_levels(DesignData& d, int&) { d.memory.levels_from_walls = 0; }

// Files before 2200 keep the levels of the walls and, under the harbour
// standard, lack rows that the older screens derived from one value.
void complete_older_waves(DesignData& d, int&) {
  d.memory.levels_from_walls = 1;
  ConditionsData& c = d.conditions;
  if (c.design_standard != kHarbour) return;
  for (int slot = 0; slot < kTideRows; ++slot)
    if (c.breaking_effect[slot] == kBreaking) c.wave_hmax[slot] = c.wave_h13[slot];
  for (int row = 1; row <= 3; ++row) {
    for (auto& lambda : c.ls_lambda_factors) lambda[row] = lambda[0];
    c.ls_incidence_angle[row] = c.ls_incidence_angle[0];
  }
  for (int wave = 1; wave < c.fatigue_wave_count; ++wave) {
    for (auto& lambda : c.fatigue_lambda_factors) lambda[wave] = lambda[0];
    c.fatigue_incidence_angle[wave] = c.fatigue_incidence_angle[0];
  }
}

const Record kFirstSectionRecords[] = {
    // 2 to 12: header and switches.
    {0, AtEnd::Fails, [](Io& io, DesignData& d) { io.text(d.conditions.saved_title, TextForm::SavedTitle); }},
    {0, AtEnd::Fails, [](Io& io, DesignData& d) { io.line(d.conditions.stamp_date, 3); }},
    {0, AtEnd::Fails, [](Io& io, DesignData& d) { io.line(d.conditions.stamp_time, 3); }},
    {0, AtEnd::Fails, [](Io& io, DesignData& d) { io.text(d.conditions.project_name, TextForm::ProjectName); }},
    {0, AtEnd::Fails, [](Io& io, DesignData& d) { io.line(d.conditions.design_standard); }},
    {0, AtEnd::Fails, [](Io& io, DesignData& d) { io.line(d.conditions.tide_used, kTideRows); }},
    {0, AtEnd::Fails, [](Io& io, DesignData& d) { io.line(d.conditions.breaking_effect, kTideRows); }},
    {0, AtEnd::Fails, [](Io& io, DesignData& d) { io.line(d.conditions.absorber_mode); }},
    {0, AtEnd::Fails, [](Io& io, DesignData& d) { io.line(d.conditions.oblique_wave); }},
    {0, AtEnd::Fails,
     [](Io& io, DesignData& d) {
       ConditionsData& c = d.conditions;
       if (io.reading() || c.design_standard != kHarbour) return io.line(c.rock_founded);
       int16_t forced = 2;  // no rock-founded structure under the harbour standard
       io.line(forced);
     }},
    {0, AtEnd::Fails, [](Io& io, DesignData& d) { switch_lines(io, d.conditions.case_switches, kTideRows); }},
    // 13 to 28: design waves.
    {0, AtEnd::Fails, [](Io& io, DesignData& d) { io.line(d.conditions.wave_h13, kTideRows); }},
    {0, AtEnd::Fails, [](Io& io, DesignData& d) { io.line(d.conditions.tide_level, kTideRows); }},
    {0, AtEnd::Fails, [](Io& io, DesignData& d) { io.line(d.conditions.incidence_angle[0]); }},
    {0, AtEnd::Fails, [](Io& io, DesignData& d) { io.line(d.conditions.wave_period[0]); }, nullptr, nullptr,
     kVersionedFormat},
    {kVersionedFormat, AtEnd::Fails, [](Io& io, DesignData& d) { io.line(d.conditions.wave_period, kTideRows); }},
    {0, AtEnd::Fails, [](Io& io, DesignData& d) { io.line(d.conditions.ground_h[0]); }},
    {0, AtEnd::Fails, [](Io& io, DesignData& d) { io.line(d.conditions.ground_hb, kTideRows); }},
    {0, AtEnd::Fails, [](Io& io, DesignData& d) { io.line(d.conditions.ground_h_prime); }},
    {0, AtEnd::Fails, [](Io& io, DesignData& d) { io.line(d.conditions.ground_d); }},
    {0, AtEnd::Fails, [](Io& io, DesignData& d) { io.line(d.conditions.common_lambda_factors[0]); }, nullptr,
     nullptr, kVersionedFormat},
    {kVersionedFormat, AtEnd::Fails, [](Io& io, DesignData& d) { io.line(d.conditions.common_lambda_factors, 3); }},
    {0, AtEnd::Fails, [](Io& io, DesignData& d) { io.line(d.conditions.pressure_alpha1, kTideRows); }},
    {0, AtEnd::Fails, [](Io& io, DesignData& d) { io.line(d.conditions.seismic_coefficient, kTideRows); }},
    {0, AtEnd::Fails, [](Io& io, DesignData& d) { io.line(d.conditions.water_unit_weight); }},
    {kVersionedFormat, AtEnd::Fails, [](Io& io, DesignData& d) { io.line(d.conditions.wave_length_input, kTideRows); }},
    {kVersionedFormat, AtEnd::Fails, [](Io& io, DesignData& d) { io.line(d.conditions.wave_length, kTideRows); }},
    {kVersionedFormat, AtEnd::Fails,
     [](Io& io, DesignData& d) { io.line(d.conditions.impulsive_breaking, kTideRows); }},
    {kVersionedFormat, AtEnd::Fails, [](Io& io, DesignData& d) { io.line(d.conditions.berm_width); }},
    // 29 to 32: counts.
    {0, AtEnd::Fails,
     [](Io& io, DesignData& d) {
       io.count(d.ground.ground_section_count, kGroundSections);
       io.end_line();
     }},
    {0, AtEnd::Fails, [](Io& io, DesignData& d) { io.line(d.blocks.block_count); }},
    {0, AtEnd::Fails,
     [](Io& io, DesignData& d) {
       io.count(d.conditions.check_point_count, kCheckPoints);
       io.end_line();
     }},
    {0, AtEnd::Fails,
     [](Io& io, DesignData& d) {
       io.count(d.forces.other_forces.entry_counts[0], kOtherForcesPerCase);
       io.count(d.forces.other_forces.entry_counts[1], kOtherForcesPerCase);
       io.end_line();
     }},
    // 33 to 39: required safety factors, wave and earthquake.
    {0, AtEnd::Fails, [](Io& io, DesignData& d) { safety_line(io, d.conditions.safety_factors.sf_sliding); }},
    {0, AtEnd::Fails, [](Io& io, DesignData& d) { safety_line(io, d.conditions.safety_factors.sf_overturning); }},
    {0, AtEnd::Fails, [](Io& io, DesignData& d) { safety_line(io, d.conditions.safety_factors.sf_bearing_sand); }},
    {kVersionedFormat, AtEnd::Fails,
     [](Io& io, DesignData& d) { safety_line(io, d.conditions.safety_factors.sf_bearing_clay); }},
    {kVersionedFormat, AtEnd::Fails,
     [](Io& io, DesignData& d) { safety_line(io, d.conditions.safety_factors.sf_bearing_scp_sand); }},
    {0, AtEnd::Fails, [](Io& io, DesignData& d) { safety_line(io, d.conditions.safety_factors.sf_toe_pressure); }},
    {0, AtEnd::Fails, [](Io& io, DesignData& d) { safety_line(io, d.conditions.safety_factors.sf_eccentric_load); },
     nullptr,
     [](DesignData& d, int&) {
       // An earthquake toe pressure of 0 never cancelled the judgement.
       SafetyRow& toe = d.conditions.safety_factors.sf_toe_pressure;
       if (toe[1] == 0) toe[1] = toe[0];
     }},
    // 40 to 44: ground sections, legacy other forces, dimension lines.
    {0, AtEnd::Fails,
     [](Io& io, DesignData& d) {
       for (GroundSection& g : d.ground.sections) ground_section_lines(io, g);
     }},
    {0, AtEnd::Fails,
     [](Io& io, DesignData& d) {
       for (int c = 0; c < 2; ++c)
         for (int j = 0; j < 3; ++j) {
           OtherForce& f = d.forces.other_forces.entries[c][j];
           io.text(f.force_name, TextForm::ForceName);
           force_values(io, f);
           io.end_line();
         }
     }},
    {0, AtEnd::Fails,
     [](Io& io, DesignData& d) {
       for (int g = 0; g < 2; ++g) io.count(d.conditions.dimension_point_count[g], kDimensionPoints);
       io.end_line();
     }},
    {0, AtEnd::Fails, [](Io& io, DesignData& d) { dimension_lines(io, d.conditions.dimension_point_x, 0, 2); }},
    {0, AtEnd::Fails, [](Io& io, DesignData& d) { dimension_lines(io, d.conditions.dimension_point_y, 0, 2); }},
    // 45: the end of a predecessor file before it tells its version.
    {0, AtEnd::Missing,
     [](Io& io, DesignData& d) {
       for (GroundSection& g : d.ground.sections) io.line(g.cover_unit_weight, 2);
     },
     [](DesignData&, int& version) {
       if (version == kPredecessor) version = kPredecessorShort;
     },
     [](DesignData&, int& version) {
       if (version == kPredecessor) version = kPredecessorLong;
     }},
    // 46 to 67: limit-state waves.
    {2120, AtEnd::Fails, [](Io& io, DesignData& d) { io.line(d.conditions.limit_state_forces); }},
    {2120, AtEnd::Fails, [](Io& io, DesignData& d) { io.line(d.conditions.ls_tide_used, kTideRows); }},
    {2120, AtEnd::Fails, [](Io& io, DesignData& d) { switch_lines(io, d.conditions.ls_case_switches, kLimitStateRows); }},
    {2120, AtEnd::Fails, [](Io& io, DesignData& d) { io.line(d.conditions.ls_tide_level, kLimitStateRows); }},
    {2120, AtEnd::Fails, [](Io& io, DesignData& d) { io.line(d.conditions.ls_breaking_effect, kLimitStateRows); }},
    {2120, AtEnd::Fails, [](Io& io, DesignData& d) { io.line(d.conditions.ls_wave_h13, kLimitStateRows); }},
    {2120, AtEnd::Fails, [](Io& io, DesignData& d) { io.line(d.conditions.ls_wave_hmax, kLimitStateRows); }},
    {2120, AtEnd::Fails, [](Io& io, DesignData& d) { io.line(d.conditions.ls_wave_period, kLimitStateRows); }},
    {2120, AtEnd::Fails, [](Io& io, DesignData& d) { io.line(d.conditions.ls_wave_length, kLimitStateRows); }},
    {2120, AtEnd::Fails, [](Io& io, DesignData& d) { io.line(d.conditions.ls_wave_length_input, kLimitStateRows); }},
    {2120, AtEnd::Fails, [](Io& io, DesignData& d) { io.line(d.conditions.ls_impulsive_breaking, kLimitStateRows); }},
    {2120, AtEnd::Fails, [](Io& io, DesignData& d) { io.line(d.conditions.ls_ground_hb, kLimitStateRows); }},
    {2120, AtEnd::Fails, [](Io& io, DesignData& d) { io.line(d.conditions.ls_pressure_alpha1, kLimitStateRows); }},
    {2120, AtEnd::Fails, [](Io& io, DesignData& d) { io.line(d.conditions.ls_incidence_angle[0]); }},
    {2120, AtEnd::Fails, [](Io& io, DesignData& d) { io.line(d.conditions.ls_ground_h[0]); }},
    {2120, AtEnd::Fails, [](Io& io, DesignData& d) { io.line(d.conditions.ls_ground_h_prime); }},
    {2120, AtEnd::Fails, [](Io& io, DesignData& d) { io.line(d.conditions.ls_ground_d); }},
    {2120, AtEnd::Fails, [](Io& io, DesignData& d) { io.line(d.conditions.ls_berm_width); }},
    {2120, AtEnd::Fails,
     [](Io& io, DesignData& d) {
       for (auto& lambda : d.conditions.ls_lambda_factors) io.real(lambda[0]);
       io.end_line();
     }},
    {2120, AtEnd::Fails,
     [](Io& io, DesignData& d) {
       io.line(d.conditions.ls_absorber_mode);
       io.line(d.conditions.ls_oblique_wave);
       io.line(d.conditions.ls_rock_founded);
     }},
    // 68 to 84: fatigue waves, sixteen values as two lines of eight.
    {2120, AtEnd::Fails, [](Io& io, DesignData& d) { io.line(d.conditions.fatigue_forces); }},
    {2120, AtEnd::Fails,
     [](Io& io, DesignData& d) {
       io.count(d.conditions.fatigue_wave_count, kFatigueWaves);
       io.end_line();
     }},
    {2120, AtEnd::Fails, [](Io& io, DesignData& d) { value_lines(io, d.conditions.fatigue_tide_used, kFatigueWaves, 8); }},
    {2120, AtEnd::Fails,
     [](Io& io, DesignData& d) { switch_lines(io, d.conditions.fatigue_case_switches, kFatigueWaves); }},
    {2120, AtEnd::Fails, [](Io& io, DesignData& d) { value_lines(io, d.conditions.fatigue_tide_level, kFatigueWaves, 8); }},
    {2120, AtEnd::Fails,
     [](Io& io, DesignData& d) { value_lines(io, d.conditions.fatigue_breaking_effect, kFatigueWaves, 8); }},
    {2120, AtEnd::Fails, [](Io& io, DesignData& d) { value_lines(io, d.conditions.fatigue_h13, kFatigueWaves, 8); }},
    {2120, AtEnd::Fails, [](Io& io, DesignData& d) { value_lines(io, d.conditions.fatigue_hmax, kFatigueWaves, 8); }},
    {2120, AtEnd::Fails,
     [](Io& io, DesignData& d) { value_lines(io, d.conditions.fatigue_wave_period, kFatigueWaves, 8); }},
    {2120, AtEnd::Fails,
     [](Io& io, DesignData& d) { value_lines(io, d.conditions.fatigue_wave_length, kFatigueWaves, 8); }},
    {2120, AtEnd::Fails,
     [](Io& io, DesignData& d) { value_lines(io, d.conditions.fatigue_wave_length_input, kFatigueWaves, 8); }},
    {2120, AtEnd::Fails, [](Io& io, DesignData& d) { value_lines(io, d.conditions.fatigue_impulsive, kFatigueWaves, 8); }},
    {2120, AtEnd::Fails, [](Io& io, DesignData& d) { value_lines(io, d.conditions.fatigue_ground_hb, kFatigueWaves, 8); }},
    {2120, AtEnd::Fails, [](Io& io, DesignData& d) { value_lines(io, d.conditions.fatigue_alpha1, kFatigueWaves, 8); }},
    {2120, AtEnd::Fails,
     [](Io& io, DesignData& d) {
       ConditionsData& c = d.conditions;
       io.line(c.fatigue_incidence_angle[0]);
       io.line(c.fatigue_ground_h[0]);
       io.line(c.fatigue_ground_h_prime);
       io.line(c.fatigue_ground_d);
       io.line(c.fatigue_berm_width);
     }},
    {2120, AtEnd::Fails,
     [](Io& io, DesignData& d) {
       for (auto& lambda : d.conditions.fatigue_lambda_factors) io.real(lambda[0]);
       io.end_line();
     }},
    {2120, AtEnd::Fails,
     [](Io& io, DesignData& d) {
       io.line(d.conditions.fatigue_absorber_mode);
       io.line(d.conditions.fatigue_oblique_wave);
       io.line(d.conditions.fatigue_rock_founded);
     }},
    // 85 to 87: alpha2 of the fishing-port formula.
    {2134, AtEnd::Fails, [](Io& io, DesignData& d) { io.line(d.conditions.pressure_alpha2, kTideRows); }},
    {2134, AtEnd::Fails, [](Io& io, DesignData& d) { io.line(d.conditions.ls_pressure_alpha2, kLimitStateRows); }},
    {2134, AtEnd::Fails, [](Io& io, DesignData& d) { value_lines(io, d.conditions.fatigue_alpha2, kFatigueWaves, 8); }},
    // 88 to 111: design options of version 2200.
    {2200, AtEnd::Fails, [](Io& io, DesignData& d) { io.line(d.conditions.dynamic_ground_level_sea); }},
    {2200, AtEnd::Fails, [](Io& io, DesignData& d) { io.line(d.conditions.wave_top_level); }},
    {2200, AtEnd::Fails,
     [](Io& io, DesignData& d) {
       for (GroundSection& g : d.ground.sections) io.real(g.clay_cohesion_level);
       io.end_line();
     }},
    {2200, AtEnd::Fails,
     [](Io& io, DesignData& d) {
       for (GroundSection& g : d.ground.sections) io.real(g.scp_clay_cohesion_level);
       io.end_line();
     }},
    {2200, AtEnd::Fails,
     [](Io& io, DesignData& d) {
       for (int g = 2; g < kDimensionGroups; ++g) io.count(d.conditions.dimension_point_count[g], kDimensionPoints);
       io.end_line();
     }},
    {2200, AtEnd::Fails, [](Io& io, DesignData& d) { dimension_lines(io, d.conditions.dimension_point_x, 2, 3); }},
    {2200, AtEnd::Fails, [](Io& io, DesignData& d) { dimension_lines(io, d.conditions.dimension_point_y, 2, 3); }},
    {2200, AtEnd::Fails,
     [](Io& io, DesignData& d) {
       ConditionsData& c = d.conditions;
       io.integer(c.uplift2_mode);
       io.integer(c.partial_breaking_uplift);
       io.integer(c.backfill_in_bearing);
       io.line(c.backfill_h1_conversion);
     }},
    {2200, AtEnd::Fails,
     [](Io& io, DesignData& d) {
       ConditionsData& c = d.conditions;
       io.integer(c.negative_e_spread);
       io.integer(c.rear_spread);
       io.integer(c.negative_e_reaction);
       io.line(c.second_layer_reaction);
     }},
    {2200, AtEnd::Fails,
     [](Io& io, DesignData& d) {
       ConditionsData& c = d.conditions;
       io.integer(c.absorbing_block_formula);
       io.integer(c.standing_partial_breaking);
       io.integer(c.uplift_above_tide);
       io.line(c.uplift_above_tide_height);
     }},
    {2200, AtEnd::Fails, [](Io& io, DesignData& d) { io.line(d.conditions.dynamic_ground_mode); }},
    {2200, AtEnd::Fails, [](Io& io, DesignData& d) { io.line(d.conditions.intensity_input); }},
    {2200, AtEnd::Fails,
     [](Io& io, DesignData& d) {
       auto& lambda = d.conditions.fatigue_lambda_factors;
       for (int wave = 0; wave < kFatigueWaves; ++wave) {
         for (auto& factor : lambda) io.real(factor[wave]);
         io.end_line();
       }
     }},
    {2200, AtEnd::Fails,
     [](Io& io, DesignData& d) {
       auto& lambda = d.conditions.ls_lambda_factors;
       for (int row = 0; row < kLimitStateRows; ++row) {
         for (auto& factor : lambda) io.real(factor[row]);
         io.end_line();
       }
     }},
    {2200, AtEnd::Fails, [](Io& io, DesignData& d) { io.text(d.conditions.tide_name[3], TextForm::AsStored); }},
    {2200, AtEnd::Fails, [](Io& io, DesignData& d) { io.line(d.conditions.upper_slope_formula); }},
    {2200, AtEnd::Fails,
     [](Io& io, DesignData& d) {
       ConditionsData& c = d.conditions;
       io.real(c.slope_lower_x);
       io.real(c.slope_lower_y);
       io.real(c.slope_upper_x);
       io.line(c.slope_upper_y);
     }},
    {2200, AtEnd::Fails, [](Io& io, DesignData& d) { io.line(d.conditions.wave_hmax, kTideRows); }},
    {2200, AtEnd::Fails, [](Io& io, DesignData& d) { io.line(d.conditions.seabed_slope); }},
    {2200, AtEnd::Fails, [](Io& io, DesignData& d) { io.line(d.conditions.ls_incidence_angle, kLimitStateRows); }},
    {2200, AtEnd::Fails,
     [](Io& io, DesignData& d) { value_lines(io, d.conditions.fatigue_incidence_angle, kFatigueWaves, 8); }},
    {2200, AtEnd::Fails, [](Io& io, DesignData& d) { io.line(d.conditions.wave_top_input); }},
    {2200, AtEnd::Fails,
     [](Io& io, DesignData& d) {
       io.integer(d.conditions.wave_bottom_input);
       io.line(d.conditions.wave_bottom_level);
     }},
    {2200, AtEnd::Fails,
     [](Io& io, DesignData& d) {
       io.integer(d.conditions.base_width_input);
       io.line(d.conditions.base_width);
     }},
    {2200, AtEnd::Fails, nullptr, complete_older_waves, newer_levels},
    // 112 to 114.
    {2201, AtEnd::Fails, [](Io& io, DesignData& d) { io.line(d.conditions.incidence_angle, kTideRows); },
     [](DesignData& d, int&) {
       auto& angle = d.conditions.incidence_angle;
       for (int slot = 1; slot < kTideRows; ++slot) angle[slot] = angle[0];
     }},
    {2202, AtEnd::Missing,
     [](Io& io, DesignData& d) {
       io.line(d.conditions.point_label_style);
       io.line(d.conditions.uplift1_fishing);
     },
     [](DesignData& d, int&) {
       d.conditions.point_label_style = 0;
       d.conditions.uplift1_fishing = 0;
     }},
};

}  // namespace

RecordTable first_section_records() { return kFirstSectionRecords; }

}  // namespace qdx::data
