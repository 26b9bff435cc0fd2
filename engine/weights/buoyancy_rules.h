// Which buoyancy applies to each LoadCase: below the design tide, the whole
// section, a sloped waterline of a rock-founded wall, a raised tsunami
// level, the line of the tsunami input, or none.
#pragma once

#include <string>

#include "engine/pressure/pressure_results.h"
#include "engine/run/run.h"
#include "engine/weights/buoyancy_tables.h"

namespace qdx::engine {

// The rule code of one case (slot, LoadSituation, side). A tsunami case of
// the input intensities whose buoyancy switch is none of the four options
// ends the run with a message.
int buoyancy_rule_of_case(const Run& run, const PressureResults& pressure, int slot, int situation, int side);

// The case as the messages name it: "<tide name>、<pattern>".
std::string buoyancy_case_name(const Run& run, int slot, int situation, int side);

// Fills out.buoyancy_rule for all 24 cases. Returns 0.
int decide_buoyancy_rules(const Run& run, const PressureResults& pressure, BuoyancyResults& out);

}  // namespace qdx::engine
