// The caisson fields that the floating study reads, under the symbols of
// its working, and the footing by footing type.
#pragma once

#include <array>
#include <cstdint>

#include "main/datastore/blocks.h"
#include "main/datastore/table_sizes.h"

namespace qdx::floating {

struct CaissonDimensions {
  double H = 0, F = 0, tf = 0;          // height, bottom slab, footing height
  double B = 0, f = 0, s = 0, p = 0;    // width, footing length, side wall, partition (across)
  double L = 0, e = 0, q = 0;           // length, end wall, partition (along)
  double h = 0, v = 0, hf = 0;          // haunch, floor haunch, footing haunch
  int footing_type = 5;                 // 1..7; any other value is taken as 5, no footing
  int nx = 0, ny = 0;                   // chambers across and along, 0..8
  std::array<double, data::kCaissonRoomsMax> wx{};  // chamber widths across
  std::array<double, data::kCaissonRoomsMax> wy{};  // chamber lengths along
  double gamma = 0;                     // unit weight of the concrete
  bool top_band = false;
  bool lowered_partitions = false;      // band present and partitions stop at its top
  double bh = 0, bd = 0, bk = 0, bs = 0, bp = 0;  // band height, depth, haunch, projections
};

CaissonDimensions caisson_dimensions(const data::CaissonBlockData& caisson);

// The footing of the caisson as its parts stand in the body and the
// displaced volume: a pair of footings is one part of multiplier 2 on the
// body's centre line.
struct FootingRows {
  double xb = 0;              // x of the body's sea-side face
  int16_t multiplier = 0;     // 2 both sides, 1 one side, 0 none
  double footing_x = 0;       // centre x of the footing
  double haunch_width = 0;    // across: hf under a horizontal top, f under a sloping one
  double haunch_x = 0;        // centre x of the footing haunch
};

FootingRows footing_rows(const CaissonDimensions& c);

// Width of the whole base across, footings included.
double base_width(const CaissonDimensions& c);

// Slot of the footing part in the body list; the footing haunch follows it.
int footing_slot(const CaissonDimensions& c);

}  // namespace qdx::floating
