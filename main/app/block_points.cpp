/*
 * Reads block outlines from a table of 20 slots. The vertex range depends on the block type, and
 * each vertex is read with bounds checks and the unset marker. wall_extents walks the range of
 * every present block to find the lowest and highest y. For each type, the range and the point
 * reader must name the same arrays.
 */
#include "main/app/block_points.h"

#include <algorithm>

#include "main/datastore/check_points.h"

namespace qdx::app {

namespace {

constexpr int kBlockSlots = 20;

// Copies element i of a pair of arrays and returns false outside 0..N-1, so a range longer than
// the arrays cannot read past their end.
template <size_t N>
bool take(const std::array<double, N>& xs, const std::array<double, N>& ys, int i, double& x, double& y) {
  if (i < 0 || i >= static_cast<int>(N)) return false;
  x = xs[static_cast<size_t>(i)];
  y = ys[static_cast<size_t>(i)];
  return true;
}

}  // namespace

VertexRange subGetBlkPtRange(const data::BlocksData& blocks, int slot) {
  if (slot < 0 || slot >= kBlockSlots) return {};
  const data::BlockRecord& b = blocks.block_table[static_cast<size_t>(slot)];
  switch (b.block_type) {
    // A vertex count that is negative or too large is clamped, so a bad count gives an empty or
    // full range.
    case 0: return {0, std::clamp<int>(b.polygon.vertex_count, 0, data::kPolygonVertices)};
    // Type 1 uses vertices 10 to 13 of the polygon arrays.
    case 1: return {10, 14};
    case 2:
    case 3: return {0, std::clamp<int>(b.caisson.outline_count, 0, data::kCaissonPoints)};
    case 4:
    case 8: return {0, 4};
    default: return {};
  }
}

void subGetBlkPt(const data::BlocksData& blocks, int slot, int vertex, double& x, double& y) {
  x = y = data::kUnsetCoordinate;
  if (slot < 0 || slot >= kBlockSlots) return;
  const data::BlockRecord& b = blocks.block_table[static_cast<size_t>(slot)];
  bool ok = false;
  switch (b.block_type) {
    case 0:
      // A polygon keeps its vertices relative to its reference point.
      ok = take(b.polygon.vertex_x, b.polygon.vertex_y, vertex, x, y);
      // The offset is not added to the unset marker, so an unset vertex stays recognisable.
      if (ok && x != data::kUnsetCoordinate && y != data::kUnsetCoordinate) {
        x += b.polygon.ref_x;
        y += b.polygon.ref_y;
      }
      break;
    case 1: ok = take(b.polygon.vertex_x, b.polygon.vertex_y, vertex, x, y); break;
    case 2:
    case 3: ok = take(b.caisson.outline_x, b.caisson.outline_y, vertex, x, y); break;
    case 4: ok = take(b.absorber.corner_x, b.absorber.corner_y, vertex, x, y); break;
    case 8: ok = take(b.catalogue_block.corner_x, b.catalogue_block.corner_y, vertex, x, y); break;
    default: break;
  }
  // An index out of range or an unknown type leaves both coordinates unset.
  if (!ok) x = y = data::kUnsetCoordinate;
}

WallExtents wall_extents(const data::BlocksData& blocks) {
  WallExtents w;
  for (int slot = 0; slot < kBlockSlots; ++slot) {
    // A negative type marks an empty slot.
    if (blocks.block_table[static_cast<size_t>(slot)].block_type < 0) continue;
    VertexRange r = subGetBlkPtRange(blocks, slot);
    for (int i = r.first; i < r.end; ++i) {
      double x = 0, y = 0;
      subGetBlkPt(blocks, slot, i, x, y);
      if (x == data::kUnsetCoordinate || y == data::kUnsetCoordinate) continue;
      // The first set vertex replaces the defaults 0 and 10. For example, vertex y values -5 and 3
      // give base -5 and crest 3.
      if (!w.any || y < w.base_level) w.base_level = y;
      if (!w.any || y > w.crest_level) w.crest_level = y;
      w.any = true;
    }
  }
  return w;
}

}  // namespace qdx::app
