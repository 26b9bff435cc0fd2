/*
 * Writes the bearing-capacity report document and its drawing bundle. write_shiji_pdt opens both,
 * then visits each active situation, tide slot and side of a studied case. For each it prints the
 * wall-base reaction through put_shiji_case and, unless the base reaction is marked negative, the
 * ground sections through put_shiji_jiban, which calls the per-section parts. The flags first_case
 * and first_ground carry across the loop: the first case gets different spacing, and the formula
 * explanation prints once, before the first case that reaches ground sections. Each section's
 * drawing goes to the bundle, with a line naming it in the document.
 */
#include "engine/checks/shiji_report.h"

#include <algorithm>
#include <cmath>

#include "engine/checks/base_reaction.h"
#include "engine/checks/case_scope.h"
#include "engine/checks/check_numbers.h"
#include "engine/checks/ground_reaction_drawings.h"
#include "engine/checks/report_sections.h"
#include "engine/checks/shiji_ground_parts.h"
#include "engine/report/report_document.h"
#include "engine/run/run_files.h"
#include "platform/text/c_text.h"
#include "shared/report_lines.h"

namespace qdx::engine {
namespace {

using text::sj;
using text::text_printf;

constexpr int kFishingPort = 2;
// Row of safety_factor holding the allowable toe pressure; its column is the situation.
constexpr int kAllowableToePressureRow = 6;


int section_type(const Run& run, int i) { return run.design.ground[i].section_type; }

// The situation index picks the wave, seismic or tsunami flag, and only a value of 1 counts as
// active.
bool situation_active(const Run& run, int situation) {
  const CaseActivity& a = run.activity;
  const int flags[kSituations] = {a.wave_active, a.seismic_active, a.tsunami_active};
  return flags[situation] == 1;
}

// One anchor sum: the total, the anchor component and their sum. A
// horizontal component below -0.0001 is shown in parentheses, so that it
// reads as subtracted (side 0) or added (side 1).
void put_anchor_sum(std::FILE* f, const char* symbol, const char* unit, double total, double anchor, double value,
                    int side, bool signed_component) {
  // Only the horizontal sums pass signed_component, so V and Mv always print with a plain plus. A
  // negative H anchor on side 1 prints as -(-12.500).
  const bool paren = signed_component && anchor < -kCheckZero;
  const char* join = side == 0 ? (paren ? "+(%11.3f) =" : "+ %11.3f  =") : (paren ? "-(%11.3f) =" : "- %11.3f  =");
  if (!signed_component) join = "+ %11.3f  =";
  put_form(f, 2, "1行.PFM");
  // The format is spliced from the symbol, the join and the unit, and its three numbers take
  // total, anchor and value in that order.
  const std::string format = std::string("00    ") + symbol + " =%11.3f " + join + "%11.3f (" + unit + ")\n";
  text_printf(f, format.c_str(), total, anchor, value);
}

void put_anchor_sums(std::FILE* f, const ForceTotals& t, const BaseReaction& v, int side) {
  put_form(f, 0, "2行.PFM");
  text_printf(f, "01   ※アンカー張力を考慮した合計値\n");
  // The right-hand value is the reaction's own, not total plus anchor worked out here.
  put_anchor_sum(f, "V ", "kN/m", t.sum_v[0], t.anchor_tv[0], v.v, side, false);
  put_anchor_sum(f, "M$SV$Z", "kN・m/m", t.sum_mv[0], t.anchor_tv_moment[0], v.mv, side, false);
  put_anchor_sum(f, "H ", "kN/m", t.sum_h[0], t.anchor_th[0], v.h, side, true);
  put_anchor_sum(f, "M$SH$Z", "kN・m/m", t.sum_mh[0], t.anchor_th_moment[0], v.mh, side, true);
}

void put_toe_pressure(std::FILE* f, const Run& run, const BaseReaction& base, int situation) {
  const double allowable = run.design.safety_factor[kAllowableToePressureRow][situation];
  // An allowable pressure at or below kCheckZero means no toe check, and nothing is printed.
  if (allowable <= kCheckZero) return;
  put_form(f, 0, "MBM_SJ05.PFM");
  text_printf(f, "00  %s\n01  %8.3f\n", toe_pressure_text(base, 8).c_str(), allowable);
  // Without a ground reaction (a lifted wall, a resultant at a toe or
  // beyond it) the toe pressure has no bound: above any.
  if (no_ground_reaction(base) || allowable < base.p1) text_printf(f, "02  ＞\n03  OUT\n");
  else text_printf(f, "02  ≦\n03  OK \n");
  // rock_founded 1 names rock as the bearing that must suffice; otherwise it names the rubble
  // foundation.
  text_printf(f, run.design.common.rock_founded == 1 ? "04  岩盤の許容支持力　ならば　OK\n"
                                                     : "04  基礎捨石の許容支持力　ならば　OK\n");
}

void put_section_heading(std::FILE* f, const GroundLevels& l, int i, int type) {
  text_printf(f, "$M3 %c断面 ", 'A' + i);
  switch (type) {
    case 1: text_printf(f, "［ 砂質土地盤(%+1.3fm) ］\n", l.upper_level); break;
    case 2: text_printf(f, "［ 砂質土地盤(%+1.3fm)＋粘性土地盤(%+1.3fm) ］\n", l.upper_level, l.lower_level); break;
    case 3: text_printf(f, "［ 粘性土地盤(%+1.3fm) ］\n", l.upper_level); break;
    case 4: text_printf(f, "［ 砂質土地盤(%+1.3fm)＋改良地盤(%+1.3fm) ］\n", l.upper_level, l.lower_level); break;
    default: text_printf(f, "［ 改良地盤(%+1.3fm) ］\n", l.upper_level); break;
  }
}

void put_section(std::FILE* f, std::FILE* bundle, const Run& run, const BearingResult& r, int c, int side, int i,
                 int first_ground) {
  const int type = section_type(run, i);
  const GroundLevels& levels = r.levels[i];
  put_section_heading(f, levels, i, type);
  // Only the first section of the first ground block gets spacing 0.
  put_form(f, first_ground == 0 && i == 0 ? 0 : 1, "1行.PFM");
  if (levels.limit_case > 0) put_genkai_katahaba(f, run, r.limit[i], r.base, levels);
  // The load form prints only when no limit width was shown, because put_genkai_katahaba already
  // shows the load.
  if (levels.composite_used == 0)
    put_bunsan_hanryoku(f, run, r.base, r.spread[i][0], levels, levels.limit_case == 0 ? 1 : 0, 0);
  else
    put_gosei_hanryoku(f, r.mound_bottom[i], r.base, levels);
  if (type == 1 || type == 2 || type == 4) put_shiji_sand(f, run, r.sand[i], c, i, bundle);
  if (type == 3) put_shiji_clay(f, run, r.clay[i]);
  if (type == 5) put_shiji_scp(f, r.scp[i]);
  if (type == 2 || type == 4) {
    // The second layer passes show_load 0 and layer 1, so the heading uses lower_level.
    put_bunsan_hanryoku(f, run, r.base, r.spread[i][1], levels, 0, 1);
    if (type == 2) put_shiji_clay(f, run, r.clay[i]);
    else put_shiji_scp(f, r.scp[i]);
  }
  // The drawing name is the case in two digits plus the section letter: case 7, section B gives
  // JIB07B.PZK.
  write_jib_pzk(run, bundle, c, side, i, r.base, levels, r.mound_bottom[i], r.spread[i][0], r.spread[i][1]);
  text_printf(f, "$0                  JIB%02d%c.PZK\n", c, 'A' + i);
}

// Which formulas the document's sections need.
struct SikiScope {
  bool sand = false, clay = false, scp = false;
  // Gathered over the sections, then cleared in siki_scope unless the standard is the fishing
  // port.
  bool limit_explained = false;  // fishing port, a type-1 or type-3 section judged by the limit width
  int lim_sand = 0, lim_clay = 0;
  bool sand_mode1 = false;       // a type-1 section with factor mode 1
};

SikiScope siki_scope(const Run& run) {
  SikiScope s;
  for (int i = 0; i < section_count(run); ++i) {
    const GroundSection& g = run.design.ground[i];
    const int type = g.section_type;
    s.sand |= type == 1 || type == 2 || type == 4;
    s.clay |= type == 2 || type == 3;
    s.scp |= type == 4 || type == 5;
    if ((type == 1 || type == 3) && g.bearing_method > 0) s.limit_explained = true;
    if (type == 1 && g.bearing_method == 1) s.lim_sand = 1;
    if (type == 3 && g.bearing_method == 1) s.lim_clay = 1;
    if (type == 1 && g.bearing_factor_mode == 1) s.sand_mode1 = true;
  }
  s.limit_explained &= run.design.design_standard == kFishingPort;
  return s;
}

void put_letter(std::FILE* f, int n) { text_printf(f, "01  %c) \n", 'a' + n); }

void put_siki_fishing_limit(std::FILE* f, const SikiScope& s) {
  // n counts lettered items. With both limit flags set, JG21 to JG25 take a) to e), sand f) and
  // clay g); with neither, JG24 and JG25 take a) and b).
  int n = 0;
  if (s.lim_sand + s.lim_clay == 0) {
    put_form(f, 1, "MHM_JG30.PFM");
  } else {
    put_form(f, 0, "MHM_JG20.PFM");
    if (s.lim_sand) {
      put_form_with_drawing(f, "MHM_JG21.PFM", "MHM_JG21.PZK");
      put_letter(f, n++);
    }
    if (s.lim_clay) {
      put_form_with_drawing(f, "MHM_JG22.PFM", "MHM_JG22.PZK");
      put_letter(f, n++);
    }
    put_form(f, 0, "MHM_JG23.PFM");
    put_letter(f, n++);
  }
  put_form(f, 0, "MHM_JG24.PFM");
  put_letter(f, n);
  put_form(f, 0, "MHM_JG25.PFM");
  put_letter(f, n + 1);
  put_form(f, 0, "MHM_JG26.PFM");
  put_form_with_drawing(f, "MHM_JG27.PFM", "MHM_JG27.PZK");
  report::put_report_line(f, report::drawing_line(0, "MHM_JG28.PZK"));
  // m is the clay letter: it follows sand's letter when sand is present, otherwise it takes sand's
  // place.
  int m = n + 2;
  if (s.sand) {
    put_form(f, 0, "MHM_JG28.PFM");
    put_letter(f, n + 2);
    m = n + 3;
    put_form(f, 0, s.lim_sand + s.lim_clay == 0 ? "MHM_JG33.PFM" : "MHM_JG32.PFM");
  }
  if (s.clay) {
    put_form(f, 0, "MHM_JG29.PFM");
    put_letter(f, m);
  }
  if (s.scp) {
    put_form(f, 0, "MHM_JBK4.PFM");
    text_printf(f, "00  ** \n01   **\n");
  }
  put_form(f, 2, "2行.PFM");
}

void put_siki_form(std::FILE* f, const char* form) {
  put_form(f, 0, form);
  text_printf(f, "00  * \n01   *\n");
}

void put_siki_standard(std::FILE* f, const Run& run, const SikiScope& s) {
  const bool partial = uses_partial_factors(run);
  const bool fishing = run.design.design_standard == kFishingPort;
  put_form_with_drawing(f, "MHM_JBK0.PFM", "MHM_JBK0.PZK");
  put_form(f, 0, "MHM_JBK1.PFM");
  // Without partial factors sand uses one form; with them, sand_mode1 chooses between two.
  if (s.sand) put_siki_form(f, !partial ? "MHM_JBK2.PFM" : (s.sand_mode1 ? "MBM_SJ51.PFM" : "MBM_SJ52.PFM"));
  // The fishing-port standard decides first; partial factors matter only for the other standards.
  if (s.clay) put_siki_form(f, fishing ? "MHM_JBK3.PFM" : (partial ? "MBM_SJ53.PFM" : "MHM_JBK5.PFM"));
  if (s.scp) put_siki_form(f, fishing ? "MHM_JBK4.PFM" : "MHM_JBK6.PFM");
}

}  // namespace

int put_shiji_case(std::FILE* f, const Run& run, const CheckReportInputs& in, int slot, int situation, int side,
                   const BaseReaction& base, int first_case) {
  const bool partial = uses_partial_factors(run);
  // Same case index as write_shiji_pdt, where kLoadPatterns·slot + 2·situation + side picks the
  // result.
  const int c = kLoadPatterns * slot + 2 * situation + side;
  text_printf(f, "$M1 %s%+7.3fm %s\n", run.tide_report_name[slot].c_str(), run.design.tide_level[slot],
              case_title(run, situation, side, partial).c_str());
  put_form(f, first_case == 1 ? 0 : 1, "1行.PFM");
  text_printf(f, "$M2 壁体底面における地盤反力\n");
  const CaseResult& r = in.checks.cases[c];
  const int point = last_point(run);
  const ForceTotals& totals = r.totals[point];
  // Partial factors print the characteristic force table; otherwise anchor sums appear only when
  // an anchor was used.
  if (partial) {
    put_form(f, 0, "2行.PFM");
    text_printf(f, "01    外力一覧(特性値)\n");
    const ForceTableCall call{kCharacteristic, kCharacteristic, slot, situation, side, point, 1, 0};
    put_gairyoku_table(f, run, call, totals, r.backfill[point], in.other_forces.cases[c].points[point]);
  } else if (totals.anchor_used[kCharacteristic] == 1) {
    put_anchor_sums(f, totals, r.base.reaction, side);
  }
  put_teimen_hanryoku(f, base, 0);
  put_toe_pressure(f, run, base, situation);
  return 0;
}

int put_shiji_jiban(std::FILE* f, std::FILE* bundle, const Run& run, const CheckResults& checks, int slot,
                    int situation, int side, int first_ground) {
  const int c = kLoadPatterns * slot + 2 * situation + side;
  text_printf(f, "$M2 支持地盤の検討\n");
  put_form(f, 1, "1行.PFM");
  // The formula explanation precedes only the first case that reaches ground sections.
  if (first_ground == 1) put_shiji_siki(f, run);
  for (int i = 0; i < section_count(run); ++i) {
    const int type = section_type(run, i);
    // Types outside 1..5 get no heading, parts or drawing.
    if (type < 1 || type > 5) continue;
    put_section(f, bundle, run, checks.bearing[c], c, side, i, first_ground);
  }
  return 0;
}

int put_shiji_siki(std::FILE* f, const Run& run) {
  const SikiScope s = siki_scope(run);
  if (s.limit_explained) put_siki_fishing_limit(f, s);
  else put_siki_standard(f, run, s);
  return 0;
}

int write_shiji_pdt(const Run& run, const CheckReportInputs& in) {
  text::CFile doc = open_output(run, run.report_numbers.file_name(kShijiReportEntry, "SHIJI.PDT"));
  text::CFile pza = open_output(run, run.report_numbers.file_name(kShijiReportEntry, "SHIJI.PZA"));
  std::FILE* f = doc.get();
  std::FILE* bundle = pza.get();
  text_printf(f, "支持力の検討\n");
  put_pdt_stamp(f, run.run_stamp, run.design.data_file_name);
  text_printf(f, "$M0 支持力の検討\n");
  put_form(f, 1, "1行.PFM");
  // Both flags stay 1 until a case actually prints what they govern.
  int first_case = 1, first_ground = 1;
  for (int s = 0; s < kSituations; ++s) {
    if (!situation_active(run, s)) continue;
    for (int t = 0; t < kTideSlots; ++t)
      for (int side = 0; side < 2; ++side) {
        const int c = kLoadPatterns * t + 2 * s + side;
        if (!case_studied(run, c)) continue;
        const BaseReaction& base = in.checks.bearing[c].base;
        put_shiji_case(f, run, in, t, s, side, base, first_case);
        // A negative base stops after the base reaction and leaves both flags unchanged, so the
        // next case still counts as first.
        if (base.negative == 1) continue;
        // With no ground sections the base drawing still goes to the bundle, using default ground
        // values, under section letter A.
        if (section_count(run) == 0) {
          write_jib_pzk(run, bundle, c, side, 0, base, {}, {}, {}, {});
          text_printf(f, "$0                  JIB%02dA.PZK\n", c);
        } else {
          put_shiji_jiban(f, bundle, run, in.checks, t, s, side, first_ground);
          first_ground = 0;
        }
        first_case = 0;
      }
  }
  // The end line closes the document after every case.
  report::put_report_line(f, report::end_line());
  return 0;
}

}  // namespace qdx::engine
