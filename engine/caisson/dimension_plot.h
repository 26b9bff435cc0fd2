// The dimension drawing of one caisson or cellular block as the plot file
// "寸法図.PLT" that the DXF converter reads: nine header lines, then the
// lines of the section, side view and plan at 1:100 in millimetres on a
// 420 x 297 sheet ("DL" records), with comment lines naming each part.
#pragma once

#include <cstdio>

#include "engine/caisson/block_views.h"

namespace qdx::engine {

// Where the three views lie on the sheet, in whole millimetres (y upwards),
// and the scale in millimetres per metre.
struct SunpouLayout {
  int section_x = 0, section_y = 0;
  int plan_x = 0, plan_y = 0;
  int side_x = 0, side_y = 0;
  double scale = 10.0;
};

void write_sunpou_plt_header(std::FILE* f);

// The plan at the bottom left, the section 20 mm above it, the side view
// 20 mm right of the section. Nothing is scaled down to the sheet. A block
// whose views cannot be placed is refused with its message.
SunpouLayout set_sunpou_view_origins(int slot, const ViewExtents& e);

// The body of the plot file for one block.
void write_sunpou_plt(const CaissonPart& c, const BlockViews& views, const SunpouLayout& layout, std::FILE* f);

}  // namespace qdx::engine
