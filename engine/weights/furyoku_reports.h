// The four buoyancy reports, one per family of buoyancy rules: below the
// design tide and whole section ("%02dFURYOKU.PDT"), the raised tsunami
// level and the user's line ("%02dFURYOKUA.PDT"), and the rock-founded
// wall under waves ("%02dFURYOKUB.PDT") and under tsunami
// ("%02dFURYOKUC.PDT"). Each writes its drawing bundle first, and nothing
// at all when no case of the run uses its rules.
#pragma once

#include <cstdio>

#include "engine/pressure/pressure_results.h"
#include "engine/run/run.h"
#include "engine/weights/buoyancy_tables.h"
#include "engine/weights/weight_tables.h"

namespace qdx::engine {

// Each returns 0. related_block_ok comes from the self-weight results: it
// says whether the sums carry over from one check point to the next.
int write_furyoku_pdt(Run& run, const BuoyancyResults& buoyancy, int related_block_ok);
int write_furyoku_tsunami_pdt(Run& run, const BuoyancyResults& buoyancy, int related_block_ok);
int write_furyoku_ganchaku_pdt(Run& run, const BuoyancyResults& buoyancy, const PressureResults& pressure,
                               int related_block_ok);
int write_furyoku_ganchaku_tsunami_pdt(Run& run, const BuoyancyResults& buoyancy, const PressureResults& pressure,
                                       int related_block_ok);

// The three lines heading a design-value table of the ordinary rule:
// check 0..3 sliding, overturning, mean, bearing of design situation
// `situation`; `variant` is the layout digit of its spacer form.
void put_design_tide_header(const Run& run, std::FILE* f, double cut_level, double base_level, double level_factor,
                            int situation, int check, int variant);

}  // namespace qdx::engine
