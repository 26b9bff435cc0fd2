// Picking on the section: the block whose label anchor lies nearest to a
// point, and the nearest defined outline vertex. Within the search square
// of half-width r the nearest wins, and at equal distance the later one (the
// later slot, then the higher vertex index).
#pragma once

#include "main/datastore/blocks.h"

namespace qdx::section {

// Slot 0..19, or -1 when no block lies within r.
int funFindBlkAt(const data::BlocksData& blocks, double x, double y, double r);

// 1 with the vertex in px, py; -1 (px, py unchanged) when none lies within
// r. block >= 0 searches that slot only, block < 0 every slot.
int funFindBlkPtAt(const data::BlocksData& blocks, double x, double y, double r, double& px, double& py, int block);

}  // namespace qdx::section
