// One check point with backfill behind the wall, its force totals and the
// factors of the backfill checks; the values of backfill_hand_check.py.
#pragma once

#include "engine/checks/backfill_stage.h"
#include "engine/checks/check_tables.h"
#include "engine/run/tests/run_fixture.h"

namespace qdx::engine::testing {

struct BackfillCase : RunInFolder {
  Captured captured;
  ForceTotals t;
  BackfillResult b;

  BackfillCase() {
    DesignConditions& dc = run->design;
    dc.design_standard = 1;
    dc.check_point_count = 1;
    dc.tide_level[0] = 1.0;
    run->wall_bottom_level = -7.0;  // water depth 8 at the wall
    for (int s = 0; s < kSituations; ++s) {
      dc.safety_factor[8][s] = 1.2;  // sliding with backfill
      dc.safety_factor[9][s] = 1.2;  // overturning with backfill
    }
    dc.backfill_resistance_factor = 0.9;
    dc.backfill_analysis_factor = 1.2;
    dc.partial_factor[15][9] = 0.96;  // tsunami sliding resistance
    dc.partial_factor[14][9] = 1.1;   // tsunami structural analysis
    CheckPoint& p = point();
    p.check_x = 20, p.check_level = -10;
    p.negative_x = 0, p.negative_level = -10;
    p.friction = 0.6;
    t.sum_v[0] = 1000, t.sum_h[0] = 500, t.sum_mv[0] = 10000, t.sum_mh[0] = 3000;
    t.sum_v[1] = 900, t.sum_h[1] = 550;
    clear_uragome_result(b);
  }

  CheckPoint& point() { return run->check_points[0]; }

  // The seven kind values, positions 1 to 7.
  void values(int kind, std::initializer_list<double> v) {
    point().backfill_kind = kind;
    int i = 0;
    for (double x : v) point().backfill_values[i++] = x;
  }
};

}  // namespace qdx::engine::testing
