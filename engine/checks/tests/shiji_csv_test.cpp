// The bearing CSV from bearing records filled by hand: every formula line
// shows the numbers it was computed from, so the expected lines below are
// the formulas recomputed by hand.
#include <gtest/gtest.h>

#include "engine/checks/shiji_csv.h"
#include "engine/checks/tests/report_fixture.h"

namespace qdx::engine::testing {
namespace {

constexpr const char* kShijiCsv = "各ケースの支持力.CSV";

struct CsvCase : ReportCase {
  CsvCase() {
    for (auto& slot : run->design.case_switch)
      for (int& s : slot) s = kCaseSkipped;
    study(kCrest);
    run->design.ground_section_count = 0;
    trapezoid(results->bearing[kCrest].base);
  }

  // V 2000 kN/m on B 20 m with e 1.0 m: x = 10 - 1 = 9 = (20000 - 2000)/2000,
  // p1 = (1 + 6/20) × 100 = 130, p2 = (1 - 6/20) × 100 = 70.
  static void trapezoid(BaseReaction& b) {
    b.v = 2000, b.mv = 20000, b.mh = 2000;
    b.base_width = 20, b.b = 20, b.x = 9, b.e = 1;
    b.state = kTrapezoid, b.p1 = 130, b.p2 = 70;
  }

  std::vector<std::string> csv() {
    write_shiji_csv(*run, *results);
    return lines(kShijiCsv);
  }
};

TEST(ShijiCsv, TrapezoidWithoutGroundSections) {
  CsvCase c;
  const std::vector<std::string> expected = {
      " H.W.L.  +1.000m 波圧時－波の山",
      ",【底面反力】",
      ",, x = (Mv-Mh)/V = (20000.000-2000.000)/2000.000 = 9.000 (m)",
      ",, e = b/2-x = 20.000/2.0-9.000 = 1.000 (m)",
      ",,台形分布",
      ",,p1 = (1+6*e/b)*(v/b) = (1.0+6.0*1.000/20.000)*(2000.000/20.000) = 130.000 (kN/m2)",
      ",,p2 = (1-6*e/b)*(v/b) = (1.0-6.0*1.000/20.000)*(2000.000/20.000) = 70.000 (kN/m2)",
      ",, b = 20.000 (m)",
      "",
      ",【支持地盤】",
      ""};
  EXPECT_EQ(c.csv(), expected);
}

TEST(ShijiCsv, CasesRunSlotBySlotAndPatternNamesFollowThePattern) {
  CsvCase c;
  c.study(kHarbourQuake);
  c.study(kCrest, 1);
  c.run->tide_report_name[1] = "L.W.L.";
  c.run->design.tide_level[1] = -0.5;
  const auto heads = starting_with(c.csv(), " ");
  const std::vector<std::string> expected = {" H.W.L.  +1.000m 波圧時－波の山", " H.W.L.  +1.000m 地震時－港内側",
                                             " L.W.L.  -0.500m 波圧時－波の山"};
  EXPECT_EQ(heads, expected);
}

TEST(ShijiCsv, TriangleAndUniformDistributions) {
  struct Row {
    int state;
    double e, x, x_dash, b, p1;
    std::vector<std::string> lines;
    double v = 2000;
  };
  // V 2000: p1 = 2/3 × 2000 / 2.5 = 533.333 with b' = 7.5; uniform p1 = 100.
  // At the toe (x = 0) or the heel (x' = 20 - 20 = 0), where 2V / 3x would
  // divide by 0, and beyond them (x = -1, or x' = 20 - 21 = -1 with the
  // reversed eccentricity), where it would be negative, the lever arm is
  // shown with what it means, never a formula of p1 or b'. A lifted wall (V -100, whose x = 5
  // would give the uniform p1 = -10 or a trapezoid or triangle of the same
  // sign) keeps the lines of x = (Mv - Mh) / V and e = b/2 - x, which divide
  // by it, with the dashes in place of their values, and shows its V with
  // what it means, in any state, in place of a diagram.
  const std::vector<std::string> kLifted = {",, x = (Mv-Mh)/V = (20000.000-2000.000)/(-100.000) = ---- (m)",
                                            ",, e = b/2-x = 20.000/2.0 - ---- = ---- (m)",
                                            ",,V = -100.000 (kN/m) < 0、壁体が浮き上がり、合力の作用位置と偏心量は求まらない",
                                            ",,壁体が浮き上がり、地盤反力は求まらない (p1 = ∞)"};
  const Row rows[] = {
      {kTriangle, 7.5, 2.5, 0, 7.5, 533.333,
       {",,三角形分布(通常偏心)", ",,p1 = 2/3*v/x = 2.0/3.0* 2000.000 / 2.500 = 533.333 (kN/m2)",
        ",,p2 = 0.000 (kN/m2)", ",,b' = 3*x' = 3.0 * 2.500 = 7.500 (m)"}},
      {kReversedTriangle, -7.5, 17.5, 2.5, 7.5, 533.333,
       {",,三角形分布(逆偏心)", ",,x' = b-x = 20.000 - 17.500 = 2.500 (m)",
        ",,p1 = 2/3*v/x = 2.0/3.0* 2000.000 / 2.500 = 533.333 (kN/m2)", ",,p2 = 0.000 (kN/m2)",
        ",,b' = 3*x' = 3.0 * 2.500 = 7.500 (m)"}},
      {kUniform, 0, 10, 0, 20, 100, {",,等分布", ",,p1 = p2 = v/b = 2000.000 / 20.000 = 100.000 (kN/m2)"}},
      {kTriangle, 10, 0, 0, 0, 0,
       {",,三角形分布(通常偏心)", ",,x = 0.000 (m)", ",,合力の作用位置が壁体底面の端にあり、地盤反力は求まらない (p1 = ∞)"}},
      {kReversedTriangle, -10, 20, 0, 0, 0,
       {",,三角形分布(逆偏心)", ",,x' = b-x = 20.000 - 20.000 = 0.000 (m)",
        ",,合力の作用位置が壁体底面の端にあり、地盤反力は求まらない (p1 = ∞)"}},
      {kTriangle, 11, -1, 0, 0, 0,
       {",,三角形分布(通常偏心)", ",,x = -1.000 (m) < 0",
        ",,合力の作用位置が壁体底面の外にあり、地盤反力は求まらない (p1 = ∞)"}},
      {kReversedTriangle, -11, 21, 0, 0, 0,
       {",,三角形分布(逆偏心)", ",,x' = b-x = 20.000 - 21.000 = -1.000 (m) < 0",
        ",,合力の作用位置が壁体底面の外にあり、地盤反力は求まらない (p1 = ∞)"}},
      {kUniform, 0, 5, 0, 0, 0,
       kLifted, -100},
      {kTriangle, 4, 1, 0, 0, 0,
       kLifted, -100},
      {kReversedTrapezoid, -1, 11, 0, 0, 0,
       kLifted, -100},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.x);
    CsvCase c;
    BaseReaction& b = c.results->bearing[kCrest].base;
    b.v = r.v;
    b.state = r.state, b.e = r.e, b.x = r.x, b.x_dash = r.x_dash, b.b = r.b;
    b.p1 = r.p1, b.p2 = r.state == kUniform && r.v > 0 ? 100 : 0;
    const auto l = c.csv();
    // After the heading and ",【底面反力】", the lines of x and e, which a
    // lifted wall's lines include.
    const size_t first = r.v < 0 ? 2 : 4;
    ASSERT_GE(l.size(), first + r.lines.size()) << r.state;
    EXPECT_EQ(l[1], ",【底面反力】");
    EXPECT_EQ(std::vector<std::string>(l.begin() + first, l.begin() + first + r.lines.size()), r.lines) << r.state;
    EXPECT_EQ(l[first + r.lines.size()], "") << r.state;
  }
}

// A lifted wall (V -100) keeps the rows of the wall base that a uniform
// distribution has, in the same order: x and e under their titles, with B
// in the line of e, and its V and what it means in place of the label and
// of p1 = p2 = V / B; every row after them stays where it is.
TEST(ShijiCsv, ALiftedWallKeepsTheRowsOfItsWallBase) {
  CsvCase uniform, lifted;
  for (CsvCase* c : {&uniform, &lifted}) {
    BaseReaction& b = c->results->bearing[kCrest].base;
    b.state = kUniform, b.e = 0, b.x = 10, b.p1 = b.p2 = 100;
  }
  BaseReaction& b = lifted.results->bearing[kCrest].base;
  b.v = -100, b.x = 5, b.p1 = b.p2 = b.b = 0, b.negative = 1;
  const auto o = uniform.csv(), l = lifted.csv();
  ASSERT_EQ(l.size(), o.size());
  auto title = [](const std::string& row) { return row.substr(0, row.find('=')); };
  for (size_t k : {0, 1, 2, 3}) EXPECT_EQ(title(l[k]), title(o[k])) << l[k];
  EXPECT_EQ(l[2], ",, x = (Mv-Mh)/V = (20000.000-2000.000)/(-100.000) = ---- (m)");
  EXPECT_EQ(l[3], ",, e = b/2-x = 20.000/2.0 - ---- = ---- (m)");
  EXPECT_EQ(std::vector<std::string>(l.begin() + 6, l.end()), std::vector<std::string>(o.begin() + 6, o.end()));
}

// A sand section of type 1 whose first spread carries b 20 m through D 2 m
// at θ 0: b1 = 20 + 2 × 2 tan 30° = 22.309.
struct SandCsvCase : CsvCase {
  SandCsvCase() {
    run->design.ground_section_count = 1;
    run->design.ground[0].section_type = 1;
    BearingResult& r = results->bearing[kCrest];
    LoadSpread& s = r.spread[0][0];
    s.b = 20, s.depth = 2, s.b1 = 22.309, s.p1 = 130, s.p2 = 70;
    s.g1 = 10, s.t1 = 2, s.g2 = 0, s.t2 = 0;
    // p1' = 20/22.309 × 130 + 10 × 2 = 136.545; p2' = 20/22.309 × 70 + 20 = 82.755.
    s.p1s = 136.545, s.p2s = 82.755;
    SandBearing& a = r.sand[0];
    a.beta = 0.5, a.gamma_1 = 10, a.width = 8, a.n_gamma = 20, a.n_q = 15;
    a.g1 = 18, a.t1_dry = 1, a.g1_sub = 10, a.t1_wet = 2;
    a.g2 = 18, a.t2_dry = 0, a.g2_sub = 10, a.t2_wet = 1;
  }
};

TEST(ShijiCsv, SpreadLinesOfTheFirstLayer) {
  SandCsvCase c;
  const auto l = c.csv();
  const int at = index_of(l, ",,A断面");
  ASSERT_GT(at, 0);
  const std::vector<std::string> expected = {
      ",,捨石底面の反力", ",,θ = tan-1(H/V) = tan-1(0.000/2000.000) = 0.0 (度)",
      ",,b1 = b + D*{tan(30+θ)+tan(30-θ)} = 20.000 + 2.000*{tan(30+0.0)+tan(30-0.0)} = 22.309 (m)",
      ",,p1' = b/b1*p1+γ'D = 20.000/22.309*130.000 + 10.000*2.000+0.000*0.000 = 136.545 (kN/m2) ",
      ",,p2' = b/b1*p2+γ'D = 20.000/22.309*70.000 + 10.000*2.000+0.000*0.000 = 82.755 (kN/m2) ", ",,砂のqa"};
  EXPECT_EQ(std::vector<std::string>(l.begin() + at + 1, l.begin() + at + 7), expected);
}

// The sand and clay lines show the formula that computed qa, so that a user
// who recomputes the line gets qa: F divides, γR of the partial-factor
// method multiplies (with the Nγ term halved) except in the fishing-port
// clay formulas, and factor mode 1 uses Nq − 1.
TEST(ShijiCsv, SandFormulaFollowsMethodAndFactorMode) {
  struct Row {
    int partial, mode, standard;
    double f, qa;
    const char* line;
  };
  // Nγ term β γ1 B Nγ = 0.5 × 10 × 8 × 20 = 800; Nq-term weight 18 × 1 + 10 × 2 = 38;
  // overburden 10 × 1 = 10.
  const Row rows[] = {
      // (800 + 38 × 15) / 2.5 + 10
      {0, 0, 1, 2.5, 558.0,
       ",,qa = 1/F(β・γ1・B・Nγ + γ2・D・Nq)+γ2・D = 1/2.5*(0.50*10.000*8.000*20.00 + "
       "(18.000*1.000+10.000*2.000)*15.00) + 18.000*0.000+10.000*1.000 = 558.000 (kN/m2)"},
      // (800 + 38 × 14) / 2.5 + 10
      {0, 1, 2, 2.5, 542.8,
       ",,qa = 1/F(β・γ1・B・Nγ + γ2・D・(Nq-1))+γ2・D = 1/2.5*(0.50*10.000*8.000*20.00 + "
       "(18.000*1.000+10.000*2.000)*(15.00-1.0)) + 18.000*0.000+10.000*1.000 = 542.800 (kN/m2)"},
      // (400 + 570) × 0.8 + 10
      {1, 0, 1, 0.8, 786.0,
       ",,qa = γR(1/2・β・γ1・B・Nγ + γ2・D・Nq)+γ2・D = 0.80*(0.5*0.50*10.000*8.000*20.00 + "
       "(18.000*1.000+10.000*2.000)*15.00) + 18.000*0.000+10.000*1.000 = 786.000 (kN/m2)"},
      // (400 + 532) × 0.8 + 10
      {1, 1, 2, 0.8, 755.6,
       ",,qa = γR(1/2・β・γ1・B・Nγ + γ2・D・(Nq-1))+γ2・D = 0.80*(0.5*0.50*10.000*8.000*20.00 + "
       "(18.000*1.000+10.000*2.000)*(15.00-1.0)) + 18.000*0.000+10.000*1.000 = 755.600 (kN/m2)"},
  };
  for (const Row& r : rows) {
    SandCsvCase c;
    c.run->design.partial_factor_method = r.partial;
    c.run->design.design_standard = r.standard;
    SandBearing& a = c.results->bearing[kCrest].sand[0];
    a.factor_mode = r.mode, a.f = r.f, a.qa = r.qa;
    const auto l = c.csv();
    const int at = index_of(l, ",,砂のqa");
    ASSERT_GT(at, 0);
    EXPECT_EQ(l[at + 1], r.line) << r.partial << r.mode << r.standard;
  }
}

TEST(ShijiCsv, ClayFormulaFollowsMethodAndStandard) {
  struct Row {
    int partial, standard, formula;
    double coef_kb, coef_c, f, qa;
    const char* line;
  };
  // k 2, B' 8, c0 30, overburden 10 × 1 = 10.
  const Row rows[] = {
      // harbour: 5.14 × 30 + 1.018 × 16 = 170.488; / 2.5 + 10 = 78.195
      {0, 1, 3, 1.018, 5.14, 2.5, 78.195,
       ",,qa = 1/F(1.018・k・B+5.14・Co)+γ2・D = 1/2.5*(1.018*2.000*8.000+5.14*30.000) + "
       "18.000*0.000+10.000*1.000 = 78.195 (kN/m2) "},
      // × 0.8 + 10 = 146.390
      {1, 1, 3, 1.018, 5.14, 0.8, 146.390,
       ",,qa = γR(1.018・k・B+5.14・Co)+γ2・D = 0.80*(1.018*2.000*8.000+5.14*30.000) + "
       "18.000*0.000+10.000*1.000 = 146.390 (kN/m2) "},
      // fishing port: 5.52 × 30 + 1.84 × 16 = 195.04; / 2.5 + 10 = 88.016
      {0, 2, 1, 1.84, 5.52, 2.5, 88.016,
       ",,qa = 1/F(1.840・k・B+5.52・Co)+γ2・D = 1/2.5*(1.840*2.000*8.000+5.52*30.000) + "
       "18.000*0.000+10.000*1.000 = 88.016 (kN/m2) "},
      // / 0.8 + 10 = 253.800
      {1, 2, 1, 1.84, 5.52, 0.8, 253.800,
       ",,qa = 1/γR(1.840・k・B+5.52・Co)+γ2・D = 1/0.80*(1.840*2.000*8.000+5.52*30.000) + "
       "18.000*0.000+10.000*1.000 = 253.800 (kN/m2) "},
      // k = 0: 5.52 × 30 / 2.5 + 10 = 76.240
      {0, 2, 0, 0, 5.52, 2.5, 76.240,
       ",,qa = 1/F(5.52・Co)+γ2・D = 1/2.5*(5.52*30.000) + 18.000*0.000+10.000*1.000 = 76.240 (kN/m2) "},
  };
  for (const Row& r : rows) {
    CsvCase c;
    c.run->design.ground_section_count = 1;
    c.run->design.ground[0].section_type = 3;
    c.run->design.partial_factor_method = r.partial;
    c.run->design.design_standard = r.standard;
    ClayBearing& a = c.results->bearing[kCrest].clay[0];
    a.formula = r.formula, a.coef_kb = r.coef_kb, a.coef_c = r.coef_c, a.f = r.f, a.qa = r.qa;
    a.k = r.formula == 0 ? 0 : 2, a.width = 8, a.c0 = 30;
    a.g2 = 18, a.t2_dry = 0, a.g2_sub = 10, a.t2_wet = 1;
    const auto l = c.csv();
    const int at = index_of(l, ",,粘土のqa");
    ASSERT_GT(at, 0);
    EXPECT_EQ(l[at + 1], r.line) << r.partial << r.standard << r.formula;
  }
}

TEST(ShijiCsv, CompositeReactionUnits) {
  CsvCase c;
  c.run->design.ground_section_count = 1;
  c.run->design.ground[0].section_type = 1;
  BearingResult& r = c.results->bearing[kCrest];
  r.levels[0].composite_used = 1;
  MoundBottomReaction& m = r.mound_bottom[0];
  // LR1 = 20/2 + 5 + 4/2 = 17; LR2 = 10 + 3 + 1 = 14;
  // P = 50 × (12 + 10) + 20 × (17 + 14) = 1720;
  // M1 = ½ 50 × 144 + ½ 20 × (17 − 1)² = 6160; M2 = ½ 50 × 100 + ½ 20 × 15² = 4750.
  m.l_toe = 5, m.s_toe = 4, m.lr1 = 17, m.l_heel = 3, m.s_heel = 2, m.lr2 = 14;
  m.q_mb = 50, m.lf1 = 12, m.lf2 = 10, m.q_r = 20, m.p = 1720, m.m1 = 6160, m.m2 = 4750;
  r.base.e_used = 1;
  const auto l = c.csv();
  EXPECT_TRUE(has_line(l, ",,合成地盤反力"));
  EXPECT_TRUE(has_line(l, ",,LR1 = B/2 + l1 + s1/2 = 20.000/2 + 5.000 + 4.000/2 = 17.000 (m)"));
  EXPECT_TRUE(has_line(l, ",,LR2 = B/2 + l2 + s2/2 = 20.000/2 + 3.000 + 2.000/2 = 14.000 (m)"));
  EXPECT_TRUE(has_line(
      l, ",,P = q'(Lf1+Lf2) + qR(LR1+LR2) = 50.000*(12.000+10.000) + 20.000*(17.000+14.000) = 1720.000 (kN/m)"));
  EXPECT_TRUE(has_line(l, ",,M1 = 1/2・q'・Lf1^2 + 1/2・qR(LR1-e)^2 = 1/2*50.000*12.000^2 + 1/2*20.000*(17.000-1.000)^2"
                          " = 6160.000 (kN・m/m)"));
  EXPECT_TRUE(has_line(l, ",,M2 = 1/2・q'・Lf2^2 + 1/2・qR(LR2+e)^2 = 1/2*50.000*10.000^2 + 1/2*20.000*(14.000+1.000)^2"
                          " = 4750.000 (kN・m/m)"));
  EXPECT_FALSE(has_line(l, ",,捨石底面の反力"));
}

TEST(ShijiCsv, NegativeCaseAndSectionsOutsideTheTypes) {
  CsvCase c;
  c.run->design.ground_section_count = 3;
  c.run->design.ground[0].section_type = 0;
  c.run->design.ground[1].section_type = 3;
  c.run->design.ground[2].section_type = 6;
  BaseReaction& b = c.results->bearing[kCrest].base;
  b.negative = 1, b.p2 = -10;
  const auto l = c.csv();
  EXPECT_TRUE(has_line(l, ",,p2 = (1-6*e/b)*(v/b) = (1.0-6.0*1.000/20.000)*(2000.000/20.000) = -10.000 (kN/m2)"));
  EXPECT_FALSE(has_line(l, ",,A断面"));
  EXPECT_FALSE(has_line(l, ",,C断面"));
  const int at = index_of(l, ",,B断面");
  ASSERT_GT(at, 0);
  // The bearing stage skipped the case: the statement in place of the
  // formulas over the zeros of its reset records, which would divide 0 by 0.
  EXPECT_EQ(l[at + 1], ",,地盤反力が求まらないため、支持力は計算できない");
  EXPECT_EQ(l[at + 2], "");
  EXPECT_EQ(l.size(), at + 4u);
  EXPECT_EQ(l.back(), "");
}

// A case that no ground reaction carries (here a resultant 1 m beyond the
// toe) gets the same statement for every section, whatever the type, the
// standard, the method or the limit-width method would have printed: the
// formulas of its reset records would show 0/0, tan(30+0.0) and qa = 1/0.0.
TEST(ShijiCsv, NoGroundReactionStatesThatTheBearingCannotBeComputed) {
  struct Row {
    int standard, partial, type, fp_method;
  };
  const Row rows[] = {{1, 0, 1, 0}, {1, 1, 2, 0}, {1, 0, 4, 0}, {1, 1, 5, 0},
                      {2, 0, 1, 1}, {2, 1, 3, 2}, {2, 0, 2, 0}, {2, 1, 5, 0}};
  for (const Row& r : rows) {
    SCOPED_TRACE(::testing::Message() << r.standard << " " << r.partial << " " << r.type << " " << r.fp_method);
    CsvCase c;
    c.run->design.design_standard = r.standard;
    c.run->design.partial_factor_method = r.partial;
    c.run->design.ground_section_count = 2;
    for (int i = 0; i < 2; ++i) {
      c.run->design.ground[i].section_type = r.type;
      c.run->design.ground[i].bearing_method = r.fp_method;
    }
    BaseReaction& b = c.results->bearing[kCrest].base;
    b = {};
    b.v = 2000, b.mv = 0, b.mh = 2000, b.base_width = 20, b.x = -1, b.e = 11, b.state = kTriangle, b.negative = 1;
    const auto l = c.csv();
    const int at = index_of(l, ",【支持地盤】");
    ASSERT_GT(at, 0);
    EXPECT_EQ(std::vector<std::string>(l.begin() + at, l.end()),
              (std::vector<std::string>{",【支持地盤】", ",,A断面", ",,地盤反力が求まらないため、支持力は計算できない", "",
                                        ",,B断面", ",,地盤反力が求まらないため、支持力は計算できない", "", ""}));
  }
}

}  // namespace
}  // namespace qdx::engine::testing
