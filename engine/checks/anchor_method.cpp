/*
 * Runs the anchor method. For each studied load case and taking-part check point it finds the
 * tension per metre that sliding (mode 0) and overturning (mode 1) need: a closed form first, then
 * steps of 0.001 until the rounded factor reaches its requirement. The largest of these per
 * situation, or a tension set in the input, becomes the design tension. That tension is split into
 * TV and TH by the angle and times the spacing gives the tension per anchor. The first catalogue
 * entry that takes all three tensions is chosen, its forces go into column 0 of the force totals,
 * and a fixing length is derived from bond stresses.
 */
#include "engine/checks/anchor_method.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "engine/checks/case_scope.h"
#include "engine/checks/check_numbers.h"
#include "engine/checks/report_sections.h"
#include "engine/run/end_calc.h"
#include "engine/run/messages.h"
#include "platform/text/c_text.h"

namespace qdx::engine {
namespace {

using text::sj;
using text::sj_format;

// Closed-form tensions below this count as none, which clears tiny values from rounding noise.
constexpr double kNoTension = 0.00001;
constexpr int kMaxSteps = 1000;
constexpr const char* kTitle = "アンカー工法による検討";
constexpr const char* kReview = "\n\nアンカー諸元、壁体構成等を見直して下さい。";

const char* const kSituationLines[kSituations] = {"\n   波圧時 ", "\n   地震時 ", "\n   津波時 "};

// The factor of mode 0 or 1 with the anchor tension t; false when there is
// no action left to resist (nothing to check).
bool factor_with(const Run& run, const AnchorTensionCase& c, double t, double& factor) {
  // The components and the resisting sums are rounded with the same marume calls that
  // set_design_tensions and apply_anchor_forces use.
  const double tv = run.marume(t * std::sin(c.alpha), 0.001, 0);
  const double th = run.marume(t * std::cos(c.alpha), 0.001, 0);
  // On side 0 TH adds to the acting force or moment, on side 1 it subtracts. closed_form_tension
  // uses the opposite sign because TH moves into the denominator there.
  const double sign = c.side == 0 ? 1.0 : -1.0;
  double resist, action;
  if (c.mode == 0) {
    resist = run.marume((c.sum_v + tv) * c.mu_d + c.pr, 0.001, 0);
    action = c.sum_h + sign * th;
  } else {
    const double mv = run.marume(tv * c.ax, 0.001, 0);
    const double mh = run.marume(th * c.ay, 0.001, 0);
    resist = c.sum_mv + mv + c.mpr;
    action = c.sum_mh + sign * mh;
  }
  // With no acting force the factor has nothing to resist; reaches counts this case as met.
  if (std::fabs(action) <= kCheckZero) return false;
  factor = run.marume(resist / action, 0.001, 1);
  return true;
}

bool reaches(const Run& run, const AnchorTensionCase& c, double t) {
  double f = 0;
  if (!factor_with(run, c, t, f)) return true;
  // Met when the factor is within kCheckZero of the requirement or above it.
  return std::fabs(f - c.required) < kCheckZero || f > c.required;
}

// "%8.3f(kN)" of a tension per anchor, or the dashes of a situation without
// one.
std::string tension_text(double tl) {
  // Tensions below kCheckZero print as dashes so situations without an anchor stay visible in the
  // message.
  if (tl < kCheckZero) return sj("   ----- (kN)");
  return sj_format("%8.3f(kN)", tl);
}

[[noreturn]] void no_entry_strong_enough(const AnchorDesign& a) {
  std::string m = sj("必要張力を満足するアンカーが見つかりませんでした。");
  for (int s = 0; s < kSituations; ++s) m += sj(kSituationLines[s]) + tension_text(a.tl[s]);
  m += sj(kReview);
  show_message_cp932(kTitle, m);
  end_calc(-1);
}

void show_choice(const AnchorEntry& e, const AnchorDesign& a) {
  std::string m = sj_format("選択されたアンカー[%s]\n", e.anchor_name.c_str());
  for (int s = 0; s < kSituations; ++s) {
    m += sj(kSituationLines[s]) + tension_text(a.tl[s]);
    // The allowable load is added only for situations that have a tension; a four-space gap
    // follows the first two situations.
    if (a.tl[s] >= kCheckZero) m += sj_format("      Tas=%6.1f(kN)", e.tas[s]) + (s < 2 ? "    " : "");
  }
  show_message_cp932("アンカー種別", m);
}

// The cases and points whose refined tension fell short of the requirement,
// one line each (CP932).
using ShortTensions = std::vector<std::string>;

void note_short_tension(const Run& run, int load_case, int point, int mode, ShortTensions& notes) {
  const CaseKey k = case_key(load_case);
  // One note line: water level name, its tide level and the load pattern, then the point label and
  // the check (sliding or overturning).
  std::string m = sj_format("\n  %s %+7.3fm %s  ", run.tide_report_name[k.slot].c_str(), run.design.tide_level[k.slot],
                            sj(pattern_text(k.pattern)));
  notes.push_back(m + point_label(run, point) + sj(mode == 0 ? "  滑動" : "  転倒"));
}

// The tension falls short where the anchor can hardly raise the factor any
// more; the case goes on with it and its second check judges it. The run
// says so once.
void warn_short_tensions(const ShortTensions& notes) {
  if (notes.empty()) return;
  std::string m = sj("必要アンカー張力の計算で所要の安全率に達しませんでした。");
  for (const std::string& line : notes) m += line;
  show_message_cp932(kTitle, m + sj(kReview));
}

// Ts or To of one case and point: the closed form rounded up, then refined.
double required_tension(const Run& run, const AnchorTensionCase& c, int load_case, int point, ShortTensions& notes) {
  // The closed form is rounded up to 0.001. Values under kNoTension become 0 and return at once
  // without refinement.
  double t = closed_form_tension(c);
  if (t < kNoTension) t = 0;
  t = run.marume(t, 0.001, 2);
  if (t <= kCheckZero) return t;
  const RefinedTension r = calc_anchor_tension(run, c, t);
  // An unmet refinement is noted but its last tension is still used, so the case goes on with it.
  if (!r.met) note_short_tension(run, load_case, point, c.mode, notes);
  return r.t;
}

void find_required_tensions(const Run& run, CheckResults& results, double alpha) {
  AnchorDesign& a = results.anchor;
  ShortTensions notes;
  for (int lc = 0; lc < kLoadCases; ++lc) {
    if (!case_studied(run, lc)) continue;
    const CaseKey k = case_key(lc);
    const CaseResult& r = results.cases[lc];
    for (int p = 0; p < point_count(run); ++p) {
      if (!anchor_point_takes_part(run, p)) continue;
      const ForceTotals& t = r.totals[p];
      const StabilityResult& s = r.stability[p];
      // The case is first built for sliding with Fs required. Only mode and required change for
      // overturning; every other field is shared.
      AnchorTensionCase c{0, k.side, alpha, s.mu_d[0], t.sum_v[0], t.sum_h[0], t.sum_mv[0], t.sum_mh[0],
                          t.passive[0], t.passive_moment[0], anchor_lever_x(run, p, k.side),
                          anchor_lever_y(run, p, k.side), s.fs_required[0]};
      a.ts[lc][p] = required_tension(run, c, lc, p, notes);
      c.mode = 1;
      c.required = s.fo_required[0];
      a.to[lc][p] = required_tension(run, c, lc, p, notes);
      // a.t of a situation is the largest Ts or To over all of its studied cases and taking-part
      // points. It starts at 0 because calc_anchor resets the design.
      a.t[k.situation] = std::max({a.t[k.situation], a.ts[lc][p], a.to[lc][p]});
    }
  }
  // Shortfalls are collected over every case and shown in one message after the loops.
  warn_short_tensions(notes);
}

void set_design_tensions(const Run& run, AnchorDesign& a, double alpha) {
  const AnchorSettings& in = run.design.anchor;
  for (int s = 0; s < kSituations; ++s) {
    // An input tension above kCheckZero replaces the computed one. present becomes 1 as soon as
    // any situation has a tension.
    if (in.tension[s] > kCheckZero) a.t[s] = in.tension[s];
    if (a.t[s] > kCheckZero) a.present = 1;
    a.tv[s] = run.marume(a.t[s] * std::sin(alpha), 0.001, 0);
    a.th[s] = run.marume(a.t[s] * std::cos(alpha), 0.001, 0);
    // Tension per anchor = spacing × tension per metre, e.g. 2.5 m × 50 kN/m = 125 kN.
    a.tl[s] = run.marume(in.spacing * a.t[s], 0.001, 2);
  }
}

// The first entry, in file order, whose allowable loads exceed the tension
// per anchor in all three situations.
int choose_entry(const Run& run, const AnchorDesign& a) {
  const auto& entries = run.anchors.entries;
  for (int i = 0; i < static_cast<int>(entries.size()); ++i) {
    const AnchorEntry& e = entries[i];
    // The test is strict in all three situations; a situation with no tension (tl 0) passes
    // whenever its allowable load is positive.
    if (a.tl[0] < e.tas[0] && a.tl[1] < e.tas[1] && a.tl[2] < e.tas[2]) return i;
  }
  return -1;
}

void apply_anchor_forces(const Run& run, CheckResults& results) {
  const AnchorDesign& a = results.anchor;
  for (int lc = 0; lc < kLoadCases; ++lc) {
    if (!case_studied(run, lc)) continue;
    const CaseKey k = case_key(lc);
    for (int p = 0; p < point_count(run); ++p) {
      if (!anchor_point_takes_part(run, p)) continue;
      ForceTotals& t = results.cases[lc].totals[p];
      // Every taking-part point of a studied case gets its situation's forces. anchor_used is 1
      // only where that situation has a tension.
      t.anchor_used[0] = a.t[k.situation] > kCheckZero ? 1 : 0;
      t.anchor_tv[0] = a.tv[k.situation];
      t.anchor_th[0] = a.th[k.situation];
      t.anchor_tv_moment[0] = run.marume(anchor_lever_x(run, p, k.side) * a.tv[k.situation], 0.001, 0);
      t.anchor_th_moment[0] = run.marume(anchor_lever_y(run, p, k.side) * a.th[k.situation], 0.001, 0);
    }
  }
}

// A length over a diameter of the catalogue: an entry without that diameter
// cannot give it.
double length_over(double force, double size, double stress, const AnchorEntry& e) {
  if (size < kCheckZero) {
    show_message_cp932("error", sj_format("アンカー[%s]の径が0のため定着長を計算できません。\n", e.anchor_name.c_str()) +
                                    sj("アンカーファイル (TIBULANK.DAT) を確認して下さい。"));
    end_calc(-1);
  }
  // Force divided by the bond area per unit length, π × diameter × stress.
  return force / (size * std::numbers::pi * stress);
}

void fixing_length(const Run& run, const AnchorEntry& e, AnchorDesign& a) {
  const AnchorSettings& in = run.design.anchor;
  // Starts below any length so the first computed length replaces it.
  double longest = -99.0;
  for (int s = 0; s < kSituations; ++s) {
    // la1 uses the tendon size with tau_a, and la2 uses the anchor body size with tau and the
    // situation's safety factor. Each is 0 when its stress is below kCheckZero.
    a.la1[s] = in.tau_a >= kCheckZero ? length_over(a.tl[s] * 1000, e.tendon_size, in.tau_a, e) : 0;
    a.la2[s] = in.tau >= kCheckZero ? length_over(a.tl[s] * 1000 * in.safety[s], e.anchor_body_size, in.tau, e) : 0;
    a.la1[s] = run.marume(a.la1[s], 0.1, 0);
    a.la2[s] = run.marume(a.la2[s], 0.1, 0);
    longest = std::max({longest, a.la1[s], a.la2[s]});
  }
  // Without a rounding unit the length is taken as computed.
  const double unit = in.length_unit * 1000;
  const double rounded = unit >= kCheckZero ? run.marume(longest, unit, 2) : longest;
  a.fixing_computed = rounded / 1000;
  // The adopted length is the computed one, or min_length when that is not smaller.
  a.fixing_adopted = a.fixing_computed <= in.min_length ? in.min_length : a.fixing_computed;
}

}  // namespace

bool anchor_point_takes_part(const Run& run, int point) {
  const AnchorSettings& in = run.design.anchor;
  // With anchor_all_points at 0 every point takes part; otherwise only points whose switch is
  // nonzero do.
  return in.anchor_all_points == 0 || in.point_switch[point] != 0;
}

double anchor_lever_x(const Run& run, int point, int side) {
  const double xa = run.design.anchor.x;
  // The horizontal arm is measured from the side's reference x to the anchor: reference − x on
  // side 0, and x − reference on side 1.
  return side == 0 ? reference_x(run, point, 0) - xa : xa - reference_x(run, point, 1);
}

double anchor_lever_y(const Run& run, int point, int side) { return run.design.anchor.y - reference_y(run, point, side); }

double closed_form_tension(const AnchorTensionCase& c) {
  const double sin_a = std::sin(c.alpha), cos_a = std::cos(c.alpha);
  const double sign = c.side == 0 ? -1.0 : 1.0;
  double numerator, denominator;
  if (c.mode == 0) {
    numerator = c.required * c.sum_h - c.mu_d * c.sum_v - c.pr;
    denominator = c.mu_d * sin_a + sign * c.required * cos_a;
  } else {
    numerator = c.required * c.sum_mh - c.sum_mv - c.mpr;
    denominator = c.ax * sin_a + sign * c.required * c.ay * cos_a;
  }
  if (numerator <= 0 || denominator <= 0) return 0;
  return numerator / denominator;
}

RefinedTension calc_anchor_tension(const Run& run, const AnchorTensionCase& c, double start) {
  double t = start;
  // At most 1000 steps, so the refined tension never exceeds start by more than 1.0.
  for (int step = 0; step < kMaxSteps; ++step) {
    if (reaches(run, c, t)) return {t, true};
    t += 0.001;
  }
  // After the loop, t = start + 1.0 is checked once more, and met reports whether that final value
  // reaches the requirement.
  return {t, reaches(run, c, t)};
}

int calc_anchor(Run& run, CheckResults& results) {
  AnchorDesign& a = results.anchor;
  // Reset first so the per-situation maxima and present start from zero on every call.
  a = AnchorDesign{};
  // The angle is given in degrees.
  const double alpha = run.design.anchor.angle * std::numbers::pi / 180;
  find_required_tensions(run, results, alpha);
  set_design_tensions(run, a, alpha);
  // No situation needs a tension: no entry is chosen and the totals keep no anchor forces, so
  // chosen stays at its default.
  if (a.present == 0) {
    show_message(kTitle, "壁体自重で安全率を満足するため、アンカー張力を考慮した検討をキャンセルします。");
    return 0;
  }
  a.chosen = choose_entry(run, a);
  if (a.chosen < 0) no_entry_strong_enough(a);
  // chosen is a valid index here because no_entry_strong_enough is marked noreturn.
  const AnchorEntry& e = run.anchors.entries[a.chosen];
  show_choice(e, a);
  // The forces are applied only after an entry was found, and the fixing length needs that entry's
  // sizes.
  apply_anchor_forces(run, results);
  fixing_length(run, e, a);
  return 0;
}

}  // namespace qdx::engine
