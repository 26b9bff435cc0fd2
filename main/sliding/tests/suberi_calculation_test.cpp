// The straight-line sliding calculation against the two worked cases and
// the edge cases. worked_cases.py beside this file works the same cases
// independently.
#include <gtest/gtest.h>

#include "main/sliding/suberi_calculation.h"

namespace qdx::sliding {
namespace {

const data::RoundingSettings kRuleA{0, 0};

// Wall base -5, harbour-side mound -5 to -8, shoulder 2, slope 1.5, no
// armour, B = 10, phi 40, gamma' 10, V 1000, H 300, pattern 0, Fa 1.2.
SuberiInput wave_input() {
  SuberiInput in;
  in.wallBaseLevel = -5;
  in.harbour = {-5, -8, 2, 1.5, 0, 0};
  in.sea = {-5, -8, 2, 1.5, 0, 0};
  in.phi = 40;
  in.gammaSat = 20;
  in.gammaSub = 10;
  in.seismicK = 0.1;
  in.requiredFactor = {1.2, 1.0, 1.0};
  in.armourGammaSat = 22.6;
  in.armourGammaSub = 12.5;
  return in;
}

SuberiCase load_case(int pattern) {
  SuberiCase c;
  c.pattern = static_cast<int16_t>(pattern);
  c.V = 1000;
  c.H = 300;
  c.B = 10;
  c.b_prime = 7;
  return c;
}

TEST(SuberiCalculation, WaveCaseWithoutArmour) {
  const SuberiResult r = suberi_case(load_case(0), wave_input(), kRuleA);
  EXPECT_EQ(r.upperPart, 0);
  EXPECT_DOUBLE_EQ(r.h, 3);
  EXPECT_DOUBLE_EQ(r.h2, 0);
  EXPECT_DOUBLE_EQ(r.L1, 2);
  EXPECT_DOUBLE_EQ(r.L2, 12);
  EXPECT_DOUBLE_EQ(r.L3, 16.5);
  EXPECT_DOUBLE_EQ(r.area, 18);
  EXPECT_DOUBLE_EQ(r.W1, 180);
  EXPECT_DOUBLE_EQ(r.H1, 0);
  EXPECT_DOUBLE_EQ(r.W2, 0);
  EXPECT_DOUBLE_EQ(r.H2, 0);
  EXPECT_DOUBLE_EQ(r.sumW, 1180);
  EXPECT_DOUBLE_EQ(r.sumH, 300);
  EXPECT_NEAR(r.alphaDeg, 10.305, 1e-9);
  EXPECT_NEAR(r.F, 1.835, 1e-9);
  EXPECT_NEAR(r.R, 929.135, 1e-9);
  EXPECT_NEAR(r.S, 607.499, 1e-9);
  EXPECT_NEAR(r.ratio, 1.529, 1e-9);
  EXPECT_DOUBLE_EQ(r.Fa, 1.2);
  EXPECT_TRUE(r.computed);
}

TEST(SuberiCalculation, EarthquakeCaseWithArmour) {
  SuberiInput in = wave_input();
  in.harbour = {-4, -8, 2, 1.5, 2, 1};
  const SuberiResult r = suberi_case(load_case(2), in, kRuleA);
  EXPECT_EQ(r.upperPart, 1);
  EXPECT_DOUBLE_EQ(r.h2, 1);
  EXPECT_DOUBLE_EQ(r.L1, 3.5);
  EXPECT_DOUBLE_EQ(r.L2, 15.5);
  EXPECT_DOUBLE_EQ(r.L3, 20);
  EXPECT_DOUBLE_EQ(r.area, 26);
  EXPECT_DOUBLE_EQ(r.W1, 260);
  EXPECT_DOUBLE_EQ(r.H1, 52);
  EXPECT_DOUBLE_EQ(r.W2, 25);
  EXPECT_NEAR(r.H2, 4.52, 1e-12);
  EXPECT_DOUBLE_EQ(r.sumW, 1285);
  EXPECT_NEAR(r.sumH, 356.52, 1e-12);
  EXPECT_NEAR(r.alphaDeg, 8.531, 1e-9);
  EXPECT_NEAR(r.F, 1.881, 1e-9);
  EXPECT_NEAR(r.R, 1021.935, 1e-9);
  EXPECT_NEAR(r.S, 543.198, 1e-9);
  EXPECT_NEAR(r.ratio, 1.881, 1e-9);
  EXPECT_DOUBLE_EQ(r.gammaR, 1.0);
}

TEST(SuberiCalculation, EachPatternReadsOnlyItsSide) {
  SuberiInput in = wave_input();
  in.harbour = {-4, -8, 2, 1.5, 2, 1};
  in.sea = {-6, -9, 3, 2.0, 1, 0.5};
  const SuberiResult harbour = suberi_case(load_case(0), in, kRuleA);
  EXPECT_DOUBLE_EQ(harbour.moundTop, -4);
  EXPECT_DOUBLE_EQ(harbour.b1, 2);
  EXPECT_DOUBLE_EQ(harbour.armourB, 2);
  const SuberiResult sea = suberi_case(load_case(1), in, kRuleA);
  EXPECT_DOUBLE_EQ(sea.moundTop, -6);
  EXPECT_DOUBLE_EQ(sea.moundBottom, -9);
  EXPECT_DOUBLE_EQ(sea.b1, 3);
  EXPECT_DOUBLE_EQ(sea.slopeN, 2.0);
  // h2 = -1, h = 4: L1 = -1·2 + 3 = 1, L2 = 1 + 10 + 1 = 12, L3 = 4·2 + 12 = 20.
  EXPECT_DOUBLE_EQ(sea.L1, 1);
  EXPECT_DOUBLE_EQ(sea.L2, 12);
  EXPECT_DOUBLE_EQ(sea.L3, 20);
  EXPECT_DOUBLE_EQ(sea.W2, 1 * 0.5 * 12.5);
}

TEST(SuberiCalculation, SeismicForcesOnlyInTheEarthquakeSituation) {
  SuberiInput in = wave_input();
  in.harbour = {-4, -8, 2, 1.5, 2, 1};
  in.sea = in.harbour;
  for (int pattern : {0, 1, 4, 5}) {
    const SuberiResult r = suberi_case(load_case(pattern), in, kRuleA);
    EXPECT_EQ(r.H1, 0) << pattern;
    EXPECT_EQ(r.H2, 0) << pattern;
  }
  EXPECT_DOUBLE_EQ(suberi_case(load_case(3), in, kRuleA).H1, 52);
  EXPECT_DOUBLE_EQ(suberi_case(load_case(4), in, kRuleA).Fa, 1.0);
}

TEST(SuberiCalculation, TheOptionChoosesTheLoadWidth) {
  SuberiInput in = wave_input();
  in.widthOption = 1;
  const SuberiResult r = suberi_case(load_case(0), in, kRuleA);
  EXPECT_DOUBLE_EQ(r.b2, 7);
  EXPECT_DOUBLE_EQ(r.L2, 9);
}

TEST(SuberiCalculation, FRoundsDownAndANegativeFTowardZero) {
  // The first worked case gives F = 1.83533… before rounding: 1.835.
  EXPECT_NEAR(suberi_case(load_case(0), wave_input(), kRuleA).F, 1.835, 1e-9);
  // With H = 8000: (cos α·1180 − sin α·8000)·tan 40° / (sin α·1180 +
  // cos α·8000) = -0.02805 at α = 10.305°, rounded toward zero.
  SuberiCase c = load_case(0);
  c.H = 8000;
  EXPECT_NEAR(suberi_case(c, wave_input(), kRuleA).F, -0.028, 1e-9);
}

TEST(SuberiCalculation, ATinyActionGivesRatioZero) {
  SuberiInput in = wave_input();
  in.requiredFactor = {0, 0, 0};
  const SuberiResult r = suberi_case(load_case(0), in, kRuleA);
  EXPECT_EQ(r.S, 0);
  EXPECT_EQ(r.ratio, 0);
  EXPECT_NEAR(r.F, 1.835, 1e-9);
}

TEST(SuberiCalculation, NoSlidingPlaneGivesNoResult) {
  SuberiInput in = wave_input();
  in.harbour = {-5, -5, 0, 1.5, 0, 0};  // h = 0
  SuberiCase c = load_case(0);
  c.B = 0;
  c.H = 0;  // L3 = 0
  const SuberiResult flat = suberi_case(c, in, kRuleA);
  EXPECT_FALSE(flat.computed);
  EXPECT_EQ(flat.F, 0);
  EXPECT_EQ(flat.ratio, 0);
  c.B = 10;  // L3 = 10, α = 0 and ΣH = 0: no driving force
  const SuberiResult still = suberi_case(c, in, kRuleA);
  EXPECT_FALSE(still.computed);
  EXPECT_EQ(still.F, 0);
  EXPECT_EQ(still.R, 0);
  EXPECT_EQ(still.S, 0);
}

}  // namespace
}  // namespace qdx::sliding
