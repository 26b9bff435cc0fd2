/*
 * Writes the plain-text calculation sheet of the pull-out check for every computed point of every
 * flagged case. Each point is framed by rules of '=' and '-'. It repeats the report's surcharge,
 * pressure levels and per-block friction without the form markup. Unlike the report, put_checks
 * always prints both the characteristic safety factor and the design check, whether or not partial
 * factors are used.
 */
#include "engine/cellular/cellular_sheet.h"

#include <string>

#include "engine/cellular/cellular_text.h"
#include "engine/checks/case_scope.h"
#include "engine/checks/check_numbers.h"
#include "engine/checks/report_sections.h"
#include "engine/run/messages.h"
#include "platform/text/c_text.h"

namespace qdx::engine {
namespace {

using text::sj;
using text::text_printf;

// Case titles indexed by the case's load pattern: wave crest, wave trough, seismic from the outer
// and inner harbour side, tsunami push and tsunami pull.
const char* const kCaseTexts[kLoadPatterns] = {"波圧時－波の山が作用",   "波圧時－波の谷が作用", "地震時－港外側から作用",
                                               "地震時－港内側から作用", "津波時－押し波作用",   "津波時－引き波作用"};

// A line of 90 copies of c.
void rule(std::FILE* f, char c) { text_printf(f, "%s\n", std::string(90, c).c_str()); }

void put_sheet_surcharge(std::FILE* f, const CellularPointResult& r) {
  text_printf(f, "載荷重\n");
  const bool omega = r.omega > kCheckZero;
  // A zero surcharge ends the section here, with its blank line.
  if (r.q <= kCheckZero) {
    text_printf(f, "  q =  0.000 (kN/m2)\n\n");
    return;
  }
  if (omega) text_printf(f, "  ω = %1.3f (kN/m2)\n", r.omega);
  if (r.surcharge_count > 1) {
    if (omega) text_printf(f, "  q = %1.3f + ", r.omega);
    else text_printf(f, "  q = ");
    put_terms(f, surcharge_terms(r), 3, "\n   ", omega);
    text_printf(f, " = %6.3f (kN/m2)\n", r.q);
  } else if (omega) {
    text_printf(f, "  q =  %1.3f + %1.3f × %1.3f  = %1.3f (kN/m2)\n", r.omega, r.surcharge[0].thickness,
                r.surcharge[0].gamma, r.q);
  } else {
    text_printf(f, "  q =  %1.3f × %1.3f  = %1.3f (kN/m2)\n", r.surcharge[0].thickness, r.surcharge[0].gamma, r.q);
  }
  text_printf(f, "\n");
}

void put_sheet_intensities(std::FILE* f, const CellularPointResult& r) {
  text_printf(f, "中詰め土圧強度\n");
  const CellularPressureLevel& top = r.level[0];
  if (top.p > kCheckZero)
    text_printf(f, "  DL = %+7.3f(m)    p = %6.3f × %4.2f = %7.3f (kN/m2)\n", top.level, r.q, r.k, top.p);
  else
    text_printf(f, "  DL = %+7.3f(m)    p = %7.3f (kN/m2)\n", top.level, top.p);
  for (int j = 1; j < r.level_count; ++j) {
    const CellularPressureLevel& l = r.level[j];
    // Growing levels show thickness × unit weight × K plus the previous level's intensity.
    if (l.kind == kPressureGrows)
      text_printf(f, "  DL = %+7.3f(m)    p = %6.3f × %6.3f × %4.2f + %7.3f = %7.3f (kN/m2)\n", l.level, l.thickness,
                  l.gamma, r.k, r.level[j - 1].p, l.p);
    else
      text_printf(f, "  DL = %+7.3f(m)    p = %7.3f (kN/m2)\n", l.level, l.p);
  }
  text_printf(f, "\n\n");
}

void put_sheet_block(std::FILE* f, const Run& run, const CellularPointResult& r, int b) {
  const BlockFriction& bf = r.block[b];
  // The block letter heading appears only when more than one block is stacked.
  if (r.nb > 1) text_printf(f, "ブロック%c部分\n", block_letter(run, r.stack[b]));
  text_printf(f, "中詰め土圧\n  P = ");
  put_terms(f, force_terms(r, b), 2, "\n   ");
  text_printf(f, " = %1.3f  (kN/m)\n\n", bf.p);
  text_printf(f, "中詰めによる壁面摩擦によって生じる抵抗力\n");
  text_printf(f, "  F = %1.3f × %1.2f = %1.3f (kN/m)\n\n", bf.p, r.friction, bf.f);
  text_printf(f, "中詰めによる壁面摩擦によって生じる抵抗モーメント\n");
  text_printf(f, "  Mf = %1.3f × (", bf.f);
  put_terms(f, arm_terms(bf), bf.face_count + 1, "");
  text_printf(f, ") = %1.3f (kN･m/m)\n\n", bf.mf);
}

// i selects characteristic (0) or design (1) moments, and the heading passes through sj before it
// is printed.
void put_wt(std::FILE* f, const CellularPointResult& r, int i, const char* heading) {
  text_printf(f, "%s\n", sj(heading));
  text_printf(f, "  Wt = %1.3f - ( %1.3f - %1.3f ) = %1.3f  (kN･m/m)\n", r.sum_mv[i], r.fill_weight_moment[i],
              r.fill_buoyancy_moment[i], r.wt[i]);
  text_printf(f, "    壁体に作用する全鉛直力モーメント : %10.3f (kN･m/m)\n", r.sum_mv[i]);
  text_printf(f, "    控除する中詰め材の重量モーメント : %10.3f (kN･m/m)\n", r.fill_weight_moment[i]);
  text_printf(f, "    控除する中詰め材の浮力モーメント : %10.3f (kN･m/m)\n\n", r.fill_buoyancy_moment[i]);
}

// Without partial factors, γMf and γa are 1.0 in these results, and the design check is still
// printed.
void put_checks(std::FILE* f, const Run& run, const CellularPointResult& r) {
  text_printf(f, "\n\n");
  put_wt(f, r, 0, "中詰重量を除いた全鉛直力モーメント(特性値)");
  text_printf(f, "全水平力モーメント(特性値)\n  Ph = %1.3f  (kN･m/m)\n\n", r.ph[0]);
  text_printf(f, "転倒に対する安全率\n");
  text_printf(f, "       %9.3f +%9.3f  \n", r.wt[0], r.mf);
  text_printf(f, "   F = ─────────── = %1.3f", r.f);
  if (reaches(r.f, r.f_required)) text_printf(f, "  ≧ %1.2f  ... OK\n", r.f_required);
  else text_printf(f, "  ＜ %1.2f  ... OUT\n", r.f_required);
  text_printf(f, "              %9.3f     \n\n\n", r.ph[0]);
  put_wt(f, r, 1, "中詰重量を除いた全鉛直力モーメント(設計用値)");
  text_printf(f, "全水平力モーメント(設計用値)\n  Ph = %1.3f  (kN･m/m)\n\n", r.ph[1]);
  text_printf(f, "照査\n");
  text_printf(f, "  耐力   Wt + Mfd = %8.3f + %8.3f  = %8.3f (kN・m/m)\n", r.wt[1], r.mfd, r.r);
  text_printf(f, "  作用力 γa・Ph  = %4.2f × %8.3f     = %8.3f (kN・m/m)\n", r.gamma_a, r.ph_acting, r.s);
  text_printf(f, "  耐力作用比\n");
  text_printf(f, "           %8.3f / %8.3f = %6.3f", r.r, r.s, r.ratio);
  if (reaches(r.ratio, 1.0)) text_printf(f, "  ≧ 1.0  ... OK\n");
  else text_printf(f, "  ＜ 1.0  ... OUT\n");
}

}  // namespace

// Writes one point: the heading, surcharge, levels, each block, and the total and Mfd where they
// apply. Both checks follow, then a '-' rule and four blank lines.
void write_nukedashi_point_txt(std::FILE* f, const Run& run, int load_case, int point, const CellularPointResult& r) {
  const CaseKey key = case_key(load_case);
  rule(f, '=');
  // The heading line gives the tide name, tide level and case title, followed by the point heading
  // on the same line.
  text_printf(f, "%s  %+1.3f(m) [%s]   ", run.tide_report_name[key.slot].c_str(), run.design.tide_level[key.slot],
              sj(kCaseTexts[key.pattern]));
  put_point_heading(f, run, point, key.side, " ", " < %+7.3fm 面 >\n");
  rule(f, '-');
  put_sheet_surcharge(f, r);
  put_sheet_intensities(f, r);
  for (int b = 0; b < r.nb; ++b) put_sheet_block(f, run, r, b);
  // ∑Mf is listed only for stacks of more than one block, and the Mfd line only with partial
  // factors.
  if (r.nb > 1) {
    text_printf(f, "\n抵抗モーメントの合計\n  ∑Mf = ");
    put_terms(f, moment_terms(r), r.nb + 1, "");
    text_printf(f, " = %1.3f (kN･m/m)\n", r.mf);
  }
  if (uses_partial_factors(run))
    text_printf(f, "  Mfd = %1.2f × %1.3f = %1.3f (kN･m/m)\n", r.gamma_mf, r.mf, r.mfd);
  put_checks(f, run, r);
  rule(f, '-');
  text_printf(f, "\n\n\n\n");
}

int write_nukedashi_txt(const Run& run, const CheckResults& checks) {
  const std::string path = run.path("中詰め抜け出し.TXT");
  // Opened in binary mode, so line endings are written exactly as printed.
  text::CFile file = text::CFile::output(std::fopen(path.c_str(), "wb"), path);
  // On failure the message is shown and 1 is returned. No flagged-case test comes first, so the
  // sheet is still created, empty, when no point was computed.
  if (!file) {
    show_message("error", "中詰め抜け出し CheckFile OPEN不可");
    return 1;
  }
  for (int c = 0; c < kLoadCases; ++c) {
    if (checks.cellular[c].flag != 1) continue;
    for (int p = 0; p < point_count(run); ++p) {
      const CellularPointResult& r = checks.cellular[c].point[p];
      // Only points marked computed are written.
      if (r.computed == 1) write_nukedashi_point_txt(file.get(), run, c, p, r);
    }
  }
  return 0;
}

}  // namespace qdx::engine
