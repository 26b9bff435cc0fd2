// calc_main: the order of a run. Start-up reads every input, then the trial
// or the normal chain runs, its outputs are written from the result tables,
// and the limit-state pass follows when the document asks for it.
#include "engine/run/run_control.h"

#include <cstring>

#include "engine/input/block_reader.h"
#include "engine/input/conditions_reader.h"
#include "engine/input/point_readers.h"
#include "engine/input/switch_files.h"
#include "engine/run/end_calc.h"
#include "engine/run/messages.h"
#include "engine/run/run_files.h"
#include "engine/run/stage_trace.h"
#include "engine/run/stages.h"
#include "engine/run/stale_outputs.h"
#include "platform/text/c_text.h"

namespace qdx::engine {
namespace {

void write_kentoh(Run& run) {
  text::CFile out = open_output(run, "KENTOH");
  text::text_printf(out.get(), "%-8d\n", run.design.point_label_style);
  text::text_printf(out.get(), "%-8s\n", run.point_label_prefix.c_str());
}

void set_run_stamp(Run& run) {
  run.run_stamp = RunStamp::now();
  const RunStamp& s = run.run_stamp;
  const int stamp[6] = {s.year % 100, s.month, s.day, s.hour, s.minute, s.second};
  std::memcpy(run.design.run_stamp, stamp, sizeof stamp);
}

int find_caisson_related(const Run& run) {
  for (int b = 0; b < kBlockSlots; ++b) {
    if (run.blocks.block[b].block_type != static_cast<int>(BlockType::Caisson)) continue;
    for (int i = 0; i < run.design.check_point_count; ++i)
      if (run.check_points[i].related_block[b] == 1) return 1;
  }
  return 0;
}

// Under the safety-factor method every characteristic factor is 1.
void apply_safety_factor_method(DesignConditions& dc) {
  if (uses_partial_factors(dc)) return;
  for (auto& row : dc.partial_factor) row[0] = 1.0;
  for (auto& c : dc.other_force)
    for (auto& f : c) f.factors[0] = 1.0;
}

void run_trial(Run& run) {
  trace_stage(run, "suii_trial");
  if (suii_trial(run) != 0) end_calc(1);
  stop_on_failed_output();
  show_message("水位トライアル計算", "正常終了しました。");
}

void write_outputs(Run& run) {
  const DesignConditions& dc = run.design;
  STAGE(run, write_haatsu_outputs);
  STAGE(run, write_jijyu_pdt);
  STAGE(run, write_furyoku_pdt);
  STAGE(run, write_furyoku_tsunami_pdt);
  STAGE(run, write_furyoku_ganchaku_pdt);
  STAGE(run, write_furyoku_ganchaku_tsunami_pdt);
  STAGE(run, write_kentoten_weight_csv);
  STAGE(run, write_hekitai_weight_csv);
  STAGE(run, write_dousui_pdt);
  STAGE(run, write_dousui_csv);
  STAGE(run, write_gairyoku_csv);
  STAGE(run, write_gairyoku_pdt);
  STAGE(run, write_case_gairyoku_csv);
  if (dc.anchor.anchor_method == 1) {
    STAGE(run, write_anchor_pdt);
    STAGE(run, write_anchor_csv);
  }
  if (uses_partial_factors(dc)) {
    STAGE(run, write_shousa_bubun);
    if (dc.safety_factor_report == 1) STAGE(run, write_shousa_anzen);
  } else {
    STAGE(run, write_shousa_anzen);
  }
  STAGE(run, write_hensin_pdt);
  STAGE(run, write_shiji_csv);
  STAGE(run, write_shiji_pdt);
  STAGE(run, write_uragome_pdt);
  STAGE(run, write_skjkn_pdt);
  // The result list, in figure and in table form.
  auto result_list = [&](void (*writer)(Run&, int), const char* name) {
    if (uses_partial_factors(dc)) {
      call_stage(run, name, writer, 1);
      if (dc.safety_factor_report == 1) call_stage(run, name, writer, 0);
    } else {
      call_stage(run, name, writer, 0);
    }
  };
  if (dc.result_list_figure == 1) result_list(write_kekka_text, "write_kekka_text");
  if (dc.result_list_table == 1) result_list(write_kekka_table, "write_kekka_table");
  STAGE(run, write_res_dat);
  STAGE(run, write_hsk_dat);
  if (run.caisson_related == 1) {
    STAGE(run, set_ksn_cases, 0, KsnCaseTable::Normal, 0);
    run.normal_case_count = 4;
    STAGE(run, write_ksn_file);
  }
  STAGE(run, write_dmx_file);
  STAGE(run, write_katawaku);
}

void run_normal_chain(Run& run) {
  STAGE(run, set_case_flags);
  STAGE(run, make_chklist);
  STAGE(run, write_psf_csv);
  run.limit_pass_stage = 0;
  run.negative_reaction_flag = 0;
  STAGE(run, reset_all);
  disp_progress(run, 0);
  STAGE(run, calc_haatsu);
  disp_progress(run, 1);
  STAGE(run, calc_jijyu);
  disp_progress(run, 2);
  STAGE(run, calc_furyoku);
  disp_progress(run, 3);
  STAGE(run, calc_dousui);
  disp_progress(run, 4);
  STAGE(run, calc_gairyoku);
  disp_progress(run, 5);
  STAGE(run, sum_gairyoku);
  disp_progress(run, 6);
  STAGE(run, calc_antei);
  STAGE(run, calc_uragome);
  STAGE(run, calc_shiji_kihon);
  STAGE(run, calc_shiji);
  disp_progress(run, 7);
  disp_progress(run, 8);
  if (run.design.cellular_check != 0) {
    STAGE(run, calc_nakazume_doatsu);
    STAGE(run, write_nukedashi_txt);
    STAGE(run, write_snaka_pdt);
  }
  write_outputs(run);
  stop_on_failed_output();
  if (run.negative_reaction_flag == 1)
    show_message("error",
                 "底面反力値がマイナスとなるケースがありました。    \n"
                 "支持力検討、地盤反力図の帳票作成はキャンセルしています。  ");
  else
    show_message("END", "正常終了しました。");
}

}  // namespace

int trial_mode_of(int argc, char** argv) { return (argc == 2 && std::strcmp(argv[1], "TRIAL") == 0) ? 1 : 0; }

void start_up(Run& run) {
  STAGE(run, clear_blk_tables);
  STAGE(run, read_jkn_cal);
  run.rounding.rounding_rule = run.design.rounding_rule;
  STAGE(run, read_blk_cal);
  STAGE(run, read_knt_cal);
  STAGE(run, read_hap_cal);
  STAGE(run, read_tibulank);
  run.wave_crest_level = run.design.crest_level_input;
  STAGE(run, calc_hekitai_bottom);
  read_switch_files(run);
  run.bearing_depth_switch = 0;
  run.report_numbers = read_report_numbers(run.path("PDT_NO.DAT"), kReportNumbers, ReportNumberParse::Leading);
  for (int k = 0; k < run.report_numbers.size(); ++k) check_count(run.report_numbers.entry(k), 99, "PDT_NO.DAT", "帳票番号");
  run.point_label_prefix = "Sec.";
  write_kentoh(run);
  set_run_stamp(run);
  STAGE(run, check_kentomen);
  run.caisson_related = find_caisson_related(run);
  for (int t = 0; t < kTideSlots; ++t) run.tide_report_name[t] = run.design.tide_name[t].substr(0, 15);
  delete_stale_outputs(run);
  apply_safety_factor_method(run.design);
}

int calc_main(Run& run) {
  ensure_results(run);
  start_up(run);
  if (run.trial_mode == 1) {
    run_trial(run);
    return 0;
  }
  run_normal_chain(run);
  if (run.design.limit_state_forces != 0 && run.caisson_related == 1) run_limit_state_pass(run);
  return 0;
}

}  // namespace qdx::engine
