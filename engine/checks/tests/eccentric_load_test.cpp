// The eccentric inclined load of the mean values and the base values.
#include <gtest/gtest.h>

#include "engine/checks/tests/check_fixture.h"

namespace qdx::engine::testing {
namespace {

// The wave crest with the mean-value column (3) set to V and Mv − Mh.
ForceTotals& mean_column(CaissonCase& c, double v, double mv) {
  sum_gairyoku(*c.run, *c.sums, *c.results);
  ForceTotals& t = c.results->cases[0].totals[0];
  t.sum_v[kMeanColumn] = v, t.sum_mv[kMeanColumn] = mv;
  t.sum_h[kMeanColumn] = 0, t.sum_mh[kMeanColumn] = 0;
  return t;
}

TEST(EccentricLoad, EquivalentWidthByPositionOfTheResultant) {
  struct Row { double mv; int reverse_option; double width; int state; };
  const Row rows[] = {
      {16000, 0, 16, 0}, {16000, 1, 16, 0},  // x = 8 < B / 2: 2x
      {20000, 0, 20, 2}, {20000, 1, 20, 1},  // x = B / 2 takes the second branch
      {24000, 0, 20, 2}, {24000, 1, 16, 1},  // x = 12: whole base, or 2 (B − x)
      {39998, 0, 20, 2},                     // x = 19.999, 1 mm inside the heel: whole base
  };
  for (const Row& r : rows) {
    CaissonCase c;
    c.run->design.negative_e_mode = r.reverse_option;
    c.run->design.eccentric_factor[0][0] = 1.1;  // surcharge q of the wave situation
    mean_column(c, 2000, r.mv);
    calc_hensin_keisha(*c.run, *c.results);
    const EccentricLoad& e = c.results->cases[0].eccentric;
    EXPECT_DOUBLE_EQ(e.width_2b, r.width) << r.mv << " " << r.reverse_option;
    EXPECT_EQ(e.width_state, r.state) << r.mv << " " << r.reverse_option;
    EXPECT_DOUBLE_EQ(e.base_width, 20);
    EXPECT_DOUBLE_EQ(e.q, c.run->marume(2000 / r.width, 0.001, 0));
    EXPECT_DOUBLE_EQ(e.surcharge_q, c.run->marume(1.1 * e.q, 0.001, 0));
  }
}

TEST(EccentricLoad, PassiveResistanceAndTheBearingColumn) {
  struct Row { double passive; int flag; };
  for (const Row& r : {Row{0.00005, 0}, Row{0.0002, 1}}) {
    CaissonCase c;
    ForceTotals& t = mean_column(c, 2000, 16000);
    t.passive[kMeanColumn] = r.passive;
    t.passive[kBearingColumn] = 7;
    t.ph[kBearingColumn] = 1500, t.other_h[kBearingColumn] = 20;
    calc_hensin_keisha(*c.run, *c.results);
    const EccentricLoad& e = c.results->cases[0].eccentric;
    EXPECT_EQ(e.passive_flag, r.flag);
    EXPECT_DOUBLE_EQ(e.h4, 1500 + 20 - 7);  // the passive resistance of column 4
    EXPECT_DOUBLE_EQ(e.passive4, 7);
  }
}

TEST(EccentricLoad, InputWidthReplacesTheGeometryInBothVariants) {
  CaissonCase c;
  c.run->design.base_width_mode = 1;
  c.run->design.base_width_input = 18;
  c.run->check_points[0].related_block[0] = 0;
  mean_column(c, 2000, 16000);
  ForceTotals& t = c.results->cases[0].totals[0];
  t.sum_v[0] = 2000, t.sum_mv[0] = 18000, t.sum_h[0] = 0, t.sum_mh[0] = 0;  // characteristic: x = 9 = B / 2
  calc_hensin_keisha(*c.run, *c.results);
  calc_shiji_kihon(*c.run, *c.results);
  EXPECT_DOUBLE_EQ(c.results->cases[0].eccentric.base_width, 18);
  const BaseValues& bv = c.results->cases[0].base;
  EXPECT_DOUBLE_EQ(bv.reaction.base_width, 18);
  EXPECT_EQ(bv.reaction.state, kUniform);
  EXPECT_DOUBLE_EQ(bv.reaction.p1, 111.112);  // 2000 / 18 rounded up
  EXPECT_DOUBLE_EQ(bv.q, 111.112);            // (p1 + p2) b / 4 / b' with b' = 9
  EXPECT_DOUBLE_EQ(bv.width_2b, 18);
}

// A resultant at a toe (x = 0.4 / 2000 rounds to 0, or x = 39999.6 / 2000
// rounds to B under the reversed eccentricity) leaves an equivalent width
// of 0; one outside the base (2x = 2 x -2000 / 2000 = -2, or 2 (B - x) =
// 2 (20 - 21) = -2 with x = 42000 / 2000) leaves none either, never a
// negative one. At the heel or beyond it the option "等分布とする" takes the
// reversed width as well (x = 40000 / 2000 = 20 = B, or 21), never the whole
// base (q = 2000 / 20 = 100). A lifted wall (V = -200) has no width whatever
// 2x is: 2x = 2 (-1600) / -200 = 16 and x = 8 < B / 2 (q = -12.5), 2x = 20
// and the whole base (q = -10), 2x = 2 x 400 / -200 = -4 (q = -200 / -4 =
// 50, a pressure from an upward force). q = V / 2b' has no bound and stays
// 0, and the run goes on. 2x keeps what the forces give.
TEST(EccentricLoad, NoGroundReactionLeavesNoWidth) {
  struct Row {
    const char* what;
    double v, mv;
    int reverse_option, state;
    double two_x, arm;
    bool beyond, lifted;
  };
  const Row rows[] = {
      {"at the toe", 2000, 0.4, 0, 0, 0, 0, false, false},
      {"reversed, at the other toe", 2000, 39999.6, 1, 1, 40, 0, false, false},
      {"beyond the toe", 2000, -2000, 0, 0, -2, -2, true, false},
      {"reversed, beyond the other toe", 2000, 42000, 1, 1, 42, -2, true, false},
      {"uniform option, at the heel", 2000, 40000, 0, 1, 40, 0, false, false},
      {"uniform option, beyond the heel", 2000, 42000, 0, 1, 42, -2, true, false},
      {"lifted, x < B / 2", -200, -1600, 0, 0, 16, 16, false, true},
      {"lifted, whole base", -200, -2000, 0, 2, 20, 20, false, true},
      {"lifted, reversed", -200, -2000, 1, 1, 20, 20, false, true},
      {"lifted, 2x < 0", -200, 400, 0, 0, -4, -4, false, true},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    CaissonCase c;
    c.run->design.negative_e_mode = r.reverse_option;
    c.run->design.eccentric_factor[0][0] = 1.1;
    mean_column(c, r.v, r.mv);
    EXPECT_EQ(ending_status([&] { calc_hensin_keisha(*c.run, *c.results); }), 99);
    const EccentricLoad& e = c.results->cases[0].eccentric;
    EXPECT_DOUBLE_EQ(e.width_2b, 0);
    EXPECT_EQ(e.width_state, r.state);
    EXPECT_DOUBLE_EQ(e.two_x, r.two_x);
    EXPECT_NEAR(e.width_arm, r.arm, 1e-9);
    EXPECT_TRUE(no_ground_reaction(e));
    EXPECT_EQ(resultant_beyond_toe(e), r.beyond);
    EXPECT_EQ(wall_lifted(e), r.lifted);
    EXPECT_DOUBLE_EQ(e.q, 0);
    EXPECT_DOUBLE_EQ(e.surcharge_q, 0);
    EXPECT_TRUE(c.captured.messages.empty());
  }
}

TEST(EccentricLoad, ZeroDivisorsEndTheRunWithTheirMessage) {
  struct Row { const char* what; double v, mv; int width_mode; const char* message; };
  const Row rows[] = {
      {"zero base width", 2000, 16000, 1, "error|底面幅が計算できません。処理を中止します。"},
      {"no vertical force", 0.00009, 16000, 0,
       "error|壁体底面の鉛直力が 0 のため偏心傾斜荷重が計算できません。処理を中止します。"},
  };
  for (const Row& r : rows) {
    CaissonCase c;
    c.run->design.base_width_mode = r.width_mode;
    mean_column(c, r.v, r.mv);
    EXPECT_EQ(ending_status([&] { calc_hensin_keisha(*c.run, *c.results); }), -1) << r.what;
    ASSERT_EQ(c.captured.messages.size(), 1u) << r.what;
    EXPECT_EQ(c.captured.messages[0], r.message) << r.what;
  }
}

}  // namespace
}  // namespace qdx::engine::testing
