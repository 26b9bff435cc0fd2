/*
 * Works out what both forms of the result list print for a case, so that only their texts and
 * layouts differ. Force kinds map through a table of ForceTotals member pointers to the columns
 * each version reads. The situation of the case chooses which condition lines appear. Summary,
 * backfill and pull-out rows pick their values and texts by version. Ground section types become
 * one or two bearing layers. fitted_value shapes any number into a fixed-width column. The
 * functions hold no state and read only the run and the results passed in.
 */
#include "engine/result_lists/result_list_values.h"

#include <algorithm>
#include <cmath>

#include "engine/checks/base_reaction.h"
#include "engine/checks/case_scope.h"
#include "engine/checks/check_numbers.h"
#include "engine/pressure/pressure_table.h"
#include "platform/text/c_text.h"
#include "platform/text/number_text.h"

namespace qdx::engine {
namespace {

// Only the wave index is needed here; case_conditions treats every situation that is neither wave
// nor earthquake as tsunami.
constexpr int kWaveSituation = 0;

// Pointers to a force's Column and its moment's Column in ForceTotals, each indexed afterwards by
// a value column.
struct ForceFields {
  Column ForceTotals::*value;
  Column ForceTotals::*moment;
};

// Must follow the order of ForceKind: kWh reads inertia, kPdw dynamic, kPk other_v and kPkh
// other_h.
constexpr ForceFields kForceFields[kForceKinds] = {
    {&ForceTotals::ph, &ForceTotals::ph_moment},           {&ForceTotals::pv, &ForceTotals::pv_moment},
    {&ForceTotals::uplift, &ForceTotals::uplift_moment},   {&ForceTotals::weight, &ForceTotals::weight_moment},
    {&ForceTotals::buoyancy, &ForceTotals::buoyancy_moment}, {&ForceTotals::inertia, &ForceTotals::inertia_moment},
    {&ForceTotals::dynamic, &ForceTotals::dynamic_moment}, {&ForceTotals::other_v, &ForceTotals::other_v_moment},
    {&ForceTotals::other_h, &ForceTotals::other_h_moment},
};

// The hydrostatic-difference formulas (2, and 4 without overflow) and the
// proposed formula (3) take ηf, αf and αr; the Tanimoto formulas (0, 1) the
// amplitude.
bool tsunami_by_levels(int formula) { return formula >= 2 && formula <= 4; }
// Codes outside 0–4 match neither test.
bool tsunami_by_amplitude(int formula) { return formula == 0 || formula == 1; }

// ηr is always listed; formulas 0 and 1 add the amplitude before it, and 2–4 add ηf before it and
// αf, αr after. Formula 1 gives Amplitude then EtaR; an unknown code gives EtaR alone.
void tsunami_lines(const TsunamiCase& t, std::vector<ConditionLine>& lines) {
  const int formula = t.tsunami_formula;
  if (tsunami_by_amplitude(formula)) lines.push_back({ConditionItem::Amplitude, t.tsunami_amplitude});
  if (tsunami_by_levels(formula)) lines.push_back({ConditionItem::EtaF, t.tsunami_eta_f});
  lines.push_back({ConditionItem::EtaR, t.tsunami_eta_r});
  if (!tsunami_by_levels(formula)) return;
  lines.push_back({ConditionItem::AlphaF, t.tsunami_alpha_f});
  lines.push_back({ConditionItem::AlphaR, t.tsunami_alpha_r});
}

// An item outside the enum gives 0.
double allowable_bearing(const BearingResult& b, int g, Surface s) {
  switch (s) {
    case Surface::Sand: return b.sand[g].qa;
    case Surface::Clay: return b.clay[g].qa;
    case Surface::Scp: return b.scp[g].qa;
  }
  return 0;
}

// Spread 0 is the upper layer's reaction and spread 1 the lower one's; the layer takes b1, p1s and
// p2s.
BearingLayer spread_layer(const BearingResult& b, int g, Surface s, double level, int spread) {
  BearingLayer layer;
  layer.surface = s;
  layer.level = level;
  const LoadSpread& r = b.spread[g][spread];
  layer.b = r.b1, layer.p1 = r.p1s, layer.p2 = r.p2s;
  layer.qa = allowable_bearing(b, g, s);
  return layer;
}

}  // namespace

ReactionTexts reaction_texts(const BaseReaction& b) {
  // Each dash is six characters, the width of "%6.3f" and "%6.1f".
  if (wall_lifted(b)) return {"  ----", "  ----", "  ----"};
  return {text::sj_format("%6.3f", b.e), text::sj_format("%6.3f", b.x), text::sj_format("%6.1f", b.theta_deg)};
}

std::string fitted_value(double value, int field, int columns) {
  // Fewer decimals are rounded on the three-decimal text every other sheet
  // prints, half away from zero, so that the shorter text agrees with it:
  // rounding the binary value again would give "-320.08" for -320.085 held
  // as -320.08499...
  const std::string three = text::sj_format("%.3f", value);
  // Tries three, two, one and no decimals. Each candidate is padded to field, and the first whose
  // padded length is within columns is returned. -123456.789 at field and columns 10: three
  // decimals need 11, two give "-123456.79" at 10.
  for (int decimals = 3; decimals >= 0; --decimals) {
    const std::string rounded = decimals == 3 ? three : text::rounded_decimal_text(three, decimals);
    const int pad = std::max(field - static_cast<int>(rounded.size()), 0);
    if (pad + static_cast<int>(rounded.size()) <= columns) return std::string(static_cast<size_t>(pad), ' ') + rounded;
  }
  // Reached when even the whole part is too wide, e.g. -1234567890 in 10 columns. A negative width
  // gives an empty text.
  return std::string(static_cast<size_t>(std::max(columns, 0)), '*');
}

std::string kekka_base_name(int method, const char* extension) {
  return std::string(method == kPartialVersion ? "KEKA" : "KEKB") + extension;
}

// The partial version reads forces from the sliding column and moments from the overturning
// column; the safety version reads the characteristic column for both.
ListColumns list_columns(int method) {
  if (method == kPartialVersion) return {kSlidingColumn, kOverturningColumn};
  return {kCharacteristic, kCharacteristic};
}

// kind indexes kForceFields, and column then indexes the Column that member names.
double force_value(const ForceTotals& t, ForceKind kind, int column) { return (t.*kForceFields[kind].value)[column]; }

double force_moment(const ForceTotals& t, ForceKind kind, int column) {
  return (t.*kForceFields[kind].moment)[column];
}

// Only a flag of exactly 1 marks a slot as used; the slots stay in index order.
std::vector<int> used_tide_slots(const Run& run) {
  std::vector<int> slots;
  for (int t = 0; t < kTideSlots; ++t)
    if (run.design.tide_used[t] == 1) slots.push_back(t);
  return slots;
}

// Only the last used slot's name sets the width, so an earlier longer name overflows it. Names of
// 11 and 6 bytes give 8; a last name of 10 bytes gives 10.
int tide_name_width(const Run& run) {
  const std::vector<int> slots = used_tide_slots(run);
  const int last = slots.empty() ? 0 : static_cast<int>(run.tide_report_name[slots.back()].size());
  return std::max(last, 8);
}

CaseConditions case_conditions(const Run& run, const PressureResults& pressure, int load_case) {
  const CaseKey key = case_key(load_case);
  const DesignConditions& dc = run.design;
  CaseConditions c;
  c.situation = key.situation;
  // With user-set intensities (intensity_input 1) no condition lines are built.
  c.shown = dc.intensity_input != 1;
  if (!c.shown) return c;
  if (key.situation == kWaveSituation) {
    // Height and length come from the pressure table row of the case's slot and side; the period
    // appears only when the length was not given (switch 0).
    const WaveSetup& w = pressure.table[wave_table_index(key.slot, key.side)].setup;
    const WaveSlot& slot = dc.wave[key.slot];
    c.lines.push_back({ConditionItem::Height, w.design_height});
    if (slot.wave_length_switch == 0) c.lines.push_back({ConditionItem::Period, slot.wave_period});
    c.lines.push_back({ConditionItem::Length, w.design_length});
    c.lines.push_back({ConditionItem::Angle, slot.incidence_angle});
  } else if (key.situation == kEarthquakeSituation) {
    // Every earthquake case shows the first seismic coefficient, whatever its slot.
    c.lines.push_back({ConditionItem::Seismic, dc.seismic_coefficient[0]});
  } else {
    const TsunamiCase& t = dc.tsunami.slot[key.slot][key.side];
    c.tsunami_formula = t.tsunami_formula;
    tsunami_lines(t, c.lines);
  }
  return c;
}

const char* tsunami_formula_text(int formula) {
  static const char* const kNames[] = {" (谷本式)", " (修正谷本式)", " (静水圧差式)", " (水工研提案式)",
                                       " (静水圧差式(非越流))"};
  // Codes outside 0–4 give an empty text.
  if (formula < 0 || formula > 4) return "";
  return kNames[formula];
}

SummaryRow summary_row(const CaseResult& result, int load_case, int point, int method) {
  const CaseKey key = case_key(load_case);
  const ForceTotals& t = result.totals[point];
  const StabilityResult& s = result.stability[point];
  const ListColumns col = list_columns(method);
  SummaryRow row;
  if (method == kPartialVersion) {
    // The unfactored text is used only in the wave situation, when both γa lie within kCheckZero
    // of 1; a seismic case with γa 1 still gets the γa labels.
    const bool plain = key.situation == kWaveSituation && std::fabs(s.gamma_a[kSlidingColumn] - 1) < kCheckZero &&
                       std::fabs(s.gamma_a[kOverturningColumn] - 1) < kCheckZero;
    row.text = plain ? SummaryText::PartialPlain : SummaryText::PartialFactored;
    row.v = t.sum_v[col.force], row.h = t.action_s[col.force];
    row.mv = t.sum_mv[col.moment], row.mh = t.action_ms[col.moment];
  } else {
    // The anchor acts with the case's direction on side 0 and against it
    // on side 1.
    const bool anchored = t.anchor_used[kCharacteristic] == 1;
    const double sign = key.side == 0 ? 1 : -1;
    const int k = kCharacteristic;
    row.text = SummaryText::Safety;
    // With anchors on side 1 and H 200, th 50: h = 200 - 50 = 150. Vertical terms are always
    // added.
    row.v = t.sum_v[k] + (anchored ? t.anchor_tv[k] : 0);
    row.h = t.sum_h[k] + (anchored ? sign * t.anchor_th[k] : 0);
    row.mv = t.sum_mv[k] + (anchored ? t.anchor_tv_moment[k] : 0);
    row.mh = t.sum_mh[k] + (anchored ? sign * t.anchor_th_moment[k] : 0);
  }
  row.fd = s.mu_d[col.force];
  row.r = t.passive[col.force];
  row.rm = t.passive_moment[col.moment];
  // R and Rm are flagged only when either exceeds kCheckZero in magnitude.
  row.with_passive = std::fabs(row.r) > kCheckZero || std::fabs(row.rm) > kCheckZero;
  row.fs = s.fs[col.force];
  row.fo = s.fo[col.moment];
  return row;
}

BackfillRow backfill_row(const BackfillResult& b, int method) {
  BackfillRow row;
  const bool partial = method == kPartialVersion;
  // Column 9 is the ratio for the partial version and Fs for the safety version, for every
  // backfill method.
  row.column9 = partial ? b.ratio : b.fs;
  // Method 1 is the provisional backfill: its four values are R, Mh, Pv and Mv, and the vertical
  // flag only chooses how many of them the text shows.
  if (b.method == 1) {
    row.text = b.vertical_flag == 1 ? BackfillText::ProvisionalVertical : BackfillText::Provisional;
    row.values[0] = b.r, row.values[1] = b.mh, row.values[2] = b.pv, row.values[3] = b.mv;
    row.column10_shown = !partial;
    row.column10 = partial ? 0 : b.fo;
    return row;
  }
  // Other methods show Rd, ΣVd, the design action and fd in the partial version, or R alone in the
  // safety version; column 10 stays hidden.
  if (partial) {
    row.text = BackfillText::Design;
    row.values[0] = b.rd, row.values[1] = b.sum_vd, row.values[2] = b.action, row.values[3] = b.fd;
  } else {
    row.text = BackfillText::Resistance;
    row.values[0] = b.r;
  }
  return row;
}

PullOutRow pull_out_row(const CellularPointResult& r, int method) {
  // Partial: Mfd, wt[1], the design action s and the ratio. Safety: Mf, wt[0], ph[0] and f.
  if (method == kPartialVersion) return {r.mfd, r.wt[1], r.s, r.ratio};
  return {r.mf, r.wt[0], r.ph[0], r.f};
}

std::vector<BearingLayer> bearing_layers(const Run& run, const BearingResult& bearing, int g) {
  const int type = run.design.ground[g].section_type;
  const GroundLevels& levels = bearing.levels[g];
  std::vector<BearingLayer> layers;
  // Types 1–5 only; any other type gives no layers.
  if (type < 1 || type > 5) return layers;
  // Type 3 checks a clay surface, type 5 an SCP one, and types 1, 2 and 4 a sand one at the upper
  // level.
  const Surface upper = type == 3 ? Surface::Clay : (type == 5 ? Surface::Scp : Surface::Sand);
  BearingLayer top = spread_layer(bearing, g, upper, levels.upper_level, 0);
  // A composite reaction replaces the spread values of the upper layer only.
  if (levels.composite_used != 0) {
    const MoundBottomReaction& m = bearing.mound_bottom[g];
    top.composite = true;
    top.l1 = m.l1g, top.l2 = m.l2g, top.q_g = m.q_g;
  }
  layers.push_back(top);
  // Type 2 adds clay and type 4 SCP at the lower level, from spread 1. Type 4 thus lists sand over
  // SCP.
  if (type == 2) layers.push_back(spread_layer(bearing, g, Surface::Clay, levels.lower_level, 1));
  if (type == 4) layers.push_back(spread_layer(bearing, g, Surface::Scp, levels.lower_level, 1));
  return layers;
}

}  // namespace qdx::engine
