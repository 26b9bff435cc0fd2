#include "main/floating/symmetric_calculation.h"

#include <optional>

#include "main/floating/floating_messages.h"
#include "main/floating/length_tolerance.h"
#include "main/floating/metacentric_height.h"
#include "main/floating/state_evaluation.h"
#include "main/floating/symmetric_layer.h"

namespace qdx::floating {
namespace {

FloatingOutcome refuse(data::MessageSink& messages, const char* text) {
  messages.show(data::MessageIcon::Exclamation, data::kApplicationTitle, text);
  return FloatingOutcome::Refused;
}

void build_stabilizers(const FloatingStudy& s, const FloatingInput& input, FloatingCalculation& calc) {
  const FloatingControl& ctl = calc.Control;
  subAnteizai(s.caisson, calc.Centres, calc.Stabilizer1List, ctl.Stabilizer1Thickness, input.Stabilizer1Name,
              ctl.Stabilizer1UnitWeight, 0);
  subSumBuzai(s.rounding, calc.Stabilizer1List);
  subAnteizai(s.caisson, calc.Centres, calc.Stabilizer2List, ctl.Stabilizer2Thickness, input.Stabilizer2Name,
              ctl.Stabilizer2UnitWeight, ctl.Stabilizer1Thickness);
  subSumBuzai(s.rounding, calc.Stabilizer2List);
}

}  // namespace

FloatingOutcome subCalFuyuTaisyo(const data::DesignData& data, int16_t block, FloatingReportBodies& report,
                                 const FloatingInput& input, FloatingResult& after, FloatingResult& before,
                                 FloatingCalculation& calc, data::MessageSink& messages) {
  const std::optional<FloatingStudy> study = floating_study(data, block, messages);
  if (!study) return FloatingOutcome::Refused;
  const FloatingStudy& s = *study;
  if (!symmetric_layer_fits(s.caisson)) return refuse(messages, kTooManyChamberSizes);

  const double I = build_as_built(s, input, calc);
  calc.Control.Tolerance = or_default(input.Tolerance, 0.005);
  calc.Control.Pitch = or_default(input.Pitch, 0.01);
  FloatingSummary before_summary;
  before_summary.WaterplaneInertia = I;
  before_summary.FreeboardAllowance = input.FreeboardAllowance;
  before_summary.InstallationAllowance = input.InstallationAllowance;
  before_summary.MoundDepth = input.MoundDepth;
  FloatingTotals before_totals;
  SolidList before_displaced;
  if (!float_state(s, calc, input.MatOption, true, before_totals, before_displaced, before_summary))
    return refuse(messages, kNoDisplacedVolume);
  const FloatingControl& ctl = calc.Control;
  before = result_of(before_summary, before_totals, before_displaced, ctl.BallastThickness, ctl.Stabilizer1Thickness,
                     ctl.Stabilizer2Thickness);
  report.subFuyuPDT(s.block, calc, before_totals, before_displaced, before_summary, input, 0);
  if (floats_stable(before_summary.GM, before_summary.RequiredGM)) return FloatingOutcome::StableAsBuilt;

  // A given stabilizer-1 thickness makes one trial; otherwise the search
  // starts from none and ends at the first stable thickness, or gives up
  // before the layer would pass the chambers' inner height.
  const bool given = input.Stabilizer1Thickness != 0;
  const double inner_height = s.caisson.heights[0] - s.caisson.heights[1];
  FloatingSummary summary = before_summary;
  FloatingTotals totals;
  SolidList displaced;
  control_from_input(input, calc.Control);
  bool exhausted = false;
  for (int trial = 0;; ++trial) {
    build_stabilizers(s, input, calc);
    if (!float_state(s, calc, input.MatOption, true, totals, displaced, summary))
      return refuse(messages, kNoDisplacedVolume);
    if (given || floats_stable(summary.GM, summary.RequiredGM)) break;
    const double next = calc.Control.Stabilizer1Thickness + calc.Control.Pitch;
    if (trial + 1 >= kMaxTrials || next > inner_height + kSame) {
      exhausted = true;
      break;
    }
    calc.Control.Stabilizer1Thickness = next;
  }
  if (exhausted) messages.show(data::MessageIcon::Information, data::kApplicationTitle, kNoAutomaticFilling);
  after = result_of(summary, totals, displaced, input.BallastThickness, ctl.Stabilizer1Thickness,
                    ctl.Stabilizer2Thickness);
  report.subFuyuPDT(s.block, calc, totals, displaced, summary, input, 1);
  return FloatingOutcome::Filled;
}

}  // namespace qdx::floating
