// Dynamic water pressure on the wall in a level-1 earthquake (Westergaard's
// approximation), on the sea-side and the harbour-side face at once, per
// TideLevel slot, ValueColumn and seismic side.
#pragma once

#include "engine/run/run.h"
#include "shared/codes.h"

namespace qdx::engine {

// The ValueColumns: characteristic, sliding, overturning, mean, bearing.
constexpr int kDynamicPressureColumns = 5;
constexpr int kDynamicPressureFactorRow = 13;

struct SeismicCoefficientRow {
  double kh = 0, gamma = 0, kd = 0;
  int differs = 0;  // columns 1..4: γ differs from column 0's
};

// One side of one column of one slot. Per face k: 0 sea side, 1 harbour side.
struct DynamicPressureRecord {
  double level = 0;
  int tide_slot = 0;
  double crown = 0;
  double ground_level[2] = {};
  double depth_H[2] = {};
  int crown_submerged = 0;
  int ground_count = 0;
  int face_wet[2] = {};
  double kd = 0;
  // The part between the water surface and a submerged crown, deducted.
  double crown_y[2] = {}, crown_p[2] = {}, crown_P[2] = {}, crown_hd[2] = {}, crown_z[2] = {};
  double crown_arm[kCheckPoints][2] = {}, crown_moment[kCheckPoints][2] = {};
  // From the water surface down to the foot of each face at every check point.
  double foot_y[kCheckPoints][2] = {}, foot_level[kCheckPoints][2] = {}, foot_p[kCheckPoints][2] = {};
  double face_P[kCheckPoints][2] = {}, face_hd[kCheckPoints][2] = {}, face_z[kCheckPoints][2] = {};
  double face_arm[kCheckPoints][2] = {}, face_moment[kCheckPoints][2] = {};
  double net_P[kCheckPoints] = {}, net_moment[kCheckPoints] = {};
};

// column_status: 0 not computed, 1 side 0 only, 2 side 1 only, 3 both sides
// held in the side-0 record, 4 both sides each in its own record.
// tide_status: 0 not studied, 1 computed, 2 water at or below the wall bottom.
struct DynamicPressureTide {
  DynamicPressureRecord records[kDynamicPressureColumns][2];
  int column_status[kDynamicPressureColumns] = {};
  SeismicCoefficientRow coefficients[kDynamicPressureColumns];
  int tide_status = 0;
};

struct DynamicPressureTable {
  DynamicPressureTide tide[kTideSlots];
};
using DynamicPressureResults = DynamicPressureTable;

void clear_dousui_results(Run& run, DynamicPressureResults& out);
void calc_dousui(Run& run, DynamicPressureResults& out);

// One record for side `side` of slot `slot`; its kd is set by the caller.
void calc_dousui_record(const Run& run, DynamicPressureRecord& record, int side, int slot);

// The record a seismic LoadCase (slot, side) reads in a column, or nullptr
// when the column has none.
const DynamicPressureRecord* dousui_record_of(const DynamicPressureTide& tide, int column, int side);

// The resultant P and its depth hd below the surface of one face of depth H
// whose foot lies foot_y below the surface, with the band between
// reduction_upper and reduction_lower scaled by rate.
struct DynamicResultant {
  double force = 0, depth = 0;
};
DynamicResultant reduce_dynamic_resultant(DynamicResultant full, double coefficient, double level, double foot_level,
                                          double rate, double upper, double lower);

}  // namespace qdx::engine
