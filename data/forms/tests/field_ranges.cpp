#include "data/forms/tests/field_ranges.h"

#include <algorithm>
#include <cmath>

#include "platform/text/cp932.h"
#include "shared/codes.h"

namespace qdx::forms::testing {

// The limits of the main program's editors, which take any number: the
// ranges within which a design of this program stays.
namespace editor_limits {
constexpr double kForce = 99999.999;                     // an other force's V, H (kN/m)
// A typed position: an other force's X, Y, an anchor's, a check point's x (m).
constexpr double kPositionLow = -99.999, kPositionHigh = 999.999;
constexpr double kLevel = 99.999;                        // a level of a check point, a tide, a layer (m)
constexpr double kLength = 99.999;                       // a block's dimension, a layer's thickness (m)
constexpr double kPosition = 999.999;                    // a block's position or vertex (m)
constexpr double kUnitWeight = 99.999;                   // kN/m3
constexpr double kFactor = 9.99;                         // a partial factor, a seismic coefficient
}  // namespace editor_limits

// What the other-forces tables derive from the typed values, at its widest.
// The lever arm of a force about a check point is the point's x less the
// force's X (or the reverse), or the force's Y less the point's level: both
// within the span of the typed positions, as the levels lie within them. A
// force or its moment times the largest factor, rounded to 0.001 as the
// engine rounds it; and the sum of as many of them as a case's force grid
// holds, all acting at one point. A typed moment MV, MH stays within a
// force's moment about the longest arm.
struct DerivedLimits {
  double arm, factored, factored_moment, sum, sum_moment;
};

DerivedLimits derived_limits() {
  using namespace editor_limits;
  const auto rounded = [](double v) { return std::round(v * 1000.0) / 1000.0; };
  DerivedLimits d;
  d.arm = rounded(kPositionHigh - kPositionLow);
  d.factored = rounded(kForce * kFactor);
  d.factored_moment = rounded(rounded(kForce * d.arm) * kFactor);
  d.sum = kOtherForcesPerCase * d.factored;
  d.sum_moment = kOtherForcesPerCase * d.factored_moment;
  return d;
}

// The fields of table rows whose range their writer's format does not
// bound: what a user types into an editor (and its product with a typed
// factor or lever arm in the same row), and quantities whose format was
// not made for their whole range. Every other number of a table row is as
// wide as its writer's format writes it.
const std::vector<FieldRange>& field_ranges() {
  using namespace editor_limits;
  static const DerivedLimits d = derived_limits();
  static const char* const kOtherForces = "MBM_GA22.PFM MBM_GA23.PFM MBM_GA25.PFM MBM_GA26.PFM";
  static const char* const kPointLabels =
      "MBM_BH03.PFM MBM_BV03.PFM MBM_BV07.PFM MBM_BV11.PFM MBM_BV15.PFM MBM_BV20.PFM MBM_DS07.PFM MBM_GA22.PFM "
      "MBM_GA23.PFM MBM_GA25.PFM MBM_GA26.PFM MBM_HTB03.PFM MBM_HTB06.PFM QBT_GM02.PFM QBT_GM04.PFM";
  static const char* const kResultLabels = "MBM_MT01.PFM MBM_MT05.PFM MBM_MT21.PFM MBM_MT25.PFM";
  static const char* const kLayers =
      "MHM_IB10.PFM MHM_IB12.PFM MHM_IB14.PFM MHM_IB16.PFM MHM_IB18.PFM MHM_IB21.PFM MHM_IB23.PFM MHM_IB25.PFM "
      "MHM_IB27.PFM MHM_IB29.PFM";
  static const std::vector<FieldRange> r = {
      // The other forces as the force grid takes them ("鉛直力(kN/m)",
      // "水平力(kN/m)"), one entry's times its factor or the sum of a
      // point's; the lever arm of its typed position ("Ｘ座標", "Ｙ座標");
      // V・x of the two, or MV, MH as typed, times the factor, or their sum;
      // the factors and the bias of the grid's columns ("0.00", "0.000").
      {kOtherForces, {3}, "%8.3f", -d.sum, d.sum, 0, "force grid: V, H times a factor, a point's sum"},
      {kOtherForces, {4}, "%7.3f", -d.arm, d.arm, 0, "force grid: lever arm of X, Y about the check point"},
      {kOtherForces, {5}, "%10.3f", -d.sum_moment, d.sum_moment, 0,
       "force grid: V, H times the arm and a factor, a point's sum"},
      {kOtherForces, {7}, "%6.2f %6.3f", 0, 99.99, 0, "force grid: partial factors, bias"},
      // The table of the forces at a check point: an other force's design
      // values and moments one by one, the passive resistances' sum (never
      // below 0) and its moment; the totals, which hold a point's other
      // forces besides the wall's own.
      {"MHM_AN01.PFM", {2}, "%10.3f", -d.factored, d.factored, 0, "force table: V times a factor"},
      {"MHM_AN01.PFM", {3}, "%10.3f", -d.factored, d.sum, 0, "force table: H times a factor, passive sum"},
      {"MHM_AN01.PFM", {4}, "%12.3f", -d.factored_moment, d.factored_moment, 0, "force table: MV times a factor"},
      {"MHM_AN01.PFM", {5}, "%12.3f", -d.sum_moment, d.sum_moment, 0, "force table: MH times a factor, passive sum"},
      {"MHM_AN02.PFM", {1, 2}, "%10.3f", -d.sum, d.sum, 0, "force table: ΣV, ΣH"},
      {"MHM_AN02.PFM", {3, 4}, "%12.3f", -d.sum_moment, d.sum_moment, 0, "force table: ΣMV, ΣMH"},
      // The level of a check point in its label ("a点( +2.000m)"), and the
      // number of one in the labels "Sec.1" (15 check points at most).
      {kPointLabels, {1}, "%7.3f", -kLevel, kLevel, -1, "check points: level"},
      {kPointLabels, {1}, "%1d", 1, 15, -2, "check points: number"},
      {kResultLabels, {2}, "%7.3f", -kLevel, kLevel, -1, "check points: level"},
      {kResultLabels, {2}, "%2d", 1, 15, -2, "check points: number"},
      {"QBT_KE02.PFM", {0}, "%1.3f", -kLevel, kLevel, 0, "check points: level"},
      {"QBT_KE00.PFM", {2, 3, 4, 5}, "%8.3f", -kLevel, kLevel, -1, "tide levels"},
      // The pressure of a piece of the resultant table ("1/2 × p × h"): a
      // wave or water pressure, or one typed into the intensity grid, down
      // to -999.999 kN/m2; the uplift at the heel of a tsunami's
      // hydrostatic difference.
      {"MBM_HTB02.PFM MBM_HTB06.PFM", {2}, "%8.3f", -999.999, 9999.999, -2, "pressures, intensity grid"},
      {"MBM_HTB46.PFM", {6}, "%7.3f", -999.999, 999.999, 0, "the tsunami's uplift at the heel"},
      // The seismic coefficient and the partial factors as typed.
      {"MBM_BH02.PFM MBM_BH07.PFM", {4}, "%5.3f", 0, kFactor, 0, "seismic coefficient times its factor"},
      {"MBM_BV10.PFM MBM_BV14.PFM MBM_BV19.PFM", {4}, "%4.2f", 0, kFactor, 0, "partial factors"},
      {"QBT_CHK31.PFM QBT_CHK32.PFM QBT_CHK33.PFM", {5, 6, 7, 8, 9, 15, 16, 17, 18, 19, 25, 26, 27, 28, 29},
       "%4.2f", 0, kFactor, 0, "partial factors"},
      // The blocks' dimensions, unit weights and numbers as their editors
      // take them, in the weight tables' formulas and in the check list.
      {"MBM_BK01.PFM MBM_BK03.PFM MBM_BK12.PFM MBM_BK14.PFM", {2}, "%6.3f", 0, kUnitWeight, -1, "unit weight"},
      {"MBM_BK01.PFM MBM_BK03.PFM MBM_BK12.PFM MBM_BK14.PFM", {2}, "%6.3f", 0, kLength, -2, "block: dimension"},
      {"MBM_BK01.PFM MBM_BK03.PFM MBM_BK12.PFM MBM_BK14.PFM", {2}, "%6.3f", 0, kLength, -3, "block: dimension"},
      {"MBM_BK05.PFM MBM_BK20.PFM", {2}, "%6.3f", 0, kLength, 1, "block: dimension"},
      {"MBM_BK05.PFM MBM_BK20.PFM", {2}, "%6.3f", 0, kLength, 2, "block: dimension"},
      {"MBM_BK05.PFM MBM_BK20.PFM", {2}, "%6.3f", 0, kLength, 3, "block: dimension"},
      {"MHM_FU01.PFM MHM_FU03.PFM", {3}, "%6.3f", 0, kLength, 1, "caisson: dimension"},
      {"MHM_FU01.PFM MHM_FU03.PFM", {3}, "%6.3f", 0, kLength, 2, "caisson: dimension"},
      {"MHM_FU01.PFM MHM_FU03.PFM", {3}, "%6.3f", 0, kLength, 3, "caisson: dimension"},
      {"MBM_BK52.PFM MBM_BK53.PFM", {3}, "%6.3f", 0, kLength, 1, "caisson: dimension"},
      {"MBM_BK52.PFM MBM_BK53.PFM", {3}, "%6.3f", 0, kLength, 2, "caisson: dimension"},
      {"MBM_BK52.PFM MBM_BK53.PFM", {3}, "%6.3f", 0, kLength, 3, "caisson: dimension"},
      {"MBM_BK05.PFM", {5}, "%7.3f", 0, kUnitWeight, 0, "unit weight"},
      {"MBM_BK05.PFM", {3}, "%3d", 0, 999, 0, "block: count"},
      {"MBM_BK52.PFM MBM_BK53.PFM", {4}, "%3d", 0, 999, 0, "block: count"},
      {"MBM_BK20.PFM", {3}, "%2d", 0, 99, 0, "block: count"},
      {"MHM_FU01.PFM MHM_FU03.PFM", {4}, "%4d", 0, 999, 0, "block: count"},
      {"MHM_IB00.PFM", {1, 2, 3}, "%6.3f", 0, kUnitWeight, 0, "polygon block: unit weights"},
      {"MHM_IB00.PFM", {4, 5}, "%8.3f", -kPosition, kPosition, 0, "polygon block: position"},
      {"MHM_IB00.PFM", {6, 7}, "%7.3f", 0, kLength, 0, "polygon block: lengths"},
      {"MHM_IB01.PFM", {1, 2, 4, 5, 7, 8}, "%8.3f", -kPosition, kPosition, 0, "polygon block: vertices"},
      {"MHM_IB01.PFM", {0, 3, 6}, "%2d", 1, 100, 0, "polygon block: vertex numbers"},
      {"MHM_IB02.PFM", {1, 2, 3, 4}, "%8.3f", 0, kLength, 0, "rectangle block: dimensions"},
      {"MHM_IB02.PFM", {5, 6}, "%8.3f", -kPosition, kPosition, 0, "rectangle block: position"},
      {"MHM_IB02.PFM", {7, 8, 9}, "%7.3f", 0, kUnitWeight, 0, "rectangle block: unit weights"},
      {"MHM_IB03.PFM", {2}, "%9.3f", 0, kForce, 0, "absorbing block: weight"},
      {"MHM_IB03.PFM MHM_IB04.PFM", {3}, "%8.3f", 0, 9999.999, 0, "absorbing block: volume"},
      {"MHM_IB03.PFM MHM_IB04.PFM", {4, 5, 6}, "%8.3f", 0, kLength, 0, "absorbing block: dimensions"},
      {"MHM_IB03.PFM", {7}, "%4.2f", 0, kFactor, 0, "absorbing block: slope"},
      {"MHM_IB03.PFM MHM_IB04.PFM", {8, 9, 12, 13}, "%8.3f", -kPosition, kPosition, 0, "absorbing block: position"},
      {"MHM_IB03.PFM MHM_IB04.PFM", {10, 11}, "%8.3f", 0, kUnitWeight, 0, "absorbing block: unit weights"},
      {"MHM_IB05.PFM", {3, 4}, "%7.3f", 0, kUnitWeight, 0, "caisson: unit weights"},
      {"MHM_IB05.PFM", {20, 21}, "%8.3f", -kPosition, kPosition, 0, "caisson: position"},
      {"MHM_IB05.PFM", {5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 22, 24}, "%6.3f", 0, kLength, 0,
       "caisson: dimensions"},
      {"MHM_IB05.PFM", {16, 17}, "%3d", 0, 99, 0, "caisson: rooms"},
      {"MHM_IB06.PFM", {0, 1}, "%8.3f", 0, kLength, -1, "caisson: room widths"},
      {kLayers, {2, 3, 4}, "%6.3f", 0, kUnitWeight, 0, "caisson infill: unit weights"},
      {kLayers, {10, 11, 12, 13, 14, 15, 16, 17}, "%6.3f", 0, kLength, 0, "caisson infill: layer thickness"},
      // The profile of N values as its grid takes it.
      {"MBM_SJ64.PFM MBM_SJ65.PFM", {1}, "%7.2f", -kLevel, kLevel, 0, "N profile: level"},
      {"MBM_SJ64.PFM MBM_SJ65.PFM", {2}, "%7.1f", 0, 999.9, 0, "N profile: N"},
      {"MBM_SJ64.PFM MBM_SJ65.PFM", {3}, "%7.2f", 0, kLength, 0, "N profile: thickness"},
      {"MBM_SJ64.PFM MBM_SJ65.PFM", {4}, "%7.2f", 0, kUnitWeight, 0, "N profile: unit weight"},
      // The anchor's typed position from a check point, its bond values.
      {"MBM_TBL42.PFM", {5, 6}, "%7.3f", kPositionLow, kPositionHigh, 0, "anchor: position from the check point"},
      {"MHM_ANK1.PFM", {2}, "%5.1f", 0, 999.9, 0, "anchor: tendon diameter (mm)"},
      {"MHM_ANK3.PFM", {3}, "%5.1f", 0, 999.9, 0, "anchor: anchor body diameter (mm)"},
      {"MHM_ANK1.PFM", {3}, "%5.2f", 0, 99.99, 0, "anchor: bond stress"},
      {"MHM_ANK3.PFM", {4}, "%5.2f", 0, 99.99, 0, "anchor: bond stress"},
      {"MHM_ANK3.PFM", {2}, "%4.1f", 0, kFactor, 0, "anchor: safety factor of the bond length"},
  };
  return r;
}

// Texts whose length an editor or the engine's reading bounds.
const std::vector<TextLimit>& text_limits() {
  static const std::vector<TextLimit> l = {
      // "外力名称 (20文字まで)": the engine reads 22 bytes of it.
      {"MBM_GA22.PFM MBM_GA23.PFM MBM_GA25.PFM MBM_GA26.PFM", {2}, 22, "force grid: name"},
      // The blocks' and the infill layers' names: 16 bytes ("名 称  (半角16文字)").
      {"MBM_BH02.PFM MBM_BH07.PFM MBM_BV02.PFM MBM_BV06.PFM MBM_BV10.PFM MBM_BV14.PFM MBM_BV19.PFM", {2}, 16,
       "block editors: name"},
      {"MBM_BK05.PFM MBM_BK09.PFM MBM_BK16.PFM MBM_BK20.PFM MHM_IB10.PFM MHM_IB12.PFM MHM_IB14.PFM "
       "MHM_IB16.PFM MHM_IB18.PFM MHM_IB21.PFM MHM_IB23.PFM MHM_IB25.PFM MHM_IB27.PFM MHM_IB29.PFM",
       {1}, 16, "block editors: name"},
      // A tide's name of 15 bytes at most ("潮位名称は半角15文字まで") beside
      // its level: "%*s %+8.3f (m)".
      {"QBT_KE00.PFM", {2, 3, 4, 5}, 15 + 1 + 8 + 4, "tide names"},
      // The anchor catalogue's names, read up to 23 bytes.
      {"MBM_TBL12.PFM", {1}, 23, "anchor catalogue: name"},
  };
  return l;
}

std::vector<const FieldRange*> ranges_of(const std::string& form, int field) {
  std::vector<const FieldRange*> out;
  for (const FieldRange& r : field_ranges())
    if (names_field(r.forms, r.fields, form, field)) out.push_back(&r);
  return out;
}

int text_limit_of(const std::string& form, int field) {
  int columns = 0;
  for (const TextLimit& l : text_limits())
    if (names_field(l.forms, l.fields, form, field)) columns = std::max(columns, l.columns);
  return columns;
}

WidestText widest_field_text(const std::string& form, int field, const std::set<std::string>& texts,
                             bool after_operator) {
  WidestText w = widest_text(texts, ranges_of(form, field), after_operator);
  const int limit = text_limit_of(form, field);
  if (limit <= w.columns) return w;
  std::string name;
  for (int c = w.columns; c + 2 <= limit; c += 2) name += text::to_cp932("名");
  if ((limit - w.columns) % 2 == 1) name += 'x';
  w.text = name + w.text;
  w.columns = limit;
  return w;
}

}  // namespace qdx::forms::testing
