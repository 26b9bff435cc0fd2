// The symmetric floating calculation on box caissons worked by hand
// (filling_hand_check.py beside this file): footing type 5, one chamber each
// way, no haunches; L 20, H 10, F 0.6, walls 0.4, concrete 24, water 10.1.
#include <gtest/gtest.h>

#include <cmath>

#include "main/floating/floating_messages.h"
#include "main/floating/symmetric_calculation.h"
#include "main/floating/tests/caisson_fixture.h"
#include "main/floating/tests/recording_report.h"

namespace qdx::floating {
namespace {

using testing::caisson;
using testing::document_with;
using testing::kSlot;
using testing::RecordingReport;

data::CaissonBlockData box(double B) {
  return caisson({.B = B, .L = 20, .H = 10, .F = 0.6, .s = 0.4, .e = 0.4, .widths = {B - 0.8}});
}

struct SymmetricRun {
  data::testing::RecordingSink sink;
  RecordingReport report{sink};
  FloatingCalculation calc;
  FloatingResult after, before;
  FloatingOutcome outcome = FloatingOutcome::Refused;

  SymmetricRun(const data::CaissonBlockData& k, const FloatingInput& input) {
    const auto doc = document_with(k);
    outcome = subCalFuyuTaisyo(*doc, kSlot, report, input, after, before, calc, sink);
  }
};

bool sentinel(const FloatingResult& r) { return r.GM == -99 && r.Draught == -99; }
FloatingResult untouched() {
  FloatingResult r;
  r.GM = -99;
  r.Draught = -99;
  return r;
}

TEST(SymmetricCalculation, NarrowBoxFilledUntilStable) {
  FloatingInput input;
  input.MoundDepth = 8.0;
  SymmetricRun run(box(6.0), input);
  ASSERT_EQ(run.outcome, FloatingOutcome::Filled);
  EXPECT_TRUE(run.sink.messages.empty());
  // As built: d = 6276.096 / (10.1 · 6 · 20); BM = 6³·20/12 / (6·20·d).
  EXPECT_DOUBLE_EQ(run.before.Draught, 5.178);
  EXPECT_DOUBLE_EQ(run.before.GravityY, 3.923);
  EXPECT_DOUBLE_EQ(run.before.BuoyancyY, 2.589);
  EXPECT_DOUBLE_EQ(run.before.GM, -0.755);
  EXPECT_DOUBLE_EQ(run.before.RequiredGM, 0.259);
  EXPECT_DOUBLE_EQ(run.before.GravityX, 3.0);
  EXPECT_NEAR(run.before.Freeboard, 10 - 5.178, 1e-12);
  EXPECT_NEAR(run.before.InstallationMargin, 8 - 5.178, 1e-12);
  EXPECT_EQ(run.before.Stabilizer1Thickness, 0.0);
  // Sand of 0.85 is the first thickness, in pitches of 0.01, with GM > 0.05 d
  // (0.84 gives 0.319 against 0.321).
  EXPECT_NEAR(run.after.Stabilizer1Thickness, 0.85, 1e-9);
  EXPECT_DOUBLE_EQ(run.after.Draught, 6.439);
  EXPECT_DOUBLE_EQ(run.after.GravityY, 3.356);
  EXPECT_DOUBLE_EQ(run.after.BuoyancyY, 3.22);
  EXPECT_DOUBLE_EQ(run.after.GM, 0.33);
  EXPECT_DOUBLE_EQ(run.after.RequiredGM, 0.322);
  EXPECT_NEAR(run.after.Freeboard, 10 - 6.439, 1e-12);

  ASSERT_EQ(run.report.calls.size(), 2u);
  const testing::ReportCall& first = run.report.calls[0];
  EXPECT_EQ(first.writer, "subFuyuPDT");
  EXPECT_EQ(first.block, kSlot);
  EXPECT_EQ(first.flag, 0);
  EXPECT_EQ(first.calculation.Stabilizer1List.Count, 0);
  EXPECT_DOUBLE_EQ(first.summary.GM, -0.755);
  EXPECT_DOUBLE_EQ(first.summary.WaterplaneInertia, 360.0);
  EXPECT_DOUBLE_EQ(first.summary.DisplacedVolume, 621.36);
  EXPECT_DOUBLE_EQ(first.summary.MoundDepth, 8.0);
  const testing::ReportCall& second = run.report.calls[1];
  EXPECT_EQ(second.flag, 1);
  EXPECT_NEAR(second.calculation.Control.Stabilizer1Thickness, 0.85, 1e-9);
  ASSERT_EQ(second.calculation.Stabilizer1List.Count, 1);
  EXPECT_EQ(second.calculation.Stabilizer1List.Name1[0], "砂");  // the user's material name
  EXPECT_NEAR(second.calculation.Stabilizer1List.TotalVolume, 5.2 * 19.2 * 0.85, 0.0005);
  EXPECT_DOUBLE_EQ(second.summary.DisplacedVolume, 772.68);
  EXPECT_DOUBLE_EQ(second.summary.GM, 0.33);
  EXPECT_DOUBLE_EQ(second.totals.GravityY, 3.356);
}

TEST(SymmetricCalculation, StableAsBuiltIgnoresAGivenThickness) {
  for (double given : {0.0, 0.5}) {
    FloatingInput input;
    input.Stabilizer1Thickness = given;
    data::testing::RecordingSink sink;
    RecordingReport report(sink);
    FloatingCalculation calc;
    FloatingResult after = untouched(), before;
    const auto doc = document_with(box(16.0));
    EXPECT_EQ(subCalFuyuTaisyo(*doc, kSlot, report, input, after, before, calc, sink),
              FloatingOutcome::StableAsBuilt);
    EXPECT_TRUE(sentinel(after));
    EXPECT_DOUBLE_EQ(before.GM, 4.789);  // the box of the core's hand check
    EXPECT_DOUBLE_EQ(before.RequiredGM, 0.17);
    ASSERT_EQ(report.calls.size(), 1u);
    EXPECT_EQ(report.calls[0].flag, 0);
    EXPECT_EQ(report.calls[0].calculation.Stabilizer1List.Count, 0);
    EXPECT_EQ(report.calls[0].calculation.Control.Stabilizer1Thickness, 0.0);
  }
}

TEST(SymmetricCalculation, GivenThicknessMakesOneTrialEvenWhenUnstable) {
  FloatingInput input;
  input.Stabilizer1Thickness = 0.5;
  SymmetricRun run(box(6.0), input);
  EXPECT_EQ(run.outcome, FloatingOutcome::Filled);
  EXPECT_TRUE(run.sink.messages.empty());
  EXPECT_DOUBLE_EQ(run.after.Stabilizer1Thickness, 0.5);
  EXPECT_LT(run.after.GM, run.after.RequiredGM);
  ASSERT_EQ(run.report.calls.size(), 2u);
  EXPECT_DOUBLE_EQ(run.report.calls[1].calculation.Stabilizer1List.Height[0], 0.5);
}

TEST(SymmetricCalculation, DefaultsForZeroUnitWeightAndPitch) {
  // A unit weight and a pitch typed as 0 search as 18.0 and 0.01 do; a pitch
  // of 0.04 ends on a whole number of its pitches (0.84 is not yet stable).
  const struct {
    double unit_weight, pitch, thickness;
  } cases[] = {{0, 0, 0.85}, {18.0, 0.01, 0.85}, {0.00009, 0.00009, 0.85}, {18.0, 0.04, 0.88}};
  for (const auto& c : cases) {
    FloatingInput input;
    input.Stabilizer1UnitWeight = c.unit_weight;
    input.Pitch = c.pitch;
    SymmetricRun run(box(6.0), input);
    EXPECT_NEAR(run.after.Stabilizer1Thickness, c.thickness, 1e-9) << c.unit_weight << " " << c.pitch;
    EXPECT_DOUBLE_EQ(run.report.calls[1].calculation.Control.Stabilizer1UnitWeight, 18.0);
  }
}

TEST(SymmetricCalculation, TypedBallastShowsOnlyInTheThicknessAfter) {
  FloatingInput input;
  input.BallastThickness = 0.7;
  SymmetricRun run(box(6.0), input);
  EXPECT_DOUBLE_EQ(run.after.BallastThickness, 0.7);
  EXPECT_EQ(run.before.BallastThickness, 0.0);
  EXPECT_NEAR(run.after.Stabilizer1Thickness, 0.85, 1e-9);
  EXPECT_DOUBLE_EQ(run.after.GM, 0.33);
  for (const testing::ReportCall& call : run.report.calls) {
    EXPECT_EQ(call.calculation.BallastList.Count, 0);
    EXPECT_EQ(call.totals.Weight[1], 0.0);
  }
}

TEST(SymmetricCalculation, EqualGMAndRequirementIsNotStable) {
  // B 7.1: sand of 0.64 gives GM 0.285 against 0.05 d = 0.285; 0.65 gives
  // 0.295 against 0.286.
  SymmetricRun run(box(7.1), FloatingInput{});
  EXPECT_NEAR(run.after.Stabilizer1Thickness, 0.65, 1e-9);
  FloatingInput given;
  given.Stabilizer1Thickness = 0.64;
  SymmetricRun at(box(7.1), given);
  EXPECT_DOUBLE_EQ(at.after.GM, 0.285);
  EXPECT_DOUBLE_EQ(at.after.RequiredGM, 0.285);
}

TEST(SymmetricCalculation, SearchWithoutSolutionEndsWithAMessage) {
  // A light fill (1.0 kN/m³) never stabilizes the narrow box: the trials
  // stop at the chambers' inner height of 9.4. A negative pitch never gets
  // there: the trials stop after 10,001.
  const struct {
    double unit_weight, pitch, last;
  } cases[] = {{1.0, 0.01, 9.4}, {18.0, -0.01, -100.0}};
  for (const auto& c : cases) {
    FloatingInput input;
    input.Stabilizer1UnitWeight = c.unit_weight;
    input.Pitch = c.pitch;
    SymmetricRun run(box(6.0), input);
    EXPECT_EQ(run.outcome, FloatingOutcome::Filled);
    ASSERT_EQ(run.sink.messages.size(), 1u);
    EXPECT_EQ(run.sink.messages[0].text, kNoAutomaticFilling);
    EXPECT_EQ(run.sink.messages[0].title, data::kApplicationTitle);
    EXPECT_NEAR(run.after.Stabilizer1Thickness, c.last, 1e-6);
    EXPECT_LE(run.after.GM, run.after.RequiredGM);
    // The last trial's report body, written after the message.
    ASSERT_EQ(run.report.calls.size(), 2u);
    EXPECT_EQ(run.report.calls[1].messages_before, 1u);
    EXPECT_NEAR(run.report.calls[1].calculation.Control.Stabilizer1Thickness, c.last, 1e-6);
    EXPECT_DOUBLE_EQ(run.report.calls[1].summary.GM, run.after.GM);
  }
}

TEST(SymmetricCalculation, RefusedWithoutDisplacedVolume) {
  data::CaissonBlockData no_width = box(6.0), no_length = box(6.0);
  no_width.widths[0] = 0;
  no_length.lengths[0] = 0;
  const struct {
    data::CaissonBlockData k;
    double water;
  } cases[] = {{no_width, 10.1}, {no_length, 10.1}, {box(6.0), 0}};
  for (const auto& c : cases) {
    auto doc = document_with(c.k);
    doc->conditions.water_unit_weight = c.water;
    data::testing::RecordingSink sink;
    RecordingReport report(sink);
    FloatingCalculation calc;
    FloatingResult after = untouched(), before = untouched();
    EXPECT_EQ(subCalFuyuTaisyo(*doc, kSlot, report, FloatingInput{}, after, before, calc, sink),
              FloatingOutcome::Refused);
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, kNoDisplacedVolume);
    EXPECT_TRUE(report.calls.empty());
    EXPECT_TRUE(sentinel(after));
    EXPECT_TRUE(sentinel(before));
    EXPECT_EQ(calc.BodyList.Count, 0);
  }
}

TEST(SymmetricCalculation, RefusedWhenTheLayerWouldNotFitItsList) {
  // Eight widths across that mirror each other only within 0.0001, eight
  // lengths along: 64 cells.
  data::CaissonBlockData k =
      caisson({.B = 30, .L = 40, .F = 0.5, .s = 0.4, .p = 0.3, .e = 0.4, .q = 0.3, .h = 0.2,
               .widths = {2.0, 2.5, 3.0, 3.5, 3.50005, 3.00005, 2.50005, 2.00005}, .along = 8});
  for (int j = 0; j < 8; ++j) k.room_lengths[j] = 2.0 + 0.5 * j;
  SymmetricRun run(k, FloatingInput{});
  EXPECT_EQ(run.outcome, FloatingOutcome::Refused);
  ASSERT_EQ(run.sink.messages.size(), 1u);
  EXPECT_EQ(run.sink.messages[0].text, kTooManyChamberSizes);
  EXPECT_TRUE(run.report.calls.empty());
}

}  // namespace
}  // namespace qdx::floating
