/*
 * Fills the exported load-case records from the pressure tables and check results of the last
 * calculation. set_ksn_cases walks a table's records in pairs per tide slot (crest, then trough).
 * For each record it sets the identity and copies the wave data of that slot and side under the
 * harbour or the fishing-port standard. When a check point exists, it also copies the base forces,
 * the bottom reaction and the front points at the last check point. set_ksn_limit_cases adds the
 * calm-sea records and raises the run's counts itself; the wave records' count is left to the
 * caller.
 */
#include "engine/caisson/ksn_cases.h"

#include <algorithm>
#include <cmath>

#include "engine/checks/case_scope.h"
#include "engine/run/end_calc.h"
#include "engine/run/messages.h"

namespace qdx::engine {
namespace {

// The filled range must lie in the table: a fault of the caller otherwise.
KsnCase& record_at(KsnRecords table, int r) {
  // Any index outside 0..capacity-1 is reported with both numbers and passed to end_calc(-1).
  if (r < 0 || r >= table.capacity) {
    show_message("error", "Cordane用の荷重ケース (" + std::to_string(r) + ") が表の大きさ " +
                              std::to_string(table.capacity) + " を超えています。\n計算を中止します。");
    end_calc(-1);
  }
  return table.record[r];
}

// Record i maps to tide slot i / 2 and side i % 2. Under mode 1, i = 6 gives group 1
// (serviceability), subgroup 1 (L.W.L.), side 0, so slots 0..3 become ultimate H.W.L., ultimate
// L.W.L., serviceability H.W.L. and serviceability L.W.L. Mode 0 keeps the slot as the group; any
// other mode gives group 3.
void take_identity(int i, int mode, KsnCase& k) {
  switch (mode) {
    case 0: k.group = i / 2; k.subgroup = 0; break;
    case 1: k.group = i / 4; k.subgroup = (i % 4) / 2; break;
    default: k.group = 3; k.subgroup = 0; break;
  }
  k.side = i % 2;
}

// The harbour-standard record takes the setup's intensities and coefficients the same way for
// either side, with beta from the slot's incidence angle.
void take_harbour_wave(const WaveSetup& w, double beta, KsnCase& k) {
  k.depth_h_prime = w.depth_h2;
  k.depth_hb = w.depth_hb;
  k.eta_star = w.eta_star;
  k.alpha1 = w.goda_alpha1;
  k.alpha2 = w.goda_alpha2;
  k.alpha3 = w.goda_alpha3;
  k.p1 = w.p1;
  k.p2 = w.p2;
  k.p3 = w.p3;
  k.pn = w.p_negative;
  k.pu = w.pu;
  k.lambda1 = w.lambda1;
  k.lambda2 = w.lambda2;
  k.lambda3 = w.lambda3;
  k.beta = beta;
}

// Under the fishing-port standard what a record carries depends on the
// formula and the side; the formulas along the wall and with wave-absorbing
// works give nothing under the trough.
void take_fishing_wave(const WaveSetup& w, int side, KsnCase& k) {
  k.fishing_formula = w.fishing_code;
  if (w.fishing_code == kStandingWave) {
    k.delta0 = w.eta_top;
    k.pu = w.pu;
    if (side == 0) {
      k.p1 = w.p1;
      k.p2 = w.p2;
      k.pb = w.p_partial;
    } else {
      k.p1_trough = w.p1;
      k.p2_trough = w.p2;
    }
    return;
  }
  if (side == 0) {
    k.p_crest = w.p1;
    k.pu = w.pu;
    return;
  }
  if (w.fishing_code != kBreakingWave) return;
  k.delta0 = w.eta_top;
  k.pn = w.p_negative;
  k.pu = w.pu;
}

// Only element 0 of each total is taken.
void take_forces(const ForceTotals& t, KsnCase& k) {
  k.ph = t.ph[0];
  k.mph = t.ph_moment[0];
  k.pv = t.pv[0];
  k.mpv = t.pv_moment[0];
  k.py = t.uplift[0];
  k.mpy = t.uplift_moment[0];
  k.weight_w = t.weight[0];
  k.moment_mw = t.weight_moment[0];
  k.buoyancy_wf = t.buoyancy[0];
  k.moment_mwf = t.buoyancy_moment[0];
  k.other_h = t.other_h[0];
  k.other_mh = t.other_h_moment[0];
  k.other_v = t.other_v[0];
  k.other_mv = t.other_v_moment[0];
  k.sum_v = t.sum_v[0];
  k.sum_h = t.sum_h[0];
  k.sum_mv = t.sum_mv[0];
  k.sum_mh = t.sum_mh[0];
}

// P1 lies at the harbour-side toe for the states 0 to 2 and at the seaward
// toe for the reversed ones.
void take_reaction(const BaseReaction& b, KsnCase& k) {
  k.base_width = b.base_width;
  k.resultant_x = b.x;
  k.eccentricity = b.e;
  k.action_width = b.b;
  k.reaction_state = b.state;
  // A reversed state puts b.p1 into q1; the other states put b.p2 into q1 and b.p1 into q2. Either
  // way q1 receives the seaward-toe value and q2 the harbour-side one.
  const bool reversed = b.state >= kReversedTrapezoid;
  k.q1 = reversed ? b.p1 : b.p2;
  k.q2 = reversed ? b.p2 : b.p1;
}

// Forces and reaction of a LoadCase at the wall base.
void take_case(const KsnSources& from, int load_case, int base, KsnCase& k) {
  take_forces(from.checks.cases[load_case].totals[base], k);
  take_reaction(from.checks.bearing[load_case].base, k);
}

}  // namespace

// Example: segments 10→5 and 5→0 meet and give the points 10, 5, 0; if the second segment began at
// 4 the points are 10, 5, 4, 0. Each segment adds at most two points, and the count is clamped to
// kSegmentCapacity, so n stays within kKsnPointCapacity.
void take_front_points(const PressureDistribution& front, KsnCase& out) {
  int n = 0;
  auto take = [&](double level, double pressure) {
    out.point_level[n] = level;
    out.point_pressure[n] = pressure;
    ++n;
  };
  const int segments = std::clamp(front.count, 0, kSegmentCapacity);
  for (int s = 0; s < segments; ++s) {
    if (s == 0 || std::fabs(front.z_top[s] - front.z_bottom[s - 1]) > kLevelTolerance) take(front.z_top[s], front.p_top[s]);
    take(front.z_bottom[s], front.p_bottom[s]);
  }
  out.point_count = n;
}

void clear_ksn_cases(Run& run, KsnCaseTables& tables) {
  // Value-initialising zeroes every field of all 80 records, so fields a later pass does not write
  // read as 0.
  tables = KsnCaseTables{};
  run.normal_case_count = run.limit_case_count = run.fatigue_case_count = 0;
}

void set_ksn_cases(const Run& run, const KsnSources& from, KsnRecords table, int first, int mode) {
  // Mode 0 covers slots 0 and 1; the other modes cover slots 0..3, with two sides each.
  const int n = mode == 0 ? 4 : 8;
  // The last check point in use is taken as the wall base. With none (base = -1), only the
  // identity and wave data are filled.
  const int base = point_count(run) - 1;
  const DesignConditions& dc = run.design;
  for (int i = 0; i < n; ++i) {
    // The record is not reset here, so fields the branches below do not write keep their previous
    // contents.
    KsnCase& k = record_at(table, first + i);
    const int slot = i / 2, side = i % 2;
    take_identity(i, mode, k);
    const PressureTable& p = from.pressure.table[wave_table_index(slot, side)];
    const WaveSetup& w = p.setup;
    k.tide_level = dc.tide_level[slot];
    k.period_t = dc.wave[slot].wave_period;
    k.wave_h13 = run.limit_wave_h13[slot];
    k.wave_hmax = run.limit_wave_hmax[slot];
    k.wave_hd = w.design_height;
    k.wave_length = w.design_length;
    k.depth_h = w.depth_h;
    k.depth_d = w.depth_d;
    // Design standard 1 takes the harbour branch; any other value takes the fishing-port branch.
    if (dc.design_standard == 1)
      take_harbour_wave(w, dc.wave[slot].incidence_angle, k);
    else
      take_fishing_wave(w, side, k);
    if (base < 0) continue;
    // Example: slot 2, trough gives load case 2 * kLoadPatterns + 1.
    const int load_case = slot * kLoadPatterns + side;
    take_case(from, load_case, base, k);
    take_front_points(p.front, k);
    // The trough record stores the toe uplift intensity with its sign turned.
    k.pu_toe = side == 1 ? -p.uplift[base].pu : p.uplift[base].pu;
    k.front_toe_x = run.check_points[base].front_toe[0];
    k.rear_toe_x = run.check_points[base].rear_toe[0];
  }
}

void set_ksn_limit_cases(Run& run, const KsnSources& from, KsnRecords table, int first, int mode) {
  // Mode 0 has no calm-sea records and leaves every count unchanged.
  if (mode != 1 && mode != 2) return;
  const int n = mode == 1 ? 2 : 1;
  const int base = point_count(run) - 1;
  for (int i = 0; i < n; ++i) {
    // A calm-sea record may land on one that a fatigue group filled for a
    // slot without a wave: it carries nothing but its own values.
    KsnCase& k = record_at(table, first + i);
    k = KsnCase{};
    k.group = mode == 1 ? 2 : 4;
    k.subgroup = mode == 1 ? i : 0;
    k.side = 0;
    // Record i takes tide slot i and load case i * kLoadPatterns, the first pattern of that slot.
    // The single fatigue calm-sea record therefore uses slot 0.
    k.tide_level = run.design.tide_level[i];
    if (base >= 0) take_case(from, i * kLoadPatterns, base, k);
  }
  // Only the calm-sea records are counted here.
  if (mode == 1)
    run.limit_case_count += n;
  else
    run.fatigue_case_count += n;
}

}  // namespace qdx::engine
