// The ground sections into the screen and back: the section list from the
// committed sections, the page from the working copy, the commit. Number
// boxes remember the value they show, so that a section shown and collected
// without an edit gives back every digit the format does not show.
#include "main/conditions/ground_commit.h"
#include "main/conditions/ground_conditions_screen.h"
#include "main/datastore/design_data.h"

namespace qdx::conditions {

namespace {

data::GroundData& ground() { return data::design_data().ground; }

// The field of each box txt_gm4(i), i = 0..33.
double* box_field(data::GroundSection& s, int i) {
  switch (i) {
    case 0: return &s.sand_embedment[0];
    case 1: return &s.sand_embedment[1];
    case 2: return &s.rubble_unit_weight[0];
    case 3: return &s.rubble_unit_weight[1];
    case 4: return &s.clay_embedment[0];
    case 5: return &s.clay_embedment[1];
    case 6: return &s.subsoil_unit_weight[0];
    case 7: return &s.subsoil_unit_weight[1];
    case 8: return &s.cover_unit_weight[0];
    case 9: return &s.cover_unit_weight[1];
    case 10: return &s.shape_factor;
    case 11: return &s.mean_n_value;
    case 12: return &s.sand_friction_angle;
    case 13: return &s.sand_n_gamma;
    case 14: return &s.sand_n_q;
    case 15: return &s.clay_cohesion_gradient;
    case 16: return &s.clay_cohesion;
    case 17: return &s.scp_replacement_ratio;
    case 18: return &s.scp_pile_unit_weight;
    case 19: return &s.scp_pile_friction_angle;
    case 20: return &s.scp_n_gamma;
    case 21: return &s.scp_n_q;
    case 22: return &s.scp_clay_cohesion_gradient;
    case 23: return &s.scp_clay_cohesion;
    case 24: return &s.clay_cohesion_level;
    case 25: return &s.scp_clay_cohesion_level;
    case 26: return &s.mound_shoulder_sea;
    case 27: return &s.mound_slope_sea;
    case 28: return &s.mound_shoulder_harbour;
    case 29: return &s.mound_slope_harbour;
    case 30: return &s.trench_shoulder_sea;
    case 31: return &s.trench_slope_sea;
    case 32: return &s.trench_shoulder_land;
    case 33: return &s.trench_slope_land;
    default: return nullptr;
  }
}

constexpr int kBoxes = 34;

bool valid_section(int k) { return k >= 0 && k < kGroundSections; }

}  // namespace

void GroundConditionsScreen::set_type_label(int k, const std::string& text) {
  lbl_gm3(k).set_caption(text);
  lbl_gm3_Change(k);
}

void GroundConditionsScreen::subDispDanmen() {
  data::GroundData& g = ground();
  g.ground_edit_copy = g.sections;
  // The labels go before the count: a typed label enables its sub-tab and
  // the count rule then disables those beyond the count.
  for (int k = 0; k < 5; ++k) {
    int type = g.sections[static_cast<size_t>(k)].ground_type;
    set_type_label(k + 1, kGroundTypeCaptions[type >= 1 && type <= 5 ? type : 0]);
  }
  int count = g.ground_section_count;
  cbo_gm3->set_list_index(count >= 0 && count <= 5 ? count : -1);
  for (int k = 0; k < 5; ++k) {
    opt_gm3(k).set_value(false);
    opt_gm3(k + 5).set_value(false);
  }
  if (count > 0) {
    opt_gm3(0).set_value(true);
    int type = g.sections[0].ground_type;
    if (type >= 1 && type <= 5) opt_gm3(type + 4).set_value(true);
  }
  // The page on a section sub-tab belongs to the document shown before: the
  // sub-tab change that follows must not collect it into the new one.
  form.ground_tab = 0;
  if (form.tab_gm(1).tab() == 0) return;
  std::string panel = form.stv_gm.panel_text(1);
  form.tab_gm(1).set_tab(0);
  // The sub-tab change enabled this screen's list page; while another
  // screen is open, its page stays the one enabled.
  if (form.tab_no == 1) return;
  form.tab_gm(1).set_enabled(false);
  form.page(1, 0).set_enabled(false);
  int open = form.tab_gm(form.tab_no).tab();
  if (open >= 0 && open < form.page_count(form.tab_no)) form.page(form.tab_no, open).set_enabled(true);
  form.stv_gm.set_panel_text(1, panel);
}

void GroundConditionsScreen::subGetDanmen() {
  std::array<std::string, 5> labels;
  for (int k = 0; k < 5; ++k) labels[static_cast<size_t>(k)] = lbl_gm3(k + 1).caption();
  commit_ground_sections(ground(), cbo_gm3->list_index() < 0 ? 0 : cbo_gm3->list_index(), labels);
  subDispDanmen();
}

void GroundConditionsScreen::subDispJiban(int k) {
  if (!valid_section(k)) return;
  data::GroundSection& s = ground().ground_edit_copy[static_cast<size_t>(k)];
  table_warned_ = false;
  jb_disp = 1;
  for (int i = 0; i < kBoxes; ++i) txt_gm4(i).show_value(*box_field(s, i), soil_box_decimals(i));
  int formula = s.friction_formula - 1;
  cbo_gm4->set_list_index(formula >= 0 && formula < cbo_gm4->list_count() ? formula : -1);
  if (s.bearing_factor_mode == 0 || s.bearing_factor_mode == 1) Opt_Jb_NrNq(s.bearing_factor_mode).set_value(true);
  if (s.fishing_bearing_method == 0 || s.fishing_bearing_method == 1) Opt_gm4(s.fishing_bearing_method).set_value(true);
  if (s.nq_unit_weight_rule == 0 || s.nq_unit_weight_rule == 1) Opt_gm4(s.nq_unit_weight_rule + 2).set_value(true);
  jb_disp = 0;
  // The derived values belong to the section shown: a mean N of 0 leaves
  // the φ label as it is, which must not be the one of another section.
  for (int label : {17, 18, 19, 26, 27}) lbl_gm4(label).set_caption("0.00");
  txt_gm4_Change(11);
  txt_gm4_Change(12);
  txt_gm4_Change(19);
}

void GroundConditionsScreen::subGetJiban(int k) {
  if (!valid_section(k)) return;
  data::GroundSection& s = ground().ground_edit_copy[static_cast<size_t>(k)];
  for (int i = 0; i < kBoxes; ++i) *box_field(s, i) = txt_gm4(i).value();
  s.friction_formula = static_cast<int16_t>(cbo_gm4->list_index() + 1);
  s.bearing_factor_mode = Opt_Jb_NrNq(0).value() ? 0 : 1;
  s.fishing_bearing_method = Opt_gm4(0).value() ? 0 : 1;
  s.nq_unit_weight_rule = Opt_gm4(2).value() ? 0 : 1;
}

}  // namespace qdx::conditions
