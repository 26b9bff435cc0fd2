#include "main/section/settlement_shift.h"

#include <algorithm>
#include <cmath>

#include "main/datastore/block_outline.h"
#include "main/datastore/check_points.h"
#include "main/datastore/design_data.h"
#include "main/section/block_anchors.h"

namespace qdx::section {

namespace {

constexpr double kOrigin = 0.0001;

struct Shift {
  double dx, dy;

  // An unset pair is no position: it stays unset.
  void point(double& x, double& y) const {
    if (x == data::kUnsetCoordinate || y == data::kUnsetCoordinate) return;
    x += dx;
    y += dy;
  }
  void level(double& y) const { y += dy; }
  template <class Row>
  void levels(Row& row, int count) const {
    count = std::clamp<int>(count, 0, static_cast<int>(row.size()));
    for (int i = 0; i < count; ++i) level(row[i]);
  }
};

void shift_polygon(data::PolygonBlockData& p, const Shift& s) {
  if (std::fabs(p.ref_x) >= kOrigin || std::fabs(p.ref_y) >= kOrigin) {
    s.point(p.ref_x, p.ref_y);
    return;
  }
  // Entered at the origin: its vertices are its positions.
  const int n = std::clamp<int>(p.vertex_count, 0, data::kPolygonVertices);
  for (int k = 0; k < n; ++k) s.point(p.vertex_x[k], p.vertex_y[k]);
}

void shift_blocks(data::BlocksData& blocks, const Shift& s) {
  for (int slot = 0; slot < kBlockSlots; ++slot) {
    data::BlockRecord& b = blocks.block_table[slot];
    if (b.block_type >= 0) {
      auto points = placement_points(b);
      const bool polygon = b.type() == BlockType::Polygon;
      if (polygon) shift_polygon(b.polygon, s);
      for (size_t k = polygon ? 1 : 0; k < points.size(); ++k) s.point(points[k].x, points[k].y);
    }
    data::subSetBlkPts(blocks, slot);
  }
}

void shift_check_points(data::DesignData& d, const Shift& s) {
  const int n = std::clamp<int>(d.conditions.check_point_count, 0, kCheckPoints);
  for (int k = 0; k < n; ++k) {
    data::CheckPoint& p = d.check_points[k];
    for (int e = 0; e < 2; ++e) s.point(p.point_x[e], p.point_y[e]);
    s.point(p.front_toe[0], p.front_toe[1]);
    s.point(p.rear_toe[0], p.rear_toe[1]);
    // Kinds 2, 3 and 5 hold the backfill's crown elevation there.
    if (p.backfill_kind == 2 || p.backfill_kind == 3 || p.backfill_kind == 5) s.level(p.backfill_values[0]);
  }
}

void shift_wave_levels(data::ConditionsData& c, const Shift& s) {
  s.levels(c.ground_hb, kTideSlots);
  s.levels(c.ground_h, kTideSlots);
  s.level(c.ground_d);
  s.level(c.ground_h_prime);
  if (c.limit_state_forces != 1) return;
  s.levels(c.ls_ground_hb, kTideSlots);
  s.levels(c.ls_ground_h, kTideSlots);
  s.level(c.ls_ground_d);
  s.level(c.ls_ground_h_prime);
  s.level(c.fatigue_ground_d);
  s.level(c.fatigue_ground_h_prime);
  s.levels(c.fatigue_ground_hb, c.fatigue_wave_count);
  s.levels(c.fatigue_ground_h, c.fatigue_wave_count);
}

void shift_dimension_points(data::ConditionsData& c, const Shift& s) {
  for (int g = 0; g < data::kDimensionGroups; ++g) {
    const int n = std::clamp<int>(c.dimension_point_count[g], 0, data::kDimensionPoints);
    for (int i = 0; i < n; ++i) s.point(c.dimension_point_x[g][i], c.dimension_point_y[g][i]);
  }
}

template <int Rows, int Entries>
void shift_forces(data::ForceTable<Rows, Entries>& table, const Shift& s) {
  for (int r = 0; r < Rows; ++r) {
    const int n = std::clamp<int>(table.entry_counts[r], 0, Entries);
    for (int e = 0; e < n; ++e) s.point(table.entries[r][e].action_x, table.entries[r][e].action_y);
  }
}

void shift_conditional_levels(data::DesignData& d, const Shift& s) {
  data::ConditionsData& c = d.conditions;
  if (c.wave_top_input == 1) s.level(c.wave_top_level);
  if (c.wave_bottom_input == 1) s.level(c.wave_bottom_level);
  if (c.dynamic_ground_mode == 2) {
    s.level(c.dynamic_ground_level_sea);
    s.level(c.dynamic_ground_level_harbour);
  }
  if (c.upper_slope_formula > 0) {
    s.point(c.slope_lower_x, c.slope_lower_y);
    s.point(c.slope_upper_x, c.slope_upper_y);
  }
  if (c.cellular_check == 1) {
    s.levels(c.cellular_load_top, c.cellular_load_count);
    s.levels(c.cellular_load_bottom, c.cellular_load_count);
  }
  for (data::GroundSection& g : d.ground.sections) {
    // A cohesion that does not grow with depth has no level to follow.
    if ((g.ground_type == 2 || g.ground_type == 3) && std::fabs(g.clay_cohesion_gradient) > kOrigin)
      s.level(g.clay_cohesion_level);
    if ((g.ground_type == 4 || g.ground_type == 5) && std::fabs(g.scp_clay_cohesion_gradient) > kOrigin)
      s.level(g.scp_clay_cohesion_level);
  }
}

}  // namespace

void shift_section(data::DesignData& d, double dx, double dy) {
  const Shift s{dx, dy};
  shift_blocks(d.blocks, s);
  shift_check_points(d, s);
  shift_wave_levels(d.conditions, s);
  shift_dimension_points(d.conditions, s);
  shift_forces(d.forces.other_forces, s);
  shift_forces(d.forces.limit_state_force_table, s);
  shift_forces(d.forces.trial_force_table, s);
  shift_conditional_levels(d, s);
  s.point(d.conditions.anchor.anchor_x, d.conditions.anchor.anchor_y);
  data::set_wave_top_from_wall(d.conditions, d.blocks);
}

}  // namespace qdx::section
