#include "engine/checks/stability_report.h"

#include <cmath>
#include <string>

#include "engine/checks/case_scope.h"
#include "engine/checks/check_numbers.h"
#include "engine/checks/report_sections.h"
#include "engine/report/report_document.h"
#include "engine/run/run_files.h"
#include "platform/text/c_text.h"
#include "shared/report_lines.h"

namespace qdx::engine {
namespace {

using text::sj;
using text::text_printf;

bool near_zero(double v) { return std::fabs(v) < kCheckZero; }

const char* judgement_text(int judge) {
  if (judge == kJudgeOk) return "  ≧ 1.00 ... OK ";
  if (judge == kJudgeNg) return "  ＜ 1.00 ... OUT";
  return "  ";
}

// Everything one check-point block reads.
struct PointBlock {
  int load_case, point;
  CaseKey key;
  const ForceTotals& totals;
  const StabilityResult& stability;
  const BackfillResult& backfill;
  const OtherForcePoint& others;
  int rule;
};

PointBlock point_block(const CheckReportInputs& in, int load_case, int point) {
  const CaseResult& c = in.checks.cases[load_case];
  const CaseKey key = case_key(load_case);
  return {load_case,
          point,
          key,
          c.totals[point],
          c.stability[point],
          c.backfill[point],
          in.other_forces.cases[load_case].points[point],
          in.buoyancy.buoyancy_rule[key.slot][key.situation][key.side]};
}

void put_case_heading(std::FILE* f, const Run& run, const CaseKey& key, bool partial) {
  text_printf(f, "$M%d %s%+7.3fm %s\n", partial ? 2 : 1, run.tide_report_name[key.slot].c_str(),
              run.design.tide_level[key.slot], case_title(run, key.situation, key.side, partial).c_str());
}

void put_table(std::FILE* f, const Run& run, const PointBlock& b, int force_column, int moment_column) {
  const ForceTableCall call{force_column, moment_column, b.key.slot, b.key.situation, b.key.side, b.point, 0, b.rule};
  put_gairyoku_table(f, run, call, b.totals, b.backfill, b.others);
}

int other_force_rows(const PointBlock& b) { return b.others.horizontal.count + b.others.vertical.count; }

// Partial-factor method, sliding: all values of the sliding column.
void put_bubun_sliding(std::FILE* f, const PointBlock& b) {
  const int k = kSlidingColumn;
  const ForceTotals& t = b.totals;
  const StabilityResult& s = b.stability;
  const bool seismic = b.key.situation == kEarthquakeSituation;
  const bool passive = !near_zero(t.passive[k]);
  put_form(f, 0, "6行.PFM");
  text_printf(f, "00   [滑 動] \n");
  if (seismic) {
    text_printf(f, "01     摩擦係数 μ$Sd$Z = %1.2f\n", s.mu_d[k]);
    if (passive)
      text_printf(f, "02     耐力 μ$Sd$Z・V + R = %1.2f×%1.3f + %1.3f  = %1.3f (kN/m)\n", s.mu_d[k], t.sum_v[k],
                  t.passive[k], t.resist_r[k]);
    else
      text_printf(f, "02     耐力 μ$Sd$Z・V = %1.2f×%1.3f = %1.3f (kN/m)\n", s.mu_d[k], t.sum_v[k], t.resist_r[k]);
    text_printf(f, "03     作用 γ$Sa$Z・H = %1.2f×%1.3f = %1.3f (kN/m)\n", s.gamma_a[k], t.sum_h[k], t.action_s[k]);
  } else {
    text_printf(f, "01     摩擦係数 f$Sd$Z = γ$Sf$Z・f$Sk$Z = %1.2f×%1.2f = %1.2f\n", s.gamma_mu[k], s.mu[k], s.mu_d[k]);
    if (passive)
      text_printf(f, "02     耐力 f$Sd$Z・V + R = %1.2f×%1.3f + %1.3f  = %1.3f (kN/m)\n", s.mu_d[k], t.sum_v[k],
                  t.passive[k], t.resist_r[k]);
    else
      text_printf(f, "02     耐力 f$Sd$Z・V = %1.2f×%1.3f = %1.3f (kN/m)\n", s.mu_d[k], t.sum_v[k], t.resist_r[k]);
    if (near_zero(s.gamma_a[k] - 1))
      text_printf(f, "03     作用     H = %1.3f (kN/m)\n", t.action_s[k]);
    else
      text_printf(f, "03     作用 γ$Sa$Z・H = %1.2f×%1.3f = %1.3f (kN/m)\n", s.gamma_a[k], t.sum_h[k],
                  t.action_s[k]);
  }
  text_printf(f, "04     耐力作用比   %1.3f / %1.3f = %1.3f", t.resist_r[k], t.action_s[k], s.fs[k]);
  text_printf(f, "%s\n", sj(judgement_text(s.fs_judge[k])));
}

// Partial-factor method, overturning: all values of the overturning column.
// Whether the passive resistance shows is decided on R, not on Rm.
void put_bubun_overturning(std::FILE* f, const PointBlock& b) {
  const int k = kOverturningColumn;
  const ForceTotals& t = b.totals;
  const StabilityResult& s = b.stability;
  const bool seismic = b.key.situation == kEarthquakeSituation;
  const bool passive = !near_zero(t.passive[k]);
  put_form(f, 0, "6行.PFM");
  text_printf(f, "00   [転 倒] \n");
  if (passive)
    text_printf(f, "01     耐力 M$SV$Z + Rm = %1.3f + %1.3f = %1.3f (kN・m/m)\n", t.sum_mv[k], t.passive_moment[k],
                t.resist_mr[k]);
  else if (seismic)
    text_printf(f, "01     耐力      M$SV$Z = %1.3f (kN・m/m)\n", t.resist_mr[k]);
  else
    text_printf(f, "01     耐力    M$SV$Z = %1.3f (kN・m/m)\n", t.sum_mv[k]);
  if (!seismic && near_zero(s.gamma_a[k] - 1))
    text_printf(f, "02     作用    M$SH$Z = %1.3f (kN・m/m)\n", t.action_ms[k]);
  else
    text_printf(f, "02     作用 γ$Sa$Z・M$SH$Z = %1.2f×%1.3f = %1.3f (kN・m/m)\n", s.gamma_a[k], t.sum_mh[k],
                t.action_ms[k]);
  text_printf(f, "03     耐力作用比   %1.3f / %1.3f = %1.3f", t.resist_mr[k], t.action_ms[k], s.fo[k]);
  text_printf(f, "%s\n", sj(judgement_text(s.fo_judge[k])));
}

struct BubunMarks {
  int chapter_digit = 0;
  bool new_situation = false;
  bool new_case = false;
};

void put_bubun_point(std::FILE* f, const Run& run, const PointBlock& b, BubunMarks& marks) {
  const bool no_horizontal = b.stability.fs_judge[kSlidingColumn] == kJudgeNotComputed &&
                             b.stability.fo_judge[kOverturningColumn] == kJudgeNotComputed;
  const int rows = 8 + other_force_rows(b) + (no_horizontal ? 4 : 12) + (marks.new_situation ? 2 : 0) +
                   (marks.new_case ? 2 : 0) + (b.rule >= 2 ? 2 : 0);
  report::put_report_line(f, report::keep_together_line(rows));
  if (marks.new_situation) {
    text_printf(f, "$M1 %s\n", run.design.load_case_names[b.key.situation][kStateNamePartial].c_str());
    text_printf(f, "$%1d  1行.PFM\n", marks.chapter_digit);
    marks.chapter_digit = 1;
    marks.new_situation = false;
  }
  if (marks.new_case) {
    put_case_heading(f, run, b.key, true);
    put_form(f, 0, "1行.PFM");
    marks.new_case = false;
  }
  put_form(f, 0, "1行.PFM");
  put_point_heading(f, run, b.point, b.key.side, "00    ", "(%+7.3fm)\n");
  put_table(f, run, b, kSlidingColumn, kOverturningColumn);
  if (no_horizontal) {
    put_form(f, 0, "4行.PFM");
    text_printf(f, "01     水平力が作用しないので検討を省略する\n");
    return;
  }
  put_bubun_sliding(f, b);
  put_bubun_overturning(f, b);
}

void put_shousa_bubun(std::FILE* f, const Run& run, const CheckReportInputs& in) {
  BubunMarks marks;
  for (int s = 0; s < kSituations; ++s) {
    if (!situation_present(run, s)) continue;
    marks.new_situation = true;
    for (int slot = 0; slot < kTideSlots; ++slot)
      for (int side = 0; side < 2; ++side) {
        const int c = kLoadPatterns * slot + 2 * s + side;
        if (!case_studied(run, c)) continue;
        marks.new_case = true;
        for (int p = 0; p < point_count(run); ++p) put_bubun_point(f, run, point_block(in, c, p), marks);
      }
  }
}

// The MHM_AN form of a safety-factor check: by passive resistance, anchors
// and whether the anchor component is below 0.0001.
std::string anchor_form(bool passive, bool anchored, double anchor_component, int overturning) {
  static const char* const kForms[2][3][2] = {
      {{"MHM_AN03.PFM", "MHM_AN04.PFM"}, {"MHM_AN30.PFM", "MHM_AN31.PFM"}, {"MHM_AN26.PFM", "MHM_AN27.PFM"}},
      {{"MHM_AN24.PFM", "MHM_AN25.PFM"}, {"MHM_AN32.PFM", "MHM_AN33.PFM"}, {"MHM_AN28.PFM", "MHM_AN29.PFM"}}};
  const int anchor_row = !anchored ? 0 : (std::fabs(anchor_component) < kCheckZero ? 1 : 2);
  return kForms[passive ? 1 : 0][anchor_row][overturning];
}

const char* judgement_field(int judge, int field) {
  static const char* const kTexts[3][2] = {{"... OK ", "≧ "}, {"... OUT", "＜ "}, {"", ""}};
  const int row = judge == kJudgeOk ? 0 : (judge == kJudgeNg ? 1 : 2);
  return kTexts[row][field];
}

// The anchor component as added ("+", side 0) or subtracted ("-", side 1);
// one of 0.0001 or less in parentheses, so that a negative one reads as such.
void put_anchor_component(std::FILE* f, int field, int side, double value, int width) {
  const char sign = side == 0 ? '+' : '-';
  if (value > kCheckZero) text_printf(f, "%02d  %c%*.3f\n", field, sign, width, value);
  else text_printf(f, "%02d  %c(%*.3f)\n", field, sign, width, value);
}

void put_anzen_checks(std::FILE* f, const PointBlock& b) {
  const int k = kCharacteristic;
  const ForceTotals& t = b.totals;
  const StabilityResult& s = b.stability;
  const bool passive = std::fabs(t.passive[k]) > kCheckZero || std::fabs(t.passive_moment[k]) > kCheckZero;
  const bool anchored = t.anchor_used[k] == 1;

  put_form(f, 0, anchor_form(passive, anchored, t.anchor_th[k], 0));
  text_printf(f, "00  %10.3f\n01  %10.3f\n02  %5.3f\n", t.sum_v[k], t.sum_h[k], s.mu_d[k]);
  text_printf(f, "03  %7.3f\n04  %4.2f\n", s.fs[k], s.fs_required[k]);
  text_printf(f, "05  %s\n06  %s\n", sj(judgement_field(s.fs_judge[k], 0)), sj(judgement_field(s.fs_judge[k], 1)));
  text_printf(f, "21  %10.3f\n", t.anchor_tv[k]);
  put_anchor_component(f, 22, b.key.side, t.anchor_th[k], 10);
  text_printf(f, "25  %10.3f\n", t.passive[k]);
  if (s.fs_before_judge[k] < kJudgeNotComputed) text_printf(f, "27  (%7.3f)\n", s.fs_before[k]);

  put_form(f, 0, anchor_form(passive, anchored, t.anchor_th_moment[k], 1));
  text_printf(f, "07  %12.3f\n08  %12.3f\n09  %7.3f\n", t.sum_mv[k], t.sum_mh[k], s.fo[k]);
  text_printf(f, "10  %4.2f\n", s.fo_required[k]);
  text_printf(f, "11  %s\n12  %s\n", sj(judgement_field(s.fo_judge[k], 0)), sj(judgement_field(s.fo_judge[k], 1)));
  text_printf(f, "23  %12.3f\n", t.anchor_tv_moment[k]);
  put_anchor_component(f, 24, b.key.side, t.anchor_th_moment[k], 12);
  text_printf(f, "26  %12.3f\n", t.passive_moment[k]);
  if (s.fo_before_judge[k] < kJudgeNotComputed) text_printf(f, "28  (%7.3f)\n", s.fo_before[k]);
  put_form(f, 0, "2行.PFM");
}

// One check-point block of the safety-factor version; 1 when the point is
// skipped for want of horizontal force.
int put_shousa_anzen(std::FILE* f, const Run& run, const PointBlock& b, bool first) {
  const int k = kCharacteristic;
  const bool no_horizontal =
      b.stability.fs_judge[k] == kJudgeNotComputed && b.stability.fo_judge[k] == kJudgeNotComputed;
  const int rows = (b.point == 0 ? 4 : 2) + 4 + other_force_rows(b) + (b.totals.anchor_used[k] == 1 ? 1 : 0) + 1 +
                   (no_horizontal ? 3 : 10) + (b.rule >= 2 ? 2 : 0);
  report::put_report_line(f, report::keep_together_line(rows));
  if (b.point == 0) {
    put_case_heading(f, run, b.key, false);
    text_printf(f, point_count(run) > 1 && !first ? "$1  1行.PFM\n" : "$0  1行.PFM\n");
  }
  put_form(f, 0, "1行.PFM");
  put_point_heading(f, run, b.point, b.key.side, "00   ", " < %+7.3fm 面 >\n");
  put_table(f, run, b, k, k);
  if (no_horizontal) {
    put_form(f, 0, "3行.PFM");
    text_printf(f, "01     水平力が作用しないので検討を省略する\n");
    return 1;
  }
  put_anzen_checks(f, b);
  return 0;
}

void put_header(std::FILE* f, const Run& run, const char* title_utf8) {
  text_printf(f, "%s\n", sj(title_utf8));
  put_pdt_stamp(f, run.run_stamp, run.design.data_file_name);
  report::put_report_line(f, report::heading(0, sj(title_utf8)));
  put_form(f, 1, "1行.PFM");
}

}  // namespace

int write_shousa_bubun(const Run& run, const CheckReportInputs& in) {
  text::CFile out = open_output(run, run.report_numbers.file_name(kShousaBubunReportEntry, "SHOUSA.PDT"));
  std::FILE* f = out.get();
  put_header(f, run, "安定性の照査(滑動・転倒)");
  put_shousa_bubun(f, run, in);
  report::put_report_line(f, report::end_line());
  return 0;
}

int write_shousa_anzen(const Run& run, const CheckReportInputs& in) {
  text::CFile out = open_output(run, run.report_numbers.file_name(kShousaAnzenReportEntry, "SHOUSA.PDT"));
  std::FILE* f = out.get();
  put_header(f, run, uses_partial_factors(run) ? "壁体の安定検討(安全率法)" : "壁体の安定検討");
  bool first = true;
  for (int s = 0; s < kSituations; ++s) {
    if (!situation_present(run, s)) continue;
    for (int slot = 0; slot < kTideSlots; ++slot)
      for (int side = 0; side < 2; ++side) {
        const int c = kLoadPatterns * slot + 2 * s + side;
        if (!case_studied(run, c)) continue;
        for (int p = 0; p < point_count(run); ++p) {
          put_shousa_anzen(f, run, point_block(in, c, p), first);
          first = false;
        }
      }
  }
  report::put_report_line(f, report::end_line());
  return 0;
}

}  // namespace qdx::engine
