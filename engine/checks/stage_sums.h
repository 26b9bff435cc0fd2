// What the force totals take from the earlier stages (wave pressure, self
// weight, buoyancy, dynamic water pressure, other external forces), in the
// shape those stages keep it. The force totals choose from it per LoadCase:
// which pressure table, which weight slot, which buoyancy rule, which
// dynamic-pressure side. Forces in kN/m, moments in kN·m/m.
#pragma once

#include "engine/checks/check_tables.h"
#include "engine/input/design_conditions.h"
#include "shared/codes.h"

namespace qdx::engine {

// One PressureTable (wave or tsunami, TideLevel slot, side). Moments are
// about the moment reference point of the table's side.
struct PressureSums {
  PressureFormula head;
  double horizontal[kCheckPoints] = {}, horizontal_moment[kCheckPoints] = {};
  // The uplift as the pressure stage stores it: the force totals take it
  // with this sign for the wave trough, with the opposite sign otherwise.
  double uplift[kCheckPoints] = {}, uplift_moment[kCheckPoints] = {};
  // The upper sloped section of a wave crest with an upper-slope formula.
  double slope_horizontal[kCheckPoints] = {}, slope_horizontal_moment[kCheckPoints] = {};
  double slope_vertical[kCheckPoints] = {}, slope_vertical_moment[kCheckPoints] = {};
};

// A force with its moments about the reference point of side 0 and side 1.
struct SidedSum {
  double force = 0;
  double moment[2] = {};
};

// Buoyancy as its stage keeps it: positive upwards; the force totals negate
// force and moment.
struct BuoyancySums {
  // Rule code per (TideLevel slot, LoadSituation, side); -1 not studied.
  int rule[kTideSlots][kSituations][2] = {};
  SidedSum rule1[kTideSlots][kFactorColumns][kCheckPoints];  // per FactorColumn
  SidedSum whole[kCheckPoints];                              // rules 4, 5, 6
  SidedSum rule7[kTideSlots][kCheckPoints];
  SidedSum rule8[kTideSlots][kCheckPoints];
  SidedSum push[kTideSlots][kValueColumns][kCheckPoints];    // rule 9, per ValueColumn
  SidedSum pull[kTideSlots][kValueColumns][kCheckPoints];    // rule 10
  SidedSum line[kTideSlots][2][kCheckPoints];                // rule 11, the input line per side
};

// Self weight and its seismic inertia force, per TideLevel slot and
// FactorColumn, in full (without the cellular pull-out deduction).
struct WeightSums {
  int single_piece_list = 0;  // 1: only slot 0 is filled and serves every slot
  SidedSum weight[kTideSlots][kFactorColumns][kCheckPoints];
  SidedSum inertia[kTideSlots][kFactorColumns][kCheckPoints];
};

struct ForceAndMoment {
  double force = 0, moment = 0;
};

// Dynamic water pressure per TideLevel slot and ValueColumn.
struct DynamicSums {
  // 1 side 0 only, 2 side 1 only, 3 one result stored as side 0's, 4 one
  // result per side; any other value none.
  int mode[kTideSlots][kValueColumns] = {};
  ForceAndMoment result[kTideSlots][kValueColumns][2][kCheckPoints];
};

// The other external forces of one LoadCase, CheckPoint and ValueColumn.
struct OtherForceSums {
  double vertical = 0, vertical_moment = 0;
  double horizontal = 0, horizontal_moment = 0;
  double passive = 0, passive_moment = 0;
};

struct StageSums {
  PressureSums wave[kTideSlots][2];
  PressureSums tsunami[kTideSlots][2];
  WeightSums weights;
  BuoyancySums buoyancy;
  DynamicSums dynamic;
  OtherForceSums other[kLoadCases][kCheckPoints][kValueColumns];
};

}  // namespace qdx::engine
