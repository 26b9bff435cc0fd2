// The result tables of the calculation stages of one run, side by side: each
// stage fills its own and the later stages and outputs read them. Only the
// driver (and the tests) include this header; the stage entries of stages.h
// hand each stage its table. Large: it lives on the heap (Run::results).
#pragma once

#include "engine/caisson/ksn_case.h"
#include "engine/checks/check_tables.h"
#include "engine/checks/stage_sums.h"
#include "engine/pressure/dynamic_pressure.h"
#include "engine/pressure/other_forces.h"
#include "engine/pressure/pressure_results.h"
#include "engine/weights/buoyancy_tables.h"
#include "engine/weights/weight_tables.h"

namespace qdx::engine {

struct RunResults {
  PressureResults pressure;
  WeightResults weights;
  BuoyancyResults buoyancy;
  DynamicPressureResults dynamic;
  OtherForceResults other_forces;
  // What the force totals take from the stages above, gathered just before
  // they run.
  StageSums sums;
  CheckResults checks;
  // The exported caisson load cases. Only clear_ksn_cases clears them: the
  // limit-state pass resets the other tables between its stages.
  KsnCaseTables ksn;
};

}  // namespace qdx::engine
