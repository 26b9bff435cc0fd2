// The cellular pull-out check: for every studied case and every check
// point whose check plane carries a cellular block, the earth pressure of
// the fill down the stacked blocks, the wall friction it gives, its moment
// about the moment reference point, and the safety of the wall against
// overturning without the weight of the pulled-out fill.
#pragma once

#include "engine/checks/check_tables.h"
#include "engine/run/run.h"
#include "engine/weights/buoyancy_tables.h"
#include "engine/weights/weight_tables.h"

namespace qdx::engine {

// The sums the moments of the pulled-out fill are taken from.
struct CellularSums {
  const WeightResults& weights;
  const BuoyancyResults& buoyancy;
};

// Clears every case flag and point record (K 0.6, f 0.7, owners -1).
void reset_nakazume(CheckResults& checks);

void calc_nakazume_doatsu(const Run& run, const CellularSums& sums, CheckResults& checks);

// The steps after the pressure levels, for one point of case c.
void calc_hekimen_masatsu(const Run& run, int load_case, int point_index, CellularPointResult& point);
void set_nukedashi_moment(const Run& run, const CellularSums& sums, const ForceTotals& totals, int load_case,
                          int point_index, CellularPointResult& point);
void calc_nukedashi(const Run& run, int load_case, CellularPointResult& point);

}  // namespace qdx::engine
