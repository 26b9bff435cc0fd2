// The force totals read the earlier stages through StageSums; these copy each
// stage's results into it, quantity for quantity. Signs and moment reference
// points stay as the producing stage keeps them: the force totals apply the
// rules of each case (which table, which side, which sign).
#pragma once

#include "engine/checks/stage_sums.h"
#include "engine/pressure/dynamic_pressure.h"
#include "engine/pressure/other_forces.h"
#include "engine/pressure/pressure_results.h"
#include "engine/weights/buoyancy_tables.h"
#include "engine/weights/weight_tables.h"

namespace qdx::engine {

struct RunResults;

// Wave tables 2t + d and tsunami tables 8 + 2t + d: the formula codes, the
// horizontal resultant and uplift of every check point and, for an upper
// sloped part, its totals.
void pressure_sums_from(const PressureResults& pressure, StageSums& sums);
// Whether one piece list serves every slot; per slot and FactorColumn the
// weight and inertia force of every check point with their moments about
// both sides' reference points. The totals take the set of all pieces,
// not the one without the pulled-out cellular infill.
void weight_sums_from(const WeightResults& weights, StageSums& sums);
// The rule code of every case and the plain sums of every table a rule can
// name, positive upwards as the buoyancy stage keeps them.
void buoyancy_sums_from(const BuoyancyResults& buoyancy, StageSums& sums);
// Per slot and ValueColumn the column status as the mode and the net force
// and moment of both side records.
void dynamic_sums_from(const DynamicPressureResults& dynamic, StageSums& sums);
// Per case, check point and ValueColumn the sums of the three lists.
void other_force_sums_from(const OtherForceResults& other, StageSums& sums);

// All of the above into results.sums.
void gather_stage_sums(RunResults& results);

}  // namespace qdx::engine
