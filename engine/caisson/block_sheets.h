// The block section sheets of the design-conditions report: one sheet per
// caisson or cellular block, "BLKSNP<slot>.PZK" in the bundle
// "<nn>SKJKNS.PZA", with the block in section, side view and plan and the
// dimension chains of its walls, rooms, haunches, rim band and footing.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "engine/caisson/block_sheet_chains.h"
#include "engine/caisson/block_views.h"
#include "engine/run/run.h"

namespace qdx::engine {

// Writes the bundle and returns the sheet names in slot order; without a
// caisson or cellular block nothing is written and the list is empty.
std::vector<std::string> write_blksnp_pza(Run& run);

// The scale (sheet units per metre) and the lower left corners of the
// section (x1, y1), the side view (x2, y2) and the plan (x3, y3).
struct SheetLayout {
  double s = 1;
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0, x3 = 0, y3 = 0;
};

// The section and the side view share 3000 units across, the section and
// the plan 4200 units down. A block whose views leave no span to scale by
// is refused with its message.
SheetLayout set_blksnp_layout(int slot, const ViewExtents& e);

// One block on its sheet.
struct BlockSheet {
  int slot = 0;
  const CaissonPart* c = nullptr;
  const BlockViews* views = nullptr;
  SheetLayout layout;
  ChainSheet chains(std::FILE* f) const;
};

void draw_blksnp_views(const BlockSheet& sheet, std::FILE* f);
void draw_blksnp_dims(const BlockSheet& sheet, std::FILE* f);

}  // namespace qdx::engine
