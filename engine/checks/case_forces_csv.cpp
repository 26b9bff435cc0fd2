#include "engine/checks/case_forces_csv.h"

#include <cstdio>
#include <string>

#include "engine/checks/base_reaction.h"
#include "engine/checks/case_scope.h"
#include "engine/checks/eccentric_load.h"
#include "engine/checks/report_sections.h"
#include "engine/run/run_files.h"
#include "platform/text/c_text.h"

namespace qdx::engine {
namespace {

using text::sj;
using text::text_printf;

const char* const kColumnNames[kValueColumns] = {"【特性値】", "【滑  動】", "【転  倒】", "【平均値】", "【支持力】"};

void put_point(std::FILE* f, const Run& run, int point, int side) {
  text_printf(f, ",,%c点(%+7.3fm 面)", 'a' + point, reference_y(run, point, side));
}

void put_gairyoku_csv_katsudo(std::FILE* f, const Run& run, int point, int side, int k, const ForceTotals& t,
                              const StabilityResult& s) {
  put_point(f, run, point, side);
  text_printf(f, ",%f,%f,%f,%f,%f,%f,%f,,%f,%f,%f,%f,%f,%f,%f,%f,", t.ph[k], t.inertia[k], t.dynamic[k], t.other_h[k],
              t.sum_h[k], s.gamma_a[k], t.action_s[k], t.pv[k], t.uplift[k], t.weight[k], t.buoyancy[k], t.other_v[k],
              t.sum_v[k], t.passive[k], t.resist_r[k]);
  if (k == kMeanColumn || k == kBearingColumn)
    text_printf(f, ",----,,---,---,---\n");
  else if (s.fs_judge[k] == kJudgeNotComputed)
    text_printf(f, ",----,,%f,%f,%f\n", s.mu[k], s.gamma_mu[k], s.mu_d[k]);
  else
    text_printf(f, ",%f,,%f,%f,%f\n", s.fs[k], s.mu[k], s.gamma_mu[k], s.mu_d[k]);
}

void put_gairyoku_csv_tento(std::FILE* f, const Run& run, int point, int side, int k, const ForceTotals& t,
                            const StabilityResult& s) {
  if (k == kOverturningColumn)
    put_point(f, run, point, side);
  else
    text_printf(f, ",,");
  text_printf(f, ",%f,%f,%f,%f,%f,%f,%f,,%f,%f,%f,%f,%f,%f,%f,%f,", t.ph_moment[k], t.inertia_moment[k],
              t.dynamic_moment[k], t.other_h_moment[k], t.sum_mh[k], s.gamma_a[k], t.action_ms[k], t.pv_moment[k],
              t.uplift_moment[k], t.weight_moment[k], t.buoyancy_moment[k], t.other_v_moment[k], t.sum_mv[k],
              t.passive_moment[k], t.resist_mr[k]);
  if (k == kMeanColumn || k == kBearingColumn || s.fo_judge[k] == kJudgeNotComputed)
    text_printf(f, ",----,,---,---,---");
  else
    text_printf(f, ",%f,,---,---,---", s.fo[k]);
  text_printf(f, "\n");
}

// The distribution of the reaction under the wall base, after the mirror.
const char* distribution_label(int state) {
  if (state == kTrapezoid || state == kReversedTrapezoid) return ", 台形分布\n";
  if (state == kUniform) return ", 等分布\n";
  return ", 三角形分布\n";
}

// The partial-factor lines: 2x, then q over the width it was computed from.
// Without a load width (2x, or 2(B - x), at or below 0: the resultant at
// the toe or the heel or outside the base) the first line names 2x and a
// statement of why there is no width stands in place of q = ∑V / 2b',
// which would divide by 0. A lifted wall keeps every line: 2b', q and qd,
// which divide by its upward ∑V, show the dashes, and the statement follows
// the first of them.
void put_partial_hensin(std::FILE* f, const EccentricLoad& e) {
  const NoReaction kind = no_reaction_kind(e);
  const char* name = kind == NoReaction::kNone || kind == NoReaction::kLifted ? "2b'" : "2x ";
  text_printf(f, ",《偏心傾斜荷重(部分係数法)》\n");
  if (kind == NoReaction::kLifted && e.passive_flag == 0)
    text_printf(f, ", %s = 2(∑V・x - ∑H・y)/∑V = 2.0*(%1.3f - %1.3f)/%1.3f = %s (m)、%s\n", name, e.mv, e.mh, e.v,
                kNotComputed, sj(kLiftedNoWidthText));
  else if (kind == NoReaction::kLifted)
    text_printf(f, ", %s = 2(∑V・x - ∑H・y + Rm)/∑V = 2.0*(%1.3f - %1.3f + %1.3f)/%1.3f = %s (m)、%s\n", name, e.mv,
                e.mh, e.mpr, e.v, kNotComputed, sj(kLiftedNoWidthText));
  else if (e.passive_flag == 0)
    text_printf(f, ", %s = 2(∑V・x - ∑H・y)/∑V = 2.0*(%1.3f - %1.3f)/%1.3f = %1.3f (m)\n", name, e.mv, e.mh, e.v,
                e.two_x);
  else
    text_printf(f, ", %s = 2(∑V・x - ∑H・y + Rm)/∑V = 2.0*(%1.3f - %1.3f + %1.3f)/%1.3f = %1.3f (m)\n", name, e.mv,
                e.mh, e.mpr, e.v, e.two_x);
  const std::string no_width = sj(no_load_width_text(kind));
  switch (kind) {
    case NoReaction::kNone:
      text_printf(f, ", q   = ∑V/2b' = %1.3f/%1.3f = %1.3f (kN/m2)\n", e.v, e.width_2b, e.q);
      text_printf(f, ", qd  = γq・q = %1.3f * %1.3f = %1.3f (kN/m2)\n", e.surcharge_factor, e.q, e.surcharge_q);
      break;
    case NoReaction::kLifted:
      text_printf(f, ", q   = ∑V/2b' = %s (kN/m2)\n", kNotComputed);
      text_printf(f, ", qd  = γq・q = %s (kN/m2)\n", kNotComputed);
      break;
    case NoReaction::kAtEdge:
    case NoReaction::kOutside: {
      const char* where = kind == NoReaction::kOutside ? "外" : "端";
      if (e.width_state == 1)
        text_printf(f, ", x ≧ B/2、2(B-x) = %1.3f (m)、合力の作用位置が壁体底面の%sにあり、%s\n", e.width_arm,
                    sj(where), no_width.c_str());
      else
        text_printf(f, ", 合力の作用位置が壁体底面の%sにあり、%s\n", sj(where), no_width.c_str());
      text_printf(f, ", qd  = γq・q = ∞ (kN/m2)\n");
      break;
    }
  }
  text_printf(f, ", Hd  = %1.3f (kN/m)\n", e.h4);
  text_printf(f, "\n\n");
}

// What stands in place of the distribution when no ground reaction carries
// the resultant: under the label, where the resultant stands; in place of
// the label, the upward V of a lifted wall.
const char* no_reaction_line(NoReaction kind) {
  switch (kind) {
    case NoReaction::kOutside: return ", 合力の作用位置が壁体底面の外にあり、地盤反力は求まらない\n";
    case NoReaction::kAtEdge: return ", 合力の作用位置が壁体底面の端にあり、地盤反力は求まらない\n";
    default: return "";
  }
}

// The q and 2b' lines show the widths q was computed from, so that every
// line's arithmetic holds. Without a ground reaction p1 has no bound and a
// statement that there is no load width stands in place of q and 2b'. A
// lifted wall keeps every line: x, e, q and 2b', which divide by its upward
// V, show the dashes, its V with what it means stands in place of the
// distribution, and its 2b' line says that there is no load width, as its
// sheets do.
void put_gairyoku_csv_hensin(std::FILE* f, const Run& run, const CaseResult& c) {
  if (uses_partial_factors(run)) put_partial_hensin(f, c.eccentric);
  const BaseValues& v = c.base;
  const BaseReaction& r = v.reaction;
  const NoReaction kind = no_reaction_kind(r);
  const bool lifted = kind == NoReaction::kLifted;
  text_printf(f, ",《偏心傾斜荷重(安全率法)》\n");
  if (lifted && r.passive_flag == 0)
    text_printf(f, ", x = (∑V・x - ∑H・y)/∑V = (%1.3f - %1.3f)/%1.3f = %s (m)\n", r.mv, r.mh, r.v, kNotComputed);
  else if (lifted)
    text_printf(f, ", x = (∑V・x - ∑H・y + Rm)/∑V = (%1.3f - %1.3f + %1.3f)/%1.3f = %s (m)\n", r.mv, r.mh, r.mpr,
                r.v, kNotComputed);
  else if (r.passive_flag == 0)
    text_printf(f, ", x = (∑V・x - ∑H・y)/∑V = (%1.3f - %1.3f)/%1.3f = %1.3f (m)\n", r.mv, r.mh, r.v, r.x);
  else
    text_printf(f, ", x = (∑V・x - ∑H・y + Rm)/∑V = (%1.3f - %1.3f + %1.3f)/%1.3f = %1.3f (m)\n", r.mv, r.mh,
                r.mpr, r.v, r.x);
  if (lifted)
    text_printf(f, ", e = B/2-x = %1.3f/2.0 - %s = %s (m)\n", r.base_width, kNotComputed, kNotComputed);
  else
    text_printf(f, ", e = B/2-x = %1.3f/2.0 - %1.3f = %1.3f (m)\n", r.base_width, r.x, r.e);
  if (lifted)
    text_printf(f, ", V = %1.3f (kN/m) < 0、壁体が浮き上がり、地盤反力は求まらない\n", r.v);
  else
    text_printf(f, "%s%s", sj(distribution_label(r.state)), sj(no_reaction_line(kind)));
  text_printf(f, ", p1 = %s (kN/m2)   p2 = %1.3f (kN/m2)   b' = %1.3f (m)\n", toe_pressure_text(r, 0).c_str(), r.p2,
              r.b);
  if (lifted) {
    text_printf(f, ", q  = (p1 + p2)*b'/(4*x) = %s (kN/m2)\n", kNotComputed);
    text_printf(f, ", 2b'= 2x = %s (m)、%s\n", kNotComputed, sj(kLiftedNoWidthText));
  } else if (kind != NoReaction::kNone) {
    text_printf(f, ", %s\n", sj(no_load_width_text(kind)));
  } else {
    text_printf(f, ", q  = (p1 + p2)*b'/(4*x) = (%1.3f + %1.3f) * %1.3f / (4 * %1.3f) = %1.3f (kN/m2)\n", r.p1,
                r.p2, r.b, r.lever_b, v.q);
    text_printf(f, ", 2b'= 2x = 2.0 * %1.3f = %1.3f (m)\n", r.lever_b, v.width_2b);
  }
  text_printf(f, ", H  = %1.3f (kN/m)\n", v.h_net);
  text_printf(f, "\n");
}

void put_case(std::FILE* f, const Run& run, const CheckResults& checks, int load_case) {
  const CaseKey key = case_key(load_case);
  const CaseResult& c = checks.cases[load_case];
  text_printf(f, " %s %+7.3fm %s\n", run.tide_report_name[key.slot].c_str(), run.design.tide_level[key.slot],
              sj(pattern_text(key.pattern)));
  for (int k = 0; k < kValueColumns; ++k) {
    text_printf(f, ",%s\n", sj(kColumnNames[k]));
    text_printf(f, ",,,ph,wh,pdw,tgh,ΣH,γa,作用力・γa,,pv,pu,wv,wf,tgv,ΣV,R,耐力・fd,,F,,fk,γf,fd\n");
    for (int p = 0; p < point_count(run); ++p) {
      if (k != kOverturningColumn) put_gairyoku_csv_katsudo(f, run, p, key.side, k, c.totals[p], c.stability[p]);
      if (k != kSlidingColumn) put_gairyoku_csv_tento(f, run, p, key.side, k, c.totals[p], c.stability[p]);
    }
  }
  text_printf(f, "\n");
  put_gairyoku_csv_hensin(f, run, c);
}

}  // namespace

int write_case_gairyoku_csv(const Run& run, const CheckResults& checks) {
  text::CFile out = open_output(run, "各ケースの外力.CSV");
  for (int lc = 0; lc < kLoadCases; ++lc)
    if (case_studied(run, lc)) put_case(out.get(), run, checks, lc);
  return 0;
}

}  // namespace qdx::engine
