/*
 * Writes the pull-out report and then its drawing bundle. When no case is flagged, write_snaka_pdt
 * opens nothing. Otherwise each flagged case gets a case heading, and each computed point gets a
 * point heading, its sections in the order write_snaka_point sets, and a drawing line naming that
 * point's drawing. Every text line follows a form put by put_form or one_line, and lines after a
 * multi-line form are numbered 00, 01 and so on in order.
 */
#include "engine/cellular/cellular_report.h"

#include <string>

#include "engine/cellular/cellular_drawings.h"
#include "engine/cellular/cellular_text.h"
#include "engine/checks/case_scope.h"
#include "engine/checks/check_numbers.h"
#include "engine/checks/report_sections.h"
#include "engine/report/report_document.h"
#include "engine/run/run_files.h"
#include "platform/text/c_text.h"
#include "shared/report_lines.h"

namespace qdx::engine {
namespace {

using text::text_printf;

// Puts the one-line form with the given layout code; each single text line below is preceded by
// one.
void one_line(std::FILE* f, int layout) { put_form(f, layout, "1行.PFM"); }

// Three forms are used. A q not above kCheckZero prints a fixed zero, several layers print their
// terms and wrap onto new one-line forms, and one layer prints thickness × unit weight. A positive
// ω gets its own line and is added in front of q's terms.
void put_surcharge(std::FILE* f, const CellularPointResult& r) {
  one_line(f, 0);
  text_printf(f, "00   載荷重\n");
  one_line(f, 2);
  const bool omega = r.omega > kCheckZero;
  if (r.q <= kCheckZero) {
    text_printf(f, "00    q =  0.000 (kN/m$U2$Z)\n");
  } else {
    if (omega) {
      text_printf(f, "00   ω = %1.3f (kN/m$U2$Z)\n", r.omega);
      one_line(f, 2);
    }
    if (r.surcharge_count > 1) {
      if (omega) text_printf(f, "00    q = %1.3f + ", r.omega);
      else text_printf(f, "00    q = ");
      put_terms(f, surcharge_terms(r), 3, "\n$2  1行.PFM\n00     ", omega);
      text_printf(f, " = %6.3f (kN/m$U2$Z)\n", r.q);
    } else if (omega) {
      text_printf(f, "00    q =  %1.3f + %1.3f × %1.3f  = %1.3f (kN/m$U2$Z)\n", r.omega, r.surcharge[0].thickness,
                  r.surcharge[0].gamma, r.q);
    } else {
      text_printf(f, "00    q =  %1.3f × %1.3f  = %1.3f (kN/m$U2$Z)\n", r.surcharge[0].thickness, r.surcharge[0].gamma,
                  r.q);
    }
  }
  one_line(f, 2);
}

void put_intensities(std::FILE* f, const CellularPointResult& r) {
  one_line(f, 0);
  text_printf(f, "00   中詰め土圧強度 (土圧係数 K=%4.2f)\n", r.k);
  const CellularPressureLevel& top = r.level[0];
  one_line(f, 2);
  // The top level's intensity is q × K, printed as a product only when it is positive.
  if (top.p > kCheckZero)
    text_printf(f, "00    DL = %+7.3f (m)    p = %6.3f × %4.2f = %7.3f (kN/m$U2$Z)\n", top.level, r.q, r.k, top.p);
  else
    text_printf(f, "00    DL = %+7.3f (m)    p = %7.3f (kN/m$U2$Z)\n", top.level, top.p);
  for (int j = 1; j < r.level_count; ++j) {
    const CellularPressureLevel& l = r.level[j];
    one_line(f, 2);
    // Growing levels add thickness × unit weight × K to the previous level, for example 2.000 ×
    // 18.000 × 0.60 + 6.000 = 27.600.
    if (l.kind == kPressureGrows)
      text_printf(f, "00    DL = %+7.3f (m)    p = %6.3f × %6.3f × %4.2f + %7.3f = %7.3f (kN/m$U2$Z)\n", l.level,
                  l.thickness, l.gamma, r.k, r.level[j - 1].p, l.p);
    else
      text_printf(f, "00    DL = %+7.3f (m)    p = %7.3f (kN/m$U2$Z)\n", l.level, l.p);
  }
  one_line(f, 2);
}

void put_block(std::FILE* f, const Run& run, const CellularPointResult& r, int b) {
  const BlockFriction& bf = r.block[b];
  // The indent and the block heading appear only when more than one block is stacked. The wrap
  // string carries the same indent onto continuation lines.
  const char* in = r.nb > 1 ? " " : "";
  if (r.nb > 1) {
    one_line(f, 0);
    text_printf(f, "00   ブロック%c部分\n", block_letter(run, r.stack[b]));
  }
  one_line(f, 0);
  text_printf(f, "00   %s中詰め土圧\n", in);
  one_line(f, 2);
  text_printf(f, "00     %sP = ", in);
  const std::string wrap = std::string("\n$2  1行.PFM\n00      ") + in;
  put_terms(f, force_terms(r, b), 2, wrap.c_str());
  text_printf(f, " = %1.3f  (kN/m)\n", bf.p);
  one_line(f, 2);
  put_form(f, 0, "3行.PFM");
  text_printf(f, "00   %s中詰めによる壁面摩擦によって生じる抵抗力\n", in);
  text_printf(f, "01     %sF = P・f = %1.3f × %1.2f = %1.3f (kN/m)\n", in, bf.p, r.friction, bf.f);
  one_line(f, 0);
  text_printf(f, "00   %s中詰めによる壁面摩擦によって生じる抵抗モーメント\n", in);
  one_line(f, 2);
  text_printf(f, "00     %sMf = F・l = %1.3f × (", in, bf.f);
  put_terms(f, arm_terms(bf), bf.face_count + 1, "");
  text_printf(f, ") = %1.3f (kN・m/m)\n", bf.mf);
  one_line(f, 2);
}

// Printed only for stacks of more than one block, where ∑Mf adds each block's Mf.
void put_total_moment(std::FILE* f, const CellularPointResult& r) {
  one_line(f, 0);
  text_printf(f, "00   抵抗モーメントの合計\n");
  one_line(f, 2);
  text_printf(f, "00    ∑Mf = ");
  put_terms(f, moment_terms(r), r.nb + 1, "");
  text_printf(f, " = %1.3f (kN・m/m)\n", r.mf);
  one_line(f, 2);
}

void put_design_moment(std::FILE* f, const CellularPointResult& r) {
  put_form(f, 2, "2行.PFM");
  text_printf(f, "00   抵抗モーメントの設計用値(γ$SMf$Z=γ$SWSAND$Z)\n");
  text_printf(f, "01     Mf$Sd$Z = γ$SMf$Z × Mf = %1.2f × %1.3f = %1.3f (kN・m/m)\n", r.gamma_mf, r.mf, r.mfd);
  one_line(f, 2);
}

// i is 0 for characteristic values and 1 for design values.
void put_moments(std::FILE* f, const CellularPointResult& r, int i) {
  one_line(f, 2);
  put_form(f, 0, "6行.PFM");
  text_printf(f, "00   中詰重量を除いた全鉛直力モーメント\n");
  text_printf(f, "01     Wt = %1.3f - ( %1.3f - %1.3f ) = %1.3f  (kN・m/m)\n", r.sum_mv[i], r.fill_weight_moment[i],
              r.fill_buoyancy_moment[i], r.wt[i]);
  text_printf(f, "02       壁体に作用する全鉛直力モーメント : %10.3f (kN・m/m)\n", r.sum_mv[i]);
  text_printf(f, "03       控除する中詰め材の重量モーメント : %10.3f (kN・m/m)\n", r.fill_weight_moment[i]);
  text_printf(f, "04       控除する中詰め材の浮力モーメント : %10.3f (kN・m/m)\n", r.fill_buoyancy_moment[i]);
  put_form(f, 0, "3行.PFM");
  text_printf(f, "00   全水平力モーメント\n");
  text_printf(f, "01     Ph = %1.3f  (kN・m/m)\n", r.ph[i]);
}

// F is laid out as a fraction over three rows, with Wt + Mf above and Ph below. It is marked OK
// when reaches accepts it against the required factor.
void put_safety_factor(std::FILE* f, const CellularPointResult& r) {
  put_form(f, 0, "6行.PFM");
  text_printf(f, "00   転倒に対する安全率\n");
  text_printf(f, "01         %9.3f +%9.3f  \n", r.wt[0], r.mf);
  text_printf(f, "02     F = ─────────── = %1.3f", r.f);
  if (reaches(r.f, r.f_required)) text_printf(f, "  ≧ %1.2f  ... OK\n", r.f_required);
  else text_printf(f, "  ＜ %1.2f  ... OUT\n", r.f_required);
  text_printf(f, "03                %9.3f     \n", r.ph[0]);
}

// R = Wt + Mfd is compared with S = γa × Ph. The check is OK when reaches accepts the ratio
// against 1.0.
void put_design_check(std::FILE* f, const CellularPointResult& r) {
  put_form(f, 0, "7行.PFM");
  text_printf(f, "00   照査\n");
  text_printf(f, "01    耐力   Wt + Mf$Sd$Z = %8.3f + %8.3f  = %8.3f (kN・m/m)\n", r.wt[1], r.mfd, r.r);
  text_printf(f, "02    作用力 γ$Sa$Z・Ph  = %4.2f × %8.3f     = %8.3f (kN・m/m)\n", r.gamma_a, r.ph_acting, r.s);
  text_printf(f, "03    耐力作用比\n");
  text_printf(f, "04             %8.3f / %8.3f = %6.3f", r.r, r.s, r.ratio);
  if (reaches(r.ratio, 1.0)) text_printf(f, "  ≧ 1.0  ... OK\n");
  else text_printf(f, "  ＜ 1.0  ... OUT\n");
}

bool any_case(const CheckResults& checks) {
  for (const CellularResult& c : checks.cellular)
    if (c.flag == 1) return true;
  return false;
}

}  // namespace

// With partial factors, the design moment, the design-value moments and the R/S check are printed;
// otherwise the characteristic moments and the safety factor F are printed. The total Mf appears
// only for stacks of more than one block.
void write_snaka_point(std::FILE* f, const Run& run, int load_case, int point, const CellularPointResult& r) {
  const bool partial = uses_partial_factors(run);
  put_surcharge(f, r);
  put_intensities(f, r);
  for (int b = 0; b < r.nb; ++b) put_block(f, run, r, b);
  if (r.nb > 1) put_total_moment(f, r);
  if (partial) put_design_moment(f, r);
  put_moments(f, r, partial ? 1 : 0);
  if (partial) put_design_check(f, r);
  else put_safety_factor(f, r);
}

int write_snaka_pdt(const Run& run, const CheckResults& checks) {
  // Returning before the file is opened leaves neither a report nor a drawing bundle.
  if (!any_case(checks)) return 1;
  text::CFile doc = open_output(run, run.report_numbers.file_name(kSnakaReportEntry, "SNAKA.PDT"));
  std::FILE* f = doc.get();
  const bool partial = uses_partial_factors(run);
  text_printf(f, "中詰め抜け出しの検討\n");
  put_pdt_stamp(f, run.run_stamp, run.design.data_file_name);
  text_printf(f, "$M0 中詰め抜け出しの検討\n");
  one_line(f, 1);
  bool first_case = true;
  for (int c = 0; c < kLoadCases; ++c) {
    if (checks.cellular[c].flag != 1) continue;
    const CaseKey key = case_key(c);
    text_printf(f, "$M1 %s%+7.3fm %s  \n", run.tide_report_name[key.slot].c_str(), run.design.tide_level[key.slot],
                case_title(run, key.situation, key.side, partial).c_str());
    // The first case and the first point follow their heading with layout 0, and later ones with
    // layout 1.
    one_line(f, first_case ? 0 : 1);
    first_case = false;
    bool first_point = true;
    for (int p = 0; p < point_count(run); ++p) {
      const CellularPointResult& r = checks.cellular[c].point[p];
      // Only points marked computed by the check are written.
      if (r.computed != 1) continue;
      put_point_heading(f, run, p, key.side, "$M2 ", " < %+7.3fm 面 >\n");
      one_line(f, first_point ? 0 : 1);
      first_point = false;
      write_snaka_point(f, run, c, p, r);
      // The drawing line names the drawing of case c and point p, whose name is SNAKA followed by
      // both numbers.
      report::put_report_line(f, report::drawing_line(0, snaka_drawing_name(c, p)));
    }
  }
  // Unlike the other reports, this one ends after its last drawing line,
  // without an end mark.
  doc.close();
  // The drawing bundle is written only after the report is closed.
  write_snaka_pza(run, checks);
  return 0;
}

}  // namespace qdx::engine
