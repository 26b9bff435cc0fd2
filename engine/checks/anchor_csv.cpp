/*
 * Writes "アンカー検討.CSV" from values already held in Run and CheckResults: the anchor position and
 * angle, the required tensions per situation, the chosen catalogue entry, then one line group per
 * studied load case. Each group has one line per check point, with force totals and factors before
 * the anchor, required and design tensions, and factors after it. It reads checks.anchor as left
 * by the anchor method, including chosen as an index into run.anchors.entries.
 */
#include <cstdio>

#include "engine/checks/anchor_outputs.h"
#include "engine/checks/case_scope.h"
#include "engine/run/run_files.h"
#include "platform/text/c_text.h"

namespace qdx::engine {
namespace {

using text::sj;
using text::text_printf;

// Indexed by situation: 0 wave, 1 earthquake, 2 tsunami.
const char* const kSituationTexts[kSituations] = {"波圧時", "地震時", "津波時"};

void put_anchor_data(std::FILE* f, const Run& run) {
  const AnchorSettings& in = run.design.anchor;
  text_printf(f, "\nアンカー諸元\n");
  text_printf(f, ",取付位置,x,(m),%1.3f\n", in.x);
  text_printf(f, ",,y,(m),%1.3f\n", in.y);
  text_printf(f, ",傾角,α,(度),%1.3f\n", in.angle);
  text_printf(f, ",間隔,L,(m),%1.4f\n", in.spacing);
  text_printf(f, "\n");
}

void put_tensions(std::FILE* f, const AnchorDesign& a) {
  text_printf(f, "必要アンカー引張力\n");
  text_printf(f, ",,Tmax,TV,TH,Tmax\n");
  text_printf(f, ",,(kN/m),(kN/m),(kN/m),(kN/本)\n");
  for (int s = 0; s < kSituations; ++s)
    text_printf(f, ",%s,%1.3f,%1.3f,%1.3f,%1.3f\n", sj(kSituationTexts[s]), a.t[s], a.tv[s], a.th[s], a.tl[s]);
  text_printf(f, "\n");
}

void put_chosen(std::FILE* f, const Run& run, const AnchorDesign& a) {
  text_printf(f, "対応アンカー\n");
  const auto& entries = run.anchors.entries;
  // chosen is -1 when no entry was strong enough; any index outside the catalogue prints the
  // "none" line instead of reading an entry.
  if (a.chosen < 0 || a.chosen >= static_cast<int>(entries.size())) {
    text_printf(f, ",必要張力を満足するアンカーなし\n");
  } else {
    const AnchorEntry& e = entries[a.chosen];
    text_printf(f, ",種別,,%s\n", e.anchor_name.c_str());
    text_printf(f, ",常時許容荷重,,%f\n", e.tas[0]);
    text_printf(f, ",地震時許容荷重,,%f\n", e.tas[1]);
    text_printf(f, ",津波時許容荷重,,%f\n", e.tas[2]);
  }
  text_printf(f, "\n");
}

void put_anchor_case(std::FILE* f, const Run& run, const CheckResults& checks, int load_case) {
  // case_key splits the load case index into slot, situation and side; side 0 takes the inward
  // direction name, side 1 the outward one.
  const CaseKey k = case_key(load_case);
  const CaseResult& c = checks.cases[load_case];
  const AnchorDesign& a = checks.anchor;
  const auto& names = run.design.load_case_names[k.situation];
  text_printf(f, "%s,%s,%s", run.tide_report_name[k.slot].c_str(), sj(kSituationTexts[k.situation]),
              names[k.side == 0 ? kInwardShort : kOutwardShort].c_str());
  for (int p = 0; p < point_count(run); ++p) {
    const ForceTotals& t = c.totals[p];
    const StabilityResult& s = c.stability[p];
    // Lines for the second and later points start with two empty cells so their values sit under
    // those of the first point.
    if (p > 0) text_printf(f, ",,");
    // Points are lettered from 'a', so point 2 is "c点".
    text_printf(f, ",%c点(%+7.3fm 面),", 'a' + p, reference_y(run, p, k.side));
    // Only ValueColumn 0 of the totals and stability results is written.
    text_printf(f, ",%1.3f,%1.3f,%1.3f,%1.3f,", t.sum_v[0], t.sum_h[0], t.sum_mv[0], t.sum_mh[0]);
    text_printf(f, ",%1.3f,%1.3f,%1.3f,%1.3f,%1.3f,", s.fs_before[0], s.fo_before[0], s.mu_d[0], s.fs_required[0],
                s.fo_required[0]);
    text_printf(f, ",%1.3f,%1.3f,", a.ts[load_case][p], a.to[load_case][p]);
    text_printf(f, ",%1.3f,%1.3f,%1.3f,%1.3f,", t.anchor_tv[0], t.anchor_th[0], t.anchor_tv_moment[0],
                t.anchor_th_moment[0]);
    text_printf(f, ",%1.3f,%1.3f\n", s.fs[0], s.fo[0]);
  }
  text_printf(f, "\n");
}

}  // namespace

int write_anchor_csv(const Run& run, const CheckResults& checks) {
  text::CFile out = open_output(run, "アンカー検討.CSV");
  std::FILE* f = out.get();
  put_anchor_data(f, run);
  put_tensions(f, checks.anchor);
  put_chosen(f, run, checks.anchor);
  text_printf(f, "各ケース結果\n");
  text_printf(f,
              ",,,,,アンカー考慮前外力集計,,,,,アンカー考慮前結果,,,,,,必要アンカー張力,,,設計アンカー張力,,,,,"
              "アンカー考慮後結果,\n");
  text_printf(f, ",,,,,V,H,MV,MH,,Fs,Fo,μ,Fsa,Foa,,Ｔ滑動,Ｔ転倒,,TV,TH,MTV,MTH,,Fs,Fo\n");
  text_printf(f, ",,,,,(kN/m),(kN/m),(kN・m/m),(kN・m/m),,,,,,,,(kN/m),(kN/m),,(kN/m),(kN/m),(kN・m/m),(kN・m/m)\n");
  for (int lc = 0; lc < kLoadCases; ++lc)
    if (case_studied(run, lc)) put_anchor_case(f, run, checks, lc);
  // Always returns 0.
  return 0;
}

}  // namespace qdx::engine
