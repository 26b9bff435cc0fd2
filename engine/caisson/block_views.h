// The three views of one caisson or cellular block that its drawings show:
// the cross-section (the block's own outline vertices), the side view along
// the body and the plan, as point lists in metres with the extents of each
// view. The block section sheets and the dimension plot both draw from them,
// and both walk the same lines (trace_block_views), each writing its own
// records.
#pragma once

#include <vector>

#include "engine/input/blocks.h"

namespace qdx::engine {

// Smallest and largest coordinates of one view, and its width and height.
struct ViewBox {
  double xmin = 9999.9, xmax = -9999.9, ymin = 9999.9, ymax = -9999.9;
  double width = 0, height = 0;
};

struct ViewExtents {
  ViewBox section, side, plan;
};

// s_x/s_y: the side view, x along the body from its left end face, y up
// from the underside; 14 points per room along after the four corners.
// h_x/h_y: the plan, x across from the sea-side face, y along; 8 points per
// room after the four corners, then the footing points.
struct BlockViews {
  std::vector<double> s_x, s_y, h_x, h_y;
  ViewExtents extents;
  int side_count() const { return static_cast<int>(s_x.size()); }
  int plan_count() const { return static_cast<int>(h_x.size()); }
};

// The block of a slot as its drawings take it: the slot's type decides
// between caisson and cellular block.
CaissonPart drawn_block(const BlockRecord& b);

// Footing kinds 1 to 7; any other value is drawn as kind 5 (no footing).
int drawn_footing_kind(const CaissonPart& c);

// Whether the block's counts fit the fixed tables the views read: 1 to 8
// rooms each way, an outline of at least one vertex, and the room vertices
// after the outline (14 per room across for a caisson, 4 for a cellular
// block) within the vertex list.
bool block_views_drawable(const CaissonPart& c);

// Shows "ブロック<letter> の寸法図を作成できません。…" titled "error" and
// ends the run with -1.
[[noreturn]] void refuse_block_drawing(int slot);

// The point lists of a block whose counts are drawable.
BlockViews make_block_views(const CaissonPart& c);
// Fills views.extents: the section over the outline vertices only, the side
// view and the plan over all their points.
void measure_block_views(const CaissonPart& c, BlockViews& views);

// Both in one, after the counts were checked (refused with the message).
BlockViews block_views_of(int slot, const CaissonPart& c);

// Rim band thickness on the two sides of room i of n: the side value next to
// a side or end wall, the partition value next to a partition.
double rim_before(const CaissonPart& c, int i);
double rim_after(const CaissonPart& c, int i, int n);

// Both rim_band and rim_lowers_partitions set: partitions stop at the top of
// the rim band.
bool partitions_lowered(const CaissonPart& c);

}  // namespace qdx::engine
