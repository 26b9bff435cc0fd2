// Small sections built at test time for runs at the edges of the checks:
// a dry block on a sand ground with one check point at its base, and other
// forces that give a case its loads. Used by the engine's edge-case runs and
// by the windows that show their results.
#pragma once

#include <cstdint>
#include <memory>

#include "main/datastore/block_outline.h"
#include "main/datastore/design_data.h"

namespace qdx::examples::testing {

inline constexpr int16_t kOn = 1, kOff = 2;

inline void all_cases_off(data::DesignData& d) {
  for (auto& slot : d.conditions.case_switches)
    for (auto& situation : slot) situation.fill(kOff);
}

// A dry block 10 m wide (sea at x = 0) from +1 up to +6, 20 kN/m3, above
// the tide level 0.0; one check point at its base with the moments about
// the harbour-side heel (10, 1), and about the sea-side heel (0, 1) in the
// cases towards the sea, μ 0.6; sand ground A; every case off, kh 0; the
// safety-factor method.
inline std::unique_ptr<data::DesignData> small_block() {
  auto d = std::make_unique<data::DesignData>();
  data::subInitData(*d);
  auto& c = d->conditions;
  c.saved_title = "edge";
  c.project_name = "小断面";
  c.design_standard = 1;
  c.partial_factor_method = 0;
  c.tide_level[0] = 0.0;
  all_cases_off(*d);
  c.seismic_coefficient.fill(0.0);
  c.check_point_count = 1;
  c.wave_top_level = 6.0;
  c.safety_factors.sf_toe_pressure = {500.0, 500.0, 500.0};
  auto& b = d->blocks.block_table[0];
  b.block_type = static_cast<int16_t>(BlockType::Polygon);
  auto& p = b.polygon;
  p.name = "ブロック";
  p.ref_x = 0, p.ref_y = 1;
  p.specific_weights = {20.0, 10.0, 20.0, 0, 0, 0, 0};
  p.vertex_x.fill(9999.0);
  p.vertex_y.fill(9999.0);
  const double xs[] = {0, 0, 10, 10}, ys[] = {0, 5, 5, 0};
  p.vertex_count = 4;
  for (int k = 0; k < 4; ++k) p.vertex_x[k] = xs[k], p.vertex_y[k] = ys[k];
  p.label_x = 5, p.label_y = 3.5;
  p.weight_length = p.metre_length = 1.0;
  d->blocks.block_labels[0] = 0;
  d->blocks.block_count = 1;
  d->blocks.stored_block_count = 1;
  auto& cp = d->check_points[0];
  cp.point_number = 0;
  cp.related_block_count = 1;
  cp.related_blocks[0] = 1;
  cp.point_x = {10, 0, 0};
  cp.point_y = {1, 1, 0};
  cp.front_toe = {0, 1};
  cp.rear_toe = {10, 1};
  cp.friction_coefficient = 0.6;
  auto& g = d->ground;
  g.ground_section_count = 1;
  auto& a = g.sections[0];
  a.ground_type = 1;
  a.rubble_unit_weight = {18.0, 10.0};
  a.subsoil_unit_weight = {18.0, 10.0};
  a.cover_unit_weight = {18.0, 10.0};
  a.bearing_factor_mode = 1;
  a.sand_friction_angle = 35.0;
  return d;
}

// An other force at (x, y), acting at the check point.
inline data::OtherForce force(double v, double h, double x, double y) {
  data::OtherForce e;
  e.force_name = "F";
  e.vertical_force = v, e.horizontal_force = h, e.action_x = x, e.action_y = y;
  e.point_switches[0] = 1;
  return e;
}

// The earthquake case of slot 0 towards the harbour (side 0, pattern 2) or
// towards the sea (side 1, pattern 3), kh 0, with its forces given as one
// other force.
inline void earthquake_case(data::DesignData& d, const data::OtherForce& f, int side = 0) {
  d.conditions.case_switches[0][1][static_cast<size_t>(side)] = kOn;
  d.forces.other_forces.entry_counts[static_cast<size_t>(2 + side)] = 1;
  d.forces.other_forces.entries[static_cast<size_t>(2 + side)][0] = f;
}

}  // namespace qdx::examples::testing
