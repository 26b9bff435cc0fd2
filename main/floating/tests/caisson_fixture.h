// Caissons of the floating tests, built field by field as the caisson
// editor stores them.
#pragma once

#include <vector>

#include "main/datastore/blocks.h"
#include "main/datastore/rounding.h"

namespace qdx::floating::testing {

// Rule B (half up), three decimals: the document defaults.
inline data::RoundingSettings three_digits() { return data::RoundingSettings{}; }

struct CaissonShape {
  int footing_type = 5;
  double B = 10, L = 12, H = 8, F = 0.5;   // width, length, height, bottom slab
  double tf = 0, f = 0, hf = 0;            // footing height, length, haunch
  double s = 0.4, p = 0, e = 0.4, q = 0;   // walls and partitions
  double h = 0;                            // haunch legs (h = v, as the editor stores them)
  std::vector<double> widths = {9.2};
  int along = 1;
  double gamma = 24.0;
};

inline data::CaissonBlockData caisson(const CaissonShape& c) {
  data::CaissonBlockData k;
  k.footing_type = static_cast<int16_t>(c.footing_type);
  k.heights[0] = c.H;
  k.heights[1] = c.F;
  k.heights[2] = c.tf;
  k.widths[0] = c.B;
  k.widths[1] = c.f;
  k.widths[2] = c.s;
  k.widths[3] = c.p;
  k.lengths[0] = c.L;
  k.lengths[1] = c.e;
  k.lengths[2] = c.q;
  k.haunches[0] = c.h;
  k.haunches[1] = c.h;
  k.haunches[2] = c.hf;
  k.rooms_across = static_cast<int16_t>(c.widths.size());
  k.rooms_along = static_cast<int16_t>(c.along);
  int i = 0;
  for (double w : c.widths) k.room_widths[i++] = w;
  for (int j = 0; j < c.along; ++j) k.room_lengths[j] = (c.L - 2 * c.e - (c.along - 1) * c.q) / c.along;
  k.specific_weights[0] = c.gamma;
  return k;
}

// B 10, L 20, footing 1.0 long and 0.8 high with haunch 0.4.
inline data::CaissonBlockData footed(int type) {
  return caisson({.footing_type = type, .B = 10.0, .L = 20.0, .tf = 0.8, .f = 1.0, .hf = 0.4});
}

// A top band: height, depth below the top, haunch height, projections.
inline void add_band(data::CaissonBlockData& k, double bh, double bd, double bk, double bs, double bp,
                     bool lowered = false) {
  k.rim_band = 1;
  k.rim_partition_lowered = lowered ? 1 : 0;
  k.rim_height = bh;
  k.rim_drop = bd;
  k.rim_haunch_height = bk;
  k.rim_side_wall = bs;
  k.rim_partition = bp;
}

}  // namespace qdx::floating::testing
