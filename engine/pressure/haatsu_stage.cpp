/*
 * Runs the wave-pressure calculation for every studied case. It goes slot by slot, wave before
 * tsunami and side 0 before side 1, and picks the harbour, fishing-port or tsunami generator for
 * one PressureTable. Each generator sets its wave values and faces, then prepare_faces,
 * integration and uplift, in that order. A PressureFault shows the error with the case label and
 * calls end_calc(-1). Afterwards, each wave crest table gives its slot's overtop flag and the top
 * of the front action.
 */
#include "engine/pressure/haatsu_stage.h"

#include <string>

#include "engine/pressure/input_intensity.h"
#include "engine/pressure/level_split.h"
#include "engine/pressure/pressure_fault.h"
#include "engine/pressure/pressure_finite.h"
#include "engine/pressure/pressure_integration.h"
#include "engine/pressure/run_pressure_inputs.h"
#include "engine/pressure/wave_uplift.h"
#include "engine/run/end_calc.h"
#include "engine/run/messages.h"
#include "platform/text/cp932.h"

namespace qdx::engine {
namespace {

// These values fill case_switch column 2·situation + side; situation 1 is not run by this stage.
constexpr int kWaveSituation = 0;
constexpr int kTsunamiSituation = 2;

bool case_on(const Run& run, int slot, int situation, int side) {
  return is_studied(run.design.case_switch[slot][2 * situation + side]);
}

// Intensity cases are numbered 2·slot + side, so the slot 2 trough is case 5.
int intensity_case(int slot, int side) { return side + 2 * slot; }

IntensityClip intensity_clip(const Run& run) {
  const DesignConditions& d = run.design;
  return {run.wave_crest_level, intensity_lower_limit(d.lower_limit_mode, d.lower_limit_level, run.wall_bottom_level)};
}

// Copies the run and slot settings the uplift routines read into one value.
UpliftRules uplift_rules(const Run& run, int slot) {
  const DesignConditions& d = run.design;
  UpliftRules u;
  u.tide_level = d.tide_level[slot];
  u.wave_crest_level = run.wave_crest_level;
  u.wall_bottom_level = run.wall_bottom_level;
  u.intensity_input = d.intensity_input;
  u.uplift_rule1 = d.uplift_rule1;
  u.uplift_rule2 = d.uplift_rule2;
  u.partial_breaking_uplift = d.partial_breaking_uplift;
  u.uplift_above_tide = d.uplift_above_tide;
  u.uplift_above_tide_distance = d.uplift_above_tide_distance;
  u.overtopping_d_mode = d.overtopping_d_mode;
  u.d_lower_limit_mode = d.d_lower_limit_mode;
  u.rock_founded = d.common.rock_founded;
  u.water_unit_weight = d.water_unit_weight;
  u.ground_level_h = d.wave[slot].ground_level_h;
  return u;
}

void wave_input_intensity(const Run& run, int slot, int side, PressureTable& t) {
  set_input_intensity(run.wave_intensity.cases[intensity_case(slot, side)], intensity_clip(run),
                      run.design.tide_level[slot], run.design.crest_overtopping, t.setup, t.front, run.rounding);
}

// Check levels, reduction and owners, the steps every generator shares
// after it has built its faces.
void prepare_faces(const Run& run, const PressureCheckPoints& points, PressureTable& t) {
  // Check levels are split into both faces before reduction and owner assignment, so those steps
  // see the split segments.
  const PressureReduction reduction = pressure_reduction_of(run);
  insert_check_levels(t.front, points, run.rounding);
  insert_check_levels(t.back, points, run.rounding);
  reduce_wave_pressure(t.front, reduction, run.rounding);
  reduce_wave_pressure(t.back, reduction, run.rounding);
  assign_check_points(t.front, t.back, points);
}

// The case a fault stopped at, for its message: the tide slot (its number
// and name), the situation and the side.
std::string case_label(const Run& run, int slot, int situation, int side) {
  const bool tsunami = situation == kTsunamiSituation;
  return "ケース: 潮位 " + std::to_string(slot + 1) + " (" + text::from_cp932(run.design.tide_name[slot]) + ") " +
         (tsunami ? "津波時 " : "波浪時 ") + (tsunami ? (side == 0 ? "押し波" : "引き波") : (side == 0 ? "波の山" : "波の谷"));
}

void run_case(Run& run, PressureResults& out, int slot, int situation, int side) {
  // require_finite_pressures checks the table after its generator. A fault from either is reported
  // with the case label.
  try {
    if (situation == kTsunamiSituation) calc_haatsu_tsunami(run, out, slot, side);
    else if (run.design.design_standard == 1) calc_haatsu_kowan(run, out, slot, side);
    else calc_haatsu_gyoko(run, out, slot, side);
    const int table = situation == kTsunamiSituation ? tsunami_table_index(slot, side) : wave_table_index(slot, side);
    require_finite_pressures(out.table[table]);
  } catch (const PressureFault& fault) {
    show_message("error", std::string(fault.what()) + "\n" + case_label(run, slot, situation, side));
    end_calc(-1);
  }
}

void run_stage(Run& run, PressureResults& out) {
  clear_haatsu_results(run, out);
  // A reduction rate of one clears the reduction switch in the run's design data itself, before
  // any case runs.
  if (reduction_rate_is_one(run.design.reduction_rate)) run.design.pressure_reduction = 0;
  for (int slot = 0; slot < kTideSlots; ++slot) {
    for (int situation : {kWaveSituation, kTsunamiSituation}) {
      for (int side = 0; side < 2; ++side) {
        if (case_on(run, slot, situation, side)) run_case(run, out, slot, situation, side);
      }
    }
  }
  // Only slots whose wave crest case ran publish these values; the other slots keep the zeros from
  // clear_haatsu_results.
  for (int slot = 0; slot < kTideSlots; ++slot) {
    if (!case_on(run, slot, kWaveSituation, 0)) continue;
    const PressureTable& t = out.table[wave_table_index(slot, 0)];
    out.wave_overtop_flag[slot] = t.setup.overtop_flag;
    out.wave_action_top[slot] = t.front.count > 0 ? t.front.z_top[0] : 0.0;
  }
}

}  // namespace

// Resets every table and the per-slot summaries that run_stage and the tsunami push case fill.
void clear_haatsu_results(Run& /*run*/, PressureResults& out) {
  for (PressureTable& t : out.table) clear_pressure_table(t);
  for (int slot = 0; slot < kTideSlots; ++slot) {
    out.wave_overtop_flag[slot] = 0;
    out.wave_action_top[slot] = 0.0;
    out.tsunami_below_crest[slot] = 0;
    out.tsunami_top_level[slot] = 0.0;
  }
}

void calc_haatsu(Run& run, PressureResults& out) {
  try {
    run_stage(run, out);
  } catch (const PressureFault& fault) {
    show_message("error", fault.what());
    end_calc(-1);
  }
}

void calc_haatsu_kowan(Run& run, PressureResults& out, int slot, int side) {
  PressureTable& t = out.table[wave_table_index(slot, side)];
  const EngineRounding& r = run.rounding;
  const DesignConditions& d = run.design;
  const PressureCheckPoints points = pressure_check_points(run);
  const HarbourPressureInput in = harbour_pressure_input(run, slot);
  // The wave values are set first, since every branch below reads t.setup.
  set_kowan_wave_values(harbour_wave_input(run, slot), t.setup, r);
  // Given intensities override every formula. Otherwise the trough formula runs for side 1, and
  // the crest uses Goda or Tanimoto-Kojima by the switch.
  if (d.intensity_input != 0) wave_input_intensity(run, slot, side, t);
  else if (side == 1) calc_kowan_trough(in, t.setup, t.front, r);
  else if (d.tanimoto_kojima == 0) calc_goda_pressure(in, t.setup, t.front, r);
  else calc_tanimoto_kojima(in, t.setup, t.front, r);

  const UpperSlopeInput slope = upper_slope_input(run, slot);
  // The result overwrites upper_slope_formula in the run's design. d refers to the same data, so
  // the test after prepare_faces and later slots see the new value.
  if (d.upper_slope_formula >= 1 && side == 0)
    run.design.upper_slope_formula = setup_upper_slope(slope, t.setup, t.front, out.upper_slope, r);
  prepare_faces(run, points, t);
  if (d.upper_slope_formula >= 1 && side == 0) {
    // With an upper slope, each active check point gets its sloped force in t.slope instead of
    // integrate_pressure.
    for (int j = 0; j < points.active(); ++j)
      calc_upper_slope_force(slope, out.upper_slope, t.setup, t.front, points.point[j], t.slope[j], r);
  } else {
    integrate_pressure(side, t.front, t.back, points, t.point, r);
  }
  calc_kowan_uplift(uplift_rules(run, slot), side, points, run.wave_intensity.cases[intensity_case(slot, side)], t,
                    r);
  calc_uplift_distribution(side, t.setup, points, uplift_reduction_of(run), t.uplift, r);
}

void calc_haatsu_gyoko(Run& run, PressureResults& out, int slot, int side) {
  PressureTable& t = out.table[wave_table_index(slot, side)];
  const EngineRounding& r = run.rounding;
  const PressureCheckPoints points = pressure_check_points(run);
  const FishingPressureInput in = fishing_pressure_input(run, slot);
  // The side is passed so a trough case with trough_mode 1 uses the depth test alone.
  set_gyoko_wave_values(fishing_wave_input(run, slot), side, t.setup, r);
  if (run.design.intensity_input != 0) wave_input_intensity(run, slot, side, t);
  else if (side == 1) calc_gyoko_trough(in, t.setup, t.front, r);
  else calc_gyoko_pressure(in, t.setup, t.front, r);
  prepare_faces(run, points, t);
  integrate_pressure(side, t.front, t.back, points, t.point, r);
  calc_gyoko_uplift(uplift_rules(run, slot), side, points, run.wave_intensity.cases[intensity_case(slot, side)], t,
                    r);
  calc_uplift_distribution(side, t.setup, points, uplift_reduction_of(run), t.uplift, r);
}

void calc_haatsu_tsunami(Run& run, PressureResults& out, int slot, int side) {
  PressureTable& t = out.table[tsunami_table_index(slot, side)];
  const EngineRounding& r = run.rounding;
  const PressureCheckPoints points = pressure_check_points(run);
  const IntensityCase& intensity = run.tsunami_intensity.cases[intensity_case(slot, side)];
  const bool by_formula = run.design.intensity_input == 0;
  if (by_formula) {
    const TsunamiInput in = tsunami_input(run, slot, side);
    if (side == 0) {
      TsunamiCrestMark mark;
      calc_tsunami_push(in, t.tsunami, t.front, t.back, mark, r);
      // Only the push case records, per slot, whether the tsunami stays below the crest and its
      // top level.
      out.tsunami_below_crest[slot] = mark.tsunami_below_crest;
      out.tsunami_top_level[slot] = mark.tsunami_top_level;
    } else {
      calc_tsunami_pull(in, t.tsunami, t.front, t.back, r);
    }
  } else {
    set_tsunami_input_intensity(intensity, intensity_clip(run), t.front, t.back, r);
  }
  prepare_faces(run, points, t);
  integrate_pressure(side, t.front, t.back, points, t.point, r);
  // Uplift comes from the formula or from the input intensities; the distribution is built in both
  // cases.
  if (by_formula) calc_tsunami_uplift(side, run.design.common.rock_founded, run.wave_crest_level, points, t);
  else set_tsunami_input_uplift(intensity, points, run.wave_crest_level, t.uplift);
  calc_tsunami_uplift_distribution(side, points, t.uplift, r);
}

}  // namespace qdx::engine
