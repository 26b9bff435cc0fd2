// A small document the real engine calculates: a caisson wall with one
// check point and one wave case.
#pragma once

#include "main/datastore/block_outline.h"
#include "main/datastore/design_data.h"

namespace qdx::app {

// Caisson B 16 m, H 10 m on a mound at -8 m; H.W.L. +1.5 m; wave crest only.
inline void make_caisson_document(data::DesignData& d) {
  data::subInitData(d);
  auto& c = d.conditions;
  c.project_name = "試験";
  c.tide_level[0] = 1.5;
  c.wave_h13[0] = 4.0;
  c.wave_hmax[0] = 7.2;
  c.wave_period[0] = 10.0;
  c.ground_h[0] = -12.0;
  c.ground_hb[0] = -13.0;
  c.ground_h_prime = -8.0;
  c.ground_d = -7.0;
  c.check_point_count = 1;
  auto& g = d.ground;
  g.ground_section_count = 1;
  g.sections[0].ground_type = 1;
  g.sections[0].bearing_factor_mode = 1;
  g.sections[0].sand_friction_angle = 35.0;
  g.sections[0].mound_shoulder_sea = 8.0;
  g.sections[0].mound_slope_sea = 2.0;
  g.sections[0].mound_shoulder_harbour = 5.0;
  g.sections[0].mound_slope_harbour = 1.5;

  auto& b = d.blocks.block_table[0];
  b.block_type = 2;
  auto& k = b.caisson;
  k.footing_type = 5;
  k.name = "ケーソン";
  k.ref_x = 0;
  k.ref_y = -8.0;
  k.rooms_across = 3;
  k.rooms_along = 3;
  k.heights = {10.0, 0.6, 0, 9.4, 0};
  k.widths = {16.0, 0, 0.4, 0.2, 0};
  k.lengths = {12.0, 0.4, 0.2, 0, 0};
  for (int i = 0; i < 3; ++i) k.room_widths[i] = (16.0 - 0.8 - 0.4) / 3;
  for (int j = 0; j < 3; ++j) k.room_lengths[j] = (12.0 - 0.8 - 0.4) / 3;
  k.layer_count = 1;
  k.layer_names[0] = "中詰砂";
  for (int i = 0; i < 3; ++i) k.layer_thickness[0][i] = 9.4;
  k.layer_saturated[0] = 20.0, k.layer_wet[0] = 18.0, k.layer_submerged[0] = 10.0;
  k.layer_weight_class[0] = 2;
  d.blocks.block_labels[0] = 0;
  d.blocks.block_count = 1;
  d.blocks.stored_block_count = 1;
  data::subSetBlkPts(d.blocks, 0);

  auto& p = d.check_points[0];
  p.point_number = 0;
  p.related_block_count = 1;
  p.related_blocks[0] = 1;
  p.point_x = {16.0, 0.0, 0};
  p.point_y = {-8.0, -8.0, 0};
  p.front_toe = {0.0, -8.0};
  p.rear_toe = {16.0, -8.0};
}

}  // namespace qdx::app
