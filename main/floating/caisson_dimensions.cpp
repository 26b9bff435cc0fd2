#include "main/floating/caisson_dimensions.h"

#include <algorithm>

namespace qdx::floating {

CaissonDimensions caisson_dimensions(const data::CaissonBlockData& k) {
  CaissonDimensions c;
  c.H = k.heights[0];
  c.F = k.heights[1];
  c.tf = k.heights[2];
  c.B = k.widths[0];
  c.f = k.widths[1];
  c.s = k.widths[2];
  c.p = k.widths[3];
  c.L = k.lengths[0];
  c.e = k.lengths[1];
  c.q = k.lengths[2];
  c.h = k.haunches[0];
  c.v = k.haunches[1];
  c.hf = k.haunches[2];
  c.footing_type = k.footing_type >= 1 && k.footing_type <= 7 ? k.footing_type : 5;
  // The counts come from a file: the chamber tables hold 8 each way.
  c.nx = std::clamp<int>(k.rooms_across, 0, data::kCaissonRoomsMax);
  c.ny = std::clamp<int>(k.rooms_along, 0, data::kCaissonRoomsMax);
  for (int i = 0; i < c.nx; ++i) c.wx[i] = k.room_widths[i];
  for (int j = 0; j < c.ny; ++j) c.wy[j] = k.room_lengths[j];
  c.gamma = k.specific_weights[0];
  c.top_band = k.rim_band == 1;
  c.lowered_partitions = c.top_band && k.rim_partition_lowered == 1;
  c.bh = k.rim_height;
  c.bd = k.rim_drop;
  c.bk = k.rim_haunch_height;
  c.bs = k.rim_side_wall;
  c.bp = k.rim_partition;
  return c;
}

FootingRows footing_rows(const CaissonDimensions& c) {
  const double B = c.B, f = c.f, hf = c.hf;
  switch (c.footing_type) {
    case 1: return {f, 2, B / 2 + f, hf, B / 2 + f};
    case 2: return {f, 2, B / 2 + f, f, B / 2 + f};
    case 3: return {f, 1, f / 2, hf, f - hf / 3};
    case 4: return {f, 1, f / 2, f, 2 * f / 3};
    case 6: return {0, 1, B + f / 2, hf, B + hf / 3};
    case 7: return {0, 1, B + f / 2, f, B + f / 3};
    default: return {0, 0, 0, 0, 0};
  }
}

double base_width(const CaissonDimensions& c) {
  switch (c.footing_type) {
    case 1: case 2: return c.B + 2 * c.f;
    case 5: return c.B;
    default: return c.B + c.f;
  }
}

int footing_slot(const CaissonDimensions& c) { return c.lowered_partitions ? 10 : 9; }

}  // namespace qdx::floating
