#include "main/floating/asymmetric_search.h"

#include <cmath>
#include <optional>

#include "main/floating/caisson_dimensions.h"
#include "main/floating/chamber_layers.h"
#include "main/floating/floating_messages.h"
#include "main/floating/metacentric_height.h"
#include "main/floating/state_evaluation.h"
#include "main/floating/symmetric_calculation.h"

namespace qdx::floating {
namespace {

constexpr double kCentreTolerance = 0.0001;
constexpr double kFreeboardLimit = 1.0;  // the draught may not pass the height less this
constexpr double kDepthStep = 0.01;      // ballast traded at the depth limit

// The ballast goes opposite the centre of gravity: the sea-side chamber
// (or half) when it lies towards the harbour, the harbour-side one when it
// lies towards the sea; none when it stands on the body's centre line.
void choose_ballast_side(double Gx, double c0, int chambers, FloatingControl& control) {
  control.BallastChamber = 0;
  control.BallastHalf = kWholeChamber;
  if (std::fabs(Gx - c0) < kCentreTolerance) return;
  const bool harbour_side = Gx > c0;
  control.BallastChamber = static_cast<int16_t>(harbour_side ? 1 : chambers);
  if (chambers == 1) control.BallastHalf = harbour_side ? kSeaSideHalf : kHarbourSideHalf;
}

struct Thicknesses {
  double ballast = 0, stabilizer1 = 0, stabilizer2 = 0;
};

Thicknesses thicknesses_of(const FloatingControl& c) {
  return {c.BallastThickness, c.Stabilizer1Thickness, c.Stabilizer2Thickness};
}

void build_layers(const FloatingStudy& s, FloatingCalculation& calc) {
  const FloatingControl& c = calc.Control;
  const int e = c.BallastChamber - 1;
  subSetBallastBuzai(s.caisson, calc.BallastList, e, c.BallastThickness, c.BallastUnitWeight, calc.Centres,
                     c.BallastHalf);
  subSumBuzai(s.rounding, calc.BallastList);
  subSetAnteizaiBuzai(s.caisson, calc.Stabilizer1List, c.Stabilizer1Thickness, c.Stabilizer1UnitWeight, calc.Centres,
                      e, c.BallastThickness, c.BallastHalf, 0, 0);
  subSumBuzai(s.rounding, calc.Stabilizer1List);
  subSetAnteizaiBuzai(s.caisson, calc.Stabilizer2List, c.Stabilizer2Thickness, c.Stabilizer2UnitWeight, calc.Centres,
                      e, c.BallastThickness, c.BallastHalf, c.Stabilizer1Thickness, 1);
  subSumBuzai(s.rounding, calc.Stabilizer2List);
}

// Floating deeper than the limit: the ballast is given up while it is being
// raised; afterwards ballast is traded in 0.01 steps against a restarted
// stabilizer 1 (added in the free half of a single chamber). True when no
// ballast is left to trade: the search ends.
bool past_depth_limit(int& stage, double height, FloatingControl& c) {
  c.Stabilizer1Thickness = 0;
  if (stage == 0) {
    c.BallastThickness = 0;
    stage = 1;
    return false;
  }
  if (c.BallastHalf == kWholeChamber) {
    c.BallastThickness -= kDepthStep;
    return !(c.BallastThickness > 0);
  }
  c.BallastThickness += kDepthStep;
  return !(c.BallastThickness < height);
}

}  // namespace

FloatingOutcome subCalFuyuHitaisyo(const data::DesignData& data, int16_t block, FloatingReportBodies& report,
                                   const FloatingInput& input, FloatingResult& result, FloatingCalculation& calc,
                                   data::MessageSink& messages) {
  const std::optional<FloatingStudy> study = floating_study(data, block, messages);
  if (!study) return FloatingOutcome::Refused;
  const FloatingStudy& s = *study;
  const double H = s.caisson.heights[0];

  FloatingSummary summary;
  summary.WaterplaneInertia = build_as_built(s, input, calc);
  summary.FreeboardAllowance = input.FreeboardAllowance;
  summary.InstallationAllowance = input.InstallationAllowance;
  summary.MoundDepth = input.MoundDepth;
  FloatingTotals totals;
  subSumZentai(s.rounding, calc.BodyList, calc.BallastList, calc.Stabilizer1List, totals, calc.MatList,
               calc.Stabilizer2List, calc.LoadList);
  choose_ballast_side(totals.GravityX, calc.BodyList.CentreX[0], caisson_dimensions(s.caisson).nx, calc.Control);
  control_from_input(input, calc.Control);

  FloatingControl& c = calc.Control;
  const bool given = input.BallastThickness != 0 || input.Stabilizer1Thickness != 0;
  int stage = 0;
  bool success = false;
  Thicknesses built;
  SolidList displaced;
  for (int trial = 0; trial < kMaxTrials; ++trial) {
    built = thicknesses_of(c);
    build_layers(s, calc);
    if (!float_state(s, calc, input.MatOption, false, totals, displaced, summary)) {
      messages.show(data::MessageIcon::Exclamation, data::kApplicationTitle, kNoDisplacedVolume);
      return FloatingOutcome::Refused;
    }
    if (summary.Draught > H - kFreeboardLimit && past_depth_limit(stage, H, c)) break;
    const bool level = std::fabs(totals.GravityX - displaced.TotalCentreX) <= c.Tolerance;
    if (level && floats_stable(summary.GM, summary.RequiredGM)) {
      success = true;
      break;
    }
    if (given) break;
    if (level) stage = 1;
    if (stage == 0)
      c.BallastThickness += c.Pitch;
    else
      c.Stabilizer1Thickness += c.Pitch;
  }
  // The state returned is the last one built and judged, thicknesses and
  // all, whatever the search had set up for a next trial.
  c.BallastThickness = built.ballast;
  c.Stabilizer1Thickness = built.stabilizer1;
  c.Stabilizer2Thickness = built.stabilizer2;
  if (!success)
    messages.show(data::MessageIcon::Information, data::kApplicationTitle,
                  given ? kGivenFillingFails : kNoAutomaticFilling);
  result = result_of(summary, totals, displaced, built.ballast, built.stabilizer1, built.stabilizer2);
  report.subFuyuPDT2(s.block, calc, totals, displaced, summary, input);
  return FloatingOutcome::Searched;
}

}  // namespace qdx::floating
