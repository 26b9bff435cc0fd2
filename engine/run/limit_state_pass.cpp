// The limit-state pass: the external forces of the ultimate, serviceability
// and fatigue limit states and of the calm sea, for the caisson's detailed
// design. It overwrites the input of the run stage by stage.
#include "engine/run/end_calc.h"
#include "engine/run/messages.h"
#include "engine/run/run_control.h"
#include "engine/run/stage_trace.h"
#include "engine/run/stages.h"
#include "platform/text/c_text.h"

namespace qdx::engine {
namespace {

void calculation_chain(Run& run, bool with_wave_pressure) {
  if (with_wave_pressure) STAGE(run, calc_haatsu);
  STAGE(run, calc_jijyu);
  STAGE(run, calc_furyoku);
  STAGE(run, calc_gairyoku);
  STAGE(run, sum_gairyoku);
  STAGE(run, calc_antei);
  STAGE(run, calc_shiji);
}

// Slot t takes the wave of a limit-state row (Hmax only under the harbour
// standard); the export keeps its H1/3 and Hmax.
void take_wave(Run& run, int t, const LimitWave& from) {
  DesignConditions& dc = run.design;
  WaveSlot& w = dc.wave[t];
  const double hmax = w.wave_hmax;
  const double offshore = w.wave_height_offshore;
  w = from.wave;
  w.wave_hmax = dc.design_standard == 1 ? from.wave.wave_hmax : hmax;
  w.wave_height_offshore = offshore;
  dc.tide_level[t] = from.level;
  run.limit_wave_h13[t] = from.wave.wave_h13;
  run.limit_wave_hmax[t] = from.wave.wave_hmax;
}

void take_common(DesignConditions& dc, const WaveCommon& from) { dc.common = from; }

// LoadCase (k / 2) × 6 + k mod 2: the crest and trough of slots 0..3.
int limit_case(int k) { return (k / 2) * kLoadPatterns + k % 2; }

void take_forces(DesignConditions& dc, int load_case, int table) {
  const auto& lim = dc.limit_other_forces;
  dc.other_force_count[load_case] = lim.count[table];
  for (int j = 0; j < lim.count[table]; ++j) dc.other_force[load_case][j] = lim.entry[table][j];
}

void clear_limit_copies(Run& run) {
  for (int t = 0; t < kTideSlots; ++t) run.limit_wave_h13[t] = run.limit_wave_hmax[t] = 0;
}

void all_cases_off(DesignConditions& dc) {
  for (int t = 0; t < kTideSlots; ++t)
    for (int p = 0; p < kLoadPatterns; ++p) dc.case_switch[t][p] = kCaseSkipped;
}

void set_used(DesignConditions& dc, int a, int b, int c, int d) {
  const int used[4] = {a, b, c, d};
  for (int t = 0; t < kTideSlots; ++t) dc.tide_used[t] = used[t];
}

void prepare(Run& run) {
  DesignConditions& dc = run.design;
  dc.anchor.anchor_method = 0;
  run.negative_reaction_flag = 0;
  STAGE(run, reset_all);
  STAGE(run, clear_ksn_cases);
  dc.negative_e_mode = 1;
  dc.intensity_input = 0;
  dc.ground_section_count = 0;
  run.limit_case_count = 0;
  run.limit_pass_stage = 1;
}

void ultimate_and_serviceability(Run& run) {
  DesignConditions& dc = run.design;
  static const char* const kNames[4] = {"終局限界 H.W.L.", "終局限界 L.W.L.", "使用限界 H.W.L.", "使用限界 L.W.L."};
  for (int t = 0; t < kTideSlots; ++t) {
    dc.tide_name[t] = run.tide_report_name[t] = text::sj(kNames[t]);
    const LimitWave& row = dc.limit.us[t];
    dc.tide_used[t] = row.used;
    dc.case_switch[t][0] = row.pattern_switch[0];
    dc.case_switch[t][1] = row.pattern_switch[1];
    for (int p = 2; p < kLoadPatterns; ++p) dc.case_switch[t][p] = kCaseSkipped;
    take_wave(run, t, row);
  }
  take_common(dc, dc.limit.us_common);
  for (int k = 0; k < 8; ++k) take_forces(dc, limit_case(k), k);
  calculation_chain(run, true);
  STAGE(run, set_ksn_cases, 0, KsnCaseTable::Limit, 1);
  run.limit_case_count = 8;
}

void calm_sea(Run& run) {
  DesignConditions& dc = run.design;
  STAGE(run, reset_all);
  run.limit_pass_stage = 2;
  clear_limit_copies(run);
  all_cases_off(dc);
  dc.case_switch[0][0] = dc.case_switch[1][0] = kCaseStudied;
  set_used(dc, 1, 1, 2, 2);
  take_forces(dc, 0, 10);
  take_forces(dc, 6, 11);
  calculation_chain(run, false);
  STAGE(run, set_ksn_limit_cases, run.limit_case_count, KsnCaseTable::Limit, 1);
  STAGE(run, write_genkai_csv);
}

void fatigue(Run& run) {
  DesignConditions& dc = run.design;
  run.limit_pass_stage = 1;
  run.fatigue_case_count = 0;
  take_common(dc, dc.limit.fatigue_common);
  const int n = dc.limit.fatigue_wave_count;
  const int groups = (n + 3) / 4;
  for (int g = 0; g < groups; ++g) {
    STAGE(run, reset_all);
    for (int t = 0; t < kTideSlots; ++t) {
      const int k = 4 * g + t;
      const LimitWave& wave = dc.limit.fatigue[k];
      if (k < n) {
        dc.tide_used[t] = wave.used;
        dc.case_switch[t][0] = wave.pattern_switch[0];
        dc.case_switch[t][1] = wave.pattern_switch[1];
      } else {
        dc.tide_used[t] = kCaseSkipped;
        for (int p = 0; p < kLoadPatterns; ++p) dc.case_switch[t][p] = kCaseSkipped;
      }
      take_wave(run, t, wave);
    }
    for (int j = 0; j < 8; ++j) take_forces(dc, limit_case(j), j % 2 == 0 ? 8 : 9);
    calculation_chain(run, true);
    STAGE(run, set_ksn_cases, 8 * g, KsnCaseTable::Fatigue, 2);
  }
  run.fatigue_case_count = 2 * n;
}

void fatigue_calm(Run& run) {
  DesignConditions& dc = run.design;
  STAGE(run, reset_all);
  run.limit_pass_stage = 2;
  clear_limit_copies(run);
  all_cases_off(dc);
  dc.case_switch[0][0] = kCaseStudied;
  set_used(dc, 1, 2, 2, 2);
  take_forces(dc, 0, 12);
  calculation_chain(run, false);
  STAGE(run, set_ksn_limit_cases, run.fatigue_case_count, KsnCaseTable::Fatigue, 2);
  STAGE(run, write_genkai_fatigue_csv);
  STAGE(run, write_genkai_pdt);
  if (run.caisson_related == 1) STAGE(run, write_ksn_limit_file);
}

}  // namespace

void run_limit_state_pass(Run& run) {
  prepare(run);
  ultimate_and_serviceability(run);
  calm_sea(run);
  fatigue(run);
  fatigue_calm(run);
  stop_on_failed_output();
  if (run.negative_reaction_flag == 1)
    show_message("error",
                 "《限界状態時外力計算》\n\n底面反力値がマイナスとなるケースがありました。    \n"
                 "データを確認して下さい。");
  else
    show_message("END", "《限界状態用外力計算》  \n正常終了しました。");
}

}  // namespace qdx::engine
