#include <cmath>

#include "engine/run/end_calc.h"
#include "engine/run/messages.h"
#include "engine/run/run_control.h"

namespace qdx::engine {

void set_case_flags(Run& run) {
  CaseActivity& a = run.activity;
  a = CaseActivity{};
  const DesignConditions& dc = run.design;
  for (int t = 0; t < kTideSlots; ++t) {
    auto on = [&](int p) { return is_studied(dc.case_switch[t][p]); };
    if (on(0) || on(1)) a.wave_active = a.wave_active_slot[t] = 1;
    if (on(2) || on(3)) a.seismic_active = a.seismic_active_slot[t] = 1;
    if (on(4) || on(5)) a.tsunami_active = a.tsunami_active_slot[t] = 1;
    if (on(0) || on(2) || on(4)) a.active_sides_slot[t] |= 1;
    if (on(1) || on(3) || on(5)) a.active_sides_slot[t] |= 2;
    a.active_sides |= a.active_sides_slot[t];
  }
  a.fishing_rock_founded = (dc.design_standard == 2 && dc.common.rock_founded == 1) ? 1 : 0;
  a.toe_points_coincide = 1;
  for (int i = 0; i < dc.check_point_count; ++i) {
    const CheckPoint& p = run.check_points[i];
    if (std::fabs(p.rear_toe[0] - p.front_toe[0]) >= 0.0001) {
      a.toe_points_coincide = 0;
      break;
    }
  }
}

int check_kentomen(Run& run) {
  for (int i = 0; i < run.design.check_point_count; ++i) {
    const CheckPoint& p = run.check_points[i];
    for (double level : {p.check_level, p.negative_level}) {
      if (run.wall_bottom_level - 0.0001 > level) {
        show_message("error", "検討面が壁体底面より下にあるので波圧計算が出来ません。\n");
        end_calc(-1);
      }
    }
  }
  return 0;
}

}  // namespace qdx::engine
