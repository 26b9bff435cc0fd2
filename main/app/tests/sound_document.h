// A small document that passes every input check before a run.
#pragma once

#include <memory>

#include "main/datastore/block_outline.h"
#include "main/datastore/design_data.h"

namespace qdx::app {

// A rectangular wall 16 m wide from -8 to +2 with one check point at its
// base (all four points on its corners), H.W.L. +1.5 with the wave crest:
// every check passes.
inline std::unique_ptr<data::DesignData> sound_document() {
  auto d = std::make_unique<data::DesignData>();
  data::subInitData(*d);
  auto& b = d->blocks.block_table[0];
  b.block_type = 1;
  b.polygon.ref_x = 0;
  b.polygon.ref_y = -8;
  b.polygon.vertex_x[0] = 16;
  b.polygon.vertex_y[0] = 10;
  data::subSetBlkPts(d->blocks, 0);
  auto& c = d->conditions;
  c.check_point_count = 1;
  c.tide_level[0] = 1.5;
  c.wave_period[0] = 10;
  c.ground_h[0] = -12;
  c.ground_hb[0] = -13;
  c.ground_d = -7;
  c.ground_h_prime = -8;
  auto& p = d->check_points[0];
  p.point_number = 0;
  p.related_blocks[0] = 1;
  p.related_block_count = 1;
  p.point_x = {16, 0, 0};
  p.point_y = {-8, -8, 0};
  p.front_toe = {0, -8};
  p.rear_toe = {16, -8};
  return d;
}

}  // namespace qdx::app
