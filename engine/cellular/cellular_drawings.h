// The drawing bundle of the pull-out check, "%02dSNAKA.PZA": per computed
// case and check point the stacked blocks in section with their fill layers
// and 45° lines, the moment reference point, the pressure diagram of the
// fill and the level labels.
#pragma once

#include <cstdio>
#include <string>

#include "engine/checks/check_tables.h"
#include "engine/drawings/drawing_records.h"
#include "engine/run/run.h"

namespace qdx::engine {

// "SNAKA%02d%1d.PZK": case number and check-point index.
std::string snaka_drawing_name(int load_case, int point);

int write_snaka_pza(const Run& run, const CheckResults& checks);

struct SnakaExtent {
  double xmin = 999.0, xmax = -999.0, ymin = 999.0, ymax = -999.0;
};

// Widens the extents by the block's outline points.
void calc_snaka_extent(const CaissonPart& block, SnakaExtent& e);

void draw_snaka_block(std::FILE* f, const CaissonPart& block, char letter, const SectionMap& map);
void draw_snaka_kento(std::FILE* f, const Run& run, const SectionMap& map, int point, int side);
void draw_snaka_doatsu(std::FILE* f, const SectionMap& map, int axis, const CellularPointResult& r);
void draw_snaka_levels(std::FILE* f, const SectionMap& map, double ymax, const CellularPointResult& r);

}  // namespace qdx::engine
