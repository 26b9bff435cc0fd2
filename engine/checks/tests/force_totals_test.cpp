// Force totals: which stage result each case takes, the design values of
// the wave quantities and the sums.
#include <gtest/gtest.h>

#include "engine/checks/tests/check_fixture.h"

namespace qdx::engine::testing {
namespace {

// Reads one case's totals. Results hold kLoadPatterns entries per slot, so slot 1 with pattern p
// is entry kLoadPatterns + p. point picks the check point and is 0 unless given.
const ForceTotals& totals(const CaissonCase& c, int slot, int pattern, int point = 0) {
  return c.results->cases[slot * kLoadPatterns + pattern].totals[point];
}

// Both earthquake patterns get zero horizontal wave force, vertical wave force and uplift in every
// value column, even though the wave sums hold 999. Inertia and dynamic pressure enter instead.
TEST(ForceTotals, EarthquakeCasesTakeNoWaveForceButInertiaAndDynamicPressure) {
  CaissonCase c;
  c.sums->wave[0][0].horizontal[0] = 999;  // never read for an earthquake case
  c.sums->wave[0][0].uplift[0] = 999;
  c.sums->dynamic.mode[0][0] = 2;  // side 1's result serves both sides
  c.sums->dynamic.result[0][0][1][0] = {50, 300};
  sum_gairyoku(*c.run, *c.sums, *c.results);
  for (int pattern : {kSeaQuake, kHarbourQuake}) {
    const ForceTotals& t = totals(c, 0, pattern);
    for (int k = 0; k < kValueColumns; ++k) {
      EXPECT_EQ(t.ph[k], 0);
      EXPECT_EQ(t.pv[k], 0);
      EXPECT_EQ(t.uplift[k], 0);
      EXPECT_EQ(t.inertia[k], 720);
      EXPECT_EQ(t.inertia_moment[k], 5400);
    }
    // Mode 2 puts side 1's stored result, 50 with moment 300, into column 0 of both earthquake
    // patterns.
    EXPECT_EQ(t.dynamic[0], 50);
    EXPECT_EQ(t.dynamic_moment[0], 300);
    EXPECT_EQ(t.dynamic[1], 85.547);  // mode 4: the case's own side
    // The horizontal sum adds inertia and dynamic pressure: 720 + 50 = 770. Its moment adds 5400 +
    // 300 = 5700.
    EXPECT_DOUBLE_EQ(t.sum_h[0], 770);
    EXPECT_DOUBLE_EQ(t.sum_mh[0], 5700);
  }
  // The wave crest has no inertia force.
  EXPECT_EQ(totals(c, 0, kCrest).inertia[0], 0);
  // The crest takes no dynamic pressure either.
  EXPECT_EQ(totals(c, 0, kCrest).dynamic[0], 0);
}

// Side 0 stores 10 and side 1 stores 20. Modes 1 and 3 give side 0 to both earthquake patterns,
// mode 2 gives side 1 to both, and mode 4 gives each pattern its own side. Modes 0 and 5 give
// nothing.
TEST(ForceTotals, DynamicPressureModesChooseTheSide) {
  struct Row { int mode; double sea, harbour; };
  const Row rows[] = {{1, 10, 10}, {2, 20, 20}, {3, 10, 10}, {4, 10, 20}, {0, 0, 0}, {5, 0, 0}};
  for (const Row& r : rows) {
    CaissonCase c;
    c.sums->dynamic.mode[0][0] = r.mode;
    c.sums->dynamic.result[0][0][0][0] = {10, 1};
    c.sums->dynamic.result[0][0][1][0] = {20, 2};
    sum_gairyoku(*c.run, *c.sums, *c.results);
    EXPECT_EQ(totals(c, 0, kSeaQuake).dynamic[0], r.sea) << r.mode;
    EXPECT_EQ(totals(c, 0, kHarbourQuake).dynamic[0], r.harbour) << r.mode;
  }
}

// With upper_slope_formula 1, the crest takes the sloped part's horizontal force, vertical force
// and their moments in place of its own resultant. The trough keeps its horizontal force and
// uplift.
TEST(ForceTotals, UpperSlopeForcesReplaceTheCrestResultant) {
  CaissonCase c;
  c.study(kTrough);
  c.run->design.upper_slope_formula = 1;
  PressureSums& crest = c.sums->wave[0][0];
  crest.slope_horizontal[0] = 1400, crest.slope_horizontal_moment[0] = 8000;
  crest.slope_vertical[0] = 120, crest.slope_vertical_moment[0] = 600;
  PressureSums& trough = c.sums->wave[0][1];
  trough.horizontal[0] = -700, trough.horizontal_moment[0] = -3000;
  trough.uplift[0] = -150, trough.uplift_moment[0] = -1000;
  trough.slope_vertical[0] = 55;  // the trough never takes the sloped part
  sum_gairyoku(*c.run, *c.sums, *c.results);

  const ForceTotals& t = totals(c, 0, kCrest);
  EXPECT_EQ(t.ph[0], 1400);
  EXPECT_EQ(t.ph_moment[0], 8000);
  EXPECT_EQ(t.pv[0], 120);
  EXPECT_EQ(t.pv_moment[0], 600);
  EXPECT_EQ(t.uplift[0], -800);  // crest: opposite sign
  // The crest's vertical sum and its moment use the sloped vertical force 120 and moment 600 as
  // its vertical wave terms. The uplift and the two remaining terms sit beside them.
  EXPECT_DOUBLE_EQ(t.sum_v[0], 120 - 800 + 6000 - 2222);
  EXPECT_DOUBLE_EQ(t.sum_mv[0], 600 - 10666.667 + 60000 - 22220);

  const ForceTotals& u = totals(c, 0, kTrough);
  EXPECT_EQ(u.ph[0], -700);
  // The trough's vertical force stays 0 even though its slope_vertical is 55.
  EXPECT_EQ(u.pv[0], 0);
  EXPECT_EQ(u.uplift[0], -150);  // trough: as stored
  EXPECT_EQ(u.uplift_moment[0], -1000);
}

// Columns 1 to 3 are design values: column 0 times a factor, rounded to 0.001. Column 0 keeps the
// unrounded sum.
TEST(ForceTotals, DesignValuesOfWaveQuantitiesAreRoundedColumnZeroIsNot) {
  CaissonCase c;
  c.sums->wave[0][0].horizontal[0] = 123.4567;
  c.sums->wave[0][0].uplift[0] = 10.0004;
  sum_gairyoku(*c.run, *c.sums, *c.results);
  const ForceTotals& t = totals(c, 0, kCrest);
  EXPECT_EQ(t.ph[0], 123.4567);
  EXPECT_DOUBLE_EQ(t.ph[1], 128.395);  // 123.4567 × 1.04 = 128.394968
  EXPECT_DOUBLE_EQ(t.ph[2], 138.272);  // × 1.12 = 138.271504
  EXPECT_DOUBLE_EQ(t.ph[3], 123.457);  // × 1.0, rounded all the same
  // The crest turns the stored uplift's sign, so 10.0004 becomes −10.0004. Column 1 takes the
  // factor 1.04 on top of that.
  EXPECT_EQ(t.uplift[0], -10.0004);
  EXPECT_DOUBLE_EQ(t.uplift[1], -10.4);  // −10.400416
}

TEST(ForceTotals, FrictionAndRequiredFactors) {
  CaissonCase c;
  c.run->design.safety_factor[0][0] = 1.3;
  sum_gairyoku(*c.run, *c.sums, *c.results);
  const StabilityResult& s = c.results->cases[0].stability[0];
  // The design friction coefficient in column 1 is mu × gamma_mu = 0.6 × 0.79 = 0.474, rounded to
  // 0.47. Column 0 keeps the characteristic 0.6.
  EXPECT_EQ(s.mu[1], 0.6);
  EXPECT_EQ(s.gamma_mu[1], 0.79);
  EXPECT_DOUBLE_EQ(s.mu_d[1], 0.47);  // 0.474 to 0.01
  EXPECT_DOUBLE_EQ(s.mu_d[0], 0.6);
  EXPECT_EQ(s.gamma_a[2], 1.1);
  // The required sliding factor in column 0 takes safety_factor[0][0], here 1.3. Every other
  // column requires 1.0 for sliding and for overturning.
  EXPECT_EQ(s.fs_required[0], 1.3);
  EXPECT_EQ(s.fo_required[0], 1.2);
  for (int k = 1; k < kValueColumns; ++k) {
    EXPECT_EQ(s.fs_required[k], 1.0);
    EXPECT_EQ(s.fo_required[k], 1.0);
  }
}

// With single_piece_list set, slot 1 takes its weight from slot 0, so slot 1's weight of 1 is
// never used. Its buoyancy comes from slot 1's rule-1 sum, force −1000 and side 0's moment −7000.
TEST(ForceTotals, SinglePieceListTakesWeightsFromSlotZeroButBuoyancyFromTheSlot) {
  CaissonCase c;
  c.study(kSeaQuake, 1);
  c.sums->weights.single_piece_list = 1;
  c.sums->buoyancy.rule[1][1][0] = 1;
  for (int f = 0; f < kFactorColumns; ++f) {
    c.sums->weights.weight[1][f][0] = {1, {1, 1}};  // not read
    c.sums->buoyancy.rule1[1][f][0] = {1000, {7000, 13000}};
  }
  sum_gairyoku(*c.run, *c.sums, *c.results);
  const ForceTotals& t = totals(c, 1, kSeaQuake);
  EXPECT_EQ(t.weight[0], 6000);
  EXPECT_EQ(t.inertia[0], 720);
  EXPECT_EQ(t.buoyancy[0], -1000);
  EXPECT_EQ(t.buoyancy_moment[0], -7000);  // side 0's moment
}

// Buoyancy is reported negative. Rules 1, 9 and 10 take a separate sum per column, while rules 4
// to 6 share the whole-body sum. Rules 7, 8 and 11 use their own sum in both columns, with 11
// using side 0's line. Rules 2 and 3 and values outside 1..11 give zero.
TEST(ForceTotals, BuoyancyRuleChoosesTheSums) {
  struct Row { int rule; double column0, column1; };
  const Row rows[] = {{1, -11, -12}, {4, -40, -40}, {5, -40, -40}, {6, -40, -40}, {7, -70, -70},
                      {8, -80, -80},   {9, -90, -91}, {10, -100, -101}, {11, -110, -110},
                      {2, 0, 0},       {3, 0, 0},     {-1, 0, 0},       {0, 0, 0},         {12, 0, 0}};
  for (const Row& r : rows) {
    CaissonCase c;
    BuoyancySums& b = c.sums->buoyancy;
    b.rule[0][0][0] = r.rule;
    b.rule1[0][0][0].force = 11, b.rule1[0][1][0].force = 12;  // FactorColumns 0 and 1
    b.whole[0].force = 40;
    b.rule7[0][0].force = 70;
    b.rule8[0][0].force = 80;
    b.push[0][0][0].force = 90, b.push[0][1][0].force = 91;
    b.pull[0][0][0].force = 100, b.pull[0][1][0].force = 101;
    b.line[0][0][0].force = 110, b.line[0][1][0].force = 111;  // side 0, side 1
    sum_gairyoku(*c.run, *c.sums, *c.results);
    EXPECT_EQ(totals(c, 0, kCrest).buoyancy[0], r.column0) << r.rule;
    EXPECT_EQ(totals(c, 0, kCrest).buoyancy[1], r.column1) << r.rule;
  }
}

// The tsunami option of a user's line: the push case is buoyed up to the
// line of its own side, the pull case to its own, in every value column.
TEST(ForceTotals, TsunamiUnderTheInputLineTakesTheLinesBuoyancy) {
  CaissonCase c;
  c.study(kPush, 1);
  c.study(kPull, 1);
  BuoyancySums& b = c.sums->buoyancy;
  // Rule 11 is set for both the push and the pull case at slot 1.
  b.rule[1][2][0] = b.rule[1][2][1] = 11;
  b.line[1][0][0] = {1500, {15000, 14000}};
  b.line[1][1][0] = {900, {8000, 9500}};
  b.rule1[1][9][0] = {2222, {22220, 22220}};  // the design tide's buoyancy is not this case's
  sum_gairyoku(*c.run, *c.sums, *c.results);
  const ForceTotals& push = totals(c, 1, kPush);
  const ForceTotals& pull = totals(c, 1, kPull);
  for (int k = 0; k < kValueColumns; ++k) {
    EXPECT_EQ(push.buoyancy[k], -1500) << k;
    EXPECT_EQ(push.buoyancy_moment[k], -15000) << k;  // about side 0's point
    EXPECT_EQ(pull.buoyancy[k], -900) << k;
    EXPECT_EQ(pull.buoyancy_moment[k], -9500) << k;   // about side 1's point
  }
  // The push case's vertical sum and its moment equal its buoyancy, −1500 and −15000.
  EXPECT_DOUBLE_EQ(push.sum_v[0], -1500);
  EXPECT_DOUBLE_EQ(push.sum_mv[0], -15000);
}

// The six values of other are read as vertical force, vertical moment, horizontal force,
// horizontal moment, passive force and passive moment. The first, third and fourth are added to
// sum_v, sum_h and sum_mh. The passive pair is only reported.
TEST(ForceTotals, OtherForcesAndPassiveResistanceStayOutOfTheSums) {
  CaissonCase c;
  c.sums->other[0][0][0] = {100, 500, 30, 90, 40, 60};
  sum_gairyoku(*c.run, *c.sums, *c.results);
  const ForceTotals& t = totals(c, 0, kCrest);
  EXPECT_EQ(t.passive[0], 40);
  EXPECT_EQ(t.passive_moment[0], 60);
  EXPECT_DOUBLE_EQ(t.sum_v[0], 2978 + 100);
  EXPECT_DOUBLE_EQ(t.sum_h[0], 1500 + 30);
  EXPECT_DOUBLE_EQ(t.sum_mh[0], 9000 + 90);
}

// case_switch 0 or 3 leaves a pattern unsummed, so only 1 computes. Totals and stability left by
// an earlier pass are cleared before summing.
TEST(ForceTotals, OnlyCasesSwitchedExactlyOneAreSummedAndEachRunStartsFromZero) {
  CaissonCase c;
  c.run->design.case_switch[0][kPush] = 0;
  c.run->design.case_switch[0][kPull] = 3;
  c.results->cases[5].totals[0].weight[0] = 77;  // left by an earlier pass
  c.results->cases[0].stability[0].fs[0] = 9;
  sum_gairyoku(*c.run, *c.sums, *c.results);
  for (int pattern : {kTrough, kPush, kPull}) EXPECT_EQ(totals(c, 0, pattern).weight[0], 0) << pattern;
  EXPECT_EQ(c.results->cases[0].stability[0].fs[0], 0);
  EXPECT_EQ(totals(c, 0, kCrest, 1).weight[0], 0);  // beyond the check points in use
}

}  // namespace
}  // namespace qdx::engine::testing
