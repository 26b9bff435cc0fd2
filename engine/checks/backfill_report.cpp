/*
 * Writes the backfill report as text form and value lines. It writes a title, a stamp and a
 * heading chosen by the method and the design approach. One block of form headers goes before the
 * first flagged case, and each flagged case then gets its title and one block per check point,
 * chosen by that point's method. Wedge and provisional blocks end with a line naming the point's
 * drawing. Once the report is closed, write_uragome_pza writes those drawings.
 */
#include "engine/checks/backfill_report.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "engine/checks/backfill_drawings.h"
#include "engine/checks/backfill_stage.h"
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

// Everything one point block reads.
struct BackfillPointBlock {
  // The references point into the case's arrays, so a block must not outlive the inputs it was
  // built from.
  int load_case, point;
  CaseKey key;
  const BackfillResult& b;
  const ForceTotals& totals;
  const OtherForcePoint& others;
};

// For the provisional backfill, sides 1 and 2 each add their own forms and 3 adds both. The other
// methods share two opening forms, then add their own.
void put_backfill_header(std::FILE* f, const Run& run, int mode, int sides) {
  if (mode == kMethodProvisional) {
    if (sides == 1 || sides == 3) {
      text_printf(f, "$0  QBT_ZN00.PFM\n$0                  QBT_ZN00.PZK\n$0  QBT_ZN04.PFM    QBT_ZN04.PZK\n");
    }
    if (sides == 2 || sides == 3) {
      text_printf(f, "$0  QBT_ZN01.PFM\n$0                  QBT_ZN01.PZK\n$0  QBT_ZN05.PFM    QBT_ZN04.PZK\n");
    }
    return;
  }
  text_printf(f, uses_partial_factors(run) ? "$0  QBT_ZN22.PFM\n" : "$0  QBT_ZN10.PFM\n");
  text_printf(f, "$0  QBT_ZN11.PFM\n");
  if (mode == kMethodWedges) text_printf(f, "$0                  QBT_ZN11.PZK\n$0  QBT_ZN12.PFM    QBT_ZN12.PZK\n");
  if (mode == kMethodBlocks) text_printf(f, "$0                  QBT_ZN13.PZK\n$0  QBT_ZN17.PFM\n");
  if (mode == kMethodWaveRule) text_printf(f, "$0                  QBT_ZN14.PZK\n$0  QBT_ZN19.PFM\n");
}

// The safety-factor check: Fs = (μ ΣV + R) / ΣH against its requirement.
void put_anzen_check(std::FILE* f, const BackfillResult& b) {
  text_printf(f, "$0  QBT_ZN21.PFM\n");
  // The numbered lines fill the form's fields in order.
  text_printf(f, "01  %5.3f\n02  %10.3f\n03  %10.3f\n", b.mu, b.sum_v0, b.sum_h0);
  text_printf(f, "04  %8.3f\n05  %8.3f\n", b.r, b.fs);
  if (b.fs_judge == kJudgeOk)
    text_printf(f, "06  ≧ %5.3f ... OK \n", b.fs_required);
  else if (b.fs_judge == kJudgeNg)
    text_printf(f, "06  ＜ %5.3f ... OUT\n", b.fs_required);
  else
    text_printf(f, "06  \n");
}

// The partial-factor check: the force table of the design values, then
// resistance over action.
void put_bubun_check(std::FILE* f, const Run& run, const BackfillPointBlock& p) {
  const BackfillResult& b = p.b;
  const bool tsunami = p.key.situation == kTsunamiSituation;
  // The tsunami situation reads the sliding column of the design values; every other situation
  // reads the characteristic column.
  const int column = tsunami ? kSlidingColumn : kCharacteristic;
  put_form(f, 0, "1行.PFM");
  text_printf(f, tsunami ? "00    外力一覧(設計用値:滑動)\n" : "00    外力一覧(設計用値:特性値)\n");
  const ForceTableCall call{column, column, p.key.slot, p.key.situation, p.key.side, p.point, 0, 0};
  put_gairyoku_table(f, run, call, p.totals, b, p.others);
  put_form(f, 0, "7行.PFM");
  text_printf(f, "01   [滑 動]\n");
  text_printf(f, "02     抵抗力 Rd = γr・R = %1.2f×%1.3f = %1.3f (kN/m)\n", b.gamma_r, b.r, b.rd);
  text_printf(f, "03     耐力   = fd・∑V + Rd = %1.2f×%1.3f + %1.3f = %1.3f (kN/m)\n", b.fd, b.sum_vd, b.rd,
              b.resistance);
  text_printf(f, "04     作用力 = γa・∑H = %1.2f×%1.3f = %1.3f (kN/m)\n", b.gamma_a, b.sum_hd, b.action);
  // The judgement is appended to the ratio line itself.
  text_printf(f, "05     耐力作用比 = %1.3f/%1.3f = %1.3f", b.resistance, b.action, b.ratio);
  if (b.ratio_judge == kJudgeOk)
    text_printf(f, " ≧ %4.2f ... OK\n", b.ratio_required);
  else if (b.ratio_judge == kJudgeNg)
    text_printf(f, " ＜ %4.2f ... OUT\n", b.ratio_required);
  else
    text_printf(f, " \n");
}

void put_uragome_check(std::FILE* f, const Run& run, const BackfillPointBlock& p) {
  if (uses_partial_factors(run))
    put_bubun_check(f, run, p);
  else
    put_anzen_check(f, p.b);
}

// Trial wedges: the governing wedge, its weight and its resistance.
void put_uragome_kusabi(std::FILE* f, const Run& run, const BackfillPointBlock& p) {
  const BackfillResult& b = p.b;
  text_printf(f, "$0  QBT_ZN13.PFM\n");
  put_point_heading(f, run, p.point, 0, "10  ", " < %+7.3fm 面 >\n");
  text_printf(f, "01  %7.3f\n02  %6.3f\n03  %6.3f\n04  %6.3f\n05  %6.3f\n", b.theta_deg, b.d1, b.d2, b.h1, b.d4);
  // With wedge_flag 1 the weight form takes h1 and θ; otherwise it also takes d2 and d4.
  if (b.wedge_flag == 1) {
    text_printf(f, "$0  QBT_ZN15.PFM\n");
    text_printf(f, "01  %6.3f\n02  %6.3f\n03  %7.3f\n04  %8.3f\n", b.gamma_sub, b.h1, b.theta_deg, b.weight);
  } else {
    text_printf(f, "$0  QBT_ZN14.PFM\n");
    text_printf(f, "01  %6.3f\n02  %6.3f\n03  %6.3f\n", b.gamma_sub, b.d2, b.d4);
    text_printf(f, "04  %6.3f\n05  %7.3f\n06  %8.3f\n", b.h1, b.theta_deg, b.weight);
  }
  text_printf(f, "$0  QBT_ZN16.PFM\n");
  text_printf(f, "01  %8.3f\n02  %7.3f\n03  %6.3f\n04  %8.3f\n", b.weight, b.theta_deg, b.friction_angle, b.r);
  // Without a wedge of positive resistance the wedge shown is the first
  // trial and none is counted: say so, so that it does not read as a result.
  if (b.no_positive_wedge == 1) {
    put_form(f, 0, "2行.PFM");
    text_printf(f, "01     抵抗力が正となるすべり面がないため R = 0 とする\n");
  }
  put_uragome_check(f, run, p);
}

void put_uragome_houkai(std::FILE* f, const Run& run, const BackfillPointBlock& p) {
  const BackfillResult& b = p.b;
  text_printf(f, "$0  QBT_ZN18.PFM\n");
  put_point_heading(f, run, p.point, 0, "01  ", " < %+7.3fm 面 >\n");
  text_printf(f, "02  %6.3f\n03  %3.1f\n04  %6.3f\n05  %6.3f\n", b.gamma_sub, b.n, b.b, b.hb);
  text_printf(f, "06  %8.3f\n07  %4.2f\n12  %8.3f\n", b.weight, b.mu_b, b.r);
  put_uragome_check(f, run, p);
}

void put_uragome_hakou(std::FILE* f, const Run& run, const BackfillPointBlock& p) {
  const BackfillResult& b = p.b;
  text_printf(f, "$0  QBT_ZN20.PFM\n");
  put_point_heading(f, run, p.point, 0, "01  ", " < %+7.3fm 面 >\n");
  text_printf(f, "02  %6.3f\n03  %7.3f\n04  %7.3f\n05  %7.3f\n06  %8.3f\n", b.gamma_sub, b.d2, b.d1, b.h1, b.weight);
  // Material 1 and every other value each print a fixed name and coefficient.
  text_printf(f, b.material == 1 ? "07  方塊\n08  0.4\n" : "07  割石\n08  0.9\n");
  text_printf(f, "09  %7.3f\n10  %7.3f\n11  %6.3f\n12  %8.3f\n", b.wave_height, b.depth, b.mu_dash, b.r);
  put_uragome_check(f, run, p);
}

constexpr double kRadToDeg = 180.0 / 3.141592653589793;

const char* zantei_form(int side, const BackfillResult& b) {
  // Side 0 and the other side each pick a form by wedge_flag; all four share one drawing form.
  if (side == 0) return b.wedge_flag == 1 ? "$2  QBT_ZN07.PFM    QBT_ZN06.PZK\n" : "$2  QBT_ZN06.PFM    QBT_ZN06.PZK\n";
  return b.wedge_flag == 1 ? "$2  QBT_ZN09.PFM    QBT_ZN06.PZK\n" : "$2  QBT_ZN08.PFM    QBT_ZN06.PZK\n";
}

// Writes the judgement and its sign on lines first and first + 1; a not-computed judgement writes
// neither.
void put_zantei_judgement(std::FILE* f, int judge, int first) {
  if (judge == kJudgeOk)
    text_printf(f, "%02d  OK \n%02d  ≧ \n", first, first + 1);
  else if (judge == kJudgeNg)
    text_printf(f, "%02d  OUT\n%02d  ＜ \n", first, first + 1);
}

void put_zantei_check(std::FILE* f, int side, const BackfillResult& b) {
  // Side 0 uses one form; the other side's form depends on vertical_flag.
  if (side == 0)
    text_printf(f, "$0  QBT_ZN02.PFM\n");
  else
    text_printf(f, b.vertical_flag == 1 ? "$0  QBT_ZN30.PFM\n" : "$0  QBT_ZN03.PFM\n");
  text_printf(f, "00  %10.3f\n01  %10.3f\n02  %5.3f\n03  %7.3f\n", b.sum_v0, b.sum_h0, b.mu, b.fs);
  text_printf(f, "04  %5.3f\n13  %8.3f\n", b.fs_required, b.r);
  put_zantei_judgement(f, b.fs_judge, 5);
  text_printf(f, "07  %12.3f\n08  %12.3f\n09  %7.3f\n", b.sum_mv0, b.sum_mh0, b.fo);
  text_printf(f, "10  %5.3f\n14  %8.3f\n", b.fo_required, b.mh);
  put_zantei_judgement(f, b.fo_judge, 11);
  text_printf(f, "15  %8.3f\n16  %8.3f\n", b.pv, b.mv);
}

// The provisional backfill: the earth pressure of the wedge behind the
// wall and the sliding and overturning check with it.
void put_uragome_zantei(std::FILE* f, const Run& run, const BackfillPointBlock& p) {
  const BackfillResult& b = p.b;
  const int side = p.key.side;
  put_form(f, 0, "2行.PFM");
  put_point_heading(f, run, p.point, side, "00   ", " < %+7.3fm 面 >\n");
  // split_flag 1 adds the line converting the height above water by γ/γ'.
  if (b.split_flag == 1) {
    put_form(f, 2, "2行.PFM");
    text_printf(f, "00    水上部の高さはγ/γ'で換算する h = %1.3f + %1.3f×%1.3f/%1.3f = %1.3f (m)\n", b.h_below, b.h_above,
                b.gamma, b.gamma_sub, b.h1);
  }
  // θ' gets its own line only when it exceeds 1e-5 radians.
  if (b.theta_k > 1e-5) {
    put_form(f, 2, "2行.PFM");
    text_printf(f, "00    θ' = tan$U-1$Zk' = tan$U-1$Z(%5.3f) = %6.3f (度)\n", std::tan(b.theta_k),
                b.theta_k * kRadToDeg);
  }
  text_printf(f, "%s", zantei_form(side, b));
  text_printf(f, "00  %5.2f\n01  %5.2f\n02  %6.3f\n03  %7.3f\n", b.friction_angle, b.delta_s_deg,
              b.theta_k * kRadToDeg, b.cot_zeta);
  text_printf(f, "04  %6.3f\n05  %6.3f\n06  %6.3f\n07  %5.3f\n", b.d1, b.d2, b.h1, b.tan_angle);
  text_printf(f, "08  %6.3f\n09  %7.3f\n10  %6.3f\n11  %8.3f\n", b.d4, b.k, b.gamma_used, b.pa);
  text_printf(f, "12  %8.3f\n13  %8.3f\n14  %6.3f\n15  %8.3f\n", b.p_dash, b.r, b.ya, b.mh);
  // A negative δ is shown in parentheses with one decimal.
  if (b.delta_s_deg < 0)
    text_printf(f, "17  (%5.1f)\n", b.delta_s_deg);
  else
    text_printf(f, "17   %5.2f \n", b.delta_s_deg);
  // The vertical component and its moment are printed only on side 1 with vertical_flag 1.
  if (side == 1 && b.vertical_flag == 1) {
    put_form(f, 0, "4行.PFM");
    text_printf(f, "01    Rv = %8.3f × sin%5.2f  = %8.3f  (kN/m)\n", b.p_dash, b.delta_s_deg, b.pv);
    text_printf(f, "03    Rvm= %8.3f × %6.3f    = %8.3f  (kN・m/m)\n", b.pv, b.pv_arm, b.mv);
  }
  // If either judgement is not computed, a note saying no horizontal force acts replaces the whole
  // check.
  if (b.fs_judge == kJudgeNotComputed || b.fo_judge == kJudgeNotComputed) {
    put_form(f, 0, "2行.PFM");
    text_printf(f, "01     水平力が作用しないので検討を省略する\n");
    return;
  }
  put_zantei_check(f, side, b);
}

void put_drawing_line(std::FILE* f, int load_case, int point) {
  text_printf(f, "$0                  ZAN%02d%d.PZK\n", load_case, point);
}

void put_backfill_case(std::FILE* f, const Run& run, const CheckReportInputs& in, int load_case) {
  const CaseKey key = case_key(load_case);
  const CaseResult& c = in.checks.cases[load_case];
  text_printf(f, "$M1 %s%+7.3fm %s\n", run.tide_report_name[key.slot].c_str(), run.design.tide_level[key.slot],
              case_title(run, key.situation, key.side, uses_partial_factors(run)).c_str());
  put_form(f, 1, "1行.PFM");
  for (int p = 0; p < point_count(run); ++p) {
    const BackfillPointBlock block{load_case,   p, key, c.backfill[p], c.totals[p],
                                   in.other_forces.cases[load_case].points[p]};
    // Only the wedge and provisional blocks get a drawing line, matching the points the bundle
    // draws; unknown methods print nothing.
    switch (c.backfill[p].method) {
      case kMethodWedges:
        put_uragome_kusabi(f, run, block);
        put_drawing_line(f, load_case, p);
        break;
      case kMethodBlocks: put_uragome_houkai(f, run, block); break;
      case kMethodWaveRule: put_uragome_hakou(f, run, block); break;
      case kMethodProvisional:
        put_uragome_zantei(f, run, block);
        put_drawing_line(f, load_case, p);
        break;
      default: break;
    }
  }
}

bool any_backfill(const CheckResults& checks) {
  for (const CaseResult& c : checks.cases)
    if (c.backfill_flag == 1) return true;
  return false;
}

}  // namespace

// The last positive method found over the flagged cases and points wins; 0 when there is none.
int uragome_mode(const Run& run, const CheckResults& checks) {
  int mode = 0;
  for (int lc = 0; lc < kLoadCases; ++lc) {
    if (checks.cases[lc].backfill_flag != 1) continue;
    for (int p = 0; p < point_count(run); ++p)
      if (checks.cases[lc].backfill[p].method > 0) mode = checks.cases[lc].backfill[p].method;
  }
  return mode;
}

int write_uragome_pdt(const Run& run, const CheckReportInputs& in) {
  // Returns 1 without writing anything when no case is flagged, and 0 after both files are
  // written.
  if (!any_backfill(in.checks)) return 1;
  const int mode = uragome_mode(run, in.checks);
  const int sides = mode == kMethodProvisional ? run.activity.active_sides : 0;
  text::CFile out = open_output(run, run.report_numbers.file_name(kUragomeReportEntry, "URAGOME.PDT"));
  std::FILE* f = out.get();
  text_printf(f, "裏込抵抗の検討\n");
  put_pdt_stamp(f, run.run_stamp, run.design.data_file_name);
  if (mode == kMethodProvisional)
    text_printf(f, uses_partial_factors(run) ? "$M0 裏込抵抗による照査\n" : "$M0 壁体の安定検討(暫定裏込時)\n");
  else
    text_printf(f, uses_partial_factors(run) ? "$M0 裏込抵抗による滑動の照査\n" : "$M0 壁体の安定検討(裏込抵抗時)\n");
  put_form(f, 1, "1行.PFM");
  bool first = true;
  for (int lc = 0; lc < kLoadCases; ++lc) {
    if (in.checks.cases[lc].backfill_flag != 1) continue;
    // The form headers go out once, before the first flagged case.
    if (first) put_backfill_header(f, run, mode, sides);
    first = false;
    put_backfill_case(f, run, in, lc);
  }
  text_printf(f, "$E\n");
  // The report is closed before the drawing bundle is written.
  out.close();
  write_uragome_pza(run, in.checks);
  return 0;
}

}  // namespace qdx::engine
