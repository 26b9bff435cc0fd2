#include "data/forms/tests/engine_variants.h"

#include "main/datastore/block_outline.h"
#include "main/trial/time_history_import.h"

namespace qdx::forms::testing {
namespace {

using data::DesignData;

constexpr int kWave = 0, kQuake = 1, kTsunami = 2;

void study(DesignData& d, int slot, int situation, int side) { d.conditions.case_switches[slot][situation][side] = 1; }
void study_both(DesignData& d, int slot, int situation) {
  study(d, slot, situation, 0);
  study(d, slot, situation, 1);
}
void skip_waves(DesignData& d) {
  for (auto& slot : d.conditions.case_switches)
    for (auto& situation : slot) situation.fill(2);
}
// A further water level: H.H.W.L. (slot 2) or the arbitrary level (slot 3).
void use_slot(DesignData& d, int slot, double level) {
  auto& c = d.conditions;
  c.tide_used[slot] = 1;
  c.tide_level[slot] = level;
  c.breaking_effect[slot] = 1;
  c.wave_h13[slot] = 5.5;
  c.wave_hmax[slot] = 9.9;
  c.wave_period[slot] = 11.0;
  c.ground_h[slot] = -15.0;
  c.ground_hb[slot] = -16.5;
}
// A tsunami at a slot: Tanimoto-type formulas (0, 1) take the incident
// height, the others the inundation heights and their coefficients.
void tsunami(DesignData& d, int slot, int formula) {
  auto& c = d.conditions;
  study_both(d, slot, kTsunami);
  c.tsunami_push_formula[slot] = static_cast<int16_t>(formula);
  c.tsunami_amplitude[slot] = 2.0;
  c.tsunami_eta_front[slot] = 5.0;
  c.tsunami_eta_rear[slot] = 1.0;
  c.tsunami_alpha_front[slot] = 1.05;
  c.tsunami_alpha_rear[slot] = 0.9;
  c.tsunami_pull_eta_front[slot] = -1.0;
  c.tsunami_pull_eta_rear[slot] = 2.0;
  c.tsunami_pull_alpha_front[slot] = 1.0;
  c.tsunami_pull_alpha_rear[slot] = 1.0;
}

// A copy of the example's caisson (cellular block) with `rooms` rooms
// across, each room's infill given on its own, placed at x.
void add_box(DesignData& d, int slot, BlockType type, int rooms, double x) {
  auto& b = d.blocks.block_table[slot];
  b = d.blocks.block_table[0];
  b.block_type = static_cast<int16_t>(type);
  auto& k = b.caisson;
  k.ref_x = x;
  k.label_x = x + 9.0;
  k.rooms_across = static_cast<int16_t>(rooms);
  k.room_widths = {};
  for (int i = 0; i < rooms; ++i) k.room_widths[i] = (18.0 - 2 * 0.45 - (rooms - 1) * 0.2) / rooms;
  k.layer_thickness_mode = 1;
  for (auto& layer : k.layer_thickness) layer.fill(0);
  for (int i = 0; i < rooms; ++i) k.layer_thickness[0][i] = 0.5, k.layer_thickness[1][i] = 10.8;
}

// Blocks of every kind beside the example's wall, related to no check
// point: the check list describes each.
void every_block(DesignData& d) {
  auto& t = d.blocks;
  int slot = 2;
  for (int rooms : {2, 3, 4, 5}) {
    add_box(d, slot, BlockType::Caisson, rooms, 30.0 * (slot + 1));
    ++slot;
  }
  for (int rooms : {2, 3, 4, 5}) {
    add_box(d, slot, BlockType::Cellular, rooms, 30.0 * (slot + 1));
    ++slot;
  }
  auto& r = t.block_table[slot];
  r.block_type = static_cast<int16_t>(BlockType::Rectangle);
  r.polygon.name = "根固め";
  r.polygon.weight_class = 1;
  r.polygon.ref_x = -4.0, r.polygon.ref_y = -10.0;
  r.polygon.vertex_x[0] = 3.0, r.polygon.vertex_y[0] = 1.0;
  r.polygon.specific_weights = {22.6, 12.5, 22.6, 0, 0, 0, 0};
  r.polygon.weight_length = 2.0;
  r.polygon.metre_length = 1.0;
  d.check_points[1].related_blocks[slot] = 1;
  ++d.check_points[1].related_block_count;
  ++slot;
  auto& a = t.block_table[slot];
  a.block_type = static_cast<int16_t>(BlockType::Absorber);
  a.absorber.name = "消波ブロック";
  a.absorber.ref_x = 300.0, a.absorber.ref_y = -10.0;
  a.absorber.width = 3.0, a.absorber.height = 4.0, a.absorber.length = 2.0;
  a.absorber.volume = 20.0, a.absorber.weight = 450.0;
  a.absorber.specific_weights = {22.5, 12.4, 0, 0, 0, 0, 0};
  ++slot;
  t.catalogue_count = 1;
  auto& s = t.catalogue_shapes[0];
  s.shape_name = "BLOCK-A";
  s.shape_kind = "直立消波";
  s.width = 3.0, s.length = 2.0, s.height = 4.0;
  s.centroid_gx = 1.5, s.centroid_gy = 2.0, s.shape_volume = 20.0;
  s.shape_layer_count = 2;
  s.layer_height[1] = 2.0, s.layer_height[2] = 4.0;
  s.layer_volume[1] = 10.0, s.layer_volume[2] = 10.0;
  s.layer_total_volume[1] = 10.0, s.layer_total_volume[2] = 20.0;
  s.layer_gx[1] = 1.5, s.layer_gx[2] = 1.5;
  s.shape_point_count = 4;
  const double px[] = {0, 0, 3, 3}, py[] = {0, 4, 4, 0};
  for (int k = 0; k < 4; ++k) s.shape_point_x[k + 1] = px[k], s.shape_point_y[k + 1] = py[k];
  s.segment_count = 4;
  for (int k = 0; k < 4; ++k) {
    s.segment_start[k + 1] = static_cast<int16_t>(k + 1);
    s.segment_end[k + 1] = static_cast<int16_t>((k + 1) % 4 + 1);
  }
  auto& c = t.block_table[slot];
  c.block_type = static_cast<int16_t>(BlockType::CatalogueAbsorber);
  c.catalogue_block.name = "消波ブロックB";
  c.catalogue_block.ref_x = 320.0, c.catalogue_block.ref_y = -10.0;
  c.catalogue_block.width = 3.0, c.catalogue_block.height = 4.0, c.catalogue_block.length = 2.0;
  c.catalogue_block.volume = 20.0, c.catalogue_block.weight = 450.0;
  c.catalogue_block.shape_index = 0;
  ++slot;
  // Two foot-protection blocks of a parapet's outline under water, related
  // to the base: one weighed per metre, one over two metres.
  for (double length : {1.0, 2.0}) {
    auto& p = t.block_table[slot];
    p.block_type = static_cast<int16_t>(BlockType::Polygon);
    p.polygon.name = length == 1.0 ? "根固めA" : "根固めB";
    p.polygon.weight_class = 1;
    p.polygon.ref_x = length == 1.0 ? -8.0 : -16.0, p.polygon.ref_y = -10.0;
    p.polygon.specific_weights = {22.6, 12.5, 22.6, 0, 0, 0, 0};
    const double xs[] = {0.0, 0.0, 2.0, 2.0, 6.0, 6.0}, ys[] = {0.0, 2.0, 2.0, 1.0, 1.0, 0.0};
    p.polygon.vertex_x.fill(9999.0);
    p.polygon.vertex_y.fill(9999.0);
    p.polygon.vertex_x[data::kPolygonVertexLimit] = p.polygon.vertex_y[data::kPolygonVertexLimit] = 0;
    p.polygon.vertex_count = 6;
    for (int v = 0; v < 6; ++v) p.polygon.vertex_x[v] = xs[v], p.polygon.vertex_y[v] = ys[v];
    p.polygon.label_x = p.polygon.ref_x + 3.0, p.polygon.label_y = -9.0;
    p.polygon.weight_length = length;
    p.polygon.metre_length = 1.0;
    d.check_points[1].related_blocks[slot] = 1;
    ++d.check_points[1].related_block_count;
    ++slot;
  }
  for (int k = 0; k < slot; ++k) {
    t.block_labels[k] = static_cast<int16_t>(k);
    data::subSetBlkPts(t, k);
  }
  t.block_count = t.stored_block_count = static_cast<int16_t>(slot);
}

// A passive resistance behind the wall base (an other force named with
// "@"), in every wave case of both levels: it acts at the wall base only.
void passive_resistance(DesignData& d, double force = 300.0, std::initializer_list<int> cases = {0, 1, 6, 7}) {
  auto& t = d.forces.other_forces;
  for (int c : cases) {
    data::OtherForce f;
    f.force_name = "@受働抵抗";
    f.horizontal_force = force;
    f.action_x = 18.0, f.action_y = -9.5;
    f.point_switches[0] = f.point_switches[1] = 1;
    t.entries[c][t.entry_counts[c]++] = f;
  }
}

void anchors(DesignData& d, double angle) {
  auto& a = d.conditions.anchor;
  a.anchor_study = 1;
  a.anchor_angle = angle;
  a.anchor_x = 15, a.anchor_y = 2, a.anchor_spacing = 1.0;
  // A friction too low for the wall alone.
  d.check_points[0].friction_coefficient = d.check_points[1].friction_coefficient = 0.45;
}

// A heavy load near the harbour edge in the trough cases: the resultant
// falls beyond the base's middle. The eccentric load is checked also at
// the small inclination that this leaves.
void load_at_rear(DesignData& d, double load = 3000.0) {
  d.conditions.bishop_low_inclination = 1;
  auto& t = d.forces.other_forces;
  for (int c : {1, 7}) {
    data::OtherForce f;
    f.force_name = "上載荷重";
    f.vertical_force = load;
    f.action_x = 17.5, f.action_y = 2.0;
    f.point_switches[0] = f.point_switches[1] = 1;
    t.entries[c][t.entry_counts[c]++] = f;
  }
}

// Other forces as large as the force grid takes them, under the partial
// factors: in the wave crest of H.W.L. an upward force of 2500 kN/m and one
// of 12000 kN/m lift the wall, with a force of 2500 kN/m towards the sea;
// in that of L.W.L. a load of 12000 kN/m.
void lifted_by_other_forces(DesignData& d) {
  d.conditions.partial_factor_method = 1;
  auto& t = d.forces.other_forces;
  auto force = [](const char* name, double v, double h) {
    data::OtherForce f;
    f.force_name = name;
    f.vertical_force = v, f.horizontal_force = h;
    f.action_x = 9.0, f.action_y = -4.0;
    f.point_switches[0] = f.point_switches[1] = 1;
    return f;
  };
  t.entries[0][0] = force("揚力", -2500, -2500);
  t.entries[0][1] = force("浮上り力", -12000, 0);
  t.entry_counts[0] = 2;
  t.entries[6][0] = force("上載荷重", 12000, 0);
  t.entry_counts[6] = 1;
}

// Other forces at the force grid's limits, as the slot test's ranges take
// them: ±99999.999 kN/m at X = 999.999 m and -99.999 m, named with all the
// 22 bytes the engine reads; two of them at one check point (sums of
// ±199999.998) in the cases of H.W.L., one alone in those of L.W.L., and
// one of each pair and each single one with factors of 1.2.
void other_forces_at_limits(DesignData& d, bool partial) {
  d.conditions.partial_factor_method = partial ? 1 : 0;
  constexpr double kForce = 99999.999;
  auto& t = d.forces.other_forces;
  auto force = [](double v, double x, bool factored) {
    data::OtherForce f;
    f.force_name = "最大の外力ＡＢＣＤＥＦ";
    f.vertical_force = f.horizontal_force = v;
    f.action_x = x, f.action_y = 999.999;
    if (factored) f.partial_factors = {1.0, 1.2, 1.2, 1.2, 1.2};
    f.point_switches[0] = f.point_switches[1] = 1;
    return f;
  };
  t.entries[0][0] = force(kForce, 999.999, true);
  t.entries[0][1] = force(kForce, -99.999, false);
  t.entry_counts[0] = 2;
  t.entries[1][0] = force(-kForce, 999.999, true);
  t.entries[1][1] = force(-kForce, -99.999, false);
  t.entry_counts[1] = 2;
  t.entries[6][0] = force(-kForce, 999.999, true);
  t.entry_counts[6] = 1;
  t.entries[7][0] = force(kForce, -99.999, true);
  t.entry_counts[7] = 1;
}

// A water level below the wall base (slot 3, crest only): the load spreads
// through the dry and the submerged mound, and the water level divides the
// cover of the clay.
void low_water(DesignData& d) {
  use_slot(d, 3, -10.5);
  study(d, 3, kWave, 0);
}

// Ground sections of every type under the harbour standard, with a
// subsoil lighter than the rubble under water: sand with typed bearing
// factors and with a friction angle given; narrow shoulders on two
// sections; a page of one case; a low water level.
void harbour_ground(DesignData& d, bool partial) {
  d.conditions.partial_factor_method = partial ? 1 : 0;
  auto& g = d.ground;
  g.ground_section_count = 5;
  for (int k = 1; k < 5; ++k) g.sections[k] = g.sections[0];
  for (int k = 0; k < 5; ++k) {
    auto& s = g.sections[k];
    s.ground_type = static_cast<int16_t>(k + 1);
    s.subsoil_unit_weight = {19.0, 9.0};
    s.sand_embedment = {1.0, 1.0};
    s.clay_embedment = {1.0, 1.0};
    s.clay_cohesion_gradient = 2.0, s.clay_cohesion = 30.0, s.clay_cohesion_level = -16.0;
    s.scp_replacement_ratio = 0.5, s.scp_pile_friction_angle = 30.0;
    s.scp_clay_cohesion_gradient = 2.0, s.scp_clay_cohesion = 30.0, s.scp_clay_cohesion_level = -16.0;
    s.scp_n_gamma = 20, s.scp_n_q = 18;
  }
  g.sections[0].friction_formula = 6;
  g.sections[1].bearing_factor_mode = 0;
  g.sections[1].sand_n_gamma = 40, g.sections[1].sand_n_q = 33;
  // Partial factors: no sand takes its factors from φ.
  if (partial) g.sections[0].bearing_factor_mode = 0, g.sections[0].sand_n_gamma = 40, g.sections[0].sand_n_q = 33;
  // The friction angle from a profile of N values, the unit weights one for
  // all layers or per layer.
  auto& n = g.sections[3].n_value_profile;
  g.sections[3].friction_formula = 7;
  n.row_count = 3;
  n.weight_input_mode = partial ? 1 : 0;
  const double levels[] = {-11.0, -13.0, -15.0}, values[] = {12, 18, 25};
  for (int r = 0; r < 3; ++r) {
    n.row_level[r] = levels[r], n.row_n_value[r] = values[r], n.row_thickness[r] = 2.0;
    n.row_unit_weight[r] = 10.0, n.row_overburden[r] = 10.0 + 20.0 * r;
    n.row_friction_angle[r] = 30.0 + 2 * r;
  }
  n.n_value_sum = 55, n.profile_mean_n = 18.3;
  n.friction_angle_sum = 96, n.profile_mean_friction_angle = 32.0, n.adopted_friction_angle = 32.0;
  for (int k : {1, 3}) {
    g.sections[k].mound_shoulder_sea = g.sections[k].mound_shoulder_harbour = 0.5;
    g.sections[k].sand_embedment = {0, 0};
  }
  use_slot(d, 2, 1.0);
  study(d, 2, kWave, 0);
  low_water(d);
}

// Fishing-port ground sections of every type, whose bearing method judges
// the mound's width: on narrow shoulders the reaction spreads through the
// mound. Clay whose cohesion does not grow with depth takes the first of
// the practical formulas.
void fishing_ground(DesignData& d, bool partial) {
  auto& c = d.conditions;
  c.design_standard = 2;
  c.partial_factor_method = partial ? 1 : 0;
  auto& g = d.ground;
  g.ground_section_count = 5;
  for (int k = 1; k < 5; ++k) g.sections[k] = g.sections[0];
  const int16_t types[] = {1, 3, 2, 5, 4};
  for (int k = 0; k < 5; ++k) {
    auto& s = g.sections[k];
    s.ground_type = types[k];
    s.fishing_bearing_method = 1;
    s.sand_embedment = {2.0, 0.5};
    s.clay_embedment = {1.0, 1.0};
    const double gradient = k == 1 || k == 3 ? 0.0 : 2.0;
    s.clay_cohesion_gradient = gradient, s.clay_cohesion = 30.0, s.clay_cohesion_level = -16.0;
    s.scp_replacement_ratio = 0.5, s.scp_pile_friction_angle = 30.0;
    s.scp_clay_cohesion_gradient = gradient, s.scp_clay_cohesion = 30.0, s.scp_clay_cohesion_level = -16.0;
    s.scp_n_gamma = 20, s.scp_n_q = 18;
    s.mound_shoulder_sea = s.mound_shoulder_harbour = 0.5;
  }
  // A wide sea-side shoulder: the trough (loading seawards) stays on the
  // mound while the crest does not; a mound no thicker than the embedment
  // of the sand below it.
  g.sections[0].mound_shoulder_sea = 200.0;
  g.sections[4].sand_embedment = {1.0, 1.0};
  if (partial) g.sections[0].sand_embedment = {1.0, 1.0};
  use_slot(d, 2, 1.0);
  study(d, 2, kWave, 0);
  low_water(d);
}

}  // namespace

const std::vector<Variant>& engine_variants() {
  static const std::vector<Variant> v = {
      {"example", {}},
      {"partial",
       [](DesignData& d) {
         // Wave crests alone: the tables of one side.
         d.conditions.partial_factor_method = 1;
         for (int t : {0, 1}) d.conditions.case_switches[t][kWave][1] = 2;
       }},
      {"quake",
       [](DesignData& d) {
         study_both(d, 0, kQuake);
         study_both(d, 1, kQuake);
         // A level over the crown.
         use_slot(d, 3, 7.0);
         study_both(d, 3, kQuake);
       }},
      {"sloped-crown",
       [](DesignData& d) {
         // The crown's underside rising towards the harbour: the upper check
         // point's two pivots stand at different levels, so the inertia
         // forces are tabled for both sides.
         study_both(d, 0, kQuake);
         auto& p = d.blocks.block_table[1].polygon;
         p.vertex_y[3] = 0.5;
         data::subSetBlkPts(d.blocks, 1);
         auto& a = d.check_points[0];
         a.point_y = {2.5, 2.0, 0};
         a.front_toe = {0.0, 2.0};
         a.rear_toe = {18.0, 2.5};
       }},
      {"partial-quake",
       [](DesignData& d) {
         // The partial-factor method with the example's wave cases and the
         // earthquake from both sides at H.W.L. and L.W.L.: captions and
         // table heads at page ends of the bearing report.
         d.conditions.partial_factor_method = 1;
         study_both(d, 0, kQuake);
         study_both(d, 1, kQuake);
       }},
      {"quake-partial",
       [](DesignData& d) {
         d.conditions.partial_factor_method = 1;
         skip_waves(d);
         study_both(d, 0, kQuake);
       }},
      {"tsunami-only-partial",
       [](DesignData& d) {
         d.conditions.partial_factor_method = 1;
         skip_waves(d);
         tsunami(d, 0, 2);
       }},
      {"tsunami",
       [](DesignData& d) {
         // Formulas 0 to 3 at the four water levels; a rear height below the
         // water under the Tanimoto formula.
         use_slot(d, 2, 2.5);
         use_slot(d, 3, 1.0);
         for (int t = 0; t < 4; ++t) tsunami(d, t, t);
         d.conditions.tsunami_eta_rear[0] = -1.0;
       }},
      {"tsunami-partial",
       [](DesignData& d) {
         // Formula 4, and the design values of the tsunami's uplift.
         d.conditions.partial_factor_method = 1;
         tsunami(d, 0, 4);
         tsunami(d, 1, 2);
       }},
      {"impulsive",
       [](DesignData& d) {
         // Impulsive breaking at four levels, λ computed over the three
         // ranges of Hmax/h; Hmax above 2d at -5.0.
         auto& c = d.conditions;
         use_slot(d, 2, 2.5);
         c.wave_hmax[2] = 4.0;
         c.wave_h13[2] = 2.2;
         study_both(d, 2, kWave);
         use_slot(d, 3, -5.0);
         study_both(d, 3, kWave);
         for (int t = 0; t < 4; ++t) c.impulsive_breaking[t] = 1, c.lambda_mode[t] = 1;
         // A deep impulse depth over a short wave: δ22 above 0.
         c.impulsive_hl_mode[1] = 1, c.impulsive_depth[1] = 40.0, c.impulsive_wavelength[1] = 120.0;
         c.partial_factor_method = 1;
       }},
      {"tanimoto",
       [](DesignData& d) {
         auto& c = d.conditions;
         c.tanimoto_kojima = 1;
         c.lambda_mode[0] = 1;
         // Still water below the wall bottom: h' negative.
         use_slot(d, 2, -10.5);
         study(d, 2, kWave, 0);
       }},
      {"slope-1",
       [](DesignData& d) {
         // λV below 1 at H.W.L., 1 at L.W.L., held at its lower limit at
         // +4.0 under a short wave.
         auto& c = d.conditions;
         c.upper_slope_formula = 1;
         c.slope_lower_x = 0, c.slope_lower_y = 5.0, c.slope_upper_x = 0.8, c.slope_upper_y = 6.0;
         use_slot(d, 2, 4.0);
         c.wave_period[2] = 6.0;
         study(d, 2, kWave, 0);
         c.partial_factor_method = 1;
       }},
      {"slope-2",
       [](DesignData& d) {
         auto& c = d.conditions;
         c.upper_slope_formula = 2;
         c.slope_lower_x = 0, c.slope_lower_y = 3.0, c.slope_upper_x = 1.5, c.slope_upper_y = 6.0;
       }},
      {"slope-3",
       [](DesignData& d) {
         auto& c = d.conditions;
         c.upper_slope_formula = 3;
         c.slope_lower_x = 0, c.slope_lower_y = 3.0, c.slope_upper_x = 1.5, c.slope_upper_y = 6.0;
         c.point_label_style = 1;
       }},
      {"wave-input",
       [](DesignData& d) {
         auto& c = d.conditions;
         c.wave_length_input[0] = 1;
         c.wave_length[0] = 120.0;
         c.breaking_effect[1] = 2;
       }},
      {"fishing",
       [](DesignData& d) {
         auto& c = d.conditions;
         c.design_standard = 2;
         c.wave_h13[0] = 4.0, c.wave_hmax[0] = 4.0;
         // A clay section besides the sand, by the standard method.
         auto& g = d.ground;
         g.ground_section_count = 2;
         g.sections[1] = g.sections[0];
         g.sections[1].ground_type = 3;
         g.sections[1].clay_embedment = {1.0, 1.0};
         g.sections[1].clay_cohesion_gradient = 2.0, g.sections[1].clay_cohesion = 30.0;
         g.sections[1].clay_cohesion_level = -16.0;
       }},
      {"fishing-partial-breaking",
       [](DesignData& d) {
         auto& c = d.conditions;
         c.design_standard = 2;
         c.standing_partial_breaking = 1;
         c.wave_h13[0] = 4.0, c.wave_hmax[0] = 4.0;
       }},
      {"fishing-ground",
       [](DesignData& d) {
         fishing_ground(d, false);
         // The trough's reaction behind the middle, taken as uniform.
         load_at_rear(d);
       }},
      {"fishing-ground-composite",
       [](DesignData& d) {
         fishing_ground(d, false);
         load_at_rear(d);
         // The clay below a mound thicker than its embedment: the crest
         // and the trough (its reaction taken as uniform) both spread
         // through the mound.
         d.ground.sections[1].clay_embedment = {2.0, 0.5};
       }},
      {"fishing-ground-partial",
       [](DesignData& d) {
         fishing_ground(d, true);
         // The trough's reaction behind the middle, kept as it falls.
         load_at_rear(d);
         d.conditions.negative_e_reaction = 1;
       }},
      {"fishing-along",
       [](DesignData& d) {
         d.conditions.design_standard = 2;
         d.conditions.oblique_wave = 1;
       }},
      {"fishing-absorber",
       [](DesignData& d) {
         d.conditions.design_standard = 2;
         d.conditions.absorber_mode = 1;
       }},
      {"fishing-block",
       [](DesignData& d) {
         d.conditions.design_standard = 2;
         d.conditions.absorbing_block_formula = 1;
       }},
      {"fishing-chamber",
       [](DesignData& d) {
         d.conditions.design_standard = 2;
         d.conditions.chamber_absorber_formula = 1;
       }},
      {"fishing-submerged",
       [](DesignData& d) {
         d.conditions.design_standard = 2;
         d.conditions.submerged_breakwater_formula = 1;
       }},
      {"limit-state",
       [](DesignData& d) {
         auto& c = d.conditions;
         c.limit_state_forces = 1;
         for (int row = 0; row < 4; ++row) {
           c.ls_tide_level[row] = row % 2 == 0 ? 1.8 : 0.0;
           c.ls_wave_h13[row] = row < 2 ? 5.5 : 3.0;
           c.ls_wave_hmax[row] = row < 2 ? 9.9 : 5.4;
           c.ls_wave_period[row] = row < 2 ? 11.0 : 8.0;
           c.ls_ground_h[row] = -15.0;
           c.ls_ground_hb[row] = -16.5;
         }
         c.fatigue_forces = 1;
         c.fatigue_wave_count = 1;
         c.fatigue_tide_used[0] = 1;
         c.fatigue_case_switches[0][0][0] = c.fatigue_case_switches[0][0][1] = 1;
         c.fatigue_tide_level[0] = 1.0;
         c.fatigue_h13[0] = 2.0, c.fatigue_hmax[0] = 3.6, c.fatigue_wave_period[0] = 7.0;
         c.fatigue_ground_h[0] = -15.0, c.fatigue_ground_hb[0] = -16.5;
         c.partial_factor_method = 1;
         study_both(d, 0, kQuake);
         tsunami(d, 1, 3);
         auto& k = d.blocks.block_table[0].caisson;
         k.lift_count = 2;
         k.lift_heights[0] = 6.0, k.lift_heights[1] = 6.0;
       }},
      {"backfill",
       [](DesignData& d) {
         auto& a = d.check_points[0];
         a.backfill_kind = 4;
         a.backfill_values = {2.5, 1.3, 2, 18, 12.1, 0.615, 0};
         auto& b = d.check_points[1];
         b.backfill_kind = 3;
         b.backfill_values = {-6, 5, 5, 18, 10, 0.6, 0};
         // A page of one case, and no limit of the toe pressure.
         use_slot(d, 2, 1.0);
         study(d, 2, kWave, 0);
         d.conditions.safety_factors.sf_toe_pressure = {0, 0, 0};
       }},
      {"backfill-other",
       [](DesignData& d) {
         d.conditions.partial_factor_method = 1;
         skip_waves(d);
         study_both(d, 0, kQuake);
         tsunami(d, 1, 2);
         auto& b = d.check_points[1];
         b.backfill_kind = 5;
         b.backfill_values = {-7, 6, 4, 18, 10, 0, 0};
       }},
      {"backfill-fishing",
       [](DesignData& d) {
         auto& b = d.check_points[1];
         b.backfill_kind = 2;
         b.backfill_values = {-6, 5, 5, 18, 10, 30, 15};
       }},
      // A wide crest: the slip plane runs out through the crest; a narrow
      // one: through the slope.
      {"backfill-fishing-wide",
       [](DesignData& d) {
         auto& b = d.check_points[1];
         b.backfill_kind = 2;
         b.backfill_values = {-6, 16, 15, 18, 10, 30, 15};
       }},
      {"backfill-fishing-narrow",
       [](DesignData& d) {
         auto& b = d.check_points[1];
         b.backfill_kind = 2;
         b.backfill_values = {-6, 5, 0.5, 18, 10, 30, 15};
       },
       // The switch file of the vertical component of the backfill's
       // resistance on the trough side.
       {{"SETURAV.DAT", "SETURAV\r\n1\r\n"}}},
      {"anchor",
       [](DesignData& d) {
         // A vertical anchor; a passive resistance at the base; the
         // earthquake and the tsunami of H.W.L. as well.
         anchors(d, 90.0);
         passive_resistance(d);
         study_both(d, 0, kQuake);
         tsunami(d, 0, 2);
       }},
      {"anchor-inclined",
       [](DesignData& d) {
         // An inclined anchor head in the crown, above the upper check
         // point.
         anchors(d, 120.0);
         d.conditions.anchor.anchor_y = 4.0;
         passive_resistance(d, 30.0);
       }},
      {"passive", [](DesignData& d) { passive_resistance(d); }},
      {"passive-partial",
       [](DesignData& d) {
         d.conditions.partial_factor_method = 1;
         passive_resistance(d);
       }},
      {"other-forces",
       [](DesignData& d) {
         d.conditions.partial_factor_method = 1;
         study_both(d, 0, kQuake);
         auto& t = d.forces.other_forces;
         auto force = [](const char* name, double v, double h) {
           data::OtherForce f;
           f.force_name = name;
           f.vertical_force = v, f.horizontal_force = h;
           f.action_x = 9.0, f.action_y = 3.0;
           f.point_switches[0] = f.point_switches[1] = 1;
           return f;
         };
         t.entries[0][0] = force("係船力", 0, 50);
         t.entry_counts[0] = 1;
         t.entries[1][0] = force("上載荷重", 100, 20);
         t.entries[1][1] = force("防舷材反力", 50, -30);
         t.entry_counts[1] = 2;
       }},
      {"lifted-other-forces", lifted_by_other_forces},
      {"lifted-other-forces-safety",
       [](DesignData& d) {
         lifted_by_other_forces(d);
         d.conditions.partial_factor_method = 0;
       }},
      {"other-forces-at-limits", [](DesignData& d) { other_forces_at_limits(d, true); }},
      {"other-forces-at-limits-safety", [](DesignData& d) { other_forces_at_limits(d, false); }},
      {"ground", [](DesignData& d) { harbour_ground(d, false); }},
      {"ground-partial", [](DesignData& d) { harbour_ground(d, true); }},
      {"rear-load",
       [](DesignData& d) {
         // The design values of the eccentric load; a passive resistance
         // at L.W.L. only.
         d.conditions.partial_factor_method = 1;
         load_at_rear(d);
         passive_resistance(d, 50.0, {6, 7});
       }},
      {"rear-load-negative",
       [](DesignData& d) {
         // Heavier: the base reaction a triangle behind the middle.
         d.conditions.partial_factor_method = 1;
         load_at_rear(d, 8000.0);
         d.conditions.negative_e_reaction = 1;
         passive_resistance(d, 50.0, {6, 7});
       }},
      {"backfill-wide",
       [](DesignData& d) {
         auto& b = d.check_points[1];
         b.backfill_kind = 3;
         b.backfill_values = {-6, 16, 15, 18, 10, 0.6, 0};
       }},
      {"nothing-partial",
       [](DesignData& d) {
         d.conditions.partial_factor_method = 1;
         skip_waves(d);
       }},
      {"result-table",
       [](DesignData& d) {
         // The table form of the result list over four water levels, with
         // earthquake, tsunami and other forces.
         d.conditions.result_list_table = 1;
         use_slot(d, 2, 2.5);
         use_slot(d, 3, 1.0);
         for (int t : {2, 3}) study(d, t, kWave, 0);
         study_both(d, 0, kQuake);
         tsunami(d, 1, 2);
         passive_resistance(d, 50.0);
       }},
      {"footing",
       [](DesignData& d) {
         // A caisson on footings both sides with a rim band, weighed per
         // metre of its length, built in two lifts; a crown with a parapet
         // weighed over two metres.
         auto& k = d.blocks.block_table[0].caisson;
         k.footing_type = 1;
         k.widths[1] = 1.0, k.heights[2] = 0.8, k.haunches[2] = 0.4;
         k.haunches[0] = k.haunches[1] = 0.3;
         k.lengths[3] = 14.8;
         k.rim_band = 1, k.rim_height = 0.5, k.rim_drop = 0.5, k.rim_haunch_height = 0.2;
         k.rim_side_wall = 0.3, k.rim_partition = 0.2;
         k.lift_count = 2, k.lift_heights[0] = 6.0, k.lift_heights[1] = 6.0;
         auto& p = d.blocks.block_table[1].polygon;
         const double xs[] = {0.0, 0.0, 3.0, 3.0, 18.0, 18.0};
         const double ys[] = {0.0, 5.0, 5.0, 4.0, 4.0, 0.0};
         p.vertex_count = 6;
         for (int v = 0; v < 6; ++v) p.vertex_x[v] = xs[v], p.vertex_y[v] = ys[v];
         p.weight_length = 2.0;
         for (int slot : {0, 1}) data::subSetBlkPts(d.blocks, slot);
       }},
      {"footing-plain",
       [](DesignData& d) {
         auto& k = d.blocks.block_table[0].caisson;
         k.footing_type = 3;
         k.widths[1] = 1.0, k.heights[2] = 0.8, k.haunches[2] = 0.4;
         data::subSetBlkPts(d.blocks, 0);
       }},
      {"blocks", every_block},
      {"cellular",
       [](DesignData& d) {
         auto& b = d.blocks.block_table[0];
         b.block_type = static_cast<int16_t>(BlockType::Cellular);
         b.caisson.layer_pullout[1] = 1;
         d.conditions.cellular_check = 1;
         data::subSetBlkPts(d.blocks, 0);
       }},
      {"cellular-partial",
       [](DesignData& d) {
         auto& b = d.blocks.block_table[0];
         b.block_type = static_cast<int16_t>(BlockType::Cellular);
         b.caisson.layer_pullout[1] = 1;
         d.conditions.cellular_check = 1;
         d.conditions.partial_factor_method = 1;
         data::subSetBlkPts(d.blocks, 0);
       }},
  };
  return v;
}

const std::vector<std::unique_ptr<EngineRun>>& variant_runs() {
  static const std::vector<std::unique_ptr<EngineRun>> runs = [] {
    std::vector<std::unique_ptr<EngineRun>> out;
    for (const Variant& v : engine_variants()) out.push_back(run_engine(v.label, v.edit, false, v.extra));
    return out;
  }();
  return runs;
}

void trial_history(DesignData& d) {
  d.conditions.trial.trial_time_to = 1e6;
  std::string file = "6,1\r\n";
  for (int i = 0; i < 6; ++i) file += i % 2 == 0 ? "2.5,0.5\r\n" : "0.5,2.5\r\n";
  d.time_history = *trial::read_time_history_import(file, "trial", data::RoundingSettings{});
}

}  // namespace qdx::forms::testing
