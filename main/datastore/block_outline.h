// The outline of each wall block: its stored vertices recomputed from its
// dimensions, its label anchor, the walk over its vertices for callers that
// must not know how each kind stores them, and the wall's extents.
#pragma once

#include "main/datastore/blocks.h"

namespace qdx::data {

// Recomputes the stored outline points of the block in `slot` (0..19) from
// its dimensions: rectangle, caisson, cellular block, wave-absorbing block
// and catalogue block. Polygons, empty slots and other types stay as they
// are, and so does a catalogue block whose shape index is out of the
// catalogue.
void subSetBlkPts(BlocksData& blocks, int slot);

// Recomputes the label anchor of the block in `slot` from its dimensions
// (the centre of a rectangle or wall body, the mean of a polygon's defined
// vertices over its stored count, the stored centroid of an absorber block,
// mirrored for a right-facing catalogue block). Other slots stay.
void subSetBlkLabelPos(BlocksData& blocks, int slot);

// The block's vertices are the indices first .. end - 1 for subGetBlkPt.
// An empty slot (or a type without vertices) leaves both outputs as they
// were; a catalogue block whose shape is missing gives an empty range.
void subGetBlkPtRange(const BlocksData& blocks, int slot, int& first, int& end);

// Vertex `index` of the block in absolute section coordinates; 9999 for both
// when it is undefined (or outside the block's storage).
void subGetBlkPt(const BlocksData& blocks, int slot, int index, double& x, double& y);

// The raw extents of the wall: the outer outlines only (no caisson room
// lines; a catalogue block by its four stored points). Each value falls back
// on its own when no vertex set it.
struct WallExtents {
  double wall_left = 0;
  double wall_right = 10;
  double wall_base = 0;
  double wall_crest = 10;
};
WallExtents wall_extents(const BlocksData& blocks);

// True when at least one slot 0..19 holds a block.
bool any_block(const BlocksData& blocks);

struct ConditionsData;
// The crown level follows the wall's crest while it is not typed in
// (wave_top_input 0) and a block exists; otherwise it stays. Called after
// every change of the blocks and before a set is written for the engine.
void set_wave_top_from_wall(ConditionsData& conditions, const BlocksData& blocks);
// The crown level that rule gives, without storing it.
double wave_top_level_of(const ConditionsData& conditions, const BlocksData& blocks);

}  // namespace qdx::data
