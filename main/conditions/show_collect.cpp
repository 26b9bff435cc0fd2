// DesignData into the screen's controls and back. Number boxes remember the
// value they show, so that a screen shown and collected without an edit
// gives back every digit the format does not show.
#include <cstdint>

#include "main/conditions/collect_rules.h"
#include "main/conditions/design_conditions_screen.h"
#include "main/datastore/design_data.h"

namespace qdx::conditions {

namespace {

using Options = ui::ControlArray<ui::OptionButton>;

// Selects option `index` (each setting runs the option's rules); an index
// outside the group selects nothing.
void select(Options& options, int index) {
  if (options.exists(index)) options(index).set_value(true);
}

// Selects option base + code when the code is one of the group's `count`
// codes; another code selects nothing (it must not reach a neighbouring
// group of the same control array).
void select_code(Options& options, int base, int code, int count) {
  if (code >= 0 && code < count) select(options, base + code);
}

// The code of a two-option group: `first` when options(i) is selected.
int16_t code_of(const Options& options, int i, int16_t first, int16_t second) {
  return options(i).value() ? first : second;
}

// The index of the selected option among `indices`, counted from 0; `last`
// when none of them is selected.
int16_t selected_among(const Options& options, std::initializer_list<int> indices, int16_t last) {
  int16_t k = 0;
  for (int i : indices) {
    if (options(i).value()) return k;
    ++k;
  }
  return last;
}

// A box shown "as stored": 0, 1 and 2 (grey) as they are, others checked.
void show_stored(ui::CheckBox& box, int16_t v) { box.set_value(v == 0 || v == 2 ? v : 1); }
void show_flag(ui::CheckBox& box, int16_t v) { box.set_value(v == 1 ? 1 : 0); }
int16_t flag_of(const ui::CheckBox& box) { return box.value() == 1 ? 1 : 0; }

constexpr int kFaDecimals = 3;

}  // namespace

void DesignConditionsScreen::subDispSekkei() {
  data::ConditionsData& c = data::design_data().conditions;
  // 1-5: basics, case switches, water levels, safety factors.
  txt_gm1(0).set_text(c.project_name);
  if (c.design_standard == 1) select(opt_gm1, 0);
  if (c.design_standard == 2) select(opt_gm1, 1);
  for (int t = 0; t < 4; ++t)
    for (int p = 0; p < 6; ++p) show_flag(form.chk_gm1(6 * t + p), c.case_switches[t][p / 2][p % 2]);
  for (int t = 0; t < 4; ++t) {
    txt_gm1(12 + t).show_value(c.tide_level[t], 3);
    txt_gm1(8 + t).set_text(c.tide_name[t]);
  }
  txt_gm1(1).show_value(c.water_unit_weight, 3);
  txt_gm1(2).show_value(c.seismic_coefficient[0], 3);
  for (int s = 0; s < 3; ++s)
    for (int r = 0; r < 10; ++r) txt_gmFa(10 * s + r).show_value(c.safety_factors.row(r)[s], kFaDecimals);
  // 6-9: pressure, reaction width, labels, method, rounding.
  txt_gm1(3).show_value(c.dynamic_ground_level_sea, 3);
  txt_gm1(4).show_value(c.dynamic_ground_level_harbour, 3);
  select(opt_gm1, c.dynamic_ground_mode == 0 ? 4 : c.dynamic_ground_mode == 1 ? 5 : 6);
  txt_gm1(5).show_value(c.wave_top_level, 3);
  select_code(opt_gm1, 9, c.wave_top_input, 2);
  select_code(opt_gm1, 11, c.wave_bottom_input, 2);
  txt_gm1(6).show_value(c.wave_bottom_level, 3);
  select_code(opt_gm1, 2, c.limit_state_forces, 2);
  select_code(opt_gm1, 7, c.intensity_input, 2);
  select_code(opt_gm1, 13, c.base_width_input, 2);
  txt_gm1(7).show_value(c.base_width, 3);
  select_code(Opt_KntSw, 0, c.point_label_style, 2);
  select_code(Opt_AGm, 0, c.partial_factor_method, 2);
  select_code(Opt_Marume, 0, c.rounding_rule, 2);
  // The digits come from "MARUME.DAT" for both programs; shown, not chosen.
  select(Opt_Marume, data::design_data().memory.rounding_digits == 1 ? 3 : 2);
  show_stored(*Chk_AGm, c.safety_factor_report);
  // 10-13: uplift, reaction, backfill, cellular.
  select_code(opt_a, 0, c.uplift2_mode, 3);
  select(opt_a, c.partial_breaking_uplift == 0 ? 3 : 4);
  select_code(opt_a, 5, c.uplift_above_tide, 2);
  txt_Yk->show_value(c.uplift_above_tide_height, 3);
  select_code(opt_b, 0, c.negative_e_spread, 2);
  select_code(opt_b, 2, c.rear_spread, 2);
  select_code(opt_b, 4, c.negative_e_reaction, 2);
  select_code(opt_b, 6, c.second_layer_reaction, 2);
  select_code(opt_c, 0, c.backfill_in_bearing, 2);
  select_code(opt_c, 2, c.backfill_h1_conversion, 2);
  show_reaction_picture(6);
  show_stored(*Chk_Yat, c.uplift1_fishing);
  Txt_seru(0).show_value(c.cellular_earth_pressure_k, 2);
  Txt_seru(1).show_value(c.cellular_friction_f, 2);
  for (int i = 0; i < kCellularRows; ++i) {
    Txt_seru(4 * i + 2).show_value(c.cellular_load_top[i], 3);
    Txt_seru(4 * i + 3).show_value(c.cellular_load_bottom[i], 3);
    Txt_seru(4 * i + 4).show_value(c.cellular_load_weight[i], 3);
    Txt_seru(4 * i + 5).show_value(c.cellular_load_weight_submerged[i], 3);
  }
  Txt_seru(14).show_value(c.cellular_surcharge, 3);
  select(Opt_Seru, c.cellular_check == 1 ? 0 : 1);
  select(Opt_ykSw, c.overtopping_d_origin == 0 ? 0 : 1);
  select(Opt_ykSw, c.d_lower_limit == 0 ? 2 : 3);
  select(Opt_YkTei, c.uplift_reduction == 0 || c.uplift_reduction == 1 ? c.uplift_reduction : 2);
  Txt_YkTeiRt->show_value(c.uplift_reduction_n, c.uplift_reduction == 1 ? 3 : 1);
  select(Opt_YkTeiLv, c.uplift_reduction_points >= 0 && c.uplift_reduction_points <= 2 ? c.uplift_reduction_points : 3);
  select(Opt_BlkDv, c.polygon_cut_direction == 0 ? 0 : 1);
  // 14: report names, box order s, 3 + s, ..., 21 + s.
  auto kinds = c.load_case_names.kinds();
  for (int s = 0; s < 3; ++s)
    for (int k = 0; k < 8; ++k) txt_gm1B(3 * k + s).set_text((*kinds[k])[s]);
  // 15-16: result lists, Bishop, reduction, anchor.
  show_flag(Chk_gm1B(0), c.result_list_figure);
  show_flag(Chk_gm1B(1), c.result_list_table);
  select_code(opt_gm1, 15, c.bishop_low_inclination, 2);
  select_code(opt_gm1, 17, c.pressure_reduction, 2);
  txt_gm1(16).show_value(c.reduction_rate, 3);
  txt_gm1(17).show_value(c.reduction_top, 3);
  txt_gm1(18).show_value(c.reduction_bottom, 3);
  const data::AnchorMethod& a = c.anchor;
  select(Opt_Anka, a.anchor_study == 1 ? 0 : 1);
  const double values[] = {a.anchor_angle,         a.anchor_x,
                           a.anchor_y,             a.anchor_spacing,
                           a.anchor_bond_stress,   a.anchor_skin_friction,
                           a.anchor_safety[0],     a.anchor_safety[1],
                           a.anchor_length_unit,   a.anchor_min_length,
                           a.anchor_tension[0],    a.anchor_tension[1],
                           a.anchor_tension[2],    a.anchor_tas_safety[0],
                           a.anchor_tas_safety[1], a.anchor_tas_safety[2],
                           a.anchor_safety[2]};
  for (int k = 0; k <= 16; ++k) Txt_Anka(k).show_value(values[k], anchor_decimals(k));
  select(Opt_Anka, a.anchor_per_point == 0 ? 2 : 3);
}

void DesignConditionsScreen::subGetSekkei() {
  data::ConditionsData& c = data::design_data().conditions;
  c.project_name = trim_spaces(txt_gm1(0).text());
  c.design_standard = code_of(opt_gm1, 0, 1, 2);
  for (int t = 0; t < 4; ++t)
    for (int p = 0; p < 6; ++p)
      c.case_switches[t][p / 2][p % 2] = form.chk_gm1(6 * t + p).value() == 0 ? kCaseSkipped : kCaseStudied;
  derive_tide_used(c);
  for (int t = 0; t < 4; ++t) {
    c.tide_level[t] = txt_gm1(12 + t).value();
    c.tide_name[t] = txt_gm1(8 + t).text();
  }
  c.water_unit_weight = txt_gm1(1).value();
  c.seismic_coefficient[0] = txt_gm1(2).value();
  for (int s = 0; s < 3; ++s)
    for (int r = 0; r < 10; ++r) c.safety_factors.row(r)[s] = txt_gmFa(10 * s + r).value();

  c.dynamic_ground_level_sea = txt_gm1(3).value();
  c.dynamic_ground_level_harbour = txt_gm1(4).value();
  c.dynamic_ground_mode = selected_among(opt_gm1, {4, 5}, 2);
  c.wave_top_level = txt_gm1(5).value();
  c.wave_top_input = code_of(opt_gm1, 9, 0, 1);
  c.wave_bottom_input = code_of(opt_gm1, 11, 0, 1);
  c.wave_bottom_level = txt_gm1(6).value();
  c.limit_state_forces = code_of(opt_gm1, 2, 0, 1);
  c.intensity_input = code_of(opt_gm1, 7, 0, 1);
  c.base_width_input = code_of(opt_gm1, 13, 0, 1);
  c.base_width = txt_gm1(7).value();
  c.point_label_style = code_of(Opt_KntSw, 0, 0, 1);
  c.partial_factor_method = code_of(Opt_AGm, 0, 0, 1);
  c.rounding_rule = code_of(Opt_Marume, 0, 0, 1);
  // A greyed box (a stored 2 shown as it is) is not checked: it stores 0.
  c.safety_factor_report = flag_of(*Chk_AGm);

  c.uplift2_mode = selected_among(opt_a, {0, 1}, 2);
  c.partial_breaking_uplift = code_of(opt_a, 3, 0, 1);
  c.uplift_above_tide = code_of(opt_a, 5, 0, 1);
  c.uplift_above_tide_height = txt_Yk->value();
  c.negative_e_spread = code_of(opt_b, 0, 0, 1);
  c.rear_spread = code_of(opt_b, 2, 0, 1);
  c.negative_e_reaction = code_of(opt_b, 4, 0, 1);
  c.second_layer_reaction = code_of(opt_b, 6, 0, 1);
  c.backfill_in_bearing = code_of(opt_c, 0, 0, 1);
  c.backfill_h1_conversion = code_of(opt_c, 2, 0, 1);
  c.uplift1_fishing = flag_of(*Chk_Yat);

  c.cellular_earth_pressure_k = Txt_seru(0).value();
  c.cellular_friction_f = Txt_seru(1).value();
  std::array<CellularRow, kCellularRows> rows;
  for (int i = 0; i < kCellularRows; ++i)
    rows[i] = {Txt_seru(4 * i + 2).value(), Txt_seru(4 * i + 3).value(), Txt_seru(4 * i + 4).value(),
               Txt_seru(4 * i + 5).value()};
  store_cellular_layers(c, rows);
  c.cellular_surcharge = Txt_seru(14).value();
  c.cellular_check = code_of(Opt_Seru, 0, 1, 0);

  c.overtopping_d_origin = code_of(Opt_ykSw, 0, 0, 1);
  // "前趾点" stores 2, also for a stored 1 that it showed.
  c.d_lower_limit = code_of(Opt_ykSw, 2, 0, 2);
  c.uplift_reduction = selected_among(Opt_YkTei, {0, 1}, 2);
  c.uplift_reduction_n = Txt_YkTeiRt->value();
  c.uplift_reduction_points = selected_among(Opt_YkTeiLv, {0, 1, 2}, 3);
  c.polygon_cut_direction = code_of(Opt_BlkDv, 0, 0, 1);

  auto kinds = c.load_case_names.kinds();
  for (int s = 0; s < 3; ++s)
    for (int k = 0; k < 8; ++k) (*kinds[k])[s] = txt_gm1B(3 * k + s).text();

  c.result_list_figure = flag_of(Chk_gm1B(0));
  c.result_list_table = flag_of(Chk_gm1B(1));
  c.bishop_low_inclination = code_of(opt_gm1, 15, 0, 1);
  c.pressure_reduction = code_of(opt_gm1, 17, 0, 1);
  c.reduction_rate = txt_gm1(16).value();
  c.reduction_top = txt_gm1(17).value();
  c.reduction_bottom = txt_gm1(18).value();

  data::AnchorMethod& a = c.anchor;
  a.anchor_study = code_of(Opt_Anka, 0, 1, 0);
  a.anchor_angle = anchor_angle_to_store(Txt_Anka(0).value());
  double* targets[] = {nullptr,
                       &a.anchor_x,
                       &a.anchor_y,
                       &a.anchor_spacing,
                       &a.anchor_bond_stress,
                       &a.anchor_skin_friction,
                       &a.anchor_safety[0],
                       &a.anchor_safety[1],
                       &a.anchor_length_unit,
                       &a.anchor_min_length,
                       &a.anchor_tension[0],
                       &a.anchor_tension[1],
                       &a.anchor_tension[2],
                       &a.anchor_tas_safety[0],
                       &a.anchor_tas_safety[1],
                       &a.anchor_tas_safety[2],
                       &a.anchor_safety[2]};
  for (int k = 1; k <= 16; ++k) *targets[k] = Txt_Anka(k).value();
  a.anchor_per_point = code_of(Opt_Anka, 2, 0, 1);
}

void DesignConditionsScreen::show_crown_level() {
  txt_gm1(5).show_value(data::design_data().conditions.wave_top_level, 3);
}

}  // namespace qdx::conditions
