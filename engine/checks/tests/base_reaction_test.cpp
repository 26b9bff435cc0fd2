// The reaction under the wall base: diagram states, toe pressures, the two
// options for e < 0, the mirror of side 1, spread angles and the guards.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/checks/base_reaction.h"
#include "engine/checks/tests/check_fixture.h"

namespace qdx::engine::testing {
namespace {

struct Load {
  double v, mv, h = 0, mh = 0;
};

ForceTotals totals_of(const Load& l) {
  ForceTotals t;
  t.sum_v[0] = l.v, t.sum_mv[0] = l.mv, t.sum_h[0] = l.h, t.sum_mh[0] = l.mh;
  return t;
}

int react(CaissonCase& c, int side, const Load& l, BaseReaction& r, const BackfillResult& b = {}) {
  return calc_teimen_hanryoku(*c.run, 0, 0, side, 0, r, totals_of(l), b);
}

// On the 20 m base of the fixture (B / 6 = 3.333).
TEST(BaseReaction, DiagramByEccentricitySideAndOption) {
  struct Row {
    const char* what;
    int side, reverse_option;
    double v, mv;
    int state, state_before;
    double p1, p2, b, lever, e_used, x_dash;
  };
  const Row rows[] = {
      {"uniform e = 0", 0, 0, 2000, 20000, kUniform, kUniform, 100, 100, 20, 10, 0, 0},
      {"trapezoid", 0, 0, 2000, 16000, kTrapezoid, kTrapezoid, 160, 40, 20, 8, 2, 8},
      {"triangle", 0, 0, 2000, 10000, kTriangle, kTriangle, 266.667, 0, 15, 5, 5, 0},
      {"e < 0 spread uniformly", 0, 0, 2000, 24000, kUniform, kUniform, 100, 100, 20, 10, 0, 0},
      {"spread uniformly 1 mm inside the heel", 0, 0, 2000, 39998, kUniform, kUniform, 100, 100, 20, 10, 0, 0},
      {"e < 0 reversed trapezoid", 0, 1, 2000, 24000, kReversedTrapezoid, kReversedTrapezoid, 160, 40, 20, 8, -2, 8},
      {"e < 0 reversed triangle", 0, 1, 2000, 30000, kReversedTriangle, kReversedTriangle, 266.667, 0, 15, 5, -5, 5},
      {"side 1 trapezoid", 1, 0, 2000, 16000, kReversedTrapezoid, kTrapezoid, 160, 40, 20, 8, 2, 8},
      {"side 1 triangle", 1, 0, 2000, 10000, kReversedTriangle, kTriangle, 266.667, 0, 15, 5, 5, 0},
      {"side 1 reversed trapezoid", 1, 1, 2000, 24000, kTrapezoid, kReversedTrapezoid, 160, 40, 20, 8, -2, 8},
      {"side 1 e < 0 uniform", 1, 0, 2000, 24000, kUniform, kUniform, 100, 100, 20, 10, 0, 0},
      {"pressures rounded up", 0, 0, 2000.002, 20000.02, kUniform, kUniform, 100.001, 100.001, 20, 10, 0, 0},
  };
  for (const Row& r : rows) {
    CaissonCase c;
    c.run->design.negative_e_mode = r.reverse_option;
    BaseReaction out;
    EXPECT_EQ(react(c, r.side, {r.v, r.mv}, out), 0) << r.what;
    EXPECT_EQ(out.state, r.state) << r.what;
    EXPECT_EQ(out.state_before, r.state_before) << r.what;
    EXPECT_DOUBLE_EQ(out.p1, r.p1) << r.what;
    EXPECT_DOUBLE_EQ(out.p2, r.p2) << r.what;
    EXPECT_DOUBLE_EQ(out.b, r.b) << r.what;
    EXPECT_DOUBLE_EQ(out.lever_b, r.lever) << r.what;
    EXPECT_DOUBLE_EQ(out.e_used, r.e_used) << r.what;
    EXPECT_DOUBLE_EQ(out.x_dash, r.x_dash) << r.what;
    EXPECT_DOUBLE_EQ(out.width_2b, 2 * r.lever) << r.what;
    EXPECT_NEAR(out.q_dash, (r.p1 + r.p2) * r.b / (4 * r.lever), 0.0005) << r.what;
    EXPECT_EQ(out.negative, 0) << r.what;
  }
}

TEST(BaseReaction, EccentricityOfExactlyASixthIsATrapezoid) {
  CaissonCase c;
  c.run->design.base_width_mode = 1;
  c.run->design.base_width_input = 6;
  c.run->check_points[0].related_block[0] = 0;  // the input width needs no geometry
  BaseReaction r;
  react(c, 0, {600, 1200}, r);  // x = 2, e = 1 = B / 6
  EXPECT_EQ(r.state, kTrapezoid);
  EXPECT_DOUBLE_EQ(r.p1, 200);
  EXPECT_DOUBLE_EQ(r.p2, 0);
  react(c, 0, {600, 1199.4}, r);  // x = 1.999
  EXPECT_EQ(r.state, kTriangle);
  EXPECT_DOUBLE_EQ(r.p1, 200.101);  // 200.10005 rounded up
  EXPECT_DOUBLE_EQ(r.b, 5.997);
}

// A lever arm that rounds to 0 (x = 0.4 / 2000 = 0.0002, or B - x with x
// = 39999.6 / 2000 = 19.9998 under the reversed eccentricity): the toe
// pressure 2V / 3x has no bound. One below 0 (x = -2 / 2000 = -0.001 or
// -2000 / 2000 = -1, or B - x = -1 with x = 42000 / 2000 = 21): the
// resultant lies outside the base, where 2V / 3x would give a negative
// pressure and width (-1333.333 and -3 at x = -1). Both are flagged as
// negative reactions with their values 0, and the run goes on; x and e
// keep what the forces give. 1 mm inside the toe the triangle stands: p1 =
// 4000 / 0.003 = 1333333.3333 rounded up, b = 0.003. At the heel or beyond
// it (x = 40000 / 2000 = 20 = B, or 21) the option "等分布とする" spreads
// nothing (it gave p1 = 2000 / 20 = 100): the resultant reads as under the
// reversed eccentricity, on either side.
TEST(BaseReaction, ResultantAtOrBeyondTheToeIsFlaggedAsANegativeReaction) {
  struct Row {
    const char* what;
    int side, reverse_option;
    double mv;
    int result, state;
    double x, p1, b, lever;
    bool beyond;
  };
  const Row rows[] = {
      {"at the sea toe", 0, 0, 0.4, -1, kTriangle, 0, 0, 0, 0, false},
      {"side 1 at the toe", 1, 0, 0.4, -1, kReversedTriangle, 0, 0, 0, 0, false},
      {"reversed, at the other toe", 0, 1, 39999.6, -1, kReversedTriangle, 20, 0, 0, 0, false},
      {"1 mm beyond the toe", 0, 0, -2, -1, kTriangle, -0.001, 0, 0, 0, true},
      {"1 m beyond the sea toe", 0, 0, -2000, -1, kTriangle, -1, 0, 0, 0, true},
      {"side 1, 1 m beyond the toe", 1, 0, -2000, -1, kReversedTriangle, -1, 0, 0, 0, true},
      {"reversed, 1 m beyond the other toe", 0, 1, 42000, -1, kReversedTriangle, 21, 0, 0, 0, true},
      {"1 mm inside the toe", 0, 0, 2, 0, kTriangle, 0.001, 1333333.334, 0.003, 0.001, false},
      {"uniform option, at the heel", 0, 0, 40000, -1, kReversedTriangle, 20, 0, 0, 0, false},
      {"uniform option, 1 m beyond the heel", 0, 0, 42000, -1, kReversedTriangle, 21, 0, 0, 0, true},
      {"uniform option, side 1, 1 m beyond the heel", 1, 0, 42000, -1, kTriangle, 21, 0, 0, 0, true},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    CaissonCase c;
    c.run->design.negative_e_mode = r.reverse_option;
    BaseReaction out;
    EXPECT_EQ(react(c, r.side, {2000, r.mv}, out), r.result);
    EXPECT_EQ(out.state, r.state);
    EXPECT_EQ(out.state_before, r.side == 0 ? r.state : (r.state == kTriangle ? kReversedTriangle : kTriangle));
    EXPECT_DOUBLE_EQ(out.x, r.x);
    EXPECT_DOUBLE_EQ(out.e, 10 - r.x);
    EXPECT_DOUBLE_EQ(out.p1, r.p1);
    EXPECT_DOUBLE_EQ(out.p2, 0);
    EXPECT_DOUBLE_EQ(out.b, r.b);
    EXPECT_DOUBLE_EQ(out.lever_b, r.lever);
    EXPECT_DOUBLE_EQ(out.x_dash, r.reverse_option == 1 ? r.lever : 0);
    EXPECT_DOUBLE_EQ(out.width_2b, 2 * r.lever);
    EXPECT_NEAR(out.q_dash, r.result == -1 ? 0 : 1333333.334 * 0.003 / 0.004, 0.0005);
    EXPECT_EQ(resultant_at_or_beyond_toe(out), r.result == -1);
    EXPECT_EQ(no_ground_reaction(out), r.result == -1);
    EXPECT_EQ(resultant_beyond_toe(out), r.beyond);
    EXPECT_FALSE(wall_lifted(out));
    EXPECT_EQ(out.negative, r.result == -1 ? 1 : 0);
    EXPECT_EQ(c.run->negative_reaction_flag, r.result == -1 ? 1 : 0);
    EXPECT_TRUE(c.captured.messages.empty());
  }
}

// A net upward force lifts the wall (V = -200 on the 20 m base): V / B,
// (V / B)(1 ± 6e / B) and 2V / 3x would give p1 = -10 (x = -2000 / -200 =
// 10, uniform), -16 and -4 (x = 8, trapezoid), -66.667 (x = 2, triangle),
// the same mirrored or reversed, and +66.667 from x = 400 / -200 = -2
// (a triangle "beyond the toe" of an upward force, once neither flagged nor
// kept from the bearing check). In every state no ground reaction carries
// it: p1, p2, b, b', q' and 2b' are 0, the case is flagged and the run goes
// on; x and e keep what the forces give. V = -0.0001 is lifted already
// (p1 = -0.000005 rounded up in size to -0.001).
TEST(BaseReaction, LiftedWallIsFlaggedInEveryDiagramState) {
  struct Row {
    const char* what;
    int side, reverse_option;
    double v, mv;
    int state;
    double x;
  };
  const Row rows[] = {
      {"uniform", 0, 0, -200, -2000, kUniform, 10},
      {"trapezoid", 0, 0, -200, -1600, kTrapezoid, 8},
      {"triangle", 0, 0, -200, -400, kTriangle, 2},
      {"triangle of x < 0", 0, 0, -200, 400, kTriangle, -2},
      {"e < 0 spread uniformly", 0, 0, -200, -2400, kUniform, 12},
      {"reversed trapezoid", 0, 1, -200, -2400, kReversedTrapezoid, 12},
      {"reversed triangle", 0, 1, -200, -3600, kReversedTriangle, 18},
      {"side 1 trapezoid", 1, 0, -200, -1600, kReversedTrapezoid, 8},
      {"side 1 triangle of x < 0", 1, 0, -200, 400, kReversedTriangle, -2},
      {"V of -0.0001", 0, 0, -0.0001, -0.001, kUniform, 10},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    CaissonCase c;
    c.run->design.negative_e_mode = r.reverse_option;
    BaseReaction out;
    EXPECT_EQ(react(c, r.side, {r.v, r.mv}, out), -1);
    EXPECT_EQ(out.state, r.state);
    EXPECT_DOUBLE_EQ(out.x, r.x);
    EXPECT_DOUBLE_EQ(out.e, 10 - r.x);
    for (double value : {out.p1, out.p2, out.b, out.lever_b, out.x_dash, out.q_dash, out.width_2b})
      EXPECT_DOUBLE_EQ(value, 0);
    EXPECT_TRUE(wall_lifted(out));
    EXPECT_TRUE(no_ground_reaction(out));
    EXPECT_FALSE(resultant_beyond_toe(out));
    EXPECT_EQ(out.negative, 1);
    EXPECT_EQ(c.run->negative_reaction_flag, 1);
    EXPECT_TRUE(c.captured.messages.empty());
  }
}

TEST(BaseReaction, ZeroLeverArmsAndZeroWidthEndTheRun) {
  struct Row { const char* what; Load load; int width_mode; double input, level; const char* message; };
  const Row rows[] = {
      {"no vertical force", {0.00005, 100}, 0, 0, -10,
       "error|壁体底面の鉛直力が 0 のため地盤反力が計算できません。処理を中止します。"},
      {"no vertical force, below 0", {-0.00005, 100}, 0, 0, -10,
       "error|壁体底面の鉛直力が 0 のため地盤反力が計算できません。処理を中止します。"},
      {"no block on the base level", {2000, 20000}, 0, 0, -9, "error|底面幅が計算できません。処理を中止します。"},
      {"input width zero", {2000, 20000}, 1, 0, -10, "error|底面幅が計算できません。処理を中止します。"},
      {"width below its rounding", {2, 0.0003}, 1, 0.0003, -10, "error|底面幅が計算できません。処理を中止します。"},
  };
  for (const Row& r : rows) {
    CaissonCase c;
    c.run->design.base_width_mode = r.width_mode;
    c.run->design.base_width_input = r.input;
    c.run->check_points[0].check_level = r.level;
    BaseReaction out;
    EXPECT_EQ(ending_status([&] { react(c, 0, r.load, out); }), -1) << r.what;
    ASSERT_EQ(c.captured.messages.size(), 1u) << r.what;
    EXPECT_EQ(c.captured.messages[0], r.message) << r.what;
    EXPECT_TRUE(std::isfinite(out.p1)) << r.what;
  }
}

TEST(BaseReaction, SpreadAnglesFollowTheOptions) {
  struct Row { int uniform_option, rear_option; double mv; double theta1, theta2; };
  const Row rows[] = {
      {0, 0, 20000, 5.7, 5.7},  // atan(0.1) = 5.71°
      {1, 0, 20000, 0, 0},      // uniform with the e < 0 option: no inclination
      {1, 0, 16000, 5.7, 5.7},  // the option only touches uniform diagrams
      {0, 1, 16000, 5.7, 0},
  };
  for (const Row& r : rows) {
    CaissonCase c;
    c.run->design.spread_angle_negative_e = r.uniform_option;
    c.run->design.rear_spread_angle = r.rear_option;
    BaseReaction out;
    ForceTotals t = totals_of({2000, r.mv, 300, 0});
    t.passive[0] = 100;  // H − Pr = 200
    calc_teimen_hanryoku(*c.run, 0, 0, 0, 0, out, t, {});
    EXPECT_DOUBLE_EQ(out.theta_deg, 5.7);
    EXPECT_DOUBLE_EQ(out.theta1_deg, r.theta1);
    EXPECT_DOUBLE_EQ(out.theta2_deg, r.theta2);
    EXPECT_DOUBLE_EQ(out.spread_front, 0.5235987755982988 + r.theta1 * 3.141592653589793 / 180);
    EXPECT_DOUBLE_EQ(out.spread_back, 0.5235987755982988 - r.theta2 * 3.141592653589793 / 180);
    EXPECT_EQ(out.passive_flag, 1);
  }
}

TEST(BaseReaction, ProvisionalBackfillEntersWhenTheOptionAsks) {
  BackfillResult b;
  b.method = 1, b.r = 50, b.mh = 400, b.vertical_flag = 1, b.pv = 30, b.mv = 90;
  struct Row { int option, side; double v, h, mv, mh; };
  const Row rows[] = {{0, 0, 2000, 0, 20000, 0}, {1, 0, 2000, 0, 20400, 0}, {1, 1, 2030, 50, 20090, 400}};
  for (const Row& r : rows) {
    CaissonCase c;
    c.run->design.backfill_in_bearing = r.option;
    BaseReaction out;
    react(c, r.side, {2000, 20000}, out, b);
    EXPECT_DOUBLE_EQ(out.v, r.v);
    EXPECT_DOUBLE_EQ(out.h, r.h);
    EXPECT_DOUBLE_EQ(out.mv, r.mv);
    EXPECT_DOUBLE_EQ(out.mh, r.mh);
  }
}

TEST(BaseWidth, ExtentOfTheRelatedBlocksOnTheReferenceLevel) {
  CaissonCase c;
  double width = 0;
  calc_teimen_haba(*c.run, 0, 0, width);
  EXPECT_DOUBLE_EQ(width, 20);
  c.run->check_points[0].negative_level = 5;  // the crest of the block
  calc_teimen_haba(*c.run, 0, 1, width);
  EXPECT_DOUBLE_EQ(width, 20);
  c.run->check_points[0].related_block[0] = 0;
  calc_teimen_haba(*c.run, 0, 0, width);
  EXPECT_LT(width, 0);
}

}  // namespace
}  // namespace qdx::engine::testing
