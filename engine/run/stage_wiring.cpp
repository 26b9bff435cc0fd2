// The driver's entries of the stages: each hands its stage the result tables
// it fills or reads.
#include "engine/caisson/block_sheets.h"
#include "engine/caisson/dimension_export.h"
#include "engine/caisson/formwork_report.h"
#include "engine/caisson/genkai_csv.h"
#include "engine/caisson/ksn_cases.h"
#include "engine/caisson/ksn_file.h"
#include "engine/caisson/limit_state_report.h"
#include "engine/cellular/cellular_fill.h"
#include "engine/cellular/cellular_report.h"
#include "engine/cellular/cellular_sheet.h"
#include "engine/check_list/check_list.h"
#include "engine/checks/anchor_method.h"
#include "engine/checks/anchor_outputs.h"
#include "engine/checks/backfill_report.h"
#include "engine/checks/backfill_stage.h"
#include "engine/checks/bearing_stage.h"
#include "engine/checks/case_forces_csv.h"
#include "engine/checks/dmx_file.h"
#include "engine/checks/eccentric_load.h"
#include "engine/checks/eccentric_report.h"
#include "engine/checks/force_totals.h"
#include "engine/checks/ground_bearing.h"
#include "engine/checks/result_files.h"
#include "engine/checks/shiji_csv.h"
#include "engine/checks/shiji_report.h"
#include "engine/checks/stability.h"
#include "engine/checks/stability_report.h"
#include "engine/drawings/design_conditions_report.h"
#include "engine/pressure/dousui_outputs.h"
#include "engine/pressure/dynamic_pressure.h"
#include "engine/pressure/haatsu_outputs.h"
#include "engine/pressure/haatsu_stage.h"
#include "engine/pressure/other_force_reports.h"
#include "engine/pressure/other_forces.h"
#include "engine/result_lists/result_list_figure.h"
#include "engine/result_lists/result_list_table.h"
#include "engine/run/run_control.h"
#include "engine/run/run_results.h"
#include "engine/run/stage_sums_from_results.h"
#include "engine/run/stages.h"
#include "engine/weights/buoyancy_stage.h"
#include "engine/weights/furyoku_reports.h"
#include "engine/weights/jijyu_report.h"
#include "engine/weights/kentoten_tables_csv.h"
#include "engine/weights/self_weight.h"
#include "engine/weights/wall_weight_tables_csv.h"

namespace qdx::engine {
namespace {

RunResults& tables(Run& run) {
  ensure_results(run);
  return *run.results;
}

}  // namespace

void ensure_results(Run& run) {
  if (!run.results) run.results = std::make_shared<RunResults>();
}

// Wave pressure
void calc_haatsu(Run& run) { calc_haatsu(run, tables(run).pressure); }
void clear_haatsu_results(Run& run) { clear_haatsu_results(run, tables(run).pressure); }
// Its outputs print the design values from the force totals of the checks.
void write_haatsu_outputs(Run& run) {
  RunResults& t = tables(run);
  write_haatsu_outputs(run, t.pressure, t.checks);
}

// Self weight and buoyancy. The buoyancy stage empties its own tables
// before it fills them; the reset before a run empties both.
void calc_jijyu(Run& run) { calc_jijyu(run, tables(run).weights); }
void calc_furyoku(Run& run) {
  RunResults& t = tables(run);
  calc_furyoku(run, t.pressure, t.weights, t.buoyancy);
}
void clear_weight_results(Run& run) {
  RunResults& t = tables(run);
  clear_weight_results(t.weights);
  clear_buoyancy_results(t.buoyancy);
}
void write_jijyu_pdt(Run& run) { write_jijyu_pdt(run, tables(run).weights); }
void write_furyoku_pdt(Run& run) {
  RunResults& t = tables(run);
  write_furyoku_pdt(run, t.buoyancy, t.weights.related_block_ok);
}
void write_furyoku_tsunami_pdt(Run& run) {
  RunResults& t = tables(run);
  write_furyoku_tsunami_pdt(run, t.buoyancy, t.weights.related_block_ok);
}
void write_furyoku_ganchaku_pdt(Run& run) {
  RunResults& t = tables(run);
  write_furyoku_ganchaku_pdt(run, t.buoyancy, t.pressure, t.weights.related_block_ok);
}
void write_furyoku_ganchaku_tsunami_pdt(Run& run) {
  RunResults& t = tables(run);
  write_furyoku_ganchaku_tsunami_pdt(run, t.buoyancy, t.pressure, t.weights.related_block_ok);
}
void write_kentoten_weight_csv(Run& run) {
  RunResults& t = tables(run);
  write_kentoten_weight_csv(run, t.weights, t.buoyancy);
}
void write_hekitai_weight_csv(Run& run) {
  RunResults& t = tables(run);
  write_hekitai_weight_csv(run, t.weights, t.buoyancy);
}

// Dynamic water pressure, other external forces
void calc_dousui(Run& run) { calc_dousui(run, tables(run).dynamic); }
void clear_dousui_results(Run& run) { clear_dousui_results(run, tables(run).dynamic); }
// The report writes its bundle of drawings after it.
void write_dousui_pdt(Run& run) { write_dousui_pdt(run, tables(run).dynamic); }
void write_dousui_csv(Run& run) { write_dousui_csv(run, tables(run).dynamic); }
void calc_gairyoku(Run& run) { calc_gairyoku(run, tables(run).other_forces); }
void clear_gairyoku_results(Run& run) { clear_gairyoku_results(run, tables(run).other_forces); }
void write_gairyoku_csv(Run& run) { write_gairyoku_csv(run, tables(run).other_forces); }
void write_gairyoku_pdt(Run& run) { write_gairyoku_pdt(run, tables(run).other_forces); }

// Checks. The stability stage runs the anchor method between its passes.
void sum_gairyoku(Run& run) {
  RunResults& r = tables(run);
  gather_stage_sums(r);
  sum_gairyoku(run, r.sums, r.checks);
}
void calc_antei(Run& run) { calc_antei(run, tables(run).checks, &calc_anchor); }
void calc_uragome(Run& run) { calc_uragome(run, tables(run).checks); }
void calc_shiji_kihon(Run& run) { calc_shiji_kihon(run, tables(run).checks); }
void calc_shiji(Run& run) { calc_shiji(run, tables(run).checks, &calc_jiban_shiji); }
void reset_antei(Run& run) { reset_antei(run, tables(run).checks); }
void reset_shiji(Run& run) { reset_shiji(run, tables(run).checks); }
void reset_uragome(Run& run) { reset_uragome(tables(run).checks); }
void write_res_dat(Run& run) { write_res_dat(run, tables(run).checks); }
void write_hsk_dat(Run& run) { write_hsk_dat(run, tables(run).checks); }
void write_dmx_file(Run& run) { write_dmx_file(run, tables(run).checks); }
// Case-forces CSV, anchor report and anchor CSV.
void write_case_gairyoku_csv(Run& run) { write_case_gairyoku_csv(run, tables(run).checks); }
void write_anchor_pdt(Run& run) { write_anchor_pdt(run, tables(run).checks); }
void write_anchor_csv(Run& run) { write_anchor_csv(run, tables(run).checks); }

// Cellular pull-out check: the moments of the pulled-out fill come from the
// weight and buoyancy sums with and without it.
void calc_nakazume_doatsu(Run& run) {
  RunResults& t = tables(run);
  calc_nakazume_doatsu(run, {t.weights, t.buoyancy}, t.checks);
}
void reset_nakazume(Run& run) { reset_nakazume(tables(run).checks); }
void write_nukedashi_txt(Run& run) { write_nukedashi_txt(run, tables(run).checks); }
void write_snaka_pdt(Run& run) { write_snaka_pdt(run, tables(run).checks); }

// Stability and eccentric-load reports: the check results with the other
// forces and buoyancy rules of each case.
namespace {
CheckReportInputs check_report_inputs(Run& run) {
  RunResults& t = tables(run);
  return {t.checks, t.other_forces, t.buoyancy};
}
}  // namespace
void write_shousa_bubun(Run& run) { write_shousa_bubun(run, check_report_inputs(run)); }
void write_shousa_anzen(Run& run) { write_shousa_anzen(run, check_report_inputs(run)); }
void write_hensin_pdt(Run& run) { write_hensin_pdt(run, check_report_inputs(run)); }
// Bearing CSV and report.
void write_shiji_csv(Run& run) { write_shiji_csv(run, tables(run).checks); }
void write_shiji_pdt(Run& run) { write_shiji_pdt(run, check_report_inputs(run)); }
// Backfill report.
void write_uragome_pdt(Run& run) { write_uragome_pdt(run, check_report_inputs(run)); }

// Result lists: the check results with the design wave of each case.
void write_kekka_text(Run& run, int method) {
  RunResults& t = tables(run);
  write_kekka_text(run, ResultListInputs{t.checks, t.pressure}, method);
}
void write_kekka_table(Run& run, int method) {
  RunResults& t = tables(run);
  write_kekka_table(run, ResultListInputs{t.checks, t.pressure}, method);
}

// Input check list: it reads only the input tables.
void make_chklist(Run& run) { make_chklist(static_cast<const Run&>(run)); }

// Design-conditions report: the design wave of each slot's first side and the
// anchor the anchor method chose; between the overview bundle and the
// document come the block section sheets and the dimension drawings.
void write_skjkn_pdt(Run& run) {
  RunResults& t = tables(run);
  DesignConditionsResults r;
  for (int slot = 0; slot < kTideSlots; ++slot) {
    const WaveSetup& w = t.pressure.table[wave_table_index(slot, 0)].setup;
    r.design_height[slot] = w.design_height;
    r.design_length[slot] = w.design_length;
  }
  const int chosen = t.checks.anchor.chosen;
  if (chosen >= 0 && chosen < static_cast<int>(run.anchors.entries.size())) {
    r.anchor_chosen = chosen;
    r.anchor_name = run.anchors.entries[chosen].anchor_name;
  }
  write_skjkn_pdt(run, r, [](Run& run) {
    std::vector<std::string> sheets = write_blksnp_pza(run);
    VectrelConverter converter;
    write_sunpou_dxf(run, converter);
    return sheets;
  });
}

// Caisson design outputs: the exported load cases are filled from the wave
// pressure and the checks of the last calculation.
namespace {
KsnSources ksn_sources(Run& run) {
  RunResults& t = tables(run);
  return {t.pressure, t.checks};
}
}  // namespace
void clear_ksn_cases(Run& run) { clear_ksn_cases(run, tables(run).ksn); }
void set_ksn_cases(Run& run, int first, KsnCaseTable table, int mode) {
  set_ksn_cases(run, ksn_sources(run), records_of(tables(run).ksn, table), first, mode);
}
void set_ksn_limit_cases(Run& run, int first, KsnCaseTable table, int mode) {
  set_ksn_limit_cases(run, ksn_sources(run), records_of(tables(run).ksn, table), first, mode);
}
void write_ksn_file(Run& run) { write_ksn_file(run, tables(run).ksn); }
void write_ksn_limit_file(Run& run) { write_ksn_limit_file(run, tables(run).ksn); }
void write_genkai_csv(Run& run) { write_genkai_csv(run, tables(run).ksn); }
void write_genkai_fatigue_csv(Run& run) { write_genkai_fatigue_csv(run, tables(run).ksn); }
void write_genkai_pdt(Run& run) { write_genkai_pdt(run, tables(run).ksn); }
// The quantity statement takes the body pieces of cellular blocks from the
// self-weight lists.
void write_katawaku(Run& run) { write_katawaku(run, tables(run).weights); }

}  // namespace qdx::engine
