// The allowable bearing capacity of sand, clay and SCP-improved ground under
// both standards and both design methods, the range of the clay practical
// formula, and the divisors of zero that leave a capacity without a value.
// Expected values: bearing_hand_check.py.
#include <gtest/gtest.h>

#include <string>

#include "engine/checks/bearing_capacity.h"
#include "engine/checks/load_spread.h"
#include "engine/checks/tests/bearing_fixture.h"

namespace qdx::engine::testing {
namespace {

// Tests the three bearing-capacity routines (sand, clay and sand-compaction-pile ground) and
// calc_meyerhof against fixed expected values, and checks that zero divisors in the spread and
// composite reactions stop the run. Each fixture derives from BearingCase and fills ground section
// 0 and the design factor tables in its constructor. Its helper then calls the routine on that
// section, with a LoadSpread from spread_of. Tests change one input, such as tide, standard,
// method or factor mode, before calling. A stop shows as ending_status -1 with exactly one
// captured message. kWave is the second index of safety_factor and bearing_resistance_factor, and
// it is also passed to every routine.
constexpr int kWave = 0;

// Meyerhof's published table (1963): φ, Nq, Nγ.
TEST(Meyerhof, AgreesWithThePublishedTable) {
  // Each row is φ, Nq, Nγ; a tolerance of 0.005 accepts any result that rounds to the table's two
  // decimals.
  const double table[][3] = {{30, 18.40, 15.67}, {35, 33.30, 37.15}, {40, 64.20, 93.69}};
  for (const auto& row : table) {
    const BearingFactors f = calc_meyerhof(row[0]);
    EXPECT_NEAR(f.n_q, row[1], 0.005) << row[0];
    EXPECT_NEAR(f.n_gamma, row[2], 0.005) << row[0];
  }
}

// Only the width b1 and the two edge pressures are set; the rest of the LoadSpread is left as its
// default construction leaves it.
LoadSpread spread_of(double b1, double p1, double p2) {
  LoadSpread s;
  s.b1 = b1, s.p1s = p1, s.p2s = p2;
  return s;
}

// Sets both the safety factor (row 2, 2.5) and the resistance factor (row 0, 0.4), so s.f shows
// which one the chosen method read.
struct SandCase : BearingCase {
  SandCase() {
    GroundSection& g = section();
    g.section_type = 1;
    g.gamma_b_sub = 10;
    g.phi = 30;
    g.bearing_factor_mode = 1;
    run->design.safety_factor[2][kWave] = 2.5;
    run->design.bearing_resistance_factor[0][kWave] = 0.4;
  }
  // The default spread, 22.309 m wide under a uniform 109.65, is what every width/p1/p2
  // expectation checks unless a composite reaction replaces it.
  SandBearing sand(GroundLevels levels = {}, const LoadSpread& first = spread_of(22.309, 109.65, 109.65),
                   const MoundBottomReaction& mound = {}) {
    SandBearing s;
    calc_shiji_sand(*run, 0, 0, kWave, 0, 0, s, levels, first, mound);
    return s;
  }
};

// y -10, DS1 2, DS2 1, γa 18/10, γb' 10, γc 17/9, β 0.5.
TEST(SandBearing, BothMethodsAndBothFactorModes) {
  struct Row {
    const char* what;
    int partial, factor_mode;
    double tide, qa, n_gamma, n_q;
  };
  // Under factor mode 1 the reported Nγ 15.67 and Nq 18.40 are Meyerhof's values for φ 30; under
  // mode 0 they are the section's inputs 20 and 10.
  const Row rows[] = {
      {"safety factor, Meyerhof (Nq - 1)", 0, 1, 1.0, 847.364, 15.67, 18.40},
      {"partial factors halve the Nγ term and multiply by γR", 1, 1, 1.0, 497.782, 15.67, 18.40},
      {"input factors (Nq)", 0, 0, 1.0, 981.360, 20, 10},
      {"tide cuts both layers", 0, 1, -11.5, 934.884, 15.67, 18.40},
      {"tide at the cover's top", 0, 1, -11.0, 903.044, 15.67, 18.40},
  };
  for (const Row& r : rows) {
    SandCase c;
    c.run->design.partial_factor_method = r.partial;
    c.section().bearing_factor_mode = r.factor_mode;
    // Both inputs are set on every row, so only factor_mode decides whether they are used.
    c.section().n_gamma = 20, c.section().n_q = 10;
    c.tide(r.tide);
    const SandBearing s = c.sand();
    EXPECT_DOUBLE_EQ(s.qa, r.qa) << r.what;
    EXPECT_DOUBLE_EQ(s.n_gamma, r.n_gamma) << r.what;
    EXPECT_DOUBLE_EQ(s.n_q, r.n_q) << r.what;
    EXPECT_DOUBLE_EQ(s.f, r.partial ? 0.4 : 2.5) << r.what;
    EXPECT_DOUBLE_EQ(s.width, 22.309) << r.what;
    EXPECT_DOUBLE_EQ(s.p1, 109.65) << r.what;
    EXPECT_DOUBLE_EQ(s.p2, 109.65) << r.what;
  }
}

TEST(SandBearing, LayersCutByTheTide) {
  SandCase c;
  c.tide(-11.5);
  const SandBearing s = c.sand();
  EXPECT_EQ(s.split1, 1);
  EXPECT_DOUBLE_EQ(s.t1_dry, 1.5);
  EXPECT_DOUBLE_EQ(s.t1_wet, 0.5);
  EXPECT_EQ(s.split2, 1);
  EXPECT_DOUBLE_EQ(s.t2_dry, 0.5);
  EXPECT_DOUBLE_EQ(s.g2, 17);
  c.tide(-13);
  const SandBearing dry = c.sand();
  EXPECT_EQ(dry.split1, 2);
  EXPECT_EQ(dry.split2, 2);
}

// Over a finite upper layer the Nq term takes only the part below the sea
// bed, with the lighter cover soil when the section asks for it; the load is
// qG over L1 + L2.
TEST(SandBearing, FiniteUpperLayerWithTheCompositeReaction) {
  // With composite_used the reaction replaces the spread. The width becomes l1g + l2g = 12.453 +
  // 17.547 = 30, p1 becomes q_g and p2 becomes 0. g1_sub 9 is the fixture's gamma_c_sub.
  SandCase c;
  c.section().nq_gamma_mode = 1;
  GroundLevels levels;
  levels.limit_case = 1, levels.composite_used = 1;
  MoundBottomReaction m;
  m.q_g = 103.928, m.l1g = 12.453, m.l2g = 17.547;
  const SandBearing s = c.sand(levels, {}, m);
  EXPECT_DOUBLE_EQ(s.qa, 1011.84);
  EXPECT_DOUBLE_EQ(s.width, 30);
  EXPECT_DOUBLE_EQ(s.p1, 103.928);
  EXPECT_DOUBLE_EQ(s.p2, 0);
  EXPECT_DOUBLE_EQ(s.g1_sub, 9);
  EXPECT_DOUBLE_EQ(s.t1_wet, 1);
}

// Codes 5 and 7 give the same φ. Whatever phi_calc comes out, Nq and qa keep the φ 30 values of
// the sand case.
TEST(SandBearing, FrictionAngleFormulaIsOnlyReported) {
  struct Row {
    int code;
    double phi_calc;
    int a, b;
  };
  for (const Row& r : {Row{1, 26.0, 12, 15}, Row{4, 29.1, 20, 15}, Row{5, 27.2, 15, 15}, Row{7, 27.2, 15, 15},
                       Row{6, 30.0, 15, 15}}) {
    SandCase c;
    c.section().mean_n = 10;
    c.section().phi_formula = r.code;
    const SandBearing s = c.sand();
    EXPECT_DOUBLE_EQ(s.phi_calc, r.phi_calc) << r.code;
    EXPECT_EQ(s.phi_a, r.a) << r.code;
    EXPECT_EQ(s.phi_b, r.b) << r.code;
    EXPECT_DOUBLE_EQ(s.n_q, 18.40) << r.code;  // always from the adopted φ
    EXPECT_DOUBLE_EQ(s.qa, 847.364) << r.code;
  }
}

// Clay cases read safety factor row 3 (1.5) and resistance factor row 1 (0.66); cohesion is k = 2
// and c = 10, taken at -12.
struct ClayCase : BearingCase {
  ClayCase() {
    GroundSection& g = section();
    g.section_type = 3;
    g.dn1 = 2, g.dn2 = 1;  // clay surface at -12
    g.cohesion_k = 2, g.cohesion_c = 10, g.cohesion_level = -12;
    run->design.safety_factor[3][kWave] = 1.5;
    run->design.bearing_resistance_factor[1][kWave] = 0.66;
  }
  ClayBearing clay(double width, GroundLevels levels = {}, const MoundBottomReaction& mound = {}) {
    ClayBearing b;
    calc_shiji_clay(*run, 0, 0, kWave, 0, 0, b, levels, spread_of(width, 120, 80), mound);
    return b;
  }
};

TEST(ClayBearing, HarbourPracticalFormulaUpToItsRange) {
  for (int partial : {0, 1}) {
    ClayCase c;
    c.run->design.partial_factor_method = partial;
    // k B / c0 = 2 × 20 / 10 = 4.0, the largest ratio still accepted, which selects formula 3 with
    // coefficients 1.018 and 5.14.
    const ClayBearing b = c.clay(20);  // k B / c0 = 4.0 exactly
    EXPECT_DOUBLE_EQ(b.qa, partial ? 69.799 : 70.413) << partial;
    EXPECT_EQ(b.formula, 3);
    EXPECT_DOUBLE_EQ(b.coef_kb, 1.018);
    EXPECT_DOUBLE_EQ(b.coef_c, 5.14);
    EXPECT_DOUBLE_EQ(b.c0, 10);
    EXPECT_DOUBLE_EQ(b.t2_wet, 1);
    EXPECT_DOUBLE_EQ(b.width, 20);
    EXPECT_DOUBLE_EQ(b.p1, 120);
    EXPECT_DOUBLE_EQ(b.p2, 80);
  }
}

TEST(ClayBearing, OutsideTheRangeEndsTheRun) {
  struct Row {
    const char* what;
    double c, width;
  };
  // 2 × 20.005 / 10 = 4.001 is just past the limit; zero and negative c0 stop with the same
  // message.
  const Row rows[] = {{"k B / c0 = 4.001", 10, 20.005}, {"c0 = 0", 0, 20}, {"negative c0", -5, 20}};
  for (const Row& r : rows) {
    ClayCase c;
    c.section().cohesion_c = r.c;
    EXPECT_EQ(ending_status([&] { c.clay(r.width); }), -1) << r.what;
    ASSERT_EQ(c.captured.messages.size(), 1u) << r.what;
    EXPECT_EQ(c.captured.messages[0], "粘性土許容支持力|実用式の範囲外のため処理を中止します") << r.what;
  }
}

// The stop goes through the run's one ending: "mode.flg" -1 and exit code 1.
TEST(ClayBearing, RangeStopWritesModeFlagAndExitsWithOne) {
  // c0 9.99 gives 2 × 20 / 9.99 ≈ 4.004, outside the range. Body adapts the call to run_to_end's
  // plain function pointer by passing the case as the context.
  ClayCase c;
  c.section().cohesion_c = 9.99;
  struct Body {
    static void run(void* context) { static_cast<ClayCase*>(context)->clay(20); }
  };
  EXPECT_EQ(run_to_end(c.dir.path(), &Body::run, &c), 1);
  EXPECT_EQ(c.dir.read("mode.flg"), "-1\r\n");
}

TEST(ClayBearing, FishingPortFormulasDivideUnderBothMethods) {
  struct Row {
    const char* what;
    int partial;
    double k, width;
    int formula;
    double qa;
  };
  // Under design standard 2 the formula follows H/B: 0.4 at width 20 gives formula 1, 0.32 at
  // width 25 gives formula 2, and a k below 0.00001 gives formula 0. The partial-factor row still
  // divides by F.
  const Row rows[] = {
      {"H/B exactly 0.4", 0, 1, 20, 1, 62.973},
      {"H/B 0.32", 0, 1, 25, 2, 65.680},
      {"k below 0.00001", 0, 0.000005, 20, 0, 38.440},
      {"partial factors still divide", 1, 1, 20, 1, 131.666},
  };
  for (const Row& r : rows) {
    ClayCase c;
    c.run->design.design_standard = 2;
    c.run->design.partial_factor_method = r.partial;
    c.section().cohesion_k = r.k, c.section().cohesion_c = 8;
    const ClayBearing b = c.clay(r.width);
    EXPECT_EQ(b.formula, r.formula) << r.what;
    EXPECT_DOUBLE_EQ(b.qa, r.qa) << r.what;
  }
}

// Type 2 puts sand layers over the clay, yet the capacity equals the type 3 value 70.413.
TEST(ClayBearing, UnderSandTheClaySurfaceIsBelowBothLayers) {
  ClayCase c;
  c.section().section_type = 2;
  c.section().ds1 = 1, c.section().dn1 = 1;  // clay at -12 again
  EXPECT_DOUBLE_EQ(c.clay(20).qa, 70.413);
}

TEST(ClayBearing, FishingPortCompositeReactionLoadsTheClay) {
  ClayCase c;
  c.run->design.design_standard = 2;
  c.section().cohesion_k = 1, c.section().cohesion_c = 8;
  GroundLevels levels;
  levels.composite_used = 1;
  MoundBottomReaction m;
  m.q_g = 150, m.l1g = 12, m.l2g = 8;
  // The width argument 99 is overridden by l1g + l2g = 20, and qa equals the H/B 0.4 row's 62.973.
  const ClayBearing b = c.clay(99, levels, m);
  EXPECT_DOUBLE_EQ(b.width, 20);
  EXPECT_DOUBLE_EQ(b.p1, 150);
  EXPECT_DOUBLE_EQ(b.p2, 0);
  EXPECT_DOUBLE_EQ(b.qa, 62.973);
}

// scp_level is -15 for type 4 and -12 for type 5. Safety factor rows 4 (2.5) and 5 (1.2) feed the
// sand and the clay parts. The tests expect β 0.5, the fixture's value, although shape_beta is set
// to 1.0 here.
struct ScpCase : BearingCase {
  ScpCase(int type) {
    GroundSection& g = section();
    g.section_type = type;
    g.shape_beta = 1.0;  // not used by the sand piles
    g.scp_alpha = 0.7, g.scp_gamma = 9, g.scp_n_gamma = 15, g.scp_n_q = 20;
    g.scp_k = 1, g.scp_c = 10, g.scp_level = type == 4 ? -15 : -12;
    run->design.safety_factor[4][kWave] = 2.5;
    run->design.safety_factor[5][kWave] = 1.2;
  }
  ScpBearing scp() {
    ScpBearing s;
    calc_shiji_scp(*run, 0, 0, kWave, 0, 0, s, spread_of(22.309, 130, 90));
    return s;
  }
};

TEST(ScpBearing, LayerCasesByTideLevel) {
  struct Row {
    int type;
    double tide;
    int layer_case;
    double t_a, t_a_sub, t_b, t_b_sub;
  };
  // Rows lower the tide step by step: type 4 runs through layer cases 1 to 4 and type 5 through
  // cases 5 to 7. The dry and submerged thicknesses of layer a always sum to 2, and for type 4
  // those of layer b sum to 3.
  const Row rows[] = {
      {4, 1.0, 1, 0, 2, 0, 3},  {4, -11.0, 2, 1, 1, 0, 3}, {4, -13.0, 3, 2, 0, 1, 2},
      {4, -15.0, 4, 2, 0, 3, 0}, {5, 1.0, 5, 0, 2, 0, 0},  {5, -10.0, 6, 0, 2, 0, 0},
      {5, -11.0, 6, 1, 1, 0, 0}, {5, -12.0, 7, 2, 0, 0, 0},
  };
  for (const Row& r : rows) {
    ScpCase c(r.type);
    c.tide(r.tide);
    const ScpBearing s = c.scp();
    const std::string what = "type " + std::to_string(r.type) + " tide " + std::to_string(r.tide);
    EXPECT_EQ(s.layer_case, r.layer_case) << what;
    EXPECT_DOUBLE_EQ(s.t_a, r.t_a) << what;
    EXPECT_DOUBLE_EQ(s.t_a_sub, r.t_a_sub) << what;
    EXPECT_DOUBLE_EQ(s.t_b, r.t_b) << what;
    EXPECT_DOUBLE_EQ(s.t_b_sub, r.t_b_sub) << what;
    EXPECT_DOUBLE_EQ(s.beta, 0.5) << what;
  }
}

TEST(ScpBearing, SandPilesClayAndOverburden) {
  struct Row {
    const char* what;
    int type, standard;
    double tide;
    int formula;
    double qas, qac, qa;
  };
  // qa is more than qas + qac in each row: by 10 for type 5 (533.640 + 18.528 → 562.168) and by 9
  // for type 4. The fishing-port row changes only qac and the formula.
  const Row rows[] = {
      {"improved ground under the mound", 5, 1, 1.0, 3, 533.640, 18.528, 562.168},
      {"under sand, tide in the sand", 4, 1, -13.0, 3, 830.440, 18.528, 857.968},
      {"under sand, fishing port", 4, 2, -13.0, 1, 830.440, 24.062, 863.502},
  };
  for (const Row& r : rows) {
    ScpCase c(r.type);
    c.run->design.design_standard = r.standard;
    c.tide(r.tide);
    const ScpBearing s = c.scp();
    EXPECT_EQ(s.formula, r.formula) << r.what;
    EXPECT_DOUBLE_EQ(s.c0, 10) << r.what;
    EXPECT_DOUBLE_EQ(s.qas, r.qas) << r.what;
    EXPECT_DOUBLE_EQ(s.qac, r.qac) << r.what;
    EXPECT_DOUBLE_EQ(s.qa, r.qa) << r.what;
    EXPECT_DOUBLE_EQ(s.width, 22.309) << r.what;
    EXPECT_DOUBLE_EQ(s.p1, 130) << r.what;
  }
}

TEST(ScpBearing, ClayBetweenThePilesHasTheHarbourRange) {
  ScpCase c(5);
  c.section().scp_c = 0;
  // With scp_c 0 the clay between the piles stops with the same range message as plain clay
  // ground.
  EXPECT_EQ(ending_status([&] { c.scp(); }), -1);
  ASSERT_EQ(c.captured.messages.size(), 1u);
  EXPECT_EQ(c.captured.messages[0], "粘性土許容支持力|実用式の範囲外のため処理を中止します");
}

// Each divisor that the formulas leave open ends the run with a message that
// names the ground section and the zero.
TEST(BearingDivisors, ZeroEndsTheRunNamingTheSection) {
  struct Row {
    const char* what;
    void (*act)(BearingCase&);
    const char* quantity;
  };
  // Each row reaches its divisor with the others kept nonzero. Clay rows set cohesion 10 to pass
  // the range check, "loaded width" sets F so that only B' is zero, and "SCP Fc" sets Fs so the
  // run gets as far as Fc. The F rows rely on the factor tables that BearingCase leaves unset.
  const Row rows[] = {
      {"spread width b1", [](BearingCase& c) {
         c.section(1).ds1 = 0;
         BaseReaction r = reaction();
         r.b = 0;
         LoadSpread s;
         calc_suteishi_hanryoku(*c.run, 1, 0, 0, 0, s, r);
       }, "荷重分散幅 b1"},
      {"composite widths", [](BearingCase& c) {
         GroundLevels l;
         MoundBottomReaction m;
         calc_gosei_hanryoku(*c.run, 1, 0, 0, 0, l, reaction(0, 0, 0, 0), m);
       }, "合成地盤反力の分散幅 Lf1+Lf2"},
      {"composite load P", [](BearingCase& c) {
         c.section(1).gamma_a = c.section(1).gamma_a_sub = 0;
         GroundLevels l;
         l.d = 2;
         MoundBottomReaction m;
         calc_gosei_hanryoku(*c.run, 1, 0, 0, 0, l, reaction(0, 0, 10, 0), m);
       }, "合成地盤反力の荷重 P"},
      {"sand F", [](BearingCase& c) {
         SandBearing s;
         calc_shiji_sand(*c.run, 1, 0, kWave, 0, 0, s, {}, spread_of(20, 100, 100), {});
       }, "砂質土地盤の安全率 F"},
      {"clay F", [](BearingCase& c) {
         c.section(1).cohesion_c = 10;
         ClayBearing b;
         calc_shiji_clay(*c.run, 1, 0, kWave, 0, 0, b, {}, spread_of(20, 100, 100), {});
       }, "粘性土地盤の安全率 F"},
      {"fishing-port clay F under partial factors", [](BearingCase& c) {
         c.run->design.design_standard = 2, c.run->design.partial_factor_method = 1;
         c.section(1).cohesion_c = 10;
         ClayBearing b;
         calc_shiji_clay(*c.run, 1, 0, kWave, 0, 0, b, {}, spread_of(20, 100, 100), {});
       }, "粘性土地盤の安全率 F"},
      {"fishing-port clay loaded width", [](BearingCase& c) {
         c.run->design.design_standard = 2, c.run->design.safety_factor[3][kWave] = 1.5;
         c.section(1).cohesion_k = 1, c.section(1).cohesion_c = 10;
         ClayBearing b;
         calc_shiji_clay(*c.run, 1, 0, kWave, 0, 0, b, {}, spread_of(0, 100, 100), {});
       }, "載荷幅 B'"},
      {"SCP Fs", [](BearingCase& c) {
         c.section(1).section_type = 5;
         ScpBearing s;
         calc_shiji_scp(*c.run, 1, 0, kWave, 0, 0, s, spread_of(20, 100, 100));
       }, "SCP地盤(砂)の安全率 Fs"},
      {"SCP Fc", [](BearingCase& c) {
         c.section(1).section_type = 5, c.section(1).scp_c = 10;
         c.run->design.safety_factor[4][kWave] = 2.5;
         ScpBearing s;
         calc_shiji_scp(*c.run, 1, 0, kWave, 0, 0, s, spread_of(20, 100, 100));
       }, "SCP地盤(粘)の安全率 Fc"},
  };
  for (const Row& r : rows) {
    BearingCase c;
    // Section 1 starts as a copy of section 0, so only each row's own changes differ; every
    // routine is called with section index 1, which the message names as section B.
    c.section(1) = c.section(0);
    EXPECT_EQ(ending_status([&] { r.act(c); }), -1) << r.what;
    ASSERT_EQ(c.captured.messages.size(), 1u) << r.what;
    EXPECT_EQ(c.captured.messages[0],
              std::string("error|支持力を計算できません。\n地盤断面B : ") + r.quantity + " が 0 です。処理を中止します。")
        << r.what;
  }
}

}  // namespace
}  // namespace qdx::engine::testing
