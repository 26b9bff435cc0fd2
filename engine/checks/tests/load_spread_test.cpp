// The reaction carried down to the ground: the spread to the mound bottom
// and to a second layer by where the tide level cuts the layers, the width
// of the upper ground, the limit shoulder width and the composite reaction.
// Expected values: bearing_hand_check.py.
#include <gtest/gtest.h>

#include "engine/checks/limit_shoulder_width.h"
#include "engine/checks/load_spread.h"
#include "engine/checks/tests/bearing_fixture.h"

namespace qdx::engine::testing {
namespace {

// The mound runs from the base at -10 down to -12, two metres deep, so each tide row only changes
// how that depth is split between dry and submerged parts. With γ 18 and γ' 10, the submerged
// 109.650 gives a base of 89.650. The cut row adds 1 × 18 + 1 × 10 = 117.650, and the dry row adds
// 2 × 18 = 125.650.
TEST(LoadSpread, MoundBottomByTideLevel) {
  struct Row {
    const char* what;
    double tide;
    int terms;
    // t1/g1 and t2/g2 are the depth and unit weight of each term. Where two terms are expected,
    // their depths add up to the mound's 2.
    double t1, g1, t2, g2, p;
  };
  // A tide exactly at the base or at the mound bottom still gives two terms, one of them with
  // depth 0, while a tide outside the mound gives one.
  const Row rows[] = {
      {"submerged", 1.0, 1, 2, 10, 0, 0, 109.650},
      {"cut by the tide", -11.0, 2, 1, 18, 1, 10, 117.650},
      {"tide at the base: dry part 0", -10.0, 2, 0, 18, 2, 10, 109.650},
      {"tide at the mound bottom: submerged part 0", -12.0, 2, 2, 18, 0, 10, 125.650},
      {"dry", -13.0, 1, 2, 18, 0, 0, 125.650},
  };
  for (const Row& r : rows) {
    BearingCase c;
    c.tide(r.tide);
    LoadSpread s;
    calc_suteishi_hanryoku(*c.run, 0, 0, 0, 0, s, reaction());
    // The spread width and the levels do not depend on the tide. Only the terms and the pressure
    // do.
    EXPECT_DOUBLE_EQ(s.b1, 22.309) << r.what;
    EXPECT_DOUBLE_EQ(s.p1s, r.p) << r.what;
    EXPECT_DOUBLE_EQ(s.p2s, r.p) << r.what;
    EXPECT_EQ(s.terms, r.terms) << r.what;
    EXPECT_DOUBLE_EQ(s.t1, r.t1) << r.what;
    EXPECT_DOUBLE_EQ(s.g1, r.g1) << r.what;
    EXPECT_DOUBLE_EQ(s.t2, r.t2) << r.what;
    EXPECT_DOUBLE_EQ(s.g2, r.g2) << r.what;
    EXPECT_DOUBLE_EQ(s.depth, 2) << r.what;
    EXPECT_DOUBLE_EQ(s.top_level, -10) << r.what;
    EXPECT_DOUBLE_EQ(s.bottom_level, -12) << r.what;
  }
}

// A trapezoidal reaction spreads each end by its own angle. b, p1 and p2 come back unchanged from
// the reaction passed in.
TEST(LoadSpread, TrapezoidSpreadsByBothAngles) {
  BearingCase c;
  LoadSpread s;
  calc_suteishi_hanryoku(*c.run, 0, 0, 0, 0, s, reaction(160, 40, 8, 125, 2, 5, kTrapezoid));
  EXPECT_DOUBLE_EQ(s.b1, 22.333);   // 20 + 2 (tan 35° + tan 25°)
  EXPECT_DOUBLE_EQ(s.p1s, 163.286);  // rounded up
  EXPECT_DOUBLE_EQ(s.p2s, 55.822);
  EXPECT_DOUBLE_EQ(s.b, 20);
  EXPECT_DOUBLE_EQ(s.p1, 160);
  EXPECT_DOUBLE_EQ(s.p2, 40);
}

// The first spread is always computed submerged. The second layer starts from its result, so
// second.b and second.p1 equal the first's b1 and p1s.
TEST(LoadSpread, SecondLayerFromTheFirstSpread) {
  struct Row {
    double tide;
    int terms;
    double p;
  };
  for (const Row& r : {Row{1.0, 1, 121.913}, Row{-13.0, 2, 131.913}}) {
    BearingCase c;
    c.tide(1.0);
    LoadSpread first, second;
    calc_suteishi_hanryoku(*c.run, 0, 0, 0, 0, first, reaction());
    // The tide changes only after the first call, so only the second layer sees the cut at -13.
    // That cut raises the pressure by 10, to 131.913.
    c.tide(r.tide);
    calc_nisou_hanryoku(*c.run, 0, 0, second, reaction(), first);
    EXPECT_DOUBLE_EQ(second.b, 22.309) << r.tide;
    EXPECT_DOUBLE_EQ(second.p1, 109.650) << r.tide;
    EXPECT_DOUBLE_EQ(second.b1, 25.773) << r.tide;
    EXPECT_DOUBLE_EQ(second.p1s, r.p) << r.tide;
    EXPECT_DOUBLE_EQ(second.p2s, r.p) << r.tide;
    EXPECT_EQ(second.terms, r.terms) << r.tide;
    EXPECT_DOUBLE_EQ(second.depth, 3) << r.tide;
    EXPECT_DOUBLE_EQ(second.bottom_level, -12) << r.tide;
    EXPECT_DOUBLE_EQ(second.lower_level, -15) << r.tide;
  }
}

// The layers go from the wall base at -10 to -15, a depth of 5. In each pair of rows, equal unit
// weights where the layers meet give one term fewer than unequal ones.
TEST(LoadSpread, SecondLayerFromTheWallBase) {
  struct Row {
    const char* what;
    double tide;
    bool same;  // the two unit weights that meet are equal
    int terms;
    double p;
  };
  const Row rows[] = {
      {"submerged", 1.0, false, 2, 124.598},
      {"submerged, same γ'", 1.0, true, 1, 127.598},
      {"tide at the base is submerged", -10.0, false, 2, 124.598},
      {"cut in the mound", -11.0, false, 3, 132.598},
      {"cut in the mound, same γ'", -11.0, true, 2, 135.598},
      {"cut in the sand", -13.0, false, 3, 150.598},
      {"cut in the sand, same γ", -13.0, true, 2, 149.598},
      {"dry", -16.0, false, 2, 170.598},
      {"dry, same γ", -16.0, true, 1, 167.598},
  };
  for (const Row& r : rows) {
    BearingCase c;
    c.tide(r.tide);
    // "Same" makes γb' = γa' = 10 in the submerged rows, γb = γa = 18 in the others.
    if (r.same && r.tide > -12) c.section().gamma_b_sub = 10;
    // -12 is the mound bottom. Above it the meeting weights are the submerged ones, and below it
    // the dry ones.
    if (r.same && r.tide <= -12) c.section().gamma_b = 18;
    LoadSpread s;
    calc_nisou_hanryoku_teimen(*c.run, 0, 0, 0, 0, s, reaction());
    EXPECT_DOUBLE_EQ(s.b1, 25.774) << r.what;
    EXPECT_EQ(s.terms, r.terms) << r.what;
    EXPECT_DOUBLE_EQ(s.p1s, r.p) << r.what;
    EXPECT_DOUBLE_EQ(s.depth, 5) << r.what;
    EXPECT_DOUBLE_EQ(s.lower_level, -15) << r.what;
  }
}

// Each row runs on both sides. Side 0 passes -1 and reads the *2 fields, and side 1 passes 1 and
// reads the *1 fields, so a result of 99 would mean the wrong side was read.
TEST(LimitShoulderWidth, UpperGroundWidthTakesTheSmallerAndATieTakesTheExcavation) {
  struct Row {
    const char* what;
    double ds1, ds2, l, s, tl, ts;
    double avail, adopted_l, adopted_s;
  };
  const Row rows[] = {
      {"excavation narrower", 5, 2, 4, 6, 3, 4, 5, 3, 4},
      {"mound narrower", 5, 2, 1, 2, 3, 4, 2, 1, 2},
      {"tie takes the excavation", 5, 2, 4, 2, 3, 4, 5, 3, 4},
      {"no embedment: the mound", 5, 0.00005, 4, 6, 3, 4, 7, 4, 6},
      {"mound not above the sea bed: slope scaled", 2, 4, 4, 6, 3, 4, 4, 3, 2},
  };
  for (const Row& r : rows) {
    for (int side : {0, 1}) {
      BearingCase c;
      GroundSection& g = c.section();
      // The other side's values are nonsense, so that using them shows.
      g.l1 = g.l2 = g.s1 = g.s2 = g.tl1 = g.tl2 = g.ts1 = g.ts2 = 99;
      (side == 0 ? g.l2 : g.l1) = r.l, (side == 0 ? g.s2 : g.s1) = r.s;
      (side == 0 ? g.tl2 : g.tl1) = r.tl, (side == 0 ? g.ts2 : g.ts1) = r.ts;
      GroundLevels levels;
      levels.d = r.ds1, levels.ds2 = r.ds2;
      LimitShoulderWidth w;
      // The sign of the third argument chooses the side whose fields are read.
      calc_joso_suihei_haba(*c.run, 0, side == 0 ? -1 : 1, levels, w);
      EXPECT_DOUBLE_EQ(w.avail, r.avail) << r.what << " side " << side;
      EXPECT_DOUBLE_EQ(w.l, r.adopted_l) << r.what << " side " << side;
      EXPECT_DOUBLE_EQ(w.s, r.adopted_s) << r.what << " side " << side;
    }
  }
}

// Ln of a sand lower layer at φ 30° (K = 4.290), D 2 m on the 20 m base:
// 96.86 m for the uniform reaction; a clay lower layer: 23.54 m.
TEST(LimitShoulderWidth, DecisionAtAndAboveTheAvailableWidth) {
  // limit_case is 3 when Ln equals the available width and 1 when Ln is larger, which also sets
  // composite_used. When DS1 equals DS2 (2 and 2), it goes to the boundary with case 2.
  struct Row {
    const char* what;
    bool clay;
    double ds2, l, tl;
    int limit_case, composite;
  };
  const Row rows[] = {
      {"sand, Ln equal to the width: infinite", false, 0, 96.86, 0, 3, 0},
      {"sand, Ln larger: finite, composite reaction", false, 0, 96.859, 0, 1, 1},
      {"sand, Ln larger, DS1 = DS2: to the boundary", false, 2, 96.859, 1, 2, 0},
      {"clay, Ln equal to the width", true, 0, 23.54, 0, 3, 0},
      {"clay, Ln larger", true, 0, 23.539, 0, 1, 1},
      {"clay, Ln larger, DS1 = DS2", true, 2, 23.539, 1, 2, 0},
  };
  for (const Row& r : rows) {
    BearingCase c;
    GroundSection& g = c.section();
    g.phi = 30;
    g.l2 = r.l, g.s2 = 0, g.tl2 = r.tl, g.ts2 = 0;
    GroundLevels levels;
    levels.d = 2, levels.ds2 = r.ds2;
    LimitShoulderWidth w;
    const BaseReaction base = reaction();
    // The returned case must match the one stored in levels.
    const int got = r.clay ? calc_genkai_katahaba_clay(*c.run, 0, 0, levels, base, w)
                           : calc_genkai_katahaba_sand(*c.run, 0, 0, levels, base, w);
    EXPECT_EQ(got, r.limit_case) << r.what;
    EXPECT_EQ(levels.limit_case, r.limit_case) << r.what;
    EXPECT_EQ(levels.composite_used, r.composite) << r.what;
    EXPECT_DOUBLE_EQ(w.ln, r.clay ? 23.54 : 96.86) << r.what;
    // ln_ratio is Ln over the 20 m base: 96.86 / 20 = 4.843 and 23.54 / 20 = 1.177.
    EXPECT_DOUBLE_EQ(w.ln_ratio, r.clay ? 1.177 : 4.843) << r.what;
    // lower_kind records the lower layer: 0 for sand and 1 for clay.
    EXPECT_EQ(w.lower_kind, r.clay ? 1 : 0) << r.what;
    if (!r.clay) {
      EXPECT_DOUBLE_EQ(w.k_factor, 4.290) << r.what;
    }
  }
}

// With the eccentricity reversed, Ln grows smaller than for the uniform reaction. The ratio is
// still over 20: 76.04 / 20 = 3.802 and 15.8 / 20 = 0.790.
TEST(LimitShoulderWidth, ReversedEccentricityAddsItsTerms) {
  BearingCase c;
  c.section().phi = 30;
  GroundLevels levels;
  levels.d = 2;
  LimitShoulderWidth w;
  const BaseReaction base = reaction(160, 40, 8, 125, -2, 5, kReversedTrapezoid);
  calc_genkai_katahaba_sand(*c.run, 0, 0, levels, base, w);
  EXPECT_DOUBLE_EQ(w.ln_ratio, 3.802);
  EXPECT_DOUBLE_EQ(w.ln, 76.04);
  // The same w and levels are reused, so the clay call overwrites the sand values just checked.
  calc_genkai_katahaba_clay(*c.run, 0, 0, levels, base, w);
  EXPECT_DOUBLE_EQ(w.ln_ratio, 0.790);
  EXPECT_DOUBLE_EQ(w.ln, 15.8);
}

// A uniform reaction gives equal lf1 and lf2. Side 0 takes the toe length from l2 (5).
TEST(CompositeReaction, UniformReactionHasNoEccentricity) {
  BearingCase c;
  GroundSection& g = c.section();
  g.l1 = 10, g.s1 = 2, g.l2 = 5, g.s2 = 1.5;
  GroundLevels levels;
  levels.d = 2;
  MoundBottomReaction m;
  calc_gosei_hanryoku(*c.run, 0, 0, 0, 0, levels, reaction(), m);
  EXPECT_DOUBLE_EQ(m.lf1, 11.155);
  EXPECT_DOUBLE_EQ(m.lf2, 11.155);
  EXPECT_DOUBLE_EQ(m.q_mb, 89.646);
  // q_r is the mound's 2 m under water at γ' 10: 2 × 10 = 20.
  EXPECT_DOUBLE_EQ(m.q_r, 20);
  EXPECT_EQ(m.split, 0);
  EXPECT_DOUBLE_EQ(m.l_toe, 5);  // side 0: the harbour side is the toe
  EXPECT_DOUBLE_EQ(m.lr1, 15.75);
  EXPECT_DOUBLE_EQ(m.lr2, 21);
  EXPECT_DOUBLE_EQ(m.p, 2735.002);
  EXPECT_DOUBLE_EQ(m.m1, 8058.131);
  EXPECT_DOUBLE_EQ(m.m2, 9987.506);
  EXPECT_DOUBLE_EQ(m.q_g, 103.928);
  EXPECT_DOUBLE_EQ(m.l1g, 12.453);
  EXPECT_DOUBLE_EQ(m.l2g, 13.864);
}

// Side 1 takes the toe length from l1 (10). The tide at -11 splits the mound.
TEST(CompositeReaction, EccentricSideOneWithTheTideInTheMound) {
  BearingCase c;
  GroundSection& g = c.section();
  g.l1 = 10, g.s1 = 2, g.l2 = 5, g.s2 = 1.5;
  c.tide(-11);
  GroundLevels levels;
  levels.d = 2;
  MoundBottomReaction m;
  calc_gosei_hanryoku(*c.run, 0, 0, 1, 0, levels, reaction(160, 40, 8, 125, 2, 5, kTrapezoid), m);
  EXPECT_DOUBLE_EQ(m.lf1, 9.4);
  EXPECT_DOUBLE_EQ(m.lf2, 8.933);
  EXPECT_DOUBLE_EQ(m.q_mb, 109.093);
  EXPECT_EQ(m.split, 1);
  // t_dry is the depth from the base at -10 down to the tide at -11, which is 1.
  EXPECT_DOUBLE_EQ(m.t_dry, 1);
  // q_r combines the dry and submerged parts: 1 × 18 + 1 × 10 = 28.
  EXPECT_DOUBLE_EQ(m.q_r, 28);
  EXPECT_DOUBLE_EQ(m.l_toe, 10);  // side 1: the sea side is the toe
  EXPECT_DOUBLE_EQ(m.lr1, 21);
  EXPECT_DOUBLE_EQ(m.p, 3029.002);
  EXPECT_DOUBLE_EQ(m.m1, 9873.729);
  EXPECT_DOUBLE_EQ(m.m2, 8763.603);
  EXPECT_DOUBLE_EQ(m.q_g, 123.181);
  EXPECT_DOUBLE_EQ(m.l1g, 12.661);
  EXPECT_DOUBLE_EQ(m.l2g, 11.928);
}

}  // namespace
}  // namespace qdx::engine::testing
