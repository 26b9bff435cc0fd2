// The asymmetric ballast and stabilizer search: the side of the ballast,
// the order of the search, its endings and the one state it returns and
// reports.
#include <gtest/gtest.h>

#include <cmath>

#include "main/floating/asymmetric_search.h"
#include "main/floating/chamber_layers.h"
#include "main/floating/floating_messages.h"
#include "main/floating/tests/caisson_fixture.h"
#include "main/floating/tests/recording_report.h"

namespace qdx::floating {
namespace {

using testing::caisson;
using testing::CaissonShape;
using testing::document_with;
using testing::kSlot;
using testing::RecordingReport;

// Three chambers 3.0, 3.5, 3.0 across (mirror-equal), a sea-side footing
// 1.5 long: asymmetric by its footing alone.
CaissonShape three_chambers(int footing_type = 3) {
  return {.footing_type = footing_type, .B = 10.9, .L = 20, .H = 10, .F = 0.5, .tf = 0.8, .f = 1.5, .hf = 0.5,
          .s = 0.4, .p = 0.3, .e = 0.4, .h = 0.3, .widths = {3.0, 3.5, 3.0}};
}

// Two chambers 2.6 across: too narrow to float stable once level.
CaissonShape two_narrow_chambers(double H = 10) {
  return {.footing_type = 3, .B = 6.3, .L = 20, .H = H, .F = 0.5, .tf = 0.8, .f = 1.5, .hf = 0.5, .s = 0.4,
          .p = 0.3, .e = 0.4, .h = 0.3, .widths = {2.6, 2.6}};
}

CaissonShape one_chamber_with_footing(int footing_type = 3) {
  return {.footing_type = footing_type, .B = 6.0, .L = 20, .H = 10, .F = 0.5, .tf = 0.8, .f = 1.5, .hf = 0.5,
          .s = 0.4, .e = 0.4, .h = 0.3, .widths = {5.2}};
}

struct Search {
  data::testing::RecordingSink sink;
  RecordingReport report{sink};
  FloatingCalculation calc;
  FloatingResult result;
  FloatingOutcome outcome = FloatingOutcome::Refused;

  Search(const CaissonShape& shape, const FloatingInput& input) {
    const auto doc = document_with(caisson(shape));
    outcome = subCalFuyuHitaisyo(*doc, kSlot, report, input, result, calc, sink);
  }
  const FloatingControl& control() const { return report.calls.at(0).calculation.Control; }
  bool level() const { return std::fabs(result.GravityX - result.BuoyancyX) <= control().Tolerance; }
  bool stable() const { return level() && result.GM > result.RequiredGM; }
};

FloatingInput given(double ballast, double stabilizer1) {
  FloatingInput input;
  input.BallastThickness = ballast;
  input.Stabilizer1Thickness = stabilizer1;
  return input;
}

// The report body and the result describe the same trial: the layers built,
// their thicknesses, the draught and the metacentric height of that
// displaced volume.
void expect_one_trial(const Search& s) {
  ASSERT_EQ(s.report.calls.size(), 1u);
  const testing::ReportCall& call = s.report.calls[0];
  EXPECT_EQ(call.writer, "subFuyuPDT2");
  EXPECT_EQ(call.block, kSlot);
  const FloatingCalculation& c = call.calculation;
  EXPECT_DOUBLE_EQ(c.Control.BallastThickness, s.result.BallastThickness);
  EXPECT_DOUBLE_EQ(c.Control.Stabilizer1Thickness, s.result.Stabilizer1Thickness);
  if (c.BallastList.Count > 0) {
    EXPECT_DOUBLE_EQ(c.BallastList.Height[0], s.result.BallastThickness);
  }
  if (c.Stabilizer1List.Count > 0) {
    EXPECT_DOUBLE_EQ(c.Stabilizer1List.Height[0], s.result.Stabilizer1Thickness);
  }
  EXPECT_DOUBLE_EQ(call.summary.Draught, s.result.Draught);
  EXPECT_DOUBLE_EQ(call.displaced.Height[0], s.result.Draught);
  EXPECT_DOUBLE_EQ(call.displaced.TotalCentreX, s.result.BuoyancyX);
  EXPECT_DOUBLE_EQ(call.totals.GravityX, s.result.GravityX);
  const double gm = call.summary.WaterplaneInertia / call.displaced.TotalVolume -
                    (call.totals.GravityY - call.displaced.TotalCentreY);
  EXPECT_DOUBLE_EQ(s.result.GM, gm);
  EXPECT_DOUBLE_EQ(call.summary.GM, gm);
  EXPECT_DOUBLE_EQ(s.result.RequiredGM, 0.05 * s.result.Draught);
  EXPECT_EQ(call.messages_before, s.sink.messages.size());  // the message comes first
}

TEST(AsymmetricSearch, BallastOppositeTheCentreOfGravity) {
  // A sea-side footing puts the centre of gravity towards the sea: the
  // ballast goes into the last chamber (its harbour-side half when there is
  // one chamber); a harbour-side footing mirrors it.
  const struct {
    CaissonShape shape;
    int16_t chamber, half;
  } cases[] = {{three_chambers(3), 3, kWholeChamber},
               {three_chambers(6), 1, kWholeChamber},
               {one_chamber_with_footing(3), 1, kHarbourSideHalf},
               {one_chamber_with_footing(6), 1, kSeaSideHalf}};
  for (const auto& c : cases) {
    Search s(c.shape, FloatingInput{});
    SCOPED_TRACE(c.shape.footing_type);
    EXPECT_EQ(s.outcome, FloatingOutcome::Searched);
    EXPECT_EQ(s.control().BallastChamber, c.chamber);
    EXPECT_EQ(s.control().BallastHalf, c.half);
    EXPECT_TRUE(s.sink.messages.empty());
    EXPECT_TRUE(s.stable());
    EXPECT_GT(s.result.BallastThickness, 0.0);
    expect_one_trial(s);
    const SolidList& ballast = s.report.calls[0].calculation.BallastList;
    ASSERT_EQ(ballast.Count, 5);
    if (c.half == kWholeChamber) {
      EXPECT_DOUBLE_EQ(ballast.Width[0], 3.0);  // a 3.0 chamber at either end
    } else {
      // The chamber's middle: 1.5 + 0.4 + 2.6 behind a sea-side footing,
      // 0.4 + 2.6 without one. Stabilizer 1 fills the other half.
      const double middle = c.shape.footing_type == 3 ? 4.5 : 3.0;
      const bool harbour = c.half == kHarbourSideHalf;
      for (int i = 0; i < ballast.Count; ++i) EXPECT_EQ(ballast.CentreX[i] > middle, harbour) << i;
      const SolidList& s1 = s.report.calls[0].calculation.Stabilizer1List;
      ASSERT_GT(s1.Count, 0);
      for (int i = 0; i < s1.Count; ++i) EXPECT_EQ(s1.CentreX[i] > middle, !harbour) << i;
    }
  }
}

TEST(AsymmetricSearch, BalanceFirstThenStabilizer) {
  // The ballast rises until the caisson floats level; the stabilizer then
  // rises from one pitch until it floats stable. One pitch less of either
  // fails: checked with the same thicknesses given.
  Search s(two_narrow_chambers(), FloatingInput{});
  ASSERT_TRUE(s.stable());
  EXPECT_TRUE(s.sink.messages.empty());
  const double b = s.result.BallastThickness, s1 = s.result.Stabilizer1Thickness;
  EXPECT_GT(b, 0.0);
  EXPECT_GT(s1, 0.0);
  EXPECT_NEAR(std::round(b / 0.01) * 0.01, b, 1e-9);
  EXPECT_NEAR(std::round(s1 / 0.01) * 0.01, s1, 1e-9);
  expect_one_trial(s);
  EXPECT_FALSE(Search(two_narrow_chambers(), given(b - 0.01, 0)).level());
  EXPECT_TRUE(Search(two_narrow_chambers(), given(b, 0)).level());
  Search short_of(two_narrow_chambers(), given(b, s1 - 0.01));
  EXPECT_TRUE(short_of.level());
  EXPECT_FALSE(short_of.stable());
  // The values are those of the search, unrounded.
  EXPECT_GT(std::fabs(s.result.Draught * 1000 - std::round(s.result.Draught * 1000)), 1e-6);
}

TEST(AsymmetricSearch, GivenBallastMakesOneTrial) {
  // 0.3 is short of the ballast that levels the three-chamber caisson: with
  // the tolerance of 0.005 (typed as 0) that fails, with 0.5 it passes.
  for (double tolerance : {0.0, 0.5}) {
    FloatingInput input = given(0.3, 0);
    input.Tolerance = tolerance;
    Search s(three_chambers(), input);
    EXPECT_DOUBLE_EQ(s.result.BallastThickness, 0.3);
    EXPECT_EQ(s.result.Stabilizer1Thickness, 0.0);
    expect_one_trial(s);
    if (tolerance == 0) {
      EXPECT_DOUBLE_EQ(s.control().Tolerance, 0.005);
      EXPECT_FALSE(s.level());
      ASSERT_EQ(s.sink.messages.size(), 1u);
      EXPECT_EQ(s.sink.messages[0].text, kGivenFillingFails);
      EXPECT_EQ(s.sink.messages[0].title, data::kApplicationTitle);
    } else {
      EXPECT_TRUE(s.sink.messages.empty());
    }
  }
}

TEST(AsymmetricSearch, DefaultTolerancePitchAndUnitWeights) {
  FloatingInput zeros;
  zeros.Tolerance = 0;
  zeros.Pitch = 0;
  zeros.BallastUnitWeight = 0;
  zeros.Stabilizer1UnitWeight = 0;
  zeros.Stabilizer2UnitWeight = 0;
  Search typed(two_narrow_chambers(), FloatingInput{}), defaulted(two_narrow_chambers(), zeros);
  const FloatingControl& c = defaulted.control();
  EXPECT_DOUBLE_EQ(c.Tolerance, 0.005);
  EXPECT_DOUBLE_EQ(c.Pitch, 0.01);
  EXPECT_DOUBLE_EQ(c.BallastUnitWeight, 22.6);
  EXPECT_DOUBLE_EQ(c.Stabilizer1UnitWeight, 18.0);
  EXPECT_DOUBLE_EQ(c.Stabilizer2UnitWeight, 22.6);
  EXPECT_DOUBLE_EQ(defaulted.result.BallastThickness, typed.result.BallastThickness);
  EXPECT_DOUBLE_EQ(defaulted.result.Stabilizer1Thickness, typed.result.Stabilizer1Thickness);
}

TEST(AsymmetricSearch, CentreOfGravityOnTheCentreLineNeedsNoBallast) {
  // The narrow symmetric box of the symmetric hand check (B 6, one chamber,
  // no footing): level at once, so the stabilizer alone is searched and
  // ends at the same 0.85 of sand.
  const CaissonShape box{.B = 6.0, .L = 20, .H = 10, .F = 0.6, .s = 0.4, .e = 0.4, .widths = {5.2}};
  Search s(box, FloatingInput{});
  EXPECT_EQ(s.control().BallastChamber, 0);
  EXPECT_EQ(s.result.BallastThickness, 0.0);
  EXPECT_NEAR(s.result.Stabilizer1Thickness, 0.85, 1e-9);
  EXPECT_NEAR(s.result.Draught, 6.439, 0.0005);
  EXPECT_TRUE(s.sink.messages.empty());
  expect_one_trial(s);
}

TEST(AsymmetricSearch, TrialsUsedUp) {
  // With a fill of almost no weight nothing stabilizes the box and it never
  // floats deeper: 10,001 trials, the last built with 100.00 of fill.
  const CaissonShape box{.B = 6.0, .L = 20, .H = 10, .F = 0.6, .s = 0.4, .e = 0.4, .widths = {5.2}};
  FloatingInput input;
  input.Stabilizer1UnitWeight = 0.001;
  Search s(box, input);
  EXPECT_EQ(s.outcome, FloatingOutcome::Searched);
  ASSERT_EQ(s.sink.messages.size(), 1u);
  EXPECT_EQ(s.sink.messages[0].text, kNoAutomaticFilling);
  EXPECT_NEAR(s.result.Stabilizer1Thickness, 100.0, 1e-6);
  EXPECT_FALSE(s.stable());
  expect_one_trial(s);
}

TEST(AsymmetricSearch, DepthLimitWhileRaisingBallast) {
  // H 6: the draught passes 5.0 before the ballast balances the caisson;
  // the ballast is given up, the stabilizer alone cannot level it, and the
  // next time it floats too deep there is no ballast left to trade.
  Search s(two_narrow_chambers(6.0), FloatingInput{});
  ASSERT_EQ(s.sink.messages.size(), 1u);
  EXPECT_EQ(s.sink.messages[0].text, kNoAutomaticFilling);
  EXPECT_EQ(s.result.BallastThickness, 0.0);
  EXPECT_GT(s.result.Stabilizer1Thickness, 0.0);
  EXPECT_GT(s.result.Draught, 5.0);
  EXPECT_EQ(s.report.calls[0].calculation.BallastList.Count, 0);
  expect_one_trial(s);
}

TEST(AsymmetricSearch, DepthLimitAfterTheBalance) {
  // A load of 1000 kN 20 m up on the centre line: once level, the
  // stabilizer sinks the caisson past H − 1 before it is stable, and each
  // time the ballast loses 0.01 until none is left. The state returned is
  // the trial that floated too deep with the last 0.01 of ballast.
  FloatingInput input;
  input.LoadWeight = 1000;
  input.LoadX = 1.5 + 3.15;
  input.LoadY = 20;
  input.Pitch = 0.05;
  input.Tolerance = 0.05;
  Search s(two_narrow_chambers(), input);
  ASSERT_EQ(s.sink.messages.size(), 1u);
  EXPECT_EQ(s.sink.messages[0].text, kNoAutomaticFilling);
  EXPECT_NEAR(s.result.BallastThickness, 0.01, 1e-9);
  EXPECT_GT(s.result.Draught, 9.0);
  expect_one_trial(s);

  // One chamber across: the ballast gains 0.01 at every such overrun, until
  // it reaches the caisson's height.
  input.LoadX = 1.5 + 3.0;
  Search one(one_chamber_with_footing(), input);
  ASSERT_EQ(one.sink.messages.size(), 1u);
  EXPECT_EQ(one.sink.messages[0].text, kNoAutomaticFilling);
  EXPECT_NEAR(one.result.BallastThickness, 10.0 - 0.01, 0.01 + 1e-9);
  EXPECT_GT(one.result.Draught, 9.0);
  expect_one_trial(one);
}

TEST(AsymmetricSearch, RefusedWithoutDisplacedVolume) {
  auto doc = document_with(caisson(three_chambers()));
  doc->conditions.water_unit_weight = 0;
  data::testing::RecordingSink sink;
  RecordingReport report(sink);
  FloatingCalculation calc;
  FloatingResult result;
  result.GM = -99;
  EXPECT_EQ(subCalFuyuHitaisyo(*doc, kSlot, report, FloatingInput{}, result, calc, sink), FloatingOutcome::Refused);
  ASSERT_EQ(sink.messages.size(), 1u);
  EXPECT_EQ(sink.messages[0].text, kNoDisplacedVolume);
  EXPECT_TRUE(report.calls.empty());
  EXPECT_EQ(result.GM, -99);
}

}  // namespace
}  // namespace qdx::floating
