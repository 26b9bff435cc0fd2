/*
 * Builds the rows that compare the design conditions, partial factors, other-force tables, anchor
 * settings and ground sections as the data store holds them with the same values as the engine's
 * Run holds them. Each NumberRow or TextRow pairs a function that flattens a field of DesignData
 * with a function that flattens the matching field of r.design, in the same order. The small
 * helpers all, first, each and one turn arrays, index functions and scalars into vectors of
 * doubles. The ROW macro binds C to d.conditions and E to r.design, so each row lists only its two
 * expressions. Where the two stores lay a table out differently, the written side reshapes it by
 * index arithmetic or through factor_row and slip_row. One row per ground section is appended
 * after the fixed rows.
 */
#include "examples/tests/contract_tables.h"

namespace qdx::examples::testing {
namespace {

using V = std::vector<double>;
using T = std::vector<std::string>;

// Converts every element of a container to double, in iteration order; rows use it where the data
// store's array already has the engine's layout.
template <typename A>
V all(const A& a) {
  V v;
  for (const auto& x : a) v.push_back(static_cast<double>(x));
  return v;
}
// Takes the first n elements through a pointer; the engine's plain C arrays land in this form, and
// the caller must make sure that n elements exist.
template <typename X>
V first(const X* a, int n) {
  V v;
  for (int i = 0; i < n; ++i) v.push_back(static_cast<double>(a[i]));
  return v;
}
// Container form for types that have data(), such as std::array; it forwards to the pointer form.
template <typename A>
V first(const A& a, int n) {
  return first(a.data(), n);
}
// Calls f for each index from 0 to n - 1 and keeps the results as doubles; rows use it to reorder
// nested arrays or to gather one field of an array of structs.
template <typename F>
V each(int n, F f) {
  V v;
  for (int i = 0; i < n; ++i) v.push_back(static_cast<double>(f(i)));
  return v;
}
// Wraps a single value so that scalar fields fit the row's vector type.
V one(double x) { return V{x}; }

using data::DesignData;
using engine::Run;

// The written expression sees d, and C for d.conditions; the read expression sees r, and E for
// r.design. Both aliases are maybe_unused because some rows read only d or r directly. Expressions
// that contain braces with commas are wrapped in parentheses, because the preprocessor splits
// macro arguments at every comma outside parentheses.
#define ROW(name, written_expr, read_expr)                                              \
  NumberRow {                                                                           \
    name, [](const DesignData& d) -> V { [[maybe_unused]] const auto& C = d.conditions; \
                                         return written_expr; },                        \
        [](const Run& r) -> V { [[maybe_unused]] const auto& E = r.design; return read_expr; } \
  }

// Engine partial-factor row r holds this row of the data store's table.
const data::FactorRow& factor_row(const DesignData& d, int r) {
  const auto& pf = d.conditions.partial_factors;
  // Rows 0 to 3 are four named rows, 4 to 7 the tide rows, 8 to 11 the unit-weight rows, and 12 to
  // 14 the seismic, dynamic-pressure and structure rows. For example, r = 9 gives
  // pf_unit_weight[1] and r = 13 gives pf_dynamic_pressure. Only 0 to 14 are mapped, which is the
  // range the partial-factor row asks for (k / 13 with k below 195).
  if (r <= 3) {
    const data::FactorRow* head[] = {&pf.pf_friction, &pf.pf_wave_horizontal, &pf.pf_wave_vertical, &pf.pf_uplift};
    return *head[r];
  }
  if (r <= 7) return pf.pf_tide[r - 4];
  if (r <= 11) return pf.pf_unit_weight[r - 8];
  const data::FactorRow* tail[] = {&pf.pf_seismic, &pf.pf_dynamic_pressure, &pf.pf_structure};
  return *tail[r - 12];
}

// Maps rows 0 to 4 onto the surcharge, slice-weight, tan phi, cohesion and structure factors; the
// slip row reads three values from each of them, 15 in all.
const data::SituationFactors& slip_row(const DesignData& d, int r) {
  const auto& pf = d.conditions.partial_factors;
  const data::SituationFactors* rows[] = {&pf.pf_slip_surcharge, &pf.pf_slip_slice_weight, &pf.pf_slip_tan_phi,
                                          &pf.pf_slip_cohesion, &pf.pf_slip_structure};
  return *rows[r];
}

// The entries in use of a force table, every item of each in file order.
template <typename Table>
V force_items(const Table& t) {
  V v;
  // Each row writes its entry count first. Each entry then adds its two forces, its point of
  // action, the spare flag, every partial factor, every point switch, and the moment mode with its
  // two moments. The row count here is entry_counts.size(), while the engine side uses the fixed
  // extent Rows, so the two must be equal for the vectors to match.
  for (size_t row = 0; row < t.entry_counts.size(); ++row) {
    v.push_back(t.entry_counts[row]);
    for (int j = 0; j < t.entry_counts[row]; ++j) {
      const data::OtherForce& f = t.entries[row][j];
      for (double x : {f.vertical_force, f.horizontal_force, f.action_x, f.action_y}) v.push_back(x);
      v.push_back(f.spare_flag);
      for (double x : f.partial_factors) v.push_back(x);
      for (int16_t s : f.point_switches) v.push_back(s);
      for (double x : {static_cast<double>(f.moment_mode), f.vertical_moment, f.horizontal_moment}) v.push_back(x);
    }
  }
  return v;
}
// Engine counterpart of force_items. Entries past the Entries extent are left out even when
// count[row] is larger.
template <int Rows, int Entries>
V force_items(const int (&count)[Rows], const engine::OtherForce (&entry)[Rows][Entries]) {
  V v;
  for (int row = 0; row < Rows; ++row) {
    v.push_back(count[row]);
    for (int j = 0; j < count[row] && j < Entries; ++j) {
      const engine::OtherForce& f = entry[row][j];
      for (double x : {f.v, f.h, f.x, f.y}) v.push_back(x);
      v.push_back(f.item_flag);
      for (double x : f.factors) v.push_back(x);
      for (int s : f.point_switch) v.push_back(s);
      for (double x : {static_cast<double>(f.moment_mode), f.mv, f.mh}) v.push_back(x);
    }
  }
  return v;
}
template <typename Table>
T force_names(const Table& t) {
  T names;
  // Uses the same traversal as force_items, so the j-th name of a row belongs to the j-th numeric
  // entry of that row.
  for (size_t row = 0; row < t.entry_counts.size(); ++row)
    for (int j = 0; j < t.entry_counts[row]; ++j) names.push_back(t.entries[row][j].force_name);
  return names;
}
template <int Rows, int Entries>
T force_names(const int (&count)[Rows], const engine::OtherForce (&entry)[Rows][Entries]) {
  T names;
  for (int row = 0; row < Rows; ++row)
    for (int j = 0; j < count[row] && j < Entries; ++j) names.push_back(entry[row][j].name);
  return names;
}

// Ground section s, in the engine's order of fields.
V ground_written(const DesignData& d, int s) {
  const data::GroundSection& g = d.ground.sections[s];
  // The 39 fixed values are read for every section, whether it is in use or not. A section in use
  // then adds 1 + 6 per profile row + 7. For example, four profile rows give 39 + 1 + 24 + 7 = 71
  // values.
  V v{static_cast<double>(g.ground_type), g.rubble_unit_weight[0], g.rubble_unit_weight[1],
      g.subsoil_unit_weight[0], g.subsoil_unit_weight[1], g.cover_unit_weight[0], g.cover_unit_weight[1],
      g.sand_embedment[0], g.sand_embedment[1], g.clay_embedment[0], g.clay_embedment[1], g.shape_factor,
      g.sand_n_gamma, g.sand_n_q, g.sand_friction_angle, g.mean_n_value, static_cast<double>(g.friction_formula),
      static_cast<double>(g.bearing_factor_mode), g.clay_cohesion_gradient, g.clay_cohesion, g.clay_cohesion_level,
      g.scp_replacement_ratio, g.scp_pile_friction_angle, g.scp_pile_unit_weight, g.scp_n_gamma, g.scp_n_q,
      g.scp_clay_cohesion_gradient, g.scp_clay_cohesion, g.scp_clay_cohesion_level,
      static_cast<double>(g.fishing_bearing_method), g.mound_shoulder_sea, g.mound_slope_sea,
      g.mound_shoulder_harbour, g.mound_slope_harbour, g.trench_shoulder_sea, g.trench_slope_sea,
      g.trench_shoulder_land, g.trench_slope_land, static_cast<double>(g.nq_unit_weight_rule)};
  // The N-value profile is stored for the sections in use only.
  if (s >= d.ground.ground_section_count) return v;
  const data::NValueProfile& p = g.n_value_profile;
  v.push_back(p.row_count);
  for (int k = 0; k < p.row_count; ++k)
    for (double x : {p.row_level[k], p.row_n_value[k], p.row_thickness[k], p.row_unit_weight[k],
                     p.row_overburden[k], p.row_friction_angle[k]})
      v.push_back(x);
  for (double x : {static_cast<double>(p.weight_input_mode), p.common_unit_weight, p.n_value_sum, p.profile_mean_n,
                   p.friction_angle_sum, p.profile_mean_friction_angle, p.adopted_friction_angle})
    v.push_back(x);
  return v;
}
V ground_read(const Run& r, int s) {
  // The engine's names differ, but each of the 39 positions holds the same quantity as in
  // ground_written; for example, ds1 to dn2 face the two sand and the two clay embedments.
  const engine::GroundSection& g = r.design.ground[s];
  V v{static_cast<double>(g.section_type), g.gamma_a, g.gamma_a_sub, g.gamma_b, g.gamma_b_sub, g.gamma_c,
      g.gamma_c_sub, g.ds1, g.ds2, g.dn1, g.dn2, g.shape_beta, g.n_gamma, g.n_q, g.phi, g.mean_n,
      static_cast<double>(g.phi_formula), static_cast<double>(g.bearing_factor_mode), g.cohesion_k, g.cohesion_c,
      g.cohesion_level, g.scp_alpha, g.scp_phi, g.scp_gamma, g.scp_n_gamma, g.scp_n_q, g.scp_k, g.scp_c,
      g.scp_level, static_cast<double>(g.bearing_method), g.l1, g.s1, g.l2, g.s2, g.tl1, g.ts1, g.tl2, g.ts2,
      static_cast<double>(g.nq_gamma_mode)};
  // Each side uses its own section count here, so a disagreement between the counts shows up as
  // vectors of different length.
  if (s >= r.design.ground_section_count) return v;
  v.push_back(g.layer_count);
  // Only the engine side caps the layer loop, at kSoilLayers; row_count must stay within that cap
  // for the two sides to agree.
  for (int k = 0; k < g.layer_count && k < engine::kSoilLayers; ++k) {
    const engine::SoilLayer& l = g.layers[k];
    for (double x : {l.elevation, l.n_value, l.thickness, l.unit_weight, l.overburden, l.phi}) v.push_back(x);
  }
  for (double x : {static_cast<double>(g.weight_input_mode), g.common_unit_weight, g.n_value_sum, g.layer_mean_n,
                   g.phi_sum, g.layer_mean_phi, g.adopted_phi})
    v.push_back(x);
  return v;
}

// The data store's spare fields take the places of anchor_product and the two kept values on the
// engine side. The per-point switches are widened from int16_t to double.
V anchor_written(const DesignData& d) {
  const auto& a = d.conditions.anchor;
  V v{double(a.anchor_study), a.anchor_angle, a.anchor_x, a.anchor_y, a.anchor_spacing,
      double(a.anchor_spare_a), a.anchor_bond_stress, a.anchor_skin_friction};
  for (double x : a.anchor_safety) v.push_back(x);
  v.push_back(a.anchor_length_unit);
  v.push_back(a.anchor_min_length);
  for (double x : a.anchor_tension) v.push_back(x);
  v.push_back(a.anchor_per_point);
  for (int16_t s : a.anchor_point_switches) v.push_back(s);
  for (double x : a.anchor_tas_safety) v.push_back(x);
  v.push_back(a.anchor_spare_b);
  v.push_back(a.anchor_spare_c);
  return v;
}
V anchor_read(const Run& r) {
  const auto& a = r.design.anchor;
  V v{double(a.anchor_method), a.angle, a.x, a.y, a.spacing, double(a.anchor_product), a.tau_a, a.tau};
  for (double x : a.safety) v.push_back(x);
  v.push_back(a.length_unit);
  v.push_back(a.min_length);
  for (double x : a.tension) v.push_back(x);
  v.push_back(a.anchor_all_points);
  for (int s : a.point_switch) v.push_back(s);
  for (double x : a.tas_safety) v.push_back(x);
  v.push_back(a.kept[0]);
  v.push_back(a.kept[1]);
  return v;
}

}  // namespace

// Returns the fixed rows in the order they are listed, followed by one row per ground section.
std::vector<NumberRow> condition_rows() {
  // The first row compares the engine's stored format version with the data store's current
  // constant, not with a field of the document.
  std::vector<NumberRow> rows = {
      ROW("format version", one(data::kCurrentFormatVersion), one(E.format_version)),
      ROW("design_standard", one(C.design_standard), one(E.design_standard)),
      ROW("tide_used", all(C.tide_used), first(E.tide_used, 8)),
      ROW("tide_level", all(C.tide_level), first(E.tide_level, 8)),
      ROW("breaking_effect", all(C.breaking_effect), each(8, [&](int i) { return E.wave[i].breaking_influence; })),
      ROW("absorber_mode", one(C.absorber_mode), one(E.common.absorber_work)),
      ROW("oblique_wave", one(C.oblique_wave), one(E.common.along_wave)),
      // Under the harbour standard the writer stores "not rock-founded".
      ROW("rock_founded", one(C.design_standard == 1 ? 2 : C.rock_founded), one(E.common.rock_founded)),
      ROW("case_switches", each(8 * 6,
                                [&](int k) {
                                  // k runs over 8 tides by 6 patterns, with t = k / 6 and p = k %
                                  // 6. The data store keeps the patterns in pairs, [t][p / 2][p %
                                  // 2]. For example, k = 13 gives t = 2 and p = 1, and reads
                                  // [2][0][1].
                                  int t = k / 6, p = k % 6;
                                  // Patterns 4 and 5 of tides 4 to 7 are expected to be 0. For
                                  // example, k = 29 (t = 4, p = 5) compares 0 with the engine's
                                  // case_switch[4][5].
                                  return (p >= 4 && t >= 4) ? 0 : C.case_switches[t][p / 2][p % 2];
                                }),
          each(8 * 6, [&](int k) { return E.case_switch[k / 6][k % 6]; })),
      ROW("wave_h13", all(C.wave_h13), each(8, [&](int i) { return E.wave[i].wave_h13; })),
      ROW("wave_hmax", all(C.wave_hmax), each(8, [&](int i) { return E.wave[i].wave_hmax; })),
      ROW("wave_period", all(C.wave_period), each(8, [&](int i) { return E.wave[i].wave_period; })),
      ROW("incidence_angle", all(C.incidence_angle), each(8, [&](int i) { return E.wave[i].incidence_angle; })),
      ROW("ground_h", all(C.ground_h), each(8, [&](int i) { return E.wave[i].ground_level_h; })),
      ROW("ground_hb", all(C.ground_hb), each(8, [&](int i) { return E.wave[i].ground_level_hb; })),
      ROW("pressure_alpha1", all(C.pressure_alpha1), each(8, [&](int i) { return E.wave[i].alpha1; })),
      ROW("pressure_alpha2", all(C.pressure_alpha2), each(8, [&](int i) { return E.wave[i].alpha2; })),
      ROW("wave_length_input", all(C.wave_length_input),
          each(8, [&](int i) { return E.wave[i].wave_length_switch; })),
      ROW("wave_length", all(C.wave_length), each(8, [&](int i) { return E.wave[i].wave_length; })),
      ROW("impulsive_breaking", all(C.impulsive_breaking),
          each(8, [&](int i) { return E.wave[i].impulsive_breaking; })),
      ROW("impulsive_hl_mode", first(C.impulsive_hl_mode, 8),
          each(8, [&](int i) { return E.wave[i].impulsive_hl_mode; })),
      ROW("impulsive_depth", first(C.impulsive_depth, 8), each(8, [&](int i) { return E.wave[i].impulsive_depth; })),
      ROW("impulsive_wavelength", first(C.impulsive_wavelength, 8),
          each(8, [&](int i) { return E.wave[i].impulsive_length; })),
      ROW("lambda_mode", first(C.lambda_mode, 8), each(8, [&](int i) { return E.wave[i].lambda_mode; })),
      ROW("lambda_values", each(24, [&](int k) { return C.lambda_values[k % 3][k / 3]; }),
          each(24, [&](int k) { return E.wave[k / 3].lambda_values[k % 3]; })),
      ROW("max_wave_height_5h", first(C.max_wave_height_5h, 8),
          each(8, [&](int i) { return E.wave[i].wave_height_offshore; })),
      ROW("ground_h_prime, ground_d, berm_width", (V{C.ground_h_prime, C.ground_d, C.berm_width}),
          (V{E.common.ground_level_h2, E.common.ground_level_d, E.common.mound_shoulder_width})),
      ROW("seismic_coefficient", all(C.seismic_coefficient), first(E.seismic_coefficient, 8)),
      ROW("water_unit_weight", one(C.water_unit_weight), one(E.water_unit_weight)),
      ROW("ground_section_count", one(d.ground.ground_section_count), one(E.ground_section_count)),
      ROW("block_count", one(d.blocks.block_count), one(E.kept_block_count)),
      ROW("check_point_count", one(C.check_point_count), one(E.check_point_count)),
      ROW("safety factors", each(30, [&](int k) {
            // Ten rows of three values each; for example, k = 7 reads row 2, column 1. The
            // const_cast lets row() be called through the const reference C.
            return const_cast<data::SafetyFactorTable&>(C.safety_factors).row(k / 3)[k % 3];
          }),
          each(30, [&](int k) { return E.safety_factor[k / 3][k % 3]; })),
      ROW("partial factors", each(15 * 13, [&](int k) { return factor_row(d, k / 13)[k % 13]; }),
          each(15 * 13, [&](int k) { return E.partial_factor[k / 13][k % 13]; })),
      ROW("sliding-resistance factors", first(C.partial_factors.pf_sliding_resistance, 13),
          first(E.partial_factor[15], 13)),
      ROW("slip factors", each(15, [&](int k) { return slip_row(d, k / 3)[k % 3]; }),
          each(15, [&](int k) { return E.eccentric_factor[k / 3][k % 3]; })),
      ROW("bearing resistance factors",
          each(6, [&](int k) {
            // The first three values come from the sand factors and the last three from the clay
            // factors, matching engine rows 0 and 1.
            return (k < 3 ? C.partial_factors.pf_bearing_sand : C.partial_factors.pf_bearing_clay)[k % 3];
          }),
          each(6, [&](int k) { return E.bearing_resistance_factor[k / 3][k % 3]; })),
      ROW("backfill and pull-out factors",
          (V{C.partial_factors.pf_backfill_resistance, C.partial_factors.pf_backfill_structure,
             C.partial_factors.pf_cellular_structure}),
          (V{E.backfill_resistance_factor, E.backfill_analysis_factor, E.pullout_analysis_factor})),
      ROW("rounding_rule, partial_factor_method, safety_factor_report",
          (V{double(C.rounding_rule), double(C.partial_factor_method), double(C.safety_factor_report)}),
          (V{double(E.rounding_rule), double(E.partial_factor_method), double(E.safety_factor_report)})),
      ROW("other forces", force_items(d.forces.other_forces),
          force_items(E.other_force_count, E.other_force)),
      ROW("limit-state other forces", force_items(d.forces.limit_state_force_table),
          force_items(E.limit_other_forces.count, E.limit_other_forces.entry)),
      ROW("trial other forces", force_items(d.forces.trial_force_table),
          force_items(E.trial_other_forces.count, E.trial_other_forces.entry)),
      ROW("dimension points",
          each(5 * 101,
               [&](int k) {
                 // Five groups of 101 values: the point count, then 50 x and 50 y values. For
                 // example, k = 160 gives g = 1 and i = 59, which reads y[1][8].
                 int g = k / 101, i = k % 101;
                 if (i == 0) return double(C.dimension_point_count[g]);
                 return i <= 50 ? C.dimension_point_x[g][i - 1] : C.dimension_point_y[g][i - 51];
               }),
          each(5 * 101,
               [&](int k) {
                 int g = k / 101, i = k % 101;
                 const auto& dp = E.dimension_points;
                 // The engine's dimension_points use the same count, x, y layout per group.
                 if (i == 0) return double(dp.count[g]);
                 return i <= 50 ? dp.x[g][i - 1] : dp.y[g][i - 51];
               })),
      ROW("limit_state_forces, fatigue_forces, fatigue_wave_count",
          (V{double(C.limit_state_forces), double(C.fatigue_forces), double(C.fatigue_wave_count)}),
          (V{double(E.limit_state_forces), double(E.limit.kept), double(E.limit.fatigue_wave_count)})),
      ROW("limit-state waves",
          each(8 * 24,
               [&](int k) {
                 // Eight limit-state waves of 24 fields each, with i the wave and f the field.
                 // Each case here must name the same quantity as the same case in the engine
                 // lambda below.
                 int i = k / 24, f = k % 24;
                 switch (f) {
                   case 0: return double(C.ls_tide_used[i]);
                   case 1: case 2: case 3: case 4:
                     // Fields 1 to 4 unfold the pair-shaped switches. For example, f = 3 reads
                     // [i][1][0], which is compared with pattern_switch[2].
                     return double(C.ls_case_switches[i][(f - 1) / 2][(f - 1) % 2]);
                   case 5: return C.ls_tide_level[i];
                   case 6: return double(C.ls_breaking_effect[i]);
                   case 7: return C.ls_wave_h13[i];
                   case 8: return C.ls_wave_hmax[i];
                   case 9: return C.ls_wave_period[i];
                   case 10: return C.ls_wave_length[i];
                   case 11: return double(C.ls_wave_length_input[i]);
                   case 12: return double(C.ls_impulsive_breaking[i]);
                   case 13: return C.ls_ground_hb[i];
                   case 14: return C.ls_pressure_alpha1[i];
                   case 15: return C.ls_pressure_alpha2[i];
                   case 16: return C.ls_incidence_angle[i];
                   case 17: return C.ls_ground_h[i];
                   // The data store keeps the three lambda factors as [factor][wave], while the
                   // engine keeps them per wave. For example, f = 19 reads factor 1 of wave i.
                   case 18: case 19: case 20: return C.ls_lambda_factors[f - 18][i];
                   case 21: return double(C.ls_impulsive_hl_mode[i]);
                   case 22: return C.ls_impulsive_depth[i];
                   // The default branch is field 23, the last of the 24.
                   default: return C.ls_max_wave_height_5h[i];
                 }
               }),
          each(8 * 24,
               [&](int k) {
                 // The limit-state waves reach their wave values through w.wave, using the same
                 // field names as the design waves in E.wave.
                 const engine::LimitWave& w = E.limit.us[k / 24];
                 int f = k % 24;
                 switch (f) {
                   case 0: return double(w.used);
                   case 1: case 2: case 3: case 4: return double(w.pattern_switch[f - 1]);
                   case 5: return w.level;
                   case 6: return double(w.wave.breaking_influence);
                   case 7: return w.wave.wave_h13;
                   case 8: return w.wave.wave_hmax;
                   case 9: return w.wave.wave_period;
                   case 10: return w.wave.wave_length;
                   case 11: return double(w.wave.wave_length_switch);
                   case 12: return double(w.wave.impulsive_breaking);
                   case 13: return w.wave.ground_level_hb;
                   case 14: return w.wave.alpha1;
                   case 15: return w.wave.alpha2;
                   case 16: return w.wave.incidence_angle;
                   case 17: return w.wave.ground_level_h;
                   case 18: case 19: case 20: return w.wave.lambda_values[f - 18];
                   case 21: return double(w.wave.impulsive_hl_mode);
                   case 22: return w.wave.impulsive_depth;
                   default: return w.wave.wave_height_offshore;
                 }
               })),
      ROW("limit-state common values",
          (V{C.ls_ground_h_prime, C.ls_ground_d, C.ls_berm_width, double(C.ls_absorber_mode),
             double(C.ls_oblique_wave), double(C.ls_rock_founded)}),
          (V{E.limit.us_common.ground_level_h2, E.limit.us_common.ground_level_d,
             E.limit.us_common.mound_shoulder_width, double(E.limit.us_common.absorber_work),
             double(E.limit.us_common.along_wave), double(E.limit.us_common.rock_founded)})),
      ROW("fatigue waves",
          each(16 * 12,
               [&](int k) {
                 // Sixteen fatigue waves of 12 fields each, without the switch, breaking, lambda
                 // and impulsive fields of the limit-state waves.
                 int i = k / 12, f = k % 12;
                 switch (f) {
                   case 0: return double(C.fatigue_tide_used[i]);
                   case 1: return C.fatigue_tide_level[i];
                   case 2: return C.fatigue_h13[i];
                   case 3: return C.fatigue_hmax[i];
                   case 4: return C.fatigue_wave_period[i];
                   case 5: return C.fatigue_wave_length[i];
                   case 6: return C.fatigue_ground_hb[i];
                   case 7: return C.fatigue_alpha1[i];
                   case 8: return C.fatigue_alpha2[i];
                   case 9: return C.fatigue_incidence_angle[i];
                   case 10: return C.fatigue_ground_h[i];
                   default: return C.fatigue_max_wave_height_5h[i];
                 }
               }),
          each(16 * 12,
               [&](int k) {
                 // Reads the same twelve fields from E.limit.fatigue, in the same order.
                 const engine::LimitWave& w = E.limit.fatigue[k / 12];
                 switch (k % 12) {
                   case 0: return double(w.used);
                   case 1: return w.level;
                   case 2: return w.wave.wave_h13;
                   case 3: return w.wave.wave_hmax;
                   case 4: return w.wave.wave_period;
                   case 5: return w.wave.wave_length;
                   case 6: return w.wave.ground_level_hb;
                   case 7: return w.wave.alpha1;
                   case 8: return w.wave.alpha2;
                   case 9: return w.wave.incidence_angle;
                   case 10: return w.wave.ground_level_h;
                   default: return w.wave.wave_height_offshore;
                 }
               })),
      ROW("tsunami push",
          each(4 * 6,
               [&](int k) {
                 // Four tides of six values each. The six values of tide t are gathered into v,
                 // and k % 6 picks one of them. For example, k = 9 gives tide 1, field 3, the
                 // front eta.
                 int t = k / 6;
                 const double v[] = {double(C.tsunami_push_formula[t]), C.tsunami_alpha_front[t],
                                     C.tsunami_alpha_rear[t], C.tsunami_eta_front[t], C.tsunami_eta_rear[t],
                                     C.tsunami_amplitude[t]};
                 return v[k % 6];
               }),
          each(4 * 6,
               [&](int k) {
                 // Push values sit in column 0 of each tsunami slot, and pull values in column 1.
                 const engine::TsunamiCase& c = E.tsunami.slot[k / 6][0];
                 const double v[] = {double(c.tsunami_formula), c.tsunami_alpha_f, c.tsunami_alpha_r,
                                     c.tsunami_eta_f, c.tsunami_eta_r, c.tsunami_amplitude};
                 return v[k % 6];
               })),
      ROW("tsunami pull",
          each(4 * 5,
               [&](int k) {
                 // Pull has five values per tide, without an amplitude. For example, k = 7 gives
                 // tide 1, field 2, the rear alpha.
                 int t = k / 5;
                 const double v[] = {double(C.tsunami_pull_formula[t]), C.tsunami_pull_alpha_front[t],
                                     C.tsunami_pull_alpha_rear[t], C.tsunami_pull_eta_front[t],
                                     C.tsunami_pull_eta_rear[t]};
                 return v[k % 5];
               }),
          each(4 * 5,
               [&](int k) {
                 const engine::TsunamiCase& c = E.tsunami.slot[k / 5][1];
                 const double v[] = {double(c.tsunami_formula), c.tsunami_alpha_f, c.tsunami_alpha_r,
                                     c.tsunami_eta_f, c.tsunami_eta_r};
                 return v[k % 5];
               })),
      ROW("tsunami crest and bottom options",
          (V{double(C.tsunami_option_a_code), C.tsunami_option_a_value, double(C.tsunami_option_b_code),
             C.tsunami_option_b_value}),
          (V{double(E.tsunami.tsunami_crest_mode), E.tsunami.tsunami_crest_level,
             double(E.tsunami.tsunami_bottom_mode), E.tsunami.tsunami_bottom_level})),
      ROW("design options",
          (V{C.dynamic_ground_level_sea, C.dynamic_ground_level_harbour, double(C.uplift2_mode),
             double(C.partial_breaking_uplift), double(C.backfill_in_bearing), double(C.backfill_h1_conversion),
             double(C.negative_e_spread), double(C.rear_spread), double(C.negative_e_reaction),
             double(C.second_layer_reaction), double(C.absorbing_block_formula),
             double(C.standing_partial_breaking), double(C.uplift_above_tide), C.uplift_above_tide_height,
             double(C.dynamic_ground_mode), double(C.intensity_input), double(C.upper_slope_formula),
             C.slope_lower_x, C.slope_lower_y, C.slope_upper_x, C.slope_upper_y, double(C.wave_top_input),
             C.wave_top_level, double(C.wave_bottom_input), C.wave_bottom_level, double(C.base_width_input),
             C.base_width, double(C.point_label_style), double(C.uplift1_fishing)}),
          (V{E.dyn_ground_level_sea, E.dyn_ground_level_harbour, double(E.uplift_rule2),
             double(E.partial_breaking_uplift), double(E.backfill_in_bearing), double(E.backfill_h1_conversion),
             double(E.spread_angle_negative_e), double(E.rear_spread_angle), double(E.negative_e_mode),
             double(E.second_layer_reaction), double(E.absorbing_block_formula),
             double(E.standing_partial_breaking), double(E.uplift_above_tide), E.uplift_above_tide_distance,
             double(E.dyn_ground_mode), double(E.intensity_input), double(E.upper_slope_formula),
             E.upper_slope_a[0], E.upper_slope_a[1], E.upper_slope_b[0], E.upper_slope_b[1],
             double(E.crest_level_mode), E.crest_level_input, double(E.lower_limit_mode), E.lower_limit_level,
             double(E.base_width_mode), E.base_width_input, double(E.point_label_style), double(E.uplift_rule1)})),
      ROW("wave and cellular options",
          (V{double(C.fishing_trough_mode), double(C.tanimoto_kojima), double(C.chamber_absorber_formula),
             double(C.submerged_breakwater_formula), double(C.overtopping_d_origin), double(C.cellular_check),
             C.cellular_earth_pressure_k, C.cellular_friction_f, double(C.cellular_load_count),
             C.cellular_surcharge, double(C.uplift_reduction), C.uplift_reduction_n,
             double(C.uplift_reduction_points), double(C.polygon_cut_direction), double(C.overtopping_at_crest),
             double(C.d_lower_limit)}),
          (V{double(E.trough_mode), double(E.tanimoto_kojima), double(E.chamber_absorber_formula),
             double(E.submerged_breakwater_formula), double(E.overtopping_d_mode), double(E.cellular_check),
             E.fill_pressure_coeff, E.fill_friction, double(E.surcharge_layer_count), E.surcharge,
             double(E.uplift_reduction_mode), E.uplift_reduction_n, double(E.uplift_reduction_points),
             double(E.division_direction), double(E.crest_overtopping), double(E.d_lower_limit_mode)})),
      ROW("surcharge layers",
          each(4 * C.cellular_load_count,
               [&](int k) {
                 // Four values per surcharge layer, and each side sizes the row from its own layer
                 // count. For example, two layers give 8 values, and k = 5 reads the bottom of
                 // layer 1.
                 int l = k / 4;
                 const double v[] = {C.cellular_load_top[l], C.cellular_load_bottom[l], C.cellular_load_weight[l],
                                     C.cellular_load_weight_submerged[l]};
                 return v[k % 4];
               }),
          each(4 * E.surcharge_layer_count,
               [&](int k) {
                 const engine::SurchargeLayer& l = E.surcharge_layers[k / 4];
                 // from and to pair with the written top and bottom, and gamma and gamma_sub pair
                 // with the two load weights.
                 const double v[] = {l.from, l.to, l.gamma, l.gamma_sub};
                 return v[k % 4];
               })),
      ROW("report and reduction options",
          (V{double(C.result_list_figure), double(C.result_list_table), double(C.bishop_low_inclination),
             double(C.pressure_reduction), C.reduction_rate, C.reduction_top, C.reduction_bottom}),
          (V{double(E.result_list_figure), double(E.result_list_table), double(E.bishop_small_i),
             double(E.pressure_reduction), E.reduction_rate, E.reduction_upper, E.reduction_lower})),
      ROW("trial settings",
          (V{double(C.trial.trial_spare_a), double(C.trial.trial_spare_b), double(C.trial.trial_ai_mode),
             C.trial.trial_still_level, C.trial.trial_time_from, C.trial.trial_time_to,
             C.trial.trial_push_alpha_front, C.trial.trial_push_alpha_rear, C.trial.trial_pull_alpha_front,
             C.trial.trial_pull_alpha_rear}),
          (V{double(E.trial.kept_int[0]), double(E.trial.kept_int[1]), double(E.trial.tanimoto_amplitude_option),
             E.trial.study_tide_level, E.trial.time_from, E.trial.time_to, E.trial.kept_real[0],
             E.trial.kept_real[1], E.trial.kept_real[2], E.trial.kept_real[3]})),
      ROW("trial formulas", each(18, [&](int k) {
            const auto& t = C.trial;
            // Six formulas come first, then six front and six rear alpha values. For example, k =
            // 13 reads trial_alpha_rear[1].
            return k < 6 ? double(t.trial_formula[k]) : k < 12 ? t.trial_alpha_front[k - 6] : t.trial_alpha_rear[k - 12];
          }),
          each(18, [&](int k) {
            const auto& t = E.trial;
            // The engine side keeps the alphas as front_coeff and rear_coeff, in the same order.
            return k < 6 ? double(t.trial_formula[k]) : k < 12 ? t.front_coeff[k - 6] : t.rear_coeff[k - 12];
          })),
      ROW("anchor method", anchor_written(d), anchor_read(r)),
  };
  // The ground rows come last; each lambda captures s by value, so each row keeps its own section.
  for (int s = 0; s < kGroundSections; ++s)
    rows.push_back(NumberRow{"ground section " + std::to_string(s),
                             [s](const DesignData& d) { return ground_written(d, s); },
                             [s](const Run& r) { return ground_read(r, s); }});
  return rows;
}

#undef ROW

std::vector<TextRow> condition_texts() {
  return {
      TextRow{"project_name", 60, [](const DesignData& d) { return T{d.conditions.project_name}; },
              [](const Run& r) { return T{r.design.project_name}; }},
      TextRow{"tide_name", 15,
              [](const DesignData& d) { return T(d.conditions.tide_name.begin(), d.conditions.tide_name.end()); },
              [](const Run& r) { return T(r.design.tide_name, r.design.tide_name + 4); }},
      TextRow{"tsunami_case_titles", 255,
              [](const DesignData& d) {
                // The written side takes every title, while the engine side takes the first four
                // entries of tide_name_templates.
                return T(d.conditions.tsunami_case_titles.begin(), d.conditions.tsunami_case_titles.end());
              },
              [](const Run& r) { return T(r.design.tide_name_templates, r.design.tide_name_templates + 4); }},
      TextRow{"load case names", 127,
              [](const DesignData& d) {
                T t;
                // Takes a local copy of the name table and walks it kind by kind, with each kind's
                // names in their own order.
                auto names = d.conditions.load_case_names;
                for (auto* kind : names.kinds())
                  for (const auto& s : *kind) t.push_back(s);
                return t;
              },
              [](const Run& r) {
                T t;
                // The engine table is indexed [situation][kind]. Looping over kind outside and
                // situation inside yields the same kind-major order as the written side.
                for (int k = 0; k < engine::kLoadCaseNameKinds; ++k)
                  for (int s = 0; s < engine::kSituations; ++s) t.push_back(r.design.load_case_names[s][k]);
                return t;
              }},
      TextRow{"other-force names", 22, [](const DesignData& d) { return force_names(d.forces.other_forces); },
              [](const Run& r) { return force_names(r.design.other_force_count, r.design.other_force); }},
      TextRow{"limit-state force names", 22,
              [](const DesignData& d) { return force_names(d.forces.limit_state_force_table); },
              [](const Run& r) {
                // Names follow the same count and extent limits as the limit-state force items, so
                // they pair with those entries.
                return force_names(r.design.limit_other_forces.count, r.design.limit_other_forces.entry);
              }},
      TextRow{"trial force names", 22, [](const DesignData& d) { return force_names(d.forces.trial_force_table); },
              [](const Run& r) {
                return force_names(r.design.trial_other_forces.count, r.design.trial_other_forces.entry);
              }},
  };
}

}  // namespace qdx::examples::testing
