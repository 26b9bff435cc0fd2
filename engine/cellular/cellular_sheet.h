// The calculation sheet of the pull-out check, "中詰め抜け出し.TXT": the
// surcharge, the pressure levels, each stacked block's earth pressure,
// friction and moment, and the checks of every computed case and point.
#pragma once

#include <cstdio>

#include "engine/checks/check_tables.h"
#include "engine/run/run.h"

namespace qdx::engine {

// 0, or 1 when the sheet cannot be opened (the message is shown and the
// run goes on).
int write_nukedashi_txt(const Run& run, const CheckResults& checks);

void write_nukedashi_point_txt(std::FILE* f, const Run& run, int load_case, int point,
                               const CellularPointResult& r);

}  // namespace qdx::engine
