#include "examples/largest_document.h"

#include <cstdio>
#include <string>
#include <vector>

#include "examples/example_document.h"
#include "main/datastore/block_outline.h"

namespace qdx::examples {
// Its own namespace: the example's file is compiled in the same batch.
namespace largest {
namespace {

using data::DesignData;

constexpr int16_t kOn = 1;
constexpr int kSlots = 4;        // water levels
constexpr int kPoints = kCheckPoints;
constexpr int kBlocks = kBlockSlots;

// The wall, from the mound up: a caisson, cellular blocks stacked on it and
// thin layers of crown concrete, each an outline of as many vertices as the
// polygon editor takes.
constexpr double kBase = -10.0;
constexpr double kCaissonTop = 0.0;  // L.W.L.
constexpr double kWidth = 18.0;
constexpr int kCellulars = 4;
constexpr double kCellularHeight = 1.8;  // the second base at H.W.L.
constexpr double kCrownBase = kCaissonTop + kCellulars * kCellularHeight;  // +7.2
constexpr int kCrowns = kBlocks - 1 - kCellulars;                          // 15
constexpr double kCrownLayer = 0.25;
constexpr double kCrest = kCrownBase + kCrowns * kCrownLayer;  // +10.95
constexpr int kPolygonPoints = 100;                            // the polygon editor's rows

constexpr int kCaissonSlot = 0;
constexpr int kFirstCellular = 1;
constexpr int kFirstCrown = kFirstCellular + kCellulars;

double block_base(int slot) {
  if (slot == kCaissonSlot) return kBase;
  if (slot < kFirstCrown) return kCaissonTop + (slot - kFirstCellular) * kCellularHeight;
  return kCrownBase + (slot - kFirstCrown) * kCrownLayer;
}

// A name of the stem and a number of two full-width digits.
std::string numbered(const char* stem, int n) {
  static const char* const kDigits[] = {"０", "１", "２", "３", "４", "５", "６", "７", "８", "９"};
  return std::string(stem) + kDigits[n / 10 % 10] + kDigits[n % 10];
}

void water_levels(DesignData& d) {
  auto& c = d.conditions;
  const double levels[kSlots] = {1.8, 0.0, 2.5, 1.0};
  for (int t = 0; t < kSlots; ++t) {
    c.tide_used[t] = kOn;
    c.tide_level[t] = levels[t];
    c.breaking_effect[t] = 1;
    c.wave_h13[t] = 5.5;
    c.wave_hmax[t] = 9.9;
    c.wave_period[t] = 11.0;
    c.ground_h[t] = -15.0;
    c.ground_hb[t] = -16.5;
    c.seismic_coefficient[t] = 0.1;
    c.impulsive_breaking[t] = 1;
    c.lambda_mode[t] = 1;
    for (auto& situation : c.case_switches[t]) situation[0] = situation[1] = kOn;
    // Tsunami formulas 0 to 3, one a level.
    c.tsunami_push_formula[t] = static_cast<int16_t>(t);
    c.tsunami_amplitude[t] = 2.0;
    c.tsunami_eta_front[t] = 5.0;
    c.tsunami_eta_rear[t] = 1.0;
    c.tsunami_alpha_front[t] = 1.05;
    c.tsunami_alpha_rear[t] = 0.9;
    c.tsunami_pull_eta_front[t] = -1.0;
    c.tsunami_pull_eta_rear[t] = 2.0;
    c.tsunami_pull_alpha_front[t] = 1.0;
    c.tsunami_pull_alpha_rear[t] = 1.0;
  }
  c.tide_name[3] = "任意潮位";
  // The reductions of the uplift and of the dynamic pressure, the latter
  // between levels where the wall's pressure is divided anyway.
  c.uplift_reduction = 1, c.uplift_reduction_n = 0.8, c.uplift_reduction_points = 1;
  c.pressure_reduction = 1, c.reduction_rate = 0.8, c.reduction_top = kCrownBase, c.reduction_bottom = kCaissonTop;
  c.upper_slope_formula = 1;
  c.slope_lower_x = 0, c.slope_lower_y = kCrownBase, c.slope_upper_x = 0.8, c.slope_upper_y = kCrest;
}

// The limit-state rows and the sixteen fatigue waves, each with the force
// table the editor fills.
void limit_states(DesignData& d) {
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
  c.fatigue_wave_count = data::kFatigueWaves;
  for (int w = 0; w < data::kFatigueWaves; ++w) {
    c.fatigue_tide_used[w] = kOn;
    c.fatigue_case_switches[w][0][0] = c.fatigue_case_switches[w][0][1] = kOn;
    c.fatigue_tide_level[w] = 0.0;
    c.fatigue_h13[w] = 4.0 - 0.2 * w;
    c.fatigue_hmax[w] = 1.8 * c.fatigue_h13[w];
    c.fatigue_wave_period[w] = 9.0 - 0.2 * w;
    c.fatigue_ground_h[w] = -15.0;
    c.fatigue_ground_hb[w] = -16.5;
  }
  auto& t = d.forces.limit_state_force_table;
  for (int row = 0; row < data::kLimitStateCases; ++row) {
    t.entry_counts[row] = data::kLimitStateForces - 1;
    for (int k = 0; k < t.entry_counts[row]; ++k) {
      data::OtherForce& f = t.entries[row][k];
      f.force_name = numbered("限界外力", k + 1);
      f.vertical_force = 20.0 + k;
      f.horizontal_force = 5.0 + k;
      f.action_x = 9.0, f.action_y = kCaissonTop;
    }
  }
  auto& k = d.blocks.block_table[kCaissonSlot].caisson;
  k.lift_count = 8;
  for (int i = 0; i < 8; ++i) k.lift_heights[i] = (kCaissonTop - kBase) / 8;
}

// 20 forces in every case, each acting at every check point; every other
// one with its moments typed in.
void other_forces(DesignData& d) {
  auto& t = d.forces.other_forces;
  for (int c = 0; c < kLoadCases; ++c) {
    t.entry_counts[c] = kOtherForcesPerCase;
    for (int k = 0; k < kOtherForcesPerCase; ++k) {
      data::OtherForce& f = t.entries[c][k];
      // As long as a name may be: 20 characters.
      f.force_name = numbered("外力（上載荷重・係船力・防舷材反力）", k + 1);
      f.vertical_force = 10.0 + k;
      f.horizontal_force = 2.0 + 0.5 * k;
      f.action_x = 9.0;
      f.action_y = kCrest - 0.5;
      f.moment_mode = static_cast<int16_t>(k % 2);
      if (f.moment_mode == 1) f.vertical_moment = 90.0 + k, f.horizontal_moment = 20.0 + k;
      f.partial_factors = {1.0, 1.1, 1.1, 1.0, 1.1};
      f.point_switches.fill(1);
    }
  }
}

// Sections A to E, one of each ground type.
void ground(DesignData& d, bool fishing_port) {
  auto& g = d.ground;
  g.ground_section_count = kGroundSections;
  for (int k = 1; k < kGroundSections; ++k) g.sections[k] = g.sections[0];
  for (int k = 0; k < kGroundSections; ++k) {
    auto& s = g.sections[k];
    s.ground_type = static_cast<int16_t>(k + 1);
    s.subsoil_unit_weight = {19.0, 9.0};
    s.sand_embedment = {1.0, 1.0};
    s.clay_embedment = {1.0, 1.0};
    s.clay_cohesion_gradient = 2.0, s.clay_cohesion = 30.0, s.clay_cohesion_level = -16.0;
    s.scp_replacement_ratio = 0.5, s.scp_pile_friction_angle = 30.0;
    s.scp_clay_cohesion_gradient = 2.0, s.scp_clay_cohesion = 30.0, s.scp_clay_cohesion_level = -16.0;
    s.scp_n_gamma = 20, s.scp_n_q = 18;
    // Bearing factors from φ are not taken under partial factors.
    s.bearing_factor_mode = 0, s.sand_n_gamma = 40, s.sand_n_q = 33;
    // The fishing port's bearing by the mound's width: the mound and a
    // trench under it, both shaped.
    if (fishing_port) {
      s.fishing_bearing_method = 1;
      s.sand_embedment = s.clay_embedment = {2.0, 0.5};
      s.mound_shoulder_sea = s.mound_shoulder_harbour = 0.5;
      s.mound_slope_sea = s.mound_slope_harbour = 2.0;
      s.trench_shoulder_sea = s.trench_shoulder_land = 1.0;
      s.trench_slope_sea = s.trench_slope_land = 1.5;
    }
  }
}

void caisson(DesignData& d) {
  auto& b = d.blocks.block_table[kCaissonSlot];
  b.block_type = static_cast<int16_t>(BlockType::Caisson);
  auto& k = b.caisson;
  k.heights = {kCaissonTop - kBase, 0.7, 0, kCaissonTop - kBase - 0.7, 0};
  k.label_y = (kBase + kCaissonTop) / 2;
  k.rooms_across = k.rooms_along = 8;
  k.widths[2] = 0.45, k.widths[3] = 0.2;
  k.lengths[1] = 0.45, k.lengths[2] = 0.2;
  for (int i = 0; i < 8; ++i) {
    k.room_widths[i] = (kWidth - 2 * 0.45 - 7 * 0.2) / 8;
    k.room_lengths[i] = (14.8 - 2 * 0.45 - 7 * 0.2) / 8;
  }
  k.layer_count = 5;
  const char* names[] = {"蓋コンクリート", "中詰砂１", "中詰石", "中詰砂２", "中詰砂３"};
  const double thickness[] = {0.5, 2.5, 2.5, 1.9, 1.9};  // the inner height 9.3
  for (int j = 0; j < 5; ++j) {
    k.layer_names[j] = names[j];
    for (int i = 0; i < 8; ++i) k.layer_thickness[j][i] = thickness[j];
    k.layer_saturated[j] = j == 0 ? 22.6 : 20.0;
    k.layer_wet[j] = j == 0 ? 22.6 : 18.0;
    k.layer_submerged[j] = j == 0 ? 12.5 : 10.0;
    k.layer_weight_class[j] = static_cast<int16_t>(j == 0 ? 1 : 2);
  }
}

// A cellular block on the block below it: walls and a slab of concrete,
// eight rooms each way, a lid and two fills, the upper one pulled out.
void cellular(DesignData& d, int slot) {
  auto& b = d.blocks.block_table[slot];
  b = d.blocks.block_table[kCaissonSlot];
  b.block_type = static_cast<int16_t>(BlockType::Cellular);
  auto& k = b.caisson;
  k.name = numbered("セルラー", slot);
  k.ref_y = block_base(slot);
  k.label_y = k.ref_y + kCellularHeight / 2;
  k.heights = {kCellularHeight, 0.3, 0, kCellularHeight - 0.3, 0};
  k.layer_count = 3;
  k.layer_names = {};
  k.layer_names[0] = "蓋コンクリート", k.layer_names[1] = "中詰石", k.layer_names[2] = "中詰砂";
  for (auto& layer : k.layer_thickness) layer.fill(0);
  for (int i = 0; i < 8; ++i) k.layer_thickness[0][i] = 0.2, k.layer_thickness[1][i] = 0.6, k.layer_thickness[2][i] = 0.7;
  k.layer_weight_class = {};
  k.layer_weight_class[0] = 1, k.layer_weight_class[1] = k.layer_weight_class[2] = 2;
  k.layer_pullout = {};
  k.layer_pullout[1] = 1;
  k.lift_count = 0;
  k.lift_heights = {};
}

// A layer of crown concrete 18 m wide, of 100 vertices clockwise from the
// sea-side bottom corner.
void crown(DesignData& d, int slot) {
  auto& b = d.blocks.block_table[slot];
  b.block_type = static_cast<int16_t>(BlockType::Polygon);
  auto& p = b.polygon;
  p.name = numbered("上部工", slot - kFirstCrown + 1);
  p.weight_class = 1;
  p.ref_x = 0.0;
  p.ref_y = block_base(slot);
  p.specific_weights = {22.6, 12.5, 22.6, 0, 0, 0, 0};
  p.vertex_x.fill(data::kUnsetCoordinate);
  p.vertex_y.fill(data::kUnsetCoordinate);
  p.vertex_x[data::kPolygonVertexLimit] = p.vertex_y[data::kPolygonVertexLimit] = 0;
  // Up the sea side, along the top (49 vertices), back along the base (50).
  p.vertex_x[0] = 0.0, p.vertex_y[0] = 0.0;
  for (int v = 1; v < 50; ++v) p.vertex_x[v] = kWidth * (v - 1) / 48, p.vertex_y[v] = kCrownLayer;
  for (int k = 0; k < 50; ++k) p.vertex_x[50 + k] = kWidth - kWidth * k / 50, p.vertex_y[50 + k] = 0.0;
  p.vertex_count = kPolygonPoints;
  p.label_x = kWidth / 2, p.label_y = p.ref_y + kCrownLayer / 2;
  p.weight_length = p.metre_length = 1.0;
}

void blocks(DesignData& d) {
  caisson(d);
  for (int s = kFirstCellular; s < kFirstCrown; ++s) cellular(d, s);
  for (int s = kFirstCrown; s < kBlocks; ++s) crown(d, s);
  auto& t = d.blocks;
  for (int s = 0; s < kBlocks; ++s) {
    t.block_labels[s] = static_cast<int16_t>(s);
    data::subSetBlkPts(t, s);
  }
  t.block_count = t.stored_block_count = kBlocks;
  d.conditions.wave_top_level = kCrest;
}

// The check planes, from the top down: the bases of ten crown layers, of
// the cellular blocks and of the caisson; each takes every block above it.
void check_points(DesignData& d, const LargestChoice& choice) {
  std::vector<int> planes;
  for (int s = kFirstCrown + 9; s >= kFirstCrown; --s) planes.push_back(s);
  for (int s = kFirstCrown - 1; s >= kFirstCellular; --s) planes.push_back(s);
  planes.push_back(kCaissonSlot);
  d.conditions.check_point_count = kPoints;
  for (int i = 0; i < kPoints; ++i) {
    data::CheckPoint& p = d.check_points[i];
    const double level = block_base(planes[i]);
    p.point_number = static_cast<int16_t>(i);
    p.related_blocks = {};
    p.related_block_count = 0;
    for (int s = 0; s < kBlocks; ++s)
      if (block_base(s) >= level) p.related_blocks[s] = 1, ++p.related_block_count;
    p.point_x = {kWidth, 0.0, 0};
    p.point_y = {level, level, 0};
    p.front_toe = {0.0, level};
    p.rear_toe = {kWidth, level};
    // Too little friction for the wall alone: the anchors are needed.
    p.friction_coefficient = choice.backfill ? 0.6 : 0.25;
    // The backfill whose report is the longest: the fishing port's, or the
    // harbour's first kind.
    if (choice.backfill) {
      p.backfill_kind = static_cast<int16_t>(choice.fishing_port ? 2 : 3);
      if (choice.fishing_port) p.backfill_values = {kCrest, 5, 5, 18, 10, 30, 15};
      else p.backfill_values = {kCrest, 5, 5, 18, 10, 0.6, 0};
    }
  }
  if (choice.backfill) return;
  auto& a = d.conditions.anchor;
  a.anchor_study = 1;
  a.anchor_angle = 90.0;
  // Close enough that an anchor of the catalogue holds what each takes.
  a.anchor_x = 15, a.anchor_y = kCrest, a.anchor_spacing = 0.5;
  a.anchor_per_point = 1;
  a.anchor_point_switches.fill(1);
}

void cellular_check(DesignData& d) {
  auto& c = d.conditions;
  c.cellular_check = 1;
  c.cellular_load_count = 3;
  for (int k = 0; k < 3; ++k) {
    c.cellular_load_top[k] = kCrownBase - k * 2.0;
    c.cellular_load_bottom[k] = kCrownBase - k * 2.0 - 1.0;
    c.cellular_load_weight[k] = 20.0;
    c.cellular_load_weight_submerged[k] = 10.0;
  }
  c.cellular_surcharge = 10.0;
}

// Five groups of fifty dimension points along the wall's face.
void dimension_points(DesignData& d) {
  auto& c = d.conditions;
  for (int g = 0; g < data::kDimensionGroups; ++g) {
    c.dimension_point_count[g] = data::kDimensionPoints;
    for (int k = 0; k < data::kDimensionPoints; ++k) {
      c.dimension_point_x[g][k] = g * 4.0;
      c.dimension_point_y[g][k] = kBase + (kCrest - kBase) * k / (data::kDimensionPoints - 1);
    }
  }
}

void make(data::DesignData& d, const LargestChoice& choice) {
  make_caisson_breakwater(d);
  auto& c = d.conditions;
  c.saved_title = "largest";
  c.design_standard = static_cast<int16_t>(choice.fishing_port ? 2 : 1);
  c.partial_factor_method = 1;
  c.safety_factor_report = 1;
  c.result_list_figure = 1;
  c.result_list_table = 1;
  water_levels(d);
  blocks(d);
  check_points(d, choice);
  limit_states(d);
  other_forces(d);
  ground(d, choice.fishing_port);
  cellular_check(d);
  dimension_points(d);
}

}  // namespace
}  // namespace largest

void make_largest_document(data::DesignData& data, const LargestChoice& choice) { largest::make(data, choice); }

}  // namespace qdx::examples
