// Caissons and cellular blocks for the tests of the block drawings: a
// rectangular body on a flat base with equal rooms, its section outline and
// the room vertices the main program stores after it.
#pragma once

#include "engine/input/blocks.h"

namespace qdx::engine::testing {

// A caisson B wide, H high and L long standing at the level `base`, nx x ny
// equal rooms behind walls `wall` and partitions `partition` thick, slab
// 0.5, no footing, haunch or rim band. The section outline is the rectangle
// (0, base), (B, base), (B, base + H), (0, base + H); each room across has
// its 14-vertex trace after it.
inline CaissonPart box_caisson(double B, double H, double L, int nx, int ny, double wall = 0.5,
                               double partition = 0.25, double base = 0) {
  CaissonPart c;
  c.block_type = 2;
  c.name = "BOX";
  c.footing_kind = 5;
  c.rooms_x = nx, c.rooms_y = ny;
  c.width = B, c.height = H, c.length = L, c.slab_thickness = 0.5;
  c.side_wall_thickness = wall, c.partition_thickness_x = partition;
  c.end_wall_thickness = wall, c.partition_thickness_y = partition;
  for (int i = 0; i < nx; ++i) c.room_width[i] = (B - 2 * wall - (nx - 1) * partition) / nx;
  for (int j = 0; j < ny; ++j) c.room_length[j] = (L - 2 * wall - (ny - 1) * partition) / ny;
  const float xs[4] = {0, float(B), float(B), 0}, ys[4] = {float(base), float(base), float(base + H), float(base + H)};
  c.outline_count = 4;
  for (int k = 0; k < 4; ++k) c.outline_x[k] = xs[k], c.outline_y[k] = ys[k];
  double xl = wall;
  for (int i = 0; i < nx; ++i) {
    const double xr = xl + c.room_width[i], top = base + H, floor = base + 0.5;
    const double trace[14][2] = {{xl, top}, {xl, top}, {xl, top}, {xl, top}, {xl, top}, {xl, floor}, {xl, floor},
                                 {xr, floor}, {xr, floor}, {xr, top}, {xr, top}, {xr, top}, {xr, top}, {xr, top}};
    for (int t = 0; t < 14; ++t) {
      c.outline_x[4 + 14 * i + t] = float(trace[t][0]);
      c.outline_y[4 + 14 * i + t] = float(trace[t][1]);
    }
    xl = xr + partition;
  }
  return c;
}

// The same body as a cellular block: 4 vertices per room across (its two
// inner wall faces).
inline CaissonPart box_cellular(double B, double H, double L, int nx, int ny) {
  CaissonPart c = box_caisson(B, H, L, nx, ny);
  c.block_type = 3;
  c.name = "CELL";
  for (int k = 4; k < kCaissonOutline; ++k) c.outline_x[k] = c.outline_y[k] = 0;
  double xl = c.side_wall_thickness;
  for (int i = 0; i < nx; ++i) {
    const double xr = xl + c.room_width[i];
    const double v[4][2] = {{xl, 0}, {xl, H}, {xr, 0}, {xr, H}};
    for (int t = 0; t < 4; ++t) c.outline_x[4 + 4 * i + t] = float(v[t][0]), c.outline_y[4 + 4 * i + t] = float(v[t][1]);
    xl = xr + c.partition_thickness_x;
  }
  return c;
}

}  // namespace qdx::engine::testing
