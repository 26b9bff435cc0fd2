// What both forms of the result list print for one case: the value columns
// of the version, the forces of a check point, the conditions of the case,
// the texts of the summary, backfill and pull-out rows, and the bearing of
// each ground section. Each form keeps its own texts and formats; the choice
// of what is printed, and with which values, is made here once.
#pragma once

#include <string>
#include <vector>

#include "engine/checks/check_tables.h"
#include "engine/pressure/pressure_results.h"
#include "engine/run/run.h"

namespace qdx::engine {

// Report entries of the figure form (with its drawing bundle) and of the
// table form.
constexpr int kKekkaFigureEntry = 25;
constexpr int kKekkaTableEntry = 26;

// The text of a value neither form shows.
inline constexpr const char* kNotShown = "  -----";

constexpr int kPartialVersion = 1;  // method 1: partial factors
constexpr int kSafetyVersion = 0;   // method 0: safety factors

struct ResultListInputs {
  const CheckResults& checks;
  const PressureResults& pressure;
};

// A value of a fixed-width column of either form: "%*.3f" with `field` as
// its width when that text takes at most `columns` characters; else its
// three-decimal text rounded to two, one or no decimals, half away from
// zero, the first that fits, so that its sign and magnitude stay readable
// (-735.944 in 7 columns is "-735.94") and agree with the three decimals
// the other sheets print (-320.085 gives "-320.09", whatever the binary
// value below it); a value whose whole part alone is wider than the column
// is `columns` asterisks. Never a text wider than its column, which would
// run through the column's rule (figure form) or push the columns after it
// (table form).
std::string fitted_value(double value, int field, int columns);

// The eccentricity e, lever arm x and inclination θ of a check point's base
// reaction as both forms print them ("%6.3f", "%6.3f", "%6.1f", CP932). A
// lifted wall presses on no ground: its x = (MV - MH) / V, e = B/2 - x and
// θ = tan⁻¹(H / V) divide by its upward V, no check uses them, and each
// shows as a dash of its width, as the other sheets state the lift in
// their place.
struct ReactionTexts {
  std::string e, x, theta;
};
ReactionTexts reaction_texts(const BaseReaction& b);

// "KEKA" for the partial-factor version, "KEKB" for the safety-factor one,
// followed by the extension given.
std::string kekka_base_name(int method, const char* extension);

// The ValueColumns of the forces and of the moments.
struct ListColumns {
  int force = kCharacteristic, moment = kCharacteristic;
};
ListColumns list_columns(int method);

// The forces of the figure form's nine columns, in its order.
enum ForceKind { kPh, kPv, kPu, kW, kPb, kWh, kPdw, kPk, kPkh, kForceKinds };
double force_value(const ForceTotals& t, ForceKind kind, int column);
double force_moment(const ForceTotals& t, ForceKind kind, int column);

// The width P of the tide names: the byte length of the last used slot's
// name, at least 8; and the used slots in order.
int tide_name_width(const Run& run);
std::vector<int> used_tide_slots(const Run& run);

// The conditions of a case. `shown` is false with user-set intensities.
enum class ConditionItem { Height, Period, Length, Angle, Seismic, Amplitude, EtaF, EtaR, AlphaF, AlphaR };
struct ConditionLine {
  ConditionItem item;
  double value;
};
struct CaseConditions {
  bool shown = false;
  int situation = 0;
  int tsunami_formula = 0;
  std::vector<ConditionLine> lines;
};
CaseConditions case_conditions(const Run& run, const PressureResults& pressure, int load_case);

// The name of a tsunami formula after "津波諸元" (UTF-8), empty for an
// unknown code.
const char* tsunami_formula_text(int formula);

// The summary row of a check point: which text, its values, and whether the
// passive resistance R, Rm follows (figure form only).
enum class SummaryText { PartialPlain, PartialFactored, Safety };
struct SummaryRow {
  SummaryText text = SummaryText::Safety;
  double v = 0, h = 0, mv = 0, mh = 0, fd = 0;
  bool with_passive = false;
  double r = 0, rm = 0;
  double fs = 0, fo = 0;
};
SummaryRow summary_row(const CaseResult& result, int load_case, int point, int method);

// The backfill row of a check point with a backfill method code above 0.
// Column 10 shows a value only for the provisional backfill checked by
// safety factors; its design version has no overturning value to show.
enum class BackfillText { Provisional, ProvisionalVertical, Resistance, Design };
struct BackfillRow {
  BackfillText text = BackfillText::Provisional;
  double values[4] = {};
  double column9 = 0;
  bool column10_shown = false;
  double column10 = 0;
};
BackfillRow backfill_row(const BackfillResult& b, int method);

// The pull-out row of a computed cellular check point: Mf (or Mfd), ΣMV,
// ΣMH (or the design action) and the value of column 10.
struct PullOutRow {
  double mf = 0, mv = 0, mh = 0, column10 = 0;
};
PullOutRow pull_out_row(const CellularPointResult& r, int method);

// One layer of a ground section's bearing block: the surface it checks, its
// level, the reaction on it (composite or spread) and the allowable bearing.
enum class Surface { Sand, Clay, Scp };
struct BearingLayer {
  Surface surface = Surface::Sand;
  double level = 0;
  bool composite = false;
  double l1 = 0, l2 = 0, q_g = 0;  // composite reaction
  double b = 0, p1 = 0, p2 = 0;    // spread reaction
  double qa = 0;
};
// The layers of ground section g (none for a section without a valid type):
// the upper layer, and the second layer of types 2 and 4.
std::vector<BearingLayer> bearing_layers(const Run& run, const BearingResult& bearing, int g);

}  // namespace qdx::engine
