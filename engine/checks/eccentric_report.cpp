#include "engine/checks/eccentric_report.h"

#include <cmath>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/checks/base_reaction.h"
#include "engine/checks/case_scope.h"
#include "engine/checks/eccentric_load.h"
#include "engine/checks/check_numbers.h"
#include "engine/checks/report_sections.h"
#include "engine/report/report_document.h"
#include "engine/run/end_calc.h"
#include "engine/run/messages.h"
#include "engine/run/run_files.h"
#include "platform/fs/safe_replace.h"
#include "platform/text/c_text.h"
#include "shared/report_lines.h"

namespace qdx::engine {
namespace {

using text::sj;
using text::text_printf;

struct CaseBlock {
  int load_case;
  CaseKey key;
  bool partial;
  int point;  // the wall base: the last check point
  const CaseResult& result;
};

// The form alone in the seismic situation, with its drawing otherwise.
void put_hk_form(std::FILE* f, const CaseBlock& b, const std::string& name) {
  const std::string form = name + ".PFM";
  if (b.key.situation == kEarthquakeSituation) put_form(f, 0, form);
  else put_form_with_drawing(f, form, name + ".PZK");
}

// The marker the main program finds by its first 12 characters, the case
// number right-aligned in columns 14 and 15.
void put_marker(std::FILE* f, int load_case) { text_printf(f, "## HSK END   %2d\n", load_case); }

// Safety-factor method with anchors: the totals with the anchor components
// that are not negligible.
void put_eccentric_anchor_sums(std::FILE* f, const CaseBlock& b) {
  const ForceTotals& t = b.result.totals[b.point];
  const BaseReaction& r = b.result.base.reaction;
  const int k = kCharacteristic;
  put_form(f, 0, "1行.PFM");
  text_printf(f, "00   ※アンカー張力を考慮した合計値\n");
  if (std::fabs(t.anchor_tv[k]) > kCheckZero) {
    put_form(f, 2, "1行.PFM");
    text_printf(f, "00    V  =%11.3f + %11.3f  =%11.3f (kN/m)\n", t.sum_v[k], t.anchor_tv[k], r.v);
  }
  if (std::fabs(t.anchor_tv_moment[k]) > kCheckZero) {
    put_form(f, 2, "1行.PFM");
    text_printf(f, "00    M$SV$Z =%11.3f + %11.3f  =%11.3f (kN・m/m)\n", t.sum_mv[k], t.anchor_tv_moment[k], r.mv);
  }
  // Added on side 0, subtracted on side 1; one of 0.0001 or less in
  // parentheses, so that a negative one reads as such.
  const bool side0 = b.key.side == 0;
  if (std::fabs(t.anchor_th[k]) > kCheckZero) {
    put_form(f, 2, "1行.PFM");
    const char* format = t.anchor_th[k] > kCheckZero
                             ? (side0 ? "00    H  =%11.3f + %11.3f  =%11.3f (kN/m)\n"
                                      : "00    H  =%11.3f - %11.3f  =%11.3f (kN/m)\n")
                             : (side0 ? "00    H  =%11.3f +(%11.3f) =%11.3f (kN/m)\n"
                                      : "00    H  =%11.3f -(%11.3f) =%11.3f (kN/m)\n");
    text_printf(f, format, t.sum_h[k], t.anchor_th[k], r.h);
  }
  if (std::fabs(t.anchor_th_moment[k]) > kCheckZero) {
    put_form(f, 2, "1行.PFM");
    const char* format = t.anchor_th_moment[k] > kCheckZero
                             ? (side0 ? "00    M$SH$Z =%11.3f + %11.3f  =%11.3f (kN・m/m)\n"
                                      : "00    M$SH$Z =%11.3f - %11.3f  =%11.3f (kN・m/m)\n")
                             : (side0 ? "00    M$SH$Z =%11.3f +(%11.3f) =%11.3f (kN・m/m)\n"
                                      : "00    M$SH$Z =%11.3f -(%11.3f) =%11.3f (kN・m/m)\n");
    text_printf(f, format, t.sum_mh[k], t.anchor_th_moment[k], r.mh);
  }
  put_form(f, 2, "1行.PFM");
}

// The load inclination; false when the block ends here because i is below
// 0.1 and the short report is chosen.
bool put_inclination(std::FILE* f, const Run& run, const CaseBlock& b) {
  const EccentricLoad& e = b.result.eccentric;
  const BaseValues& base = b.result.base;
  const double h = b.partial ? e.h : base.reaction.h;
  const double r = b.partial ? e.pr : base.reaction.pr;
  const double v = b.partial ? e.v : base.reaction.v;
  const double i = b.partial ? e.tan_theta : base.tan_theta;
  put_form(f, 0, "4行.PFM");
  text_printf(f, "00    荷重傾斜率 i\n");
  // The inclination of an upward V serves no check: its line shows the
  // dashes, and what it means stands in the line below.
  const bool lifted = b.partial ? wall_lifted(e) : wall_lifted(base.reaction);
  const std::string value = lifted ? text::sj_format("%6s", kNotComputed) : text::sj_format("%6.3f", i);
  if (e.passive_flag == 0) text_printf(f, "01      i = H/V = %1.3f / %1.3f = %s\n", h, v, value.c_str());
  else text_printf(f, "01      i = (H-R)/V = (%1.3f - %1.3f) / %1.3f = %s\n", h, r, v, value.c_str());
  if (lifted) {
    text_printf(f, "02      %s\n", sj(kLiftedInclinationText));
    return true;
  }
  // A case that no ground reaction carries (a lifted wall, a resultant at a
  // toe or beyond it) is never passed over for a small i: its failure
  // follows.
  const bool none = b.partial ? no_ground_reaction(e) : no_ground_reaction(base.reaction);
  if (none) return true;
  // An i within 0.0001 of 0.1 counts as not below.
  if (0.1 - i < kCheckZero || run.design.bishop_small_i != 0) return true;
  text_printf(f, "03     i<0.1のため偏心傾斜荷重に対する検討を省略する。\n");
  return false;
}

// No load width: a resultant at the toe or the heel or outside the base,
// whose 2x (or 2(B - x) with the reversed eccentricity) is at or below 0,
// or a lifted wall, whose 2x divides by its upward V and shows the dashes.
// The line of 2x stays; below it where the resultant stands, or the upward
// V, and that there is no load width, in place of 2b' and of q = V / 2b'.
void put_no_load_width(std::FILE* f, const EccentricLoad& e) {
  const NoReaction kind = no_reaction_kind(e);
  const std::string two_x = kind == NoReaction::kLifted ? text::sj_format("%6s", kNotComputed)
                                                         : text::sj_format("%6.3f", e.two_x);
  put_form(f, 0, "4行.PFM");
  if (e.passive_flag == 0) {
    text_printf(f, "00      2x = 2・(M$SV$Z － M$SH$Z) / V\n");
    text_printf(f, "01         = 2×(%9.3f － %9.3f) / %9.3f = %s (m)\n", e.mv, e.mh, e.v, two_x.c_str());
  } else {
    text_printf(f, "00      2x = 2・(M$SV$Z － M$SH$Z + Rm) / V   (Rm : 受働抵抗力のモーメント)\n");
    text_printf(f, "01         = 2×(%9.3f － %9.3f + %9.3f) / %9.3f = %s (m)\n", e.mv, e.mh, e.mpr, e.v,
                two_x.c_str());
  }
  const bool outside = kind == NoReaction::kOutside;
  const char* where = outside ? "外" : "端";
  if (kind == NoReaction::kLifted)
    text_printf(f, "02      鉛直力 V = %1.3f (kN/m) ＜ 0\n", e.v);
  else if (e.width_state == 1)
    text_printf(f, "02      x ≧ B/2,  2・(B － x) = %6.3f (m)%s より合力の作用位置は壁体底面の%s\n", e.width_arm,
                sj(outside ? " ＜ 0" : ""), sj(where));
  else
    text_printf(f, "02      2x %s 0 より合力の作用位置は壁体底面の%s\n", sj(outside ? "＜" : "="), sj(where));
  text_printf(f, "03      %s\n", sj(no_load_width_text(kind)));
}

void put_load_width(std::FILE* f, const CaseBlock& b) {
  const EccentricLoad& e = b.result.eccentric;
  const bool seismic = b.key.situation == kEarthquakeSituation;
  text_printf(f, seismic ? "$M3 載荷幅および載荷重\n" : "$M3 載荷幅の平均値および載荷重の平均値\n");
  if (no_reaction_kind(e) != NoReaction::kNone) {
    put_no_load_width(f, e);
    return;
  }
  static const char* const kForms[2][3] = {{"MBM_HK00", "MBM_HK04", "MBM_HK05"},
                                           {"MBM_HK10", "MBM_HK11", "MBM_HK12"}};
  const int state = e.width_state >= 0 && e.width_state <= 2 ? e.width_state : 0;
  put_hk_form(f, b, kForms[e.passive_flag == 0 ? 0 : 1][state]);
  text_printf(f, "01  %9.3f\n02  %9.3f\n03  %9.3f\n04  %6.3f\n", e.mv, e.mh, e.v, e.two_x);
  text_printf(f, "05  %8.3f\n06  %6.3f\n07  %9.3f\n", e.q, e.width_2b, e.mpr);
}

void put_design_horizontal(std::FILE* f, const CaseBlock& b) {
  const EccentricLoad& e = b.result.eccentric;
  const bool other = std::fabs(e.other_h4) >= kCheckZero;
  const bool passive = e.passive_flag != 0;
  if (b.key.situation != kEarthquakeSituation) {
    put_form(f, 2, "1行.PFM");
    if (!other && !passive)
      text_printf(f, "00     H$Sd$Z  = P$SHd$Z = %1.3f (kN/m)\n", e.h4);
    else if (!other)
      text_printf(f, "00     H$Sd$Z  = P$SHd$Z - R$Sd$Z = %1.3f - %1.3f = %1.3f (kN/m)\n", e.ph4, e.passive4, e.h4);
    else if (!passive)
      text_printf(f, "00     H$Sd$Z  = P$SHd$Z + P$STHd$Z = %1.3f + %1.3f = %1.3f (kN/m)\n", e.ph4, e.other_h4, e.h4);
    else
      text_printf(f, "00     H$Sd$Z  = P$SHd$Z + P$STHd$Z - R$Sd$Z = %1.3f %+1.3f-%1.3f = %1.3f (kN/m)\n", e.ph4,
                  e.other_h4, e.passive4, e.h4);
    return;
  }
  if (!other) {
    put_form(f, 2, "1行.PFM");
    if (!passive)
      text_printf(f, "00     H$Sd$Z  = P$Sdwd$Z + P$SFd$Z = %1.3f + %1.3f = %1.3f (kN/m)\n", e.dynamic4, e.inertia4,
                  e.h4);
    else
      text_printf(f, "00     H$Sd$Z  = P$Sdwd$Z + P$SFd$Z - R$Sd$Z = %1.3f + %1.3f - %1.3f = %1.3f (kN/m)\n",
                  e.dynamic4, e.inertia4, e.passive4, e.h4);
    return;
  }
  put_form(f, 2, "2行.PFM");
  if (!passive) {
    text_printf(f, "00     H$Sd$Z  = P$Sdwd$Z + P$SFd$Z + P$STHd$Z\n");
    text_printf(f, "01         = %1.3f + %1.3f %+1.3f = %1.3f (kN/m)\n", e.dynamic4, e.inertia4, e.other_h4, e.h4);
  } else {
    text_printf(f, "00     H$Sd$Z  = P$Sdwd$Z + P$SFd$Z + P$STHd$Z - R$Sd$Z\n");
    text_printf(f, "01         = %1.3f + %1.3f %+1.3f - %1.3f = %1.3f (kN/m)\n", e.dynamic4, e.inertia4, e.other_h4,
                e.passive4, e.h4);
  }
}

// Without a load width the Bishop loads are the statement that there is
// none, in place of q and 2b' (and of q = (p1 + p2) b / 4b', which would
// divide by 0); the horizontal force follows as ever.
void put_bishop_values(std::FILE* f, const CaseBlock& b) {
  if (!b.partial) {
    const BaseValues& v = b.result.base;
    const BaseReaction& r = v.reaction;
    text_printf(f, "$M3 ビショップ法に用いる荷重\n");
    if (const NoReaction kind = no_reaction_kind(r); kind != NoReaction::kNone) {
      put_form(f, 0, "2行.PFM");
      text_printf(f, "00      %s\n", sj(no_load_width_text(kind)));
      text_printf(f, "01      H － R = %1.3f (kN/m)\n", v.h_net);
      return;
    }
    put_form(f, 0, std::fabs(r.p2) < kCheckZero ? "MBM_HK03.PFM" : "MBM_HK02.PFM");
    text_printf(f, "00  %8.3f\n01  %8.3f\n02  %7.4f\n03  %6.3f\n", r.p1, r.p2, r.lever_b, r.b);
    text_printf(f, "04  %8.3f\n05  %6.3f\n06  %8.3f\n", v.q, v.width_2b, v.h_net);
    return;
  }
  const EccentricLoad& e = b.result.eccentric;
  text_printf(f, "$M3 ビショップ法に用いる設計用値\n");
  if (const NoReaction kind = no_reaction_kind(e); kind != NoReaction::kNone) {
    put_form(f, 0, "1行.PFM");
    text_printf(f, "00      %s\n", sj(kind == NoReaction::kLifted
                                         ? "壁体が浮き上がり、載荷幅はとれない (2b' = ----,  q$Sd$Z = ----)"
                                         : "載荷幅はとれない (2b' = 0,  q$Sd$Z = γ$Sq$Z・V / 2b' = ∞)"));
  } else {
    put_hk_form(f, b, "MBM_HK01");
    text_printf(f, "01  %4.2f\n02  %8.3f\n03  %8.3f\n04  %6.3f\n", e.surcharge_factor, e.q, e.surcharge_q,
                e.width_2b);
  }
  put_design_horizontal(f, b);
}

void put_case_block(std::FILE* f, const Run& run, const CheckReportInputs& in, const CaseBlock& b, bool first) {
  text_printf(f, "$M2 %s%+7.3fm %s\n", run.tide_report_name[b.key.slot].c_str(), run.design.tide_level[b.key.slot],
              case_title(run, b.key.situation, b.key.side, b.partial).c_str());
  put_form(f, first ? 0 : 1, "1行.PFM");
  const bool seismic = b.key.situation == kEarthquakeSituation;
  if (!b.partial) text_printf(f, "$M3 外力一覧\n");
  else if (seismic) text_printf(f, "$M3 外力一覧(特性値)\n");
  else text_printf(f, "$M3 平均値の偏りを考慮した各外力の平均値\n");
  put_form(f, 0, "1行.PFM");
  const int col = b.partial ? kMeanColumn : kCharacteristic;
  const ForceTableCall call{col, col, b.key.slot, b.key.situation, b.key.side, b.point, 1, 0};
  put_gairyoku_table(f, run, call, b.result.totals[b.point], b.result.backfill[b.point],
                     in.other_forces.cases[b.load_case].points[b.point]);
  put_form(f, 0, "1行.PFM");
  if (!b.partial && b.result.totals[b.point].anchor_used[kCharacteristic] == 1) put_eccentric_anchor_sums(f, b);
  if (put_inclination(f, run, b)) {
    if (b.partial) {
      put_load_width(f, b);
    } else {
      put_teimen_hanryoku(f, b.result.base.reaction, 1);
      put_form(f, 0, "1行.PFM");
    }
    put_bishop_values(f, b);
  }
  put_marker(f, b.load_case);
}

void put_hensin_body(std::FILE* f, const Run& run, const CheckReportInputs& in, bool partial) {
  const int last = point_count(run) - 1;
  if (last < 0) return;
  bool first_situation = true;
  for (int s = 0; s < kSituations; ++s) {
    if (!situation_present(run, s)) continue;
    const auto& names = run.design.load_case_names[s];
    text_printf(f, "$M1 %s\n", names[partial ? kStateNamePartial : kStateNameSafety].c_str());
    put_form(f, first_situation ? 0 : 1, "1行.PFM");
    first_situation = false;
    bool first_case = true;
    for (int slot = 0; slot < kTideSlots; ++slot) {
      // A water level that is not used is left out even when a case flag
      // of it is set.
      if (run.design.tide_used[slot] != 1) continue;
      for (int side = 0; side < 2; ++side) {
        const int c = kLoadPatterns * slot + 2 * s + side;
        if (!case_studied(run, c)) continue;
        put_case_block(f, run, in, {c, case_key(c), partial, last, in.checks.cases[c]}, first_case);
        first_case = false;
      }
    }
  }
}

std::string read_whole(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

int write_hensin_pdt(const Run& run, const CheckReportInputs& in) {
  const bool partial = uses_partial_factors(run);
  const std::string name = run.report_numbers.file_name(kHensinReportEntry, "HENSIN.PDT");
  {
    text::CFile out = open_output(run, name);
    std::FILE* f = out.get();
    const char* title = partial ? "安定性の照査(偏心傾斜荷重)" : "偏心傾斜荷重に対する検討";
    text_printf(f, "%s\n", sj(title));
    put_pdt_stamp(f, run.run_stamp, run.design.data_file_name);
    report::put_report_line(f, report::heading(0, sj(title)));
    put_form(f, 1, "1行.PFM");
    put_hensin_body(f, run, in, partial);
    report::put_report_line(f, report::end_line());
  }
  // The Bishop studies rebuild the report from this copy: an older one must
  // never pass for this run's.
  const std::string copy = run.report_numbers.file_name(kHensinReportEntry, "HENSIN.PPP");
  if (!fs::replace_file(run.path(copy), read_whole(run.path(name)))) {
    show_message("error", "ファイル (" + copy + ") が作成できません。\n計算を中止します。");
    end_calc(-1);
  }
  return 0;
}

}  // namespace qdx::engine
