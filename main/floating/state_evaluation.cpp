#include "main/floating/state_evaluation.h"

#include <cmath>

#include "main/datastore/table_sizes.h"
#include "main/floating/caisson_body.h"
#include "main/floating/displaced_volume.h"
#include "main/floating/draught.h"
#include "main/floating/floating_messages.h"
#include "main/floating/mat_and_load.h"
#include "main/floating/metacentric_height.h"

namespace qdx::floating {

std::optional<FloatingStudy> floating_study(const data::DesignData& data, int16_t block, data::MessageSink& messages) {
  if (block < 0 || block >= data::kBlockTableSlots) return std::nullopt;
  const data::BlockRecord& record = data.blocks.block_table[block];
  if (record.type() != BlockType::Caisson) return std::nullopt;
  FloatingStudy study{block, record.caisson, data.conditions.water_unit_weight, data::rounding_settings(data)};
  const double B = study.caisson.widths[0], L = study.caisson.lengths[0];
  if (B * L * study.water_unit_weight == 0) {
    messages.show(data::MessageIcon::Exclamation, data::kApplicationTitle, kNoDisplacedVolume);
    return std::nullopt;
  }
  return study;
}

double or_default(double value, double fallback) { return std::fabs(value) < 0.0001 ? fallback : value; }

void control_from_input(const FloatingInput& input, FloatingControl& control) {
  control.BallastThickness = input.BallastThickness;
  control.BallastUnitWeight = or_default(input.BallastUnitWeight, 22.6);
  control.Stabilizer1Thickness = input.Stabilizer1Thickness;
  control.Stabilizer1UnitWeight = or_default(input.Stabilizer1UnitWeight, 18.0);
  control.Stabilizer2Thickness = input.Stabilizer2Thickness;
  control.Stabilizer2UnitWeight = or_default(input.Stabilizer2UnitWeight, 22.6);
  control.Tolerance = or_default(input.Tolerance, 0.005);
  control.Pitch = or_default(input.Pitch, 0.01);
}

double build_as_built(const FloatingStudy& s, const FloatingInput& input, FloatingCalculation& calc) {
  start_calculation(calc);
  calc.Centres = subSetKesonBuzai(s.caisson, calc.BodyList);
  subSumBuzai(s.rounding, calc.BodyList);
  const double I = funCalNijiMoment(s.rounding, s.caisson.widths[0], s.caisson.lengths[0]);
  subSetMatBuzai(s.caisson, calc.MatList, input.MatThickness, input.MatUnitWeight);
  subSumBuzai(s.rounding, calc.MatList);
  subSetNiniKaju(calc.LoadList, input.LoadName, input.LoadWeight, input.LoadX, input.LoadY);
  return I;
}

bool float_state(const FloatingStudy& s, const FloatingCalculation& calc, int16_t mat_option, bool rounded_values,
                 FloatingTotals& totals, SolidList& displaced, FloatingSummary& summary) {
  const data::RoundingSettings& r = s.rounding;
  const double w = s.water_unit_weight;
  auto maybe_rounded = [&](double value) { return rounded_values ? rounded(r, value) : value; };
  subSumZentai(r, calc.BodyList, calc.BallastList, calc.Stabilizer1List, totals, calc.MatList, calc.Stabilizer2List,
               calc.LoadList);
  const FootingBuoyancy fb = footing_buoyancy(s.caisson, calc.BodyList, calc.MatList, w);
  const double d = maybe_rounded(
      funCalKissui(totals.TotalWeight, fb.Fo, fb.Fm, s.caisson.widths[0], s.caisson.lengths[0], w, mat_option));
  const double mat = calc.MatList.Count > 0 ? calc.MatList.Height[0] : 0;
  summary.Draught = d;
  summary.Freeboard = s.caisson.heights[0] + mat - d;
  summary.InstallationMargin = summary.MoundDepth - d;
  subSetFuryokuBuzai(s.caisson, displaced, d, calc.MatList, mat_option, w);
  subSumBuzai(r, displaced);
  const std::optional<double> gm = metacentric_height(summary.WaterplaneInertia, displaced, totals);
  if (!gm) return false;
  summary.DisplacedVolume = displaced.TotalVolume;
  summary.BuoyancyY = displaced.TotalCentreY;
  summary.GravityY = totals.GravityY;
  summary.GM = maybe_rounded(*gm);
  summary.RequiredGM = maybe_rounded(required_metacentric_height(d));
  return true;
}

FloatingResult result_of(const FloatingSummary& summary, const FloatingTotals& totals, const SolidList& displaced,
                         double ballast, double stabilizer1, double stabilizer2) {
  FloatingResult r;
  r.GM = summary.GM;
  r.RequiredGM = summary.RequiredGM;
  r.Draught = summary.Draught;
  r.GravityX = totals.GravityX;
  r.GravityY = totals.GravityY;
  r.BuoyancyX = displaced.TotalCentreX;
  r.BuoyancyY = displaced.TotalCentreY;
  r.BallastThickness = ballast;
  r.Stabilizer1Thickness = stabilizer1;
  r.Stabilizer2Thickness = stabilizer2;
  r.Freeboard = summary.Freeboard;
  r.InstallationMargin = summary.InstallationMargin;
  return r;
}

}  // namespace qdx::floating
