// The stages and outputs that the driver calls, each with the run it works
// on; stage_wiring.cpp defines them over the result tables.
#pragma once

#include "engine/run/run.h"

namespace qdx::engine {

// Calculation stages
void calc_haatsu(Run& run);          // wave pressure and uplift
void calc_jijyu(Run& run);           // self weight
void calc_furyoku(Run& run);         // buoyancy
void calc_dousui(Run& run);          // dynamic water pressure
void calc_gairyoku(Run& run);        // other external forces
void sum_gairyoku(Run& run);         // force totals
void calc_antei(Run& run);           // sliding and overturning
void calc_uragome(Run& run);         // backfill
void calc_shiji_kihon(Run& run);     // base values
void calc_shiji(Run& run);           // bottom reaction and bearing
void calc_nakazume_doatsu(Run& run); // cellular fill earth pressure

// Clears of the result tables, in the order reset_all calls them.
void clear_haatsu_results(Run& run);
void clear_weight_results(Run& run);
void clear_dousui_results(Run& run);
void clear_gairyoku_results(Run& run);
void reset_antei(Run& run);
void reset_shiji(Run& run);
void reset_uragome(Run& run);
void reset_nakazume(Run& run);

// Input check list and design-conditions report
void make_chklist(Run& run);
void write_skjkn_pdt(Run& run);

// Outputs of the calculation stages
void write_nukedashi_txt(Run& run);
void write_snaka_pdt(Run& run);
void write_haatsu_outputs(Run& run);
void write_jijyu_pdt(Run& run);
void write_furyoku_pdt(Run& run);
void write_furyoku_tsunami_pdt(Run& run);
void write_furyoku_ganchaku_pdt(Run& run);
void write_furyoku_ganchaku_tsunami_pdt(Run& run);
void write_kentoten_weight_csv(Run& run);
void write_hekitai_weight_csv(Run& run);
void write_dousui_pdt(Run& run);
void write_dousui_csv(Run& run);
void write_gairyoku_csv(Run& run);
void write_gairyoku_pdt(Run& run);
void write_case_gairyoku_csv(Run& run);
void write_anchor_pdt(Run& run);
void write_anchor_csv(Run& run);
void write_shousa_bubun(Run& run);
void write_shousa_anzen(Run& run);
void write_hensin_pdt(Run& run);
void write_shiji_csv(Run& run);
void write_shiji_pdt(Run& run);
void write_uragome_pdt(Run& run);
void write_kekka_text(Run& run, int method);   // 1 partial-factor method, 0 safety-factor method
void write_kekka_table(Run& run, int method);
void write_res_dat(Run& run);
void write_hsk_dat(Run& run);
void write_dmx_file(Run& run);

// Caisson design outputs
void clear_ksn_cases(Run& run);
void set_ksn_cases(Run& run, int first, KsnCaseTable table, int mode);
void set_ksn_limit_cases(Run& run, int count, KsnCaseTable table, int mode);
void write_ksn_file(Run& run);
void write_genkai_csv(Run& run);
void write_genkai_fatigue_csv(Run& run);
void write_genkai_pdt(Run& run);
void write_ksn_limit_file(Run& run);
void write_katawaku(Run& run);

// The water-level trial; returns 0 when it has finished.
int suii_trial(Run& run);

}  // namespace qdx::engine
