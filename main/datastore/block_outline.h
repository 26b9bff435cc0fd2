// The least of the section view's block outline routines that the data
// store needs (old documents recompute their caisson outlines on loading);
// the section view completes them.
#pragma once

#include "main/datastore/blocks.h"

namespace qdx::data {

// Recomputes the stored outline points of the block in `slot` (0..19) from
// its dimensions: rectangle, caisson, cellular block, wave-absorbing block
// and catalogue block. Polygons, empty slots and other types stay as they
// are, and so does a catalogue block whose shape index is out of the
// catalogue.
void subSetBlkPts(BlocksData& blocks, int slot);

}  // namespace qdx::data
