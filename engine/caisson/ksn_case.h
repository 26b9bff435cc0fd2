// The load cases exported for the caisson detailed design: one record per
// case with what that design needs of it (water level, wave data and
// intensities, the forces and moments at the wall base, the bottom reaction,
// the front pressure points). The normal pass fills one table, the
// limit-state pass the other two; the ".KSN" export, the limit-state tables
// and the limit-state report read them.
#pragma once

#include "engine/pressure/pressure_table.h"
#include "engine/run/run.h"

namespace qdx::engine {

// A front distribution of n segments gives n + 1 points when they touch and
// up to 2n when they do not (a table of intensities may leave gaps); the
// record keeps them all. The export file has room for 16.
constexpr int kKsnPointCapacity = 2 * kSegmentCapacity;
constexpr int kKsnFilePoints = 16;

struct KsnCase {
  int group = 0;     // normal: tide slot; limit: 0 ultimate, 1 serviceability, 2 calm sea; fatigue: 3 wave, 4 calm sea
  int subgroup = 0;  // normal: LoadSituation; limit: 0 H.W.L., 1 L.W.L.; fatigue: 0
  int side = 0;      // 0 wave crest, 1 wave trough
  double tide_level = 0;
  double wave_h13 = 0, wave_hmax = 0, wave_hd = 0;
  double period_t = 0, wave_length = 0;
  double depth_h = 0, depth_h_prime = 0, depth_d = 0, depth_hb = 0;
  double beta = 0;
  double lambda1 = 0, lambda2 = 0, lambda3 = 0;
  double eta_star = 0;
  double alpha1 = 0, alpha2 = 0, alpha3 = 0;
  double p1 = 0, p2 = 0, p3 = 0, pn = 0, pu = 0;
  int fishing_formula = 0;
  double delta0 = 0, pb = 0, p_crest = 0;
  double p1_trough = 0, p2_trough = 0;
  double ph = 0, mph = 0, pv = 0, mpv = 0, py = 0, mpy = 0;
  double weight_w = 0, moment_mw = 0, buoyancy_wf = 0, moment_mwf = 0;
  double other_h = 0, other_mh = 0, other_v = 0, other_mv = 0;
  double sum_v = 0, sum_h = 0, sum_mv = 0, sum_mh = 0;
  double base_width = 0, resultant_x = 0, eccentricity = 0;
  double q1 = 0, q2 = 0, action_width = 0;
  int reaction_state = 0;
  int point_count = 0;
  double point_level[kKsnPointCapacity] = {};
  double point_pressure[kKsnPointCapacity] = {};
  double pu_toe = 0, front_toe_x = 0, rear_toe_x = 0;
};

constexpr int kNormalKsnCases = 16;
constexpr int kLimitKsnCases = 16;
constexpr int kFatigueKsnCases = 48;

// The three tables; their counts are the run's normal_case_count,
// limit_case_count and fatigue_case_count.
struct KsnCaseTables {
  KsnCase normal[kNormalKsnCases];
  KsnCase limit[kLimitKsnCases];
  KsnCase fatigue[kFatigueKsnCases];
};

// One of the tables with its capacity.
struct KsnRecords {
  KsnCase* record;
  int capacity;
};

inline KsnRecords records_of(KsnCaseTables& t, KsnCaseTable which) {
  switch (which) {
    case KsnCaseTable::Normal: return {t.normal, kNormalKsnCases};
    case KsnCaseTable::Limit: return {t.limit, kLimitKsnCases};
    case KsnCaseTable::Fatigue: break;
  }
  return {t.fatigue, kFatigueKsnCases};
}

}  // namespace qdx::engine
