// "各ケースの外力.CSV" from check records filled by hand: which rows each
// value column holds, one row field by field, and the eccentric inclined
// load as formulas whose arithmetic is redone here.
#include <gtest/gtest.h>

#include "engine/checks/case_forces_csv.h"
#include "engine/checks/tests/report_fixture.h"

namespace qdx::engine::testing {
namespace {

constexpr const char* kCaseForcesCsv = "各ケースの外力.CSV";

struct ForcesCsv : ReportCase {
  ForcesCsv() {
    for (auto& slot : run->design.case_switch)
      for (int& s : slot) s = kCaseSkipped;
    study(kCrest);
    ForceTotals& t = crest().totals[0];
    StabilityResult& s = crest().stability[0];
    for (int k = 0; k < kValueColumns; ++k) {
      t.ph[k] = 1, t.inertia[k] = 2, t.dynamic[k] = 3, t.other_h[k] = 4, t.sum_h[k] = 10;
      t.action_s[k] = 10;
      t.pv[k] = 5, t.uplift[k] = -6, t.weight[k] = 100, t.buoyancy[k] = -20, t.other_v[k] = 7, t.sum_v[k] = 86;
      t.passive[k] = 0.5, t.resist_r[k] = 52.1;
      t.ph_moment[k] = 11, t.inertia_moment[k] = 12, t.dynamic_moment[k] = 13, t.other_h_moment[k] = 14;
      t.sum_mh[k] = 50, t.action_ms[k] = 50;
      t.pv_moment[k] = 15, t.uplift_moment[k] = -16, t.weight_moment[k] = 1000, t.buoyancy_moment[k] = -200;
      t.other_v_moment[k] = 17, t.sum_mv[k] = 816, t.passive_moment[k] = 2, t.resist_mr[k] = 818;
      s.gamma_a[k] = 1, s.mu[k] = 0.6, s.gamma_mu[k] = 1, s.mu_d[k] = 0.6;
      s.fs[k] = 5.21, s.fo[k] = 16.36;
    }
    set_eccentric_and_base();
  }

  // Partial factors: Mv 20000, Mh 2000, V 2000 give 2b' = 2 × 18000 / 2000
  // = 18; q = 2000 / 18 = 111.111; qd = 1.1 × 111.111 = 122.222.
  // Safety factors: the trapezoid of V 2000 on B 20 with e 1: x 9, p1 130,
  // p2 70, b 20, b' = b/2 = 10; q = 200 × 20 / (4 × 10) = 100; 2b' = 20.
  void set_eccentric_and_base() {
    EccentricLoad& e = crest().eccentric;
    e.mv = 20000, e.mh = 2000, e.v = 2000, e.two_x = 18, e.width_2b = 18, e.q = 111.111;
    e.surcharge_factor = 1.1, e.surcharge_q = 122.222, e.h4 = 900;
    BaseValues& v = crest().base;
    BaseReaction& r = v.reaction;
    r.mv = 20000, r.mh = 2000, r.v = 2000, r.x = 9, r.base_width = 20, r.e = 1;
    r.state = kTrapezoid, r.p1 = 130, r.p2 = 70, r.b = 20, r.lever_b = 10;
    v.q = 100, v.width_2b = 20, v.h_net = 900;
  }

  std::vector<std::string> csv() {
    write_case_gairyoku_csv(*run, *results);
    return lines(kCaseForcesCsv);
  }
};

const char* const kHeader = ",,,ph,wh,pdw,tgh,ΣH,γa,作用力・γa,,pv,pu,wv,wf,tgv,ΣV,R,耐力・fd,,F,,fk,γf,fd";
const char* const kSliding =
    ",,a点(-10.000m 面),1.000000,2.000000,3.000000,4.000000,10.000000,1.000000,10.000000,,5.000000,-6.000000,"
    "100.000000,-20.000000,7.000000,86.000000,0.500000,52.100000,";
const char* const kOverturning =
    ",11.000000,12.000000,13.000000,14.000000,50.000000,1.000000,50.000000,,15.000000,-16.000000,1000.000000,"
    "-200.000000,17.000000,816.000000,2.000000,818.000000,";

TEST(CaseForcesCsv, RowsOfEveryValueColumn) {
  ForcesCsv c;
  const std::string s = kSliding, o = kOverturning;
  const std::string point = ",,a点(-10.000m 面)";
  const std::vector<std::string> expected = {
      " H.W.L.  +1.000m 波圧時－波の山",
      ",【特性値】", kHeader, s + ",5.210000,,0.600000,1.000000,0.600000", ",," + o + ",16.360000,,---,---,---",
      ",【滑  動】", kHeader, s + ",5.210000,,0.600000,1.000000,0.600000",
      ",【転  倒】", kHeader, point + o + ",16.360000,,---,---,---",
      ",【平均値】", kHeader, s + ",----,,---,---,---", ",," + o + ",----,,---,---,---",
      ",【支持力】", kHeader, s + ",----,,---,---,---", ",," + o + ",----,,---,---,---",
      ""};
  const std::vector<std::string> l = c.csv();
  ASSERT_GE(l.size(), expected.size());
  EXPECT_EQ(std::vector<std::string>(l.begin(), l.begin() + expected.size()), expected);
}

TEST(CaseForcesCsv, NotComputedFactorsShowDashes) {
  ForcesCsv c;
  StabilityResult& s = c.crest().stability[0];
  for (int k = 0; k < kValueColumns; ++k) s.fs_judge[k] = s.fo_judge[k] = kJudgeNotComputed;
  const std::vector<std::string> l = c.csv();
  EXPECT_EQ(l.at(3), std::string(kSliding) + ",----,,0.600000,1.000000,0.600000");
  EXPECT_EQ(l.at(4), ",," + std::string(kOverturning) + ",----,,---,---,---");
  EXPECT_EQ(l.at(7), std::string(kSliding) + ",----,,0.600000,1.000000,0.600000");
  EXPECT_EQ(l.at(10), ",,a点(-10.000m 面)" + std::string(kOverturning) + ",----,,---,---,---");
}

TEST(CaseForcesCsv, SafetyFactorBlockAlways) {
  ForcesCsv c;
  const std::vector<std::string> l = c.csv();
  const std::vector<std::string> block = {
      ",《偏心傾斜荷重(安全率法)》",
      ", x = (∑V・x - ∑H・y)/∑V = (20000.000 - 2000.000)/2000.000 = 9.000 (m)",
      ", e = B/2-x = 20.000/2.0 - 9.000 = 1.000 (m)",
      ", 台形分布",
      ", p1 = 130.000 (kN/m2)   p2 = 70.000 (kN/m2)   b' = 20.000 (m)",
      ", q  = (p1 + p2)*b'/(4*x) = (130.000 + 70.000) * 20.000 / (4 * 10.000) = 100.000 (kN/m2)",
      ", 2b'= 2x = 2.0 * 10.000 = 20.000 (m)",
      ", H  = 900.000 (kN/m)",
      ""};
  ASSERT_GE(l.size(), block.size());
  EXPECT_EQ(std::vector<std::string>(l.end() - block.size(), l.end()), block);
  EXPECT_FALSE(has_line(l, ",《偏心傾斜荷重(部分係数法)》"));
}

// With x beyond B/2 the equivalent width is 2(B − x) = 16, not 2x = 24:
// q = 2000 / 16 = 125, and its line shows the 16.
TEST(CaseForcesCsv, PartialFactorBlockUnderThatMethod) {
  ForcesCsv c;
  c.run->design.partial_factor_method = 1;
  EccentricLoad& e = c.crest().eccentric;
  e.mv = 26000, e.two_x = 24, e.width_2b = 16, e.q = 125, e.surcharge_q = 137.5;
  const std::vector<std::string> l = c.csv();
  const int i = index_of(l, ",《偏心傾斜荷重(部分係数法)》");
  ASSERT_GT(i, 0);
  const std::vector<std::string> block = {
      ",《偏心傾斜荷重(部分係数法)》",
      ", 2b' = 2(∑V・x - ∑H・y)/∑V = 2.0*(26000.000 - 2000.000)/2000.000 = 24.000 (m)",
      ", q   = ∑V/2b' = 2000.000/16.000 = 125.000 (kN/m2)",
      ", qd  = γq・q = 1.100 * 125.000 = 137.500 (kN/m2)",
      ", Hd  = 900.000 (kN/m)",
      "",
      "",
      ",《偏心傾斜荷重(安全率法)》"};
  ASSERT_GE(l.size(), i + block.size());
  EXPECT_EQ(std::vector<std::string>(l.begin() + i, l.begin() + i + block.size()), block);
}

// What a row of the CSV shows before its first "=": the symbol of its
// value, or the whole row where it has no formula.
std::string row_title(const std::string& row) { return row.substr(0, row.find('=')); }

// A lifted wall (V = -500, Mv = -2500, Mh = 500): 2x = 2 (-2500 - 500) /
// -500 = 12, x = 6 and e = 10 - 6 = 4, and q and 2b' over them, divide by
// the upward V and serve no check. The case keeps every row an ordinary
// case has, in the same order, under the same titles: those values show
// the dashes, B (20) stays in the line of e and Rm (300) in that of x, the
// statement that the wall is lifted stands in place of the distribution and
// after the dashes of 2b'; with or without the passive resistance's moment.
TEST(CaseForcesCsv, ALiftedWallKeepsEveryRowWithDashesForWhatItsUpwardVGives) {
  for (const int passive : {0, 1}) {
    SCOPED_TRACE(passive);
    ForcesCsv ordinary, lifted;
    for (ForcesCsv* c : {&ordinary, &lifted}) {
      c->run->design.partial_factor_method = 1;
      c->crest().eccentric.passive_flag = passive, c->crest().eccentric.mpr = 300 * passive;
      c->crest().base.reaction.passive_flag = passive, c->crest().base.reaction.mpr = 300 * passive;
    }
    EccentricLoad& e = lifted.crest().eccentric;
    e.v = -500, e.mv = -2500, e.mh = 500, e.two_x = 12, e.width_2b = 0, e.q = 0, e.surcharge_q = 0;
    BaseReaction& r = lifted.crest().base.reaction;
    r.v = -500, r.mv = -2500, r.mh = 500, r.x = 6, r.e = 4, r.state = kUniform;
    r.p1 = r.p2 = r.b = r.lever_b = 0, r.negative = 1;
    lifted.crest().base.q = 0, lifted.crest().base.width_2b = 0;
    const std::vector<std::string> l = lifted.csv(), o = ordinary.csv();
    ASSERT_EQ(l.size(), o.size());
    const int label = index_of(o, ", 台形分布");
    ASSERT_GT(label, 0);
    for (size_t k = 0; k < l.size(); ++k)
      if (static_cast<int>(k) != label) EXPECT_EQ(row_title(l[k]), row_title(o[k])) << k << ": " << l[k];
    const std::string rm = passive ? " + 300.000" : "";
    const std::string rm_term = passive ? " + Rm" : "";
    const int i = index_of(l, ",《偏心傾斜荷重(部分係数法)》");
    ASSERT_GT(i, 0);
    const std::vector<std::string> block = {
        ",《偏心傾斜荷重(部分係数法)》",
        ", 2b' = 2(∑V・x - ∑H・y" + rm_term + ")/∑V = 2.0*(-2500.000 - 500.000" + rm +
            ")/(-500.000) = ---- (m)、壁体が浮き上がり、載荷幅はとれない",
        ", q   = ∑V/2b' = ---- (kN/m2)",
        ", qd  = γq・q = ---- (kN/m2)",
        ", Hd  = 900.000 (kN/m)",
        "",
        "",
        ",《偏心傾斜荷重(安全率法)》",
        ", x = (∑V・x - ∑H・y" + rm_term + ")/∑V = (-2500.000 - 500.000" + rm + ")/(-500.000) = ---- (m)",
        ", e = B/2-x = 20.000/2.0 - ---- = ---- (m)",
        ", V = -500.000 (kN/m) < 0、壁体が浮き上がり、地盤反力は求まらない",
        ", p1 = ∞ (kN/m2)   p2 = 0.000 (kN/m2)   b' = 0.000 (m)",
        ", q  = (p1 + p2)*b'/(4*x) = ---- (kN/m2)",
        ", 2b'= 2x = ---- (m)、壁体が浮き上がり、載荷幅はとれない",
        ", H  = 900.000 (kN/m)",
        ""};
    ASSERT_EQ(l.size(), i + block.size());
    EXPECT_EQ(std::vector<std::string>(l.begin() + i, l.end()), block);
  }
}

TEST(CaseForcesCsv, PassiveResistanceFormsAndDistributionLabels) {
  ForcesCsv c;
  c.run->design.partial_factor_method = 1;
  c.crest().eccentric.passive_flag = 1, c.crest().eccentric.mpr = 300;
  c.crest().base.reaction.passive_flag = 1, c.crest().base.reaction.mpr = 300;
  std::vector<std::string> l = c.csv();
  EXPECT_TRUE(has_line(l, ", 2b' = 2(∑V・x - ∑H・y + Rm)/∑V = 2.0*(20000.000 - 2000.000 + 300.000)/2000.000 = 18.000 (m)"));
  EXPECT_TRUE(has_line(l, ", x = (∑V・x - ∑H・y + Rm)/∑V = (20000.000 - 2000.000 + 300.000)/2000.000 = 9.000 (m)"));
  const char* const labels[] = {", 台形分布", ", 三角形分布", ", 等分布", ", 台形分布", ", 三角形分布"};
  for (int state = 0; state < 5; ++state) {
    c.crest().base.reaction.state = state;
    l = c.csv();
    EXPECT_TRUE(has_line(l, labels[state])) << state;
  }
}

// Cases in case order, two points: each point's rows in turn.
TEST(CaseForcesCsv, CasesAndPointsInOrder) {
  ForcesCsv c;
  c.run->design.check_point_count = 2;
  c.run->check_points[1].check_level = -8, c.run->check_points[1].negative_level = -7;
  c.study(kHarbourQuake);
  const std::vector<std::string> l = c.csv();
  const std::vector<std::string> heads = starting_with(l, " ");
  ASSERT_EQ(heads.size(), 2u);
  EXPECT_EQ(heads[1], " H.W.L.  +1.000m 地震時－港内側");
  EXPECT_EQ(count_of(l, ",【特性値】"), 2);
  const std::vector<std::string> b_rows = starting_with(l, ",,b点");
  ASSERT_EQ(b_rows.size(), 10u);  // per case: columns 0, 1, 3, 4 sliding, column 2 overturning
  EXPECT_EQ(b_rows[0].rfind(",,b点( -8.000m 面),", 0), 0u);
  EXPECT_EQ(b_rows[5].rfind(",,b点( -7.000m 面),", 0), 0u);  // side 1: the negative check plane
}

}  // namespace
}  // namespace qdx::engine::testing
