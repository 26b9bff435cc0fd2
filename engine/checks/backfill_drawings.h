// The drawing bundle of the backfill report "%02dURAGOME.PZA": one figure
// per case and check point of the provisional backfill or the trial wedges,
// with the wall's back face, the backfill and mound outline, the failure
// plane and its angle, the dimensions and, for the provisional backfill,
// the earth pressure.
#pragma once

#include <cstdio>
#include <string>

#include "engine/checks/check_tables.h"
#include "engine/run/run.h"

namespace qdx::engine {

// The common scale of every figure of the bundle. Without one (drawable
// false) every drawing holds its name, size and end alone.
struct UragomeLayout {
  bool drawable = true;
  double scale = 1, y_low = 0;
  int y0 = 0, rows = 0, width = 0;
  double wall_top = 0, wall_bottom = 0;
};

// From the widest backfill and the level spread of the section; a zero
// width or spread leaves no scale.
UragomeLayout uragome_layout(const Run& run, const CheckResults& checks);

// Dimension rows: end ticks, a line or an arrow between them, the text
// centred below (below 1) or above the row, or turned beside a vertical one.
void draw_uragome_dim_x(int x1, int y1, int x2, int y2, const std::string& text_cp932, std::FILE* f, int below);
void draw_uragome_dim_y(int x1, int y1, int x2, int y2, const std::string& text_cp932, std::FILE* f);

// One backfill figure with its heel at (x0, level); direction -1 mirrors it.
void draw_uragome(std::FILE* f, int x0, int y0, double scale, double y_low, double wall_top, double wall_bottom,
                  double level, int side, const BackfillResult& b, int direction);

int write_uragome_pza(const Run& run, const CheckResults& checks);

}  // namespace qdx::engine
