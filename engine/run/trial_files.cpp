/*
 * Writes the water-level trial's result files: the trial log (two header rows, one row per
 * calculated sample, then the ranked lists), one Bishop line per sample, and the ranked result
 * file. Each sample's values come from the single case of `CheckResults` that its side maps to.
 * Whether the run uses partial factors decides which value columns are read. The log's column
 * layout depends on the point count, the backfill flag and each ground section's type, so the
 * header and the step rows must be written with the same run and flag for their columns to line
 * up.
 */
#include "engine/run/trial_files.h"

#include "engine/checks/base_reaction.h"
#include "engine/checks/case_scope.h"
#include "engine/checks/report_sections.h"
#include "engine/run/end_calc.h"
#include "engine/run/messages.h"

namespace qdx::engine {
namespace {

using text::sj;
using text::text_printf;

// TrialFormula texts: in a step row, and in a row of the ranked lists.
constexpr int kNamedFormulas = 4;
// Step texts end in a comma because the step row goes straight on to its factor columns; list
// texts do not, since `put_list_tail` starts its numbers with a comma. Index `kNamedFormulas`
// holds the fallback text.
const char* const kStepFormula[kNamedFormulas + 1] = {",谷本式,", ",修正谷本式,", ",静水圧差式,", ",水工研提案式,",
                                                      ",静水圧差式(非越流),"};
const char* const kListFormula[kNamedFormulas + 1] = {",谷本式", ",修正谷本式", ",静水圧差式", ",水工研提案式",
                                                      ",静水圧差式(非越流)"};
// Any code outside 0..3 (for example -1 or 7) maps to row 4, so an unknown formula prints as the
// non-overflow hydrostatic text and never indexes past the arrays.
int formula_row(int formula) { return formula >= 0 && formula < kNamedFormulas ? formula : kNamedFormulas; }
// Any value other than 1 prints as non-overflow.
const char* overflow_text(int overflow) { return overflow == 1 ? ",越流" : ",非越流"; }
const char* side_name(int side) { return side == 0 ? "押し波時\n" : "引き波時\n"; }

// Ground section types (GroundSection::section_type).
constexpr int kSand = 1, kSandOverClay = 2, kClay = 3, kSandOverScp = 4, kScp = 5;
// A section type outside 1..5 is neither one- nor two-layer, so it adds no columns to the header
// or to the rows.
bool one_layer(int type) { return type == kSand || type == kClay || type == kScp; }
bool two_layers(int type) { return type == kSandOverClay || type == kSandOverScp; }

// The ValueColumns the trial reads: sliding and overturning design values
// under the partial-factor method, characteristic values otherwise.
struct Columns {
  int v, w, backfill;
};
// `v` indexes the sliding-side arrays, `w` the moment arrays used for overturning, and `backfill`
// picks column 0 or 1 in the backfill accessors below.
Columns columns_of(const Run& run) {
  if (uses_partial_factors(run)) return {kSlidingColumn, kOverturningColumn, 1};
  return {kCharacteristic, kCharacteristic, 0};
}

// A step that no ground reaction carries: its toe pressure is "∞", as the
// design run's tables print it, and where the run judges the toe pressure
// (an allowable one above 0 for the tsunami cases; 0 cancels the judgement)
// it fails it: "∞ OUT", as the design run's bearing report and result
// window say. The trial result window reads the mark back from the ranked
// file.
constexpr int kAllowableToePressureRow = 6;  // "許容端趾圧" of the safety-factor table
constexpr int kTrialSituation = static_cast<int>(LoadSituation::Tsunami);  // the trial's cases
// The 0.0001 threshold treats an allowable pressure of 0 as "no judgement": 0 gives "", and 300
// gives " OUT".
std::string out_mark(const Run& run) {
  return run.design.safety_factor[kAllowableToePressureRow][kTrialSituation] > 0.0001 ? " OUT" : "";
}
std::string step_toe_pressure(const Run& run, const BaseReaction& b) {
  return toe_pressure_text(b, 0) + (no_ground_reaction(b) ? out_mark(run) : "");
}
// An unbounded entry only holds the 0 placeholder as its value, so it prints the unbounded text
// instead. A bounded one prints with `%f`, so 123.4 becomes "123.400000".
std::string listed_toe_pressure(const Run& run, const TrialEntry& e) {
  return e.unbounded ? unbounded_value(0) + out_mark(run) : text::sj_format("%f", e.value);
}

// Each side reads one case: `load_case` with 0 and that side's pattern.
int step_case(int side) { return load_case(0, side == 0 ? LoadPattern::Push : LoadPattern::Pull); }

// Style 0 gives letters from 'a', so u=2 prints "c点". Any other style gives the prefix and a
// 1-based number, so prefix "P" with u=2 prints "P3".
void put_point_label(std::FILE* f, const Run& run, int u) {
  if (run.design.point_label_style == 0)
    text_printf(f, "%c点", 'a' + u);
  else
    text_printf(f, "%s%d", run.point_label_prefix.c_str(), u + 1);
}

// The factors with backfill resistance: column 0 holds Fs and Fo, column 1
// the resistance-to-action ratio and the value the record keeps after Fo.
double backfill_sliding(const BackfillResult& b, int column) { return column == 0 ? b.fs : b.ratio; }
double backfill_overturning(const BackfillResult& b, int column) { return column == 0 ? b.fo : b.fo_reserved; }
// The backfill's resistance R: the provisional backfill's earth pressure PH
// in either method; the design value Rd of the other kinds under the
// partial-factor method.
double backfill_resistance(const BackfillResult& b, int column) {
  // Method 1 always takes `r`; other methods take `r` for column 0 and `rd` for column 1.
  return b.method == 1 || column == 0 ? b.r : b.rd;
}

struct BishopValues {
  double h, q, x, b, i;
};
// Partial-factor runs take H as `h4` from the eccentric-load values; other runs take `h_net` and
// the reaction's base width from the base values.
BishopValues bishop_values(const Run& run, const CaseResult& cr) {
  if (uses_partial_factors(run)) {
    const EccentricLoad& e = cr.eccentric;
    return {e.h4, e.surcharge_q, e.width_2b, e.base_width, e.tan_theta};
  }
  const BaseValues& bv = cr.base;
  return {bv.h_net, bv.q, bv.width_2b, bv.reaction.base_width, bv.tan_theta};
}
// A width 2b below 0.0001 counts as no Bishop data. The log then leaves the five columns empty,
// and the Bishop file writes flag 0 with zeros.
bool bishop_present(const BishopValues& b) { return b.x >= 0.0001; }

// "----" keeps the column in place when the check was not computed.
void put_factor(std::FILE* f, double value, int judge) {
  if (judge == kJudgeNotComputed)
    text_printf(f, ",----");
  else
    text_printf(f, ",%1.3f", value);
}

// Writes 21 separators per point, matching the header's "ΣV…Rm,," block: five totals, an empty
// column, twelve components, two backfill columns and a closing comma.
void put_point_forces(std::FILE* f, const CaseResult& cr, int u, const Columns& c) {
  const ForceTotals& t = cr.totals[u];
  const StabilityResult& s = cr.stability[u];
  const int v = c.v, w = c.w;
  text_printf(f, ",%1.3f,%1.3f,%1.3f,%1.3f,%1.3f,", t.sum_v[v], t.sum_h[v], t.sum_mv[w], t.sum_mh[w], s.mu[v]);
  for (double value : {t.ph[v], t.other_h[v], t.uplift[v], t.weight[v], t.buoyancy[v], t.other_v[v],
                       t.ph_moment[w], t.other_h_moment[w], t.uplift_moment[w], t.weight_moment[w],
                       t.buoyancy_moment[w], t.other_v_moment[w]})
    text_printf(f, ",%1.3f", value);
  const BackfillResult& b = cr.backfill[u];
  // Method 1 gives R and Rm, a method of 0 or below leaves both empty, and any other method gives
  // R at full precision with "----".
  if (b.method == 1)
    text_printf(f, ",%1.3f,%1.3f", backfill_resistance(b, c.backfill), b.mh);
  else if (b.method <= 0)
    text_printf(f, ",,");
  else
    text_printf(f, ",%f,----", backfill_resistance(b, c.backfill));
  text_printf(f, ",");
}

// A composite check has no p2 of its own, so that column prints "----".
template <typename Check>
void put_bearing_check(std::FILE* f, const Check& c, bool composite) {
  if (composite)
    text_printf(f, ",%1.3f,----,%1.3f,%1.3f", c.p1, c.width, c.qa);
  else
    text_printf(f, ",%1.3f,%1.3f,%1.3f,%1.3f", c.p1, c.p2, c.width, c.qa);
}

// Each section gives 4 columns (one layer) or 8 (two layers), as in the header's "支持層" blocks.
void put_bearing(std::FILE* f, const Run& run, const BearingResult& r) {
  for (int l = 0; l < section_count(run); ++l) {
    const int type = run.design.ground[l].section_type;
    // With a negative base reaction, commas alone keep the columns of the following sections
    // aligned.
    if (r.base.negative == 1) {
      // The columns of the section stay empty; a section without a known
      // type has none.
      if (one_layer(type)) text_printf(f, ",,,,");
      if (two_layers(type)) text_printf(f, ",,,,,,,,");
      continue;
    }
    // Only single-layer sand and clay look at the composite flag; two-layer and SCP sections
    // always print p2.
    const bool composite = r.levels[l].composite_used == 1;
    switch (type) {
      case kSand: put_bearing_check(f, r.sand[l], composite); break;
      case kSandOverClay:
        put_bearing_check(f, r.sand[l], false);
        put_bearing_check(f, r.clay[l], false);
        break;
      case kClay: put_bearing_check(f, r.clay[l], composite); break;
      case kSandOverScp:
        put_bearing_check(f, r.sand[l], false);
        put_bearing_check(f, r.scp[l], false);
        break;
      case kScp: put_bearing_check(f, r.scp[l], false); break;
      default: break;
    }
  }
}

void put_list_tail(std::FILE* f, const TrialEntry& e) {
  text_printf(f, "%s%s", sj(overflow_text(e.overflow)), sj(kListFormula[formula_row(e.formula)]));
  text_printf(f, ",%f,%f,%f,%f,%f\n", e.ai, e.eta_f, e.eta_r, e.alpha_f, e.alpha_r);
}

// Only the first row of a point carries its label; later rows start with a comma, leaving that
// column empty. A point whose list is empty writes no rows.
void put_factor_lists(std::FILE* f, const Run& run, const TrialExtremeList (&lists)[kCheckPoints]) {
  for (int u = 0; u < point_count(run); ++u) {
    const TrialExtremeList& list = lists[u];
    for (int k = 0; k < list.count(); ++k) {
      const TrialEntry& e = list.entry(k);
      if (k == 0) put_point_label(f, run, u);
      text_printf(f, ",%f,%f,%f,%f,%f,", e.value, e.second, e.time, e.front_level, e.rear_level);
      put_list_tail(f, e);
    }
  }
}

// The ranked file keeps overflow and formula as numeric codes, not as the texts the log prints.
void put_ranked_entry(std::FILE* f, const TrialEntry& e) {
  text_printf(f, ",%d,%d,%f,%f,%f,%f,%f\n", e.overflow, e.formula, e.ai, e.eta_f, e.eta_r, e.alpha_f, e.alpha_r);
}

// A count line comes first and then that many rows, so an empty list writes just "0".
void put_ranked_factors(std::FILE* f, const TrialExtremeList& list) {
  text_printf(f, "%d\n", list.count());
  for (int k = 0; k < list.count(); ++k) {
    const TrialEntry& e = list.entry(k);
    text_printf(f, "%f,%f,%f,%f,%f", e.value, e.second, e.time, e.front_level, e.rear_level);
    put_ranked_entry(f, e);
  }
}

}  // namespace

text::CFile open_trial_file(const std::string& path) {
  text::CFile f = text::CFile::output(std::fopen(path.c_str(), "wb"), path);
  if (f) return f;
  show_message("error", "トライアル結果ファイルがオープンできません。\n  [" + path + "]");
  end_calc(-1);
}

// Stops at the first point below `point_count` whose backfill kind is above 1.
int trial_backfill_flag(const Run& run) {
  for (int u = 0; u < point_count(run); ++u)
    if (run.check_points[u].backfill_kind > 1) return 1;
  return 0;
}

// The first row places labels over column blocks and the second names each column. Both must keep
// the separator counts of `write_trial_step_row`, including the ten leading columns before the
// first Fs.
void write_trial_log_header(std::FILE* f, const Run& run, int backfill_flag) {
  const int n = point_count(run);
  text_printf(f, ",,,,,,,,,,");
  // Two commas per label span that point's Fs and Fo.
  for (int u = 0; u < n; ++u) put_point_label(f, run, u), text_printf(f, ",,");
  text_printf(f, ",");
  if (backfill_flag == 1) {
    for (int u = 0; u < n; ++u) put_point_label(f, run, u), text_printf(f, ",,");
    text_printf(f, ",");
  }
  // Twenty-one commas per label span that point's force block.
  for (int u = 0; u < n; ++u) put_point_label(f, run, u), text_printf(f, ",,,,,,,,,,,,,,,,,,,,,");
  text_printf(f, "底面反力,,,,");
  for (int l = 0; l < section_count(run); ++l) {
    const int type = run.design.ground[l].section_type;
    // Sections are lettered by index: 0 is 'A', 1 is 'B'.
    const char c = static_cast<char>('A' + l);
    if (one_layer(type)) text_printf(f, "支持層 %c断面,,,,", c);
    if (two_layers(type)) text_printf(f, "支持層 %c断面1層目,,,,支持層 %c断面2層目,,,,", c, c);
  }
  text_printf(f, ",Bishop用,,,\n");

  text_printf(f, "時刻,前面水位,背面水位,水位差,静水位,,,,,,");
  for (int u = 0; u < n; ++u) text_printf(f, "Fs,Fo,");
  text_printf(f, ",");
  if (backfill_flag == 1) {
    for (int u = 0; u < n; ++u) text_printf(f, "Fs(R),Fo(R),");
    text_printf(f, ",");
  }
  for (int u = 0; u < n; ++u) text_printf(f, "ΣV,ΣH,ΣMV,ΣMH,μ,,ph,th,pu,wv,wf,tv,mph,mth,mpu,mwv,mwf,mtv,R,Rm,,");
  text_printf(f, "p1,p2,b,,");
  for (int l = 0; l < section_count(run); ++l) {
    const int type = run.design.ground[l].section_type;
    if (one_layer(type)) text_printf(f, "p1,p2,b,qa,");
    if (two_layers(type)) text_printf(f, "p1,p2,b,qa,p1,p2,b,qa,");
  }
  text_printf(f, ",H,q,X,B,i\n");
}

void write_trial_step_row(std::FILE* f, const Run& run, const CheckResults& results, const TrialSample& sample,
                          const TrialStep& step, int backfill_flag) {
  const int n = point_count(run);
  const int h = step_case(step.side);
  const CaseResult& cr = results.cases[h];
  const Columns c = columns_of(run);
  // The study tide level fills the still-water column, so it is the same in every row.
  const double s = run.design.trial.study_tide_level;
  text_printf(f, "%1.1f", sample.time);
  text_printf(f, ",%f,%f,%f,%f,", sample.front_level, sample.rear_level, sample.front_level - sample.rear_level, s);
  text_printf(f, "%s%s%s", sj(step.side == 0 ? ",押し波" : ",引き波"), sj(overflow_text(step.overflow)),
              sj(kStepFormula[formula_row(step.tsunami.tsunami_formula)]));
  for (int u = 0; u < n; ++u) {
    const StabilityResult& st = cr.stability[u];
    put_factor(f, st.fs[c.v], st.fs_judge[c.v]);
    put_factor(f, st.fo[c.w], st.fo_judge[c.w]);
  }
  text_printf(f, ",");
  // Unlike `put_point_forces`, only method 0 prints "----,----" here; a negative method falls to
  // the last branch.
  if (backfill_flag == 1) {
    for (int u = 0; u < n; ++u) {
      const BackfillResult& b = cr.backfill[u];
      if (b.method == 0)
        text_printf(f, ",----,----");
      else if (b.method == 1)
        text_printf(f, ",%1.3f,%1.3f", backfill_sliding(b, c.backfill), backfill_overturning(b, c.backfill));
      else
        text_printf(f, ",%1.3f,----", backfill_sliding(b, c.backfill));
    }
    text_printf(f, ",");
  }
  for (int u = 0; u < n; ++u) put_point_forces(f, cr, u, c);
  const BearingResult& br = results.bearing[h];
  // The base reaction block: p1 (which may be "∞" with its OUT mark), then p2 and b.
  text_printf(f, ",%s,%1.3f,%1.3f,", step_toe_pressure(run, br.base).c_str(), br.base.p2, br.base.b);
  put_bearing(f, run, br);
  text_printf(f, ",");
  const BishopValues b = bishop_values(run, cr);
  if (bishop_present(b))
    text_printf(f, ",%1.3f,%1.3f,%1.3f,%1.3f,%1.3f", b.h, b.q, b.x, b.b, b.i);
  else
    text_printf(f, ",,,,,");
  text_printf(f, "\n");
}

// Fixed layout: time, levels, side, a presence flag, then five values; without Bishop data the
// zeros keep every line the same length.
void write_trial_bishop_line(std::FILE* f, const Run& run, const CheckResults& results, const TrialSample& sample,
                             int side) {
  text_printf(f, "%1.1f,%1.3f,%1.3f,%d", sample.time, sample.front_level, sample.rear_level, side);
  const BishopValues b = bishop_values(run, results.cases[step_case(side)]);
  if (bishop_present(b))
    text_printf(f, ",1,%1.3f,%1.3f,%1.3f,%1.3f,%1.3f\n", b.h, b.q, b.x, b.b, b.i);
  else
    text_printf(f, ",0,0.000,0.000,0.000,0.000,0.000\n");
}

// Per side, the sliding lists of all points and then the overturning lists. After an empty line
// come the two reaction lists, each ending in its own empty line.
void write_trial_log_extremes(std::FILE* f, const Run& run, const TrialExtremes& lists) {
  for (int side = 0; side < 2; ++side) {
    text_printf(f, "%s", sj(side_name(side)));
    text_printf(f, "滑動 最小Fs\n");
    text_printf(f, "検討点,Fs,Fs(R),時刻,前面水位,背面水位,,越流,津波式,ai,ηf,ηr,αf,αr\n");
    put_factor_lists(f, run, lists.sliding[side]);
    text_printf(f, "\n");
    text_printf(f, "転倒 最小Fo\n");
    text_printf(f, "検討点,Fo,Fo(R),時刻,前面水位,背面水位,,越流,津波式,ai,ηf,ηr,αf,αr\n");
    put_factor_lists(f, run, lists.overturning[side]);
    text_printf(f, "\n");
  }
  text_printf(f, "\n");
  for (int side = 0; side < 2; ++side) {
    text_printf(f, "%s", sj(side_name(side)));
    text_printf(f, "地盤反力 最大\n");
    text_printf(f, "p1,p2,b,時刻,前面水位,背面水位,,越流,津波式,ai,ηf,ηr,αf,αr\n");
    const TrialExtremeList& list = lists.reaction[side];
    for (int k = 0; k < list.count(); ++k) {
      const TrialEntry& e = list.entry(k);
      // Reaction rows put p1 (or "∞") first, then p2 from `second` and b from `third`.
      text_printf(f, "%s,%f,%f,%f,%f,%f,", listed_toe_pressure(run, e).c_str(), e.second, e.third, e.time,
                  e.front_level, e.rear_level);
      put_list_tail(f, e);
    }
    text_printf(f, "\n");
  }
}

// The reader must follow this order: a marker line, six stamp integers, the point count, then per
// side the sliding lists of all points followed by their overturning lists, then the push and pull
// reaction lists. With 2 points that is 8 factor lists before the 2 reaction lists.
void write_trial_ranked_file(std::FILE* f, const Run& run, const TrialExtremes& lists) {
  const int* stamp = run.design.run_stamp;
  const int n = point_count(run);
  text_printf(f, "#0003\n");
  // `run_stamp` is read as six integers.
  text_printf(f, "%d,%d,%d,%d,%d,%d\n", stamp[0], stamp[1], stamp[2], stamp[3], stamp[4], stamp[5]);
  text_printf(f, "%d\n", n);
  for (int side = 0; side < 2; ++side) {
    for (int u = 0; u < n; ++u) put_ranked_factors(f, lists.sliding[side][u]);
    for (int u = 0; u < n; ++u) put_ranked_factors(f, lists.overturning[side][u]);
  }
  for (int side = 0; side < 2; ++side) {
    const TrialExtremeList& list = lists.reaction[side];
    text_printf(f, "%d\n", list.count());
    for (int k = 0; k < list.count(); ++k) {
      const TrialEntry& e = list.entry(k);
      // No trailing comma here, since `put_ranked_entry` starts with its own.
      text_printf(f, "%s,%f,%f,%f,%f,%f", listed_toe_pressure(run, e).c_str(), e.second, e.third, e.time,
                  e.front_level, e.rear_level);
      put_ranked_entry(f, e);
    }
  }
}

}  // namespace qdx::engine
