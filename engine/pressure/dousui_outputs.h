// The outputs of the dynamic-water-pressure stage: the table of the dynamic
// water pressure per check point, written after the calculation chain.
#pragma once

#include <cstdio>

#include "engine/pressure/dynamic_pressure.h"
#include "engine/run/run.h"

namespace qdx::engine {

// "検討点毎の動水圧.CSV": per studied slot its name line and, per design
// column whose factor differs, the coefficient line and its records. Always
// created, empty when no slot is studied.
int write_dousui_csv(const Run& run, const DynamicPressureTable& table);
// The rows of one record: both faces, the deducted crown part, every check point.
void write_dousui_csv_record(const Run& run, const DynamicPressureRecord& record, int side, std::FILE* f);

}  // namespace qdx::engine
