// The stability report in both design methods, on the caisson whose forces
// caisson_hand_check.py works out by hand.
#include <gtest/gtest.h>

#include "engine/checks/tests/report_fixture.h"

namespace qdx::engine::testing {
namespace {

constexpr const char* kBubun = "13SHOUSA.PDT";
constexpr const char* kAnzen = "14SHOUSA.PDT";

std::vector<std::string> bubun(ReportCase& c) {
  write_shousa_bubun(*c.run, c.inputs());
  return c.lines(kBubun);
}

std::vector<std::string> anzen(ReportCase& c) {
  write_shousa_anzen(*c.run, c.inputs());
  return c.lines(kAnzen);
}

struct PartialCase : ReportCase {
  PartialCase() {
    run->design.partial_factor_method = 1;
    run_chain();
  }
};

TEST(StabilityReport, PartialFactorBodyOfTheWaveCrest) {
  PartialCase c;
  const auto l = bubun(c);
  ASSERT_GT(l.size(), 40u);
  EXPECT_EQ(l[0], "安定性の照査(滑動・転倒)");
  EXPECT_EQ(l[1], "  26  12  13   9   5   7        防波堤ケーソン.MJ2");
  const std::vector<std::string> head = {
      "$M0 安定性の照査(滑動・転倒)", "$1  1行.PFM",
      "$R  24",  // 8 rows of forces, 12 of checks, 2 for the situation, 2 for the case
      "$M1 波浪に関する変動状態", "$0  1行.PFM",
      "$M2 H.W.L. +1.000m 波浪に関する変動状態－波の山が作用する場合", "$0  1行.PFM",
      "$0  1行.PFM", "00    a点(-10.000m)", "$0  MHM_AN10.PFM"};
  EXPECT_EQ(std::vector<std::string>(l.begin() + 2, l.begin() + 12), head);
  // V = 6000 × 0.98 − 2222 − 800 × 1.04 = 2826; fd = 0.79 × 0.60 = 0.474.
  const std::vector<std::string> sliding = {
      "$0  6行.PFM", "00   [滑 動] ", "01     摩擦係数 f$Sd$Z = γ$Sf$Z・f$Sk$Z = 0.79×0.60 = 0.47",
      "02     耐力 f$Sd$Z・V = 0.47×2826.000 = 1328.220 (kN/m)", "03     作用     H = 1560.000 (kN/m)",
      "04     耐力作用比   1328.220 / 1560.000 = 0.851  ＜ 1.00 ... OUT",
      // Mv = 60000 − 22220 − 10666.667 × 1.12; Mh = 9000 × 1.12 under γa 1.1.
      "$0  6行.PFM", "00   [転 倒] ", "01     耐力    M$SV$Z = 25833.333 (kN・m/m)",
      "02     作用 γ$Sa$Z・M$SH$Z = 1.10×10080.000 = 11088.000 (kN・m/m)",
      "03     耐力作用比   25833.333 / 11088.000 = 2.329  ≧ 1.00 ... OK "};
  const int at = index_of(l, "$0  6行.PFM");
  ASSERT_GT(at, 0);
  EXPECT_EQ(std::vector<std::string>(l.begin() + at, l.begin() + at + 11), sliding);
  EXPECT_EQ(l.back(), "$E");
}

TEST(StabilityReport, PartialFactorChapterAndCaseLines) {
  PartialCase c;
  const auto l = bubun(c);
  // The wave situation opens with "$0", the seismic one with "$1"; each case
  // gets its "$M2" line once.
  const int quake = index_of(l, "$M1 レベル1地震動に関する変動状態");
  ASSERT_GT(quake, 0);
  EXPECT_EQ(l[quake - 1], "$R  24");
  EXPECT_EQ(l[quake + 1], "$1  1行.PFM");
  EXPECT_EQ(starting_with(l, "$M2 ").size(), 3u);
  const int harbour = index_of(l, "$M2 H.W.L. +1.000m レベル1地震動に関する変動状態－港内側へ作用する場合");
  ASSERT_GT(harbour, 0);
  EXPECT_EQ(l[harbour - 1], "$R  22");
  // The seismic lines always show γa; the resisting moment is Mv.
  EXPECT_TRUE(has_line(l, "01     摩擦係数 μ$Sd$Z = 0.60"));
  EXPECT_TRUE(has_line(l, "02     耐力 μ$Sd$Z・V = 0.60×3778.000 = 2266.800 (kN/m)"));
  EXPECT_TRUE(has_line(l, "03     作用 γ$Sa$Z・H = 1.00×805.547 = 805.547 (kN/m)"));
  EXPECT_TRUE(has_line(l, "01     耐力      M$SV$Z = 37780.000 (kN・m/m)"));
}

TEST(StabilityReport, NoHorizontalForceEndsThePointInBothVersions) {
  struct Row { int partial; const char* file; const char* form; const char* rows; };
  const Row rows[] = {{1, kBubun, "$0  4行.PFM", "$R  16"},   // 8 + 4 + 2 + 2
                      {0, kAnzen, "$0  3行.PFM", "$R  12"}};  // 4 + 4 + 1 + 3
  for (const Row& r : rows) {
    ReportCase c;
    c.run->design.partial_factor_method = r.partial;
    c.run_chain();
    StabilityResult& s = c.crest().stability[0];
    for (int k = 0; k < kValueColumns; ++k) s.fs_judge[k] = s.fo_judge[k] = kJudgeNotComputed;
    const auto l = r.partial ? bubun(c) : anzen(c);
    const int at = index_of(l, r.form);
    ASSERT_GT(at, 0) << r.file;
    EXPECT_EQ(l[at + 1], "01     水平力が作用しないので検討を省略する") << r.file;
    EXPECT_EQ(l[at + 2].rfind("$R  ", 0), 0u) << r.file;  // the next point follows at once
    EXPECT_EQ(l[4], r.rows) << r.file;
  }
}

TEST(StabilityReport, PartialFactorActionAndResistanceLines) {
  struct Row {
    int load_case;
    double gamma_a, r, rm;
    const char* action;      // sliding line 03
    const char* resistance;  // sliding line 02
    const char* moment;      // overturning line 01
  };
  const Row rows[] = {
      {kCrest, 1.00005, 0, 0, "03     作用     H = 1560.000 (kN/m)",
       "02     耐力 f$Sd$Z・V = 0.47×2826.000 = 1328.220 (kN/m)", "01     耐力    M$SV$Z = 25833.333 (kN・m/m)"},
      {kCrest, 1.10, 50, 300, "03     作用 γ$Sa$Z・H = 1.10×1560.000 = 1560.000 (kN/m)",
       "02     耐力 f$Sd$Z・V + R = 0.47×2826.000 + 50.000  = 1328.220 (kN/m)",
       "01     耐力 M$SV$Z + Rm = 25833.333 + 300.000 = 25833.333 (kN・m/m)"},
      // Only Rm: the overturning line goes by R and shows no Rm.
      {kCrest, 1.00, 0, 300, "03     作用     H = 1560.000 (kN/m)",
       "02     耐力 f$Sd$Z・V = 0.47×2826.000 = 1328.220 (kN/m)", "01     耐力    M$SV$Z = 25833.333 (kN・m/m)"},
      {kSeaQuake, 1.00, 0, 0, "03     作用 γ$Sa$Z・H = 1.00×805.547 = 805.547 (kN/m)",
       "02     耐力 μ$Sd$Z・V = 0.60×3778.000 = 2266.800 (kN/m)", "01     耐力      M$SV$Z = 37780.000 (kN・m/m)"},
      {kSeaQuake, 1.00, 50, 300, "03     作用 γ$Sa$Z・H = 1.00×805.547 = 805.547 (kN/m)",
       "02     耐力 μ$Sd$Z・V + R = 0.60×3778.000 + 50.000  = 2266.800 (kN/m)",
       "01     耐力 M$SV$Z + Rm = 37780.000 + 300.000 = 37780.000 (kN・m/m)"},
  };
  for (const Row& r : rows) {
    PartialCase c;
    CaseResult& cr = c.results->cases[r.load_case];
    cr.stability[0].gamma_a[kSlidingColumn] = r.gamma_a;
    cr.totals[0].passive[kSlidingColumn] = r.r, cr.totals[0].passive[kOverturningColumn] = r.r;
    cr.totals[0].passive_moment[kOverturningColumn] = r.rm;
    c.run->design.case_switch[0][kHarbourQuake] = kCaseSkipped;  // it would print the same lines
    const auto l = bubun(c);
    EXPECT_TRUE(has_line(l, r.action)) << r.action;
    EXPECT_TRUE(has_line(l, r.resistance)) << r.resistance;
    EXPECT_TRUE(has_line(l, r.moment)) << r.moment;
  }
}

TEST(StabilityReport, SafetyFactorFormsByPassiveResistanceAndAnchors) {
  struct Row {
    double r, rm;
    int anchor;
    double th, mh;
    const char* sliding;
    const char* overturning;
  };
  const Row rows[] = {
      {0, 0, 0, 0, 0, "$0  MHM_AN03.PFM", "$0  MHM_AN04.PFM"},
      {0, 0, 1, 0.00005, -5, "$0  MHM_AN30.PFM", "$0  MHM_AN27.PFM"},
      {0, 0, 1, 80, 0, "$0  MHM_AN26.PFM", "$0  MHM_AN31.PFM"},
      {0, 0.0002, 0, 0, 0, "$0  MHM_AN24.PFM", "$0  MHM_AN25.PFM"},
      {5, 0, 1, 0, 300, "$0  MHM_AN32.PFM", "$0  MHM_AN29.PFM"},
      {5, 0, 1, -80, -300, "$0  MHM_AN28.PFM", "$0  MHM_AN29.PFM"},
  };
  for (const Row& r : rows) {
    ReportCase c;
    c.run_chain();
    ForceTotals& t = c.crest().totals[0];
    t.passive[0] = r.r, t.passive_moment[0] = r.rm;
    t.anchor_used[0] = r.anchor, t.anchor_th[0] = r.th, t.anchor_th_moment[0] = r.mh;
    const auto l = anzen(c);
    const int at = index_of(l, r.sliding);
    ASSERT_GT(at, 0) << r.sliding;
    EXPECT_EQ(index_of(l, r.overturning, at), at + 11 + (c.crest().stability[0].fs_before_judge[0] < 2)) << r.sliding;
  }
}

TEST(StabilityReport, SafetyFactorBlockOfTheWaveCrest) {
  ReportCase c;
  c.run_chain();
  ForceTotals& t = c.crest().totals[0];
  t.anchor_used[0] = 1, t.anchor_tv[0] = 50, t.anchor_th[0] = 0, t.anchor_tv_moment[0] = 200;
  t.anchor_th_moment[0] = -300;
  StabilityResult& s = c.crest().stability[0];
  s.fs_before[0] = 1.191, s.fs_before_judge[0] = kJudgeNg;
  s.fo_before_judge[0] = kJudgeNotComputed;
  const auto l = anzen(c);
  EXPECT_EQ(l[0], "壁体の安定検討");
  EXPECT_EQ(l[2], "$M0 壁体の安定検討");
  // 4 + 4 + 1 (anchor row) + 1 + 10.
  EXPECT_EQ(l[4], "$R  20");
  EXPECT_EQ(l[5], "$M1 H.W.L. +1.000m 波圧作用時－波の山が作用する場合");
  EXPECT_EQ(l[6], "$0  1行.PFM");
  EXPECT_EQ(l[8], "00   a点 < -10.000m 面 >");
  // V = 6000 − 2222 − 800; Fs = 0.6 × 2978 / 1500 = 1.1912; Fo by the hand check.
  const int at = index_of(l, "$0  MHM_AN30.PFM");
  ASSERT_GT(at, 0);
  const std::vector<std::string> sliding = {
      "00    2978.000", "01    1500.000", "02  0.600", "03    1.191", "04  1.20", "05  ... OUT", "06  ＜ ",
      "21      50.000", "22  +(     0.000)", "25       0.000", "27  (  1.191)", "$0  MHM_AN27.PFM"};
  EXPECT_EQ(std::vector<std::string>(l.begin() + at + 1, l.begin() + at + 13), sliding);
  EXPECT_EQ(l[at + 19], "23       200.000");
  EXPECT_EQ(l[at + 20], "24  +(    -300.000)");
  EXPECT_EQ(l[at + 21], "26         0.000");
  EXPECT_EQ(l[at + 22], "$0  2行.PFM");  // no "28": Fo before anchors was not computed
}

TEST(StabilityReport, SafetyFactorAnchorSignsBySide) {
  ReportCase c;
  c.run_chain();
  for (int side = 0; side < 2; ++side) {
    ForceTotals& t = c.quake(side).totals[0];
    t.anchor_used[0] = 1, t.anchor_th[0] = side == 0 ? 0.0001 : 80, t.anchor_th_moment[0] = side == 0 ? 300 : -1;
  }
  const auto l = anzen(c);
  EXPECT_TRUE(has_line(l, "22  +(     0.000)"));
  EXPECT_TRUE(has_line(l, "24  +     300.000"));
  EXPECT_TRUE(has_line(l, "22  -    80.000"));
  EXPECT_TRUE(has_line(l, "24  -(      -1.000)"));
}

TEST(StabilityReport, SafetyFactorCaseLinesWithOneAndTwoCheckPoints) {
  for (int points : {1, 2}) {
    ReportCase c;
    c.run_chain();
    c.run->design.check_point_count = points;
    c.run->design.partial_factor_method = 1;  // the report asked for beside the partial-factor one
    const auto l = anzen(c);
    EXPECT_EQ(l[0], "壁体の安定検討(安全率法)");
    const int first = index_of(l, "$M1 H.W.L. +1.000m 波圧作用時－波の山が作用する場合");
    const int second = index_of(l, "$M1 H.W.L. +1.000m 地震時－港外側へ作用する場合");
    ASSERT_GT(first, 0);
    ASSERT_GT(second, 0);
    EXPECT_EQ(l[first + 1], "$0  1行.PFM");
    EXPECT_EQ(l[second + 1], points == 1 ? "$0  1行.PFM" : "$1  1行.PFM") << points;
    EXPECT_EQ(l[second - 1], "$R  " + std::to_string(19)) << points;
    EXPECT_EQ(starting_with(l, "00   b点").size(), points == 2 ? 3u : 0u);
  }
}

TEST(StabilityReport, PointLabelWithPrefixAndNumber) {
  ReportCase c;
  c.run->design.point_label_style = 1;
  c.run->point_label_prefix = "No.";
  c.run_chain();
  const auto l = anzen(c);
  EXPECT_TRUE(has_line(l, "00   No.1 < -10.000m 面 >"));
}

TEST(StabilityReport, NoStudiedCaseLeavesTheFrame) {
  ReportCase c;
  c.run_chain();
  for (auto& slot : c.run->design.case_switch)
    for (int& s : slot) s = kCaseSkipped;
  const auto l = anzen(c);
  EXPECT_EQ(l.size(), 5u);
  EXPECT_EQ(l[3], "$1  1行.PFM");
  EXPECT_EQ(l[4], "$E");
}

}  // namespace
}  // namespace qdx::engine::testing
