// The wave-pressure report "波力の算定": every studied wave case slot by slot
// (crest before trough), then every tsunami case (push before pull), each
// with its wave values, intensities, diagram and resultants.
#include <string>

#include "engine/checks/case_scope.h"
#include "engine/checks/report_sections.h"
#include "engine/pressure/haatsu_outputs.h"
#include "engine/pressure/haatsu_report_sections.h"
#include "engine/report/report_document.h"
#include "engine/run/run_files.h"
#include "platform/text/c_text.h"
#include "shared/report_lines.h"

namespace qdx::engine {
namespace {

using text::sj;
using text::text_printf;


// Carries state across cases: whether the next case is the first, and which fishing-port wave
// types have had their explanation written, kept apart for crest and trough.
struct ReportState {
  bool first_case = true;
  ShownTypes gyoko_shown_crest = 0;
  ShownTypes gyoko_shown_trough = 0;
};

bool harbour_standard(const Run& run) { return run.design.design_standard == 1; }

// A tsunami case uses its own section, design standard 1 uses the harbour one, and other cases use
// the fishing-port crest or trough section.
void put_intensities(std::FILE* f, const Run& run, int s, int i, int k, const PressureTable& table,
                     ReportState& state) {
  if (s == kTsunamiSituation) {
    put_kyodo_tsunami(f, run, table.tsunami);
  } else if (harbour_standard(run)) {
    put_kyodo_kowan(f, run, i, k, table);
  } else if (k == 0) {
    put_kyodo_gyoko_yama(f, run, i, table, state.gyoko_shown_crest);
  } else {
    put_kyodo_gyoko_tani(f, run, table, state.gyoko_shown_trough);
  }
}

void put_haatsu_case(std::FILE* f, const Run& run, const PressureResults& pressure, const CheckResults& checks, int s,
              int i, int k, ReportState& state) {
  const int t = s == kWaveSituation ? wave_table_index(i, k) : tsunami_table_index(i, k);
  const PressureTable& table = pressure.table[t];
  const bool partial = uses_partial_factors(run);
  text_printf(f, "$M1 %s%+7.3fm %s\n", run.tide_report_name[i].c_str(), run.design.tide_level[i],
              case_title(run, s, k, partial).c_str());
  // Only the first case passes form mode 0; every later case passes 1.
  put_form(f, state.first_case ? 0 : 1, "1行.PFM");
  // Wave length and height are shown for wave cases only.
  if (s == kWaveSituation) put_hachou_hakou(f, run, i, table);
  put_intensities(f, run, s, i, k, table, state);
  text_printf(f, "$0                  HZU%02d.PZK\n", t);
  // Sloped-part resultants replace the per-point ones only for a wave crest case with an
  // upper-slope formula. The same flag selects the vertical design table.
  const int vertical = s == kWaveSituation && k == 0 && run.design.upper_slope_formula >= 1 ? 1 : 0;
  if (vertical == 1) {
    put_gouryoku_shamen(f, run, k, table, pressure.upper_slope.upper_slope_angle);
  } else {
    put_gouryoku_kentoten(f, run, k, table.point);
  }
  put_form(f, 0, "2行.PFM");
  // Design values appear only under the partial-factor method, for case kLoadPatterns·i + 2s + k.
  if (partial) put_gouryoku_sekkei(f, run, checks, kLoadPatterns * i + 2 * s + k, i, s, k, vertical);
  state.first_case = false;
}

}  // namespace

int write_haatsu_pdt(const Run& run, const PressureResults& pressure, const CheckResults& checks) {
  text::CFile out = open_output(run, run.report_numbers.file_name(kHaatsuReportEntry, "HAATSU.PDT"));
  std::FILE* f = out.get();
  text_printf(f, "波力の算定\n");
  put_pdt_stamp(f, run.run_stamp, run.design.data_file_name);
  report::put_report_line(f, report::heading(0, sj("波力の算定")));
  put_form(f, 1, "1行.PFM");
  ReportState state;
  // The seismic situation has no wave pressure.
  for (int s : {kWaveSituation, kTsunamiSituation})
    for (int i = 0; i < kTideSlots; ++i)
      for (int k = 0; k < 2; ++k)
        if (case_studied(run, kLoadPatterns * i + 2 * s + k)) put_haatsu_case(f, run, pressure, checks, s, i, k, state);
  report::put_report_line(f, report::end_line());
  return 0;
}

void put_hachou_hakou(std::FILE* f, const Run& run, int i, const PressureTable& table) {
  const DesignConditions& d = run.design;
  // Given intensities leave no wave values to show.
  if (d.intensity_input == 1) return;
  const WaveSetup& w = table.setup;
  const WaveSlot& slot = d.wave[i];
  const bool harbour = harbour_standard(run);
  // The length block appears for the harbour standard and for a fishing-port standing wave. Switch
  // 0 shows the calculated length with depth and period; otherwise only the given length is shown.
  if (harbour || w.fishing_code == kStandingWave) {
    text_printf(f, "$M2 波  長\n");
    if (slot.wave_length_switch == 0) {
      put_form(f, 0, "MBM_HT01.PFM");
      text_printf(f, "00  %7.3f\n01  %6.3f\n02  %6.3f\n", w.design_length, w.depth_h, slot.wave_period);
    } else {
      put_form(f, 0, "MBM_HT02.PFM");
      text_printf(f, "00  %7.3f\n", w.design_length);
    }
  }
  text_printf(f, "$M2 設計波高\n");
  // The fishing-port standard shows only the design height. The harbour standard with breaking
  // influence shows wave_h13 and the design height; without it, the design height alone.
  if (!harbour) {
    put_form(f, 0, "MBM_HT03.PFM");
    text_printf(f, "00  %7.3f\n", w.design_height);
  } else if (slot.breaking_influence == 1) {
    put_form(f, 0, "MBM_HT04.PFM");
    text_printf(f, "00  %6.3f\n01  %7.3f\n", slot.wave_h13, w.design_height);
  } else {
    put_form(f, 0, "MBM_HT05.PFM");
    text_printf(f, "00  %7.3f\n", w.design_height);
  }
}

}  // namespace qdx::engine
