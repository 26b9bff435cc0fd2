// A rectangle block put into a slot of the block table: reference point
// (x0, y0), width w and height h, with its vertices and label position set.
#pragma once

#include "main/datastore/block_outline.h"

namespace qdx::section {

inline void put_rectangle(data::BlocksData& b, int slot, double x0, double y0, double w, double h) {
  b.block_table[slot].block_type = 1;
  data::PolygonBlockData& p = b.block_table[slot].polygon;
  p.ref_x = x0, p.ref_y = y0, p.vertex_x[0] = w, p.vertex_y[0] = h;
  data::subSetBlkPts(b, slot);
  data::subSetBlkLabelPos(b, slot);
}

}  // namespace qdx::section
