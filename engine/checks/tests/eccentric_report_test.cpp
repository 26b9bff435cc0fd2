// The eccentric inclined load report, its markers and its copy.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "engine/checks/eccentric_report.h"
#include "engine/checks/tests/report_fixture.h"

namespace qdx::engine::testing {
namespace {

// The report the writer produces in the run folder; each write also copies it to 15HENSIN.PPP, as
// the last two tests check.
constexpr const char* kHensinPdt = "15HENSIN.PDT";

// A report case after the whole check chain. The method (0 safety factors, 1 partial factors) is
// set before run_chain, so every stage follows it. Afterwards tan θ is 0.5 in both the base values
// and the eccentric load of every case, so no case is passed over for i < 0.1 unless a test lowers
// it.
struct HensinCase : ReportCase {
  explicit HensinCase(int partial = 0) {
    run->design.partial_factor_method = partial;
    run_chain();
    // Load inclinations well above 0.1 unless a test says otherwise.
    for (CaseResult& c : results->cases) c.base.tan_theta = 0.5, c.eccentric.tan_theta = 0.5;
  }
  std::vector<std::string> write() {
    write_hensin_pdt(*run, inputs());
    return lines(kHensinPdt);
  }
};

TEST(EccentricReport, TitlesByMethod) {
  struct Row { int partial; const char* title; const char* situation; const char* table; };
  // l[0] is the title, l[2] repeats it as the $M0 heading, l[4] names the first situation and l[8]
  // the force table. The form lines between them are the same under both methods, and the report
  // ends with $E.
  const Row rows[] = {{0, "偏心傾斜荷重に対する検討", "$M1 波圧作用時", "$M3 外力一覧"},
                      {1, "安定性の照査(偏心傾斜荷重)", "$M1 波浪に関する変動状態",
                       "$M3 平均値の偏りを考慮した各外力の平均値"}};
  for (const Row& r : rows) {
    HensinCase c(r.partial);
    const auto l = c.write();
    EXPECT_EQ(l[0], r.title);
    EXPECT_EQ(l[2], std::string("$M0 ") + r.title);
    EXPECT_EQ(l[3], "$1  1行.PFM");
    EXPECT_EQ(l[4], r.situation);
    EXPECT_EQ(l[5], "$0  1行.PFM");
    EXPECT_EQ(l[7], "$0  1行.PFM");
    EXPECT_EQ(l[8], r.table);
    EXPECT_EQ(l[9], "$0  1行.PFM");
    EXPECT_EQ(l[10], "$0  MHM_AN00.PFM");
    EXPECT_EQ(l.back(), "$E");
  }
}

TEST(EccentricReport, SmallInclinationEndsTheBlockWithItsMarker) {
  struct Row { double i; int small_report; bool skipped; };
  // The limit falls between 0.0999, still passed over, and 0.09995, already counted as reaching
  // 0.1. With bishop_small_i at 1, even i = 0.05 is reported in full.
  const Row rows[] = {{0.05, 0, true}, {0.0999, 0, true}, {0.09995, 0, false}, {0.1, 0, false}, {0.05, 1, false}};
  for (const Row& r : rows) {
    HensinCase c;
    c.run->design.bishop_small_i = r.small_report;
    c.crest().base.tan_theta = r.i;
    const auto l = c.write();
    const int at = index_of(l, "00    荷重傾斜率 i");
    ASSERT_GT(at, 0);
    EXPECT_EQ(l[at - 1], "$0  4行.PFM");
    // A passed-over case keeps its inclination lines, states the omission and closes at once with
    // its marker; otherwise the base-reaction section follows.
    if (r.skipped) {
      EXPECT_EQ(l[at + 2], "03     i<0.1のため偏心傾斜荷重に対する検討を省略する。") << r.i;
      EXPECT_EQ(l[at + 3], "## HSK END    0") << r.i;
    } else {
      EXPECT_EQ(l[at + 2], "$M3 壁体底面における地盤反力") << r.i << " " << r.small_report;
    }
    // Marker 0 belongs to the crest case and is written exactly once in either branch.
    EXPECT_EQ(count_of(l, "## HSK END    0"), 1) << r.i;
  }
}

TEST(EccentricReport, OneMarkerPerBlockInFixedColumnsAndUnusedSlotsLeftOut) {
  HensinCase c;
  // The constructor already studies the crest and both earthquakes in slot 0. kPush joins them
  // there, and kPull goes to slot 3, whose tide is in use.
  c.study(kPush);
  c.study(kPull, 3);
  c.run->design.tide_used[3] = 1;
  c.study(kCrest, 1);  // its slot is not used
  c.run->design.tide_used[1] = 2;
  const auto l = c.write();
  const auto markers = starting_with(l, "## HSK END");
  // Each marker carries the case's index in results->cases, right-aligned in four columns, in
  // ascending order. Slot 1's crest adds none because tide_used[1] is 2.
  const std::vector<std::string> expected = {"## HSK END    0", "## HSK END    2", "## HSK END    3",
                                             "## HSK END    4", "## HSK END   23"};
  EXPECT_EQ(markers, expected);
  // The later situations open with "$1", as do the later cases of a situation.
  const int quake = index_of(l, "$M1 地震時");
  ASSERT_GT(quake, 0);
  EXPECT_EQ(l[quake + 1], "$1  1行.PFM");
  EXPECT_EQ(l[quake + 3], "$0  1行.PFM");
  // The harbour-side earthquake heading names the H.W.L. with the fixture's tide of +1.000 m; as a
  // later case of its situation, it also opens with $1.
  const int harbour = index_of(l, "$M2 H.W.L. +1.000m 地震時－港内側へ作用する場合");
  ASSERT_GT(harbour, 0);
  EXPECT_EQ(l[harbour + 1], "$1  1行.PFM");
}

TEST(EccentricReport, SafetyFactorInclinationBaseAndBishopLoads) {
  HensinCase c;
  BaseValues& b = c.crest().base;
  // After clearing, the reaction's own flag is 0, while the eccentric flag below makes the
  // inclination subtract R = 100: (1500 − 100) / 2978 = 0.470.
  b.reaction = {};
  b.reaction.v = 2978, b.reaction.h = 1500, b.reaction.pr = 100, b.reaction.mv = 26447, b.reaction.mh = 9000;
  b.reaction.base_width = 20, b.reaction.x = 5.86, b.reaction.e = 4.14, b.reaction.state = kTriangle;
  b.reaction.p1 = 338.794, b.reaction.b = 17.58, b.reaction.lever_b = 5.86;
  b.tan_theta = 0.470, b.q = 254.1, b.width_2b = 11.72, b.h_net = 1400;
  // The inclination goes by the flag of the eccentric load, the base-reaction
  // section by the reaction's own.
  c.crest().eccentric.passive_flag = 1;
  const auto l = c.write();
  const int at = index_of(l, "00    荷重傾斜率 i");
  ASSERT_GT(at, 0);
  // The inputs form one consistent triangular case, and the writer only prints them. x = (26447 −
  // 9000) / 2978 ≈ 5.86 and e = 10 − 5.86 = 4.14 > B/6 = 20/6 = 3.333, which is row 10 of
  // MBM_SJ02. Then b = 3x = 17.58 and 2b' = 2x = 11.72.
  const std::vector<std::string> expected = {
      "00    荷重傾斜率 i", "01      i = (H-R)/V = (1500.000 - 100.000) / 2978.000 =  0.470",
      "$M3 壁体底面における地盤反力", "$0  MBM_SJ00.PFM", "00   26447.000", "01    9000.000", "02  2978.000",
      "03   5.860", "04  20.000", "05   4.140", "06       0.000", "$0  MBM_SJ02.PFM", "00  2978.000", "01   5.860",
      "02   338.794", "03  17.580", "10   3.333", "$0  1行.PFM", "$M3 ビショップ法に用いる荷重",
      "$0  MBM_HK03.PFM", "00   338.794", "01     0.000", "02   5.8600", "03  17.580", "04   254.100",
      "05  11.720", "06  1400.000", "## HSK END    0"};
  EXPECT_EQ(std::vector<std::string>(l.begin() + at, l.begin() + at + expected.size()), expected);
}

TEST(EccentricReport, SafetyFactorAnchorSums) {
  HensinCase c;
  ForceTotals& t = c.crest().totals[0];
  // Only the crest's first column has an anchor. A vertical anchor moment of 0.0001 gives no Mv
  // sum line, as checked below.
  t.anchor_used[0] = 1, t.anchor_tv[0] = 50, t.anchor_tv_moment[0] = 0.0001, t.anchor_th[0] = -80;
  t.anchor_th_moment[0] = 300;
  BaseReaction& r = c.crest().base.reaction;
  r.v = 3028, r.mv = 26447.333, r.h = 1420, r.mh = 9300;
  const auto l = c.write();
  const int at = index_of(l, "00   ※アンカー張力を考慮した合計値");
  ASSERT_GT(at, 0);
  // Each sum line reads total without the anchor + anchor part = reaction value. A negative part
  // is wrapped in parentheses: 1500 + (−80) = 1420.
  const std::vector<std::string> expected = {
      "00   ※アンカー張力を考慮した合計値", "$2  1行.PFM",
      "00    V  =   2978.000 +      50.000  =   3028.000 (kN/m)", "$2  1行.PFM",
      "00    H  =   1500.000 +(    -80.000) =   1420.000 (kN/m)", "$2  1行.PFM",
      "00    M$SH$Z =   9000.000 +     300.000  =   9300.000 (kN・m/m)", "$2  1行.PFM", "$0  4行.PFM"};
  EXPECT_EQ(std::vector<std::string>(l.begin() + at, l.begin() + at + expected.size()), expected);
  EXPECT_EQ(starting_with(l, "00    M$SV$Z").size(), 0u);
  // The other studied cases have no anchor, so the heading appears once.
  EXPECT_EQ(count_of(l, "00   ※アンカー張力を考慮した合計値"), 1);  // the other cases have no anchors
}

TEST(EccentricReport, PartialFactorLoadWidthFormsAndDrawings) {
  struct Row { int load_case, flag, state; const char* form; };
  // The form goes by passive flag and width state (0: 2x, 1: 2(B − x), 2: whole base, as the
  // eccentric-load tests set them). Wave forms carry a .PZK drawing; earthquake forms carry none.
  const Row rows[] = {
      {kCrest, 0, 0, "$0  MBM_HK00.PFM    MBM_HK00.PZK"}, {kCrest, 0, 1, "$0  MBM_HK04.PFM    MBM_HK04.PZK"},
      {kCrest, 1, 2, "$0  MBM_HK12.PFM    MBM_HK12.PZK"}, {kSeaQuake, 1, 1, "$0  MBM_HK11.PFM"},
      {kSeaQuake, 0, 2, "$0  MBM_HK05.PFM"},
  };
  for (const Row& r : rows) {
    HensinCase c(1);
    EccentricLoad& e = c.results->cases[r.load_case].eccentric;
    e.passive_flag = r.flag, e.width_state = r.state;
    const auto l = c.write();
    const int at = index_of(l, r.form);
    ASSERT_GT(at, 0) << r.form;
    const bool seismic = r.load_case == kSeaQuake;
    // The heading before the form names mean values for the wave case only.
    EXPECT_EQ(l[at - 1], seismic ? "$M3 載荷幅および載荷重" : "$M3 載荷幅の平均値および載荷重の平均値");
    EXPECT_EQ(l[at + 9], seismic ? "$0  MBM_HK01.PFM" : "$0  MBM_HK01.PFM    MBM_HK01.PZK") << r.form;
  }
  HensinCase c(1);
  // Under partial factors, the force table is titled as characteristic values.
  EXPECT_TRUE(has_line(c.write(), "$M3 外力一覧(特性値)"));
}

// The mean-value resultant at the toe (2x = 2 (2000 - 2000) / 2000 = 0) or
// at the heel (2x = 2 (42000 - 2000) / 2000 = 40, 2 (B - x) = 2 (20 - 20)
// = 0 with the reversed eccentricity): 2b' = 0, so q = V / 2b' would divide
// by 0. The width's lines say so in place of the form, and the Bishop
// values state that there is no load width in place of qd and 2b'.
TEST(EccentricReport, PartialFactorWidthOfZeroStatesThatThereIsNone) {
  struct Row {
    int state;
    double mv, two_x;
    const char *second, *why;
  };
  const Row rows[] = {
      {0, 2000, 0, "01         = 2×( 2000.000 －  2000.000) /  2000.000 =  0.000 (m)",
       "02      2x = 0 より合力の作用位置は壁体底面の端"},
      {1, 42000, 40, "01         = 2×(42000.000 －  2000.000) /  2000.000 = 40.000 (m)",
       "02      x ≧ B/2,  2・(B － x) =  0.000 (m) より合力の作用位置は壁体底面の端"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.state);
    HensinCase c(1);
    EccentricLoad& e = c.crest().eccentric;
    e.mv = r.mv, e.mh = 2000, e.v = 2000, e.passive_flag = 0;
    // Width arm, 2b', q and surcharge q of 0 are what the eccentric-load stage leaves for a
    // resultant at a toe. With no other force and no passive resistance, h4 = ph4 = 1560 reduces
    // H_d to P_Hd alone.
    e.width_state = r.state, e.two_x = r.two_x, e.width_arm = 0, e.width_2b = 0;
    e.q = 0, e.surcharge_q = 0, e.surcharge_factor = 1.1;
    e.ph4 = 1560, e.h4 = 1560;
    const auto l = c.write();
    // Neither width form nor the HK01 design form is written; statements take their place.
    EXPECT_EQ(index_of(l, "$0  MBM_HK00.PFM    MBM_HK00.PZK"), -1);
    EXPECT_EQ(index_of(l, "$0  MBM_HK04.PFM    MBM_HK04.PZK"), -1);
    EXPECT_EQ(index_of(l, "$0  MBM_HK01.PFM    MBM_HK01.PZK"), -1);
    const int at = index_of(l, "$M3 載荷幅の平均値および載荷重の平均値");
    ASSERT_GT(at, 0);
    // The width working still shows 2x, then the reason and the infinite q. The Bishop design
    // values follow with the same statement for q_d, and the H_d line still closes the block
    // before its marker.
    const std::vector<std::string> expected = {
        "$M3 載荷幅の平均値および載荷重の平均値",
        "$0  4行.PFM",
        "00      2x = 2・(M$SV$Z － M$SH$Z) / V",
        r.second,
        r.why,
        "03      載荷幅はとれない (2b' = 0,  q = V / 2b' = ∞)",
        "$M3 ビショップ法に用いる設計用値",
        "$0  1行.PFM",
        "00      載荷幅はとれない (2b' = 0,  q$Sd$Z = γ$Sq$Z・V / 2b' = ∞)",
        "$2  1行.PFM",
        "00     H$Sd$Z  = P$SHd$Z = 1560.000 (kN/m)",
        "## HSK END    0"};
    EXPECT_EQ(std::vector<std::string>(l.begin() + at, l.begin() + at + expected.size()), expected);
  }
}

// The mean-value resultant outside the base: 2x = 2 (0 - 2000) / 2000 = -2
// (width state 0), or 2x = 2 (44000 - 2000) / 2000 = 42 and 2 (B - x) =
// 2 (20 - 21) = -2 with the reversed eccentricity (state 1): no load width,
// never a negative one.
TEST(EccentricReport, PartialFactorWidthBelowZeroIsShownAsOutsideTheBase) {
  struct Row {
    int state;
    double mv, two_x;
    const char *second, *why;
  };
  const Row rows[] = {
      {0, 0, -2, "01         = 2×(    0.000 －  2000.000) /  2000.000 = -2.000 (m)",
       "02      2x ＜ 0 より合力の作用位置は壁体底面の外"},
      {1, 44000, 42, "01         = 2×(44000.000 －  2000.000) /  2000.000 = 42.000 (m)",
       "02      x ≧ B/2,  2・(B － x) = -2.000 (m) ＜ 0 より合力の作用位置は壁体底面の外"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.state);
    HensinCase c(1);
    EccentricLoad& e = c.crest().eccentric;
    e.mv = r.mv, e.mh = 2000, e.v = 2000, e.passive_flag = 0;
    // A width arm of −2 is the negative value the stage keeps. For state 1 it appears as 2(B − x)
    // = −2.000, and for state 0 the 2x of −2 is printed.
    e.width_state = r.state, e.two_x = r.two_x, e.width_arm = -2, e.width_2b = 0;
    e.q = 0, e.surcharge_q = 0, e.surcharge_factor = 1.1;
    const auto l = c.write();
    EXPECT_EQ(index_of(l, "$0  MBM_HK00.PFM    MBM_HK00.PZK"), -1);
    EXPECT_EQ(index_of(l, "$0  MBM_HK04.PFM    MBM_HK04.PZK"), -1);
    const int at = index_of(l, "$M3 載荷幅の平均値および載荷重の平均値");
    ASSERT_GT(at, 0);
    // The five lines after the heading hold the width working and the outside-the-base statement.
    // The next three are the Bishop design values without a width.
    EXPECT_EQ(std::vector<std::string>(l.begin() + at + 1, l.begin() + at + 6),
              (std::vector<std::string>{"$0  4行.PFM", "00      2x = 2・(M$SV$Z － M$SH$Z) / V", r.second, r.why,
                                        "03      載荷幅はとれない (2b' = 0,  q = V / 2b' = ∞)"}));
    EXPECT_EQ(std::vector<std::string>(l.begin() + at + 6, l.begin() + at + 9),
              (std::vector<std::string>{"$M3 ビショップ法に用いる設計用値", "$0  1行.PFM",
                                        "00      載荷幅はとれない (2b' = 0,  q$Sd$Z = γ$Sq$Z・V / 2b' = ∞)"}));
  }
}

// A case that no ground reaction carries is never passed over for a small
// load inclination: a lifted wall (V = -100, H = 60: i = 60 / -100 = -0.6)
// in either method, and a resultant at the toe with i = 0.05. What follows
// shows it failed: the upward V with what it means in place of a diagram or
// a load width, and the Bishop loads without bound. The lifted wall keeps
// every line: i itself, the lever arm x = -500 / -100, the eccentricity and
// 2x, none of which any check uses, show the dashes, with the lines of
// their moments, V and B, and the statement follows.
TEST(EccentricReport, NoGroundReactionIsNeverPassedOverForASmallInclination) {
  {
    SCOPED_TRACE("safety factors, lifted");
    HensinCase c;
    BaseValues& b = c.crest().base;
    b.reaction = {};
    b.reaction.v = -100, b.reaction.h = 60, b.reaction.mv = -500, b.reaction.base_width = 10;
    // x = 5 and the uniform state are set, yet the lifted V makes both x and e print as dashes.
    b.reaction.x = 5, b.reaction.state = kUniform, b.reaction.negative = 1;
    b.tan_theta = -0.6, b.q = 0, b.width_2b = 0, b.h_net = 60;
    const auto l = c.write();
    const int at = index_of(l, "00    荷重傾斜率 i");
    ASSERT_GT(at, 0);
    // A 3-line statement replaces the diagram form, and the Bishop block gives H − R = 60 from
    // h_net.
    const std::vector<std::string> expected = {
        "00    荷重傾斜率 i", "01      i = H/V = 60.000 / (-100.000) =   ----",
        "02      壁体が浮き上がり、荷重傾斜率は求まらない", "$M3 壁体底面における地盤反力", "$0  MBM_SJ00.PFM",
        "00    -500.000", "01       0.000", "02  -100.000", "03    ----", "04  10.000", "05    ----", "06       0.000",
        "$0  3行.PFM", "00      鉛直力 V = -100.000 (kN/m) ＜ 0",
        "01      壁体が浮き上がり、合力の作用位置と偏心量は求まらない",
        "02      壁体が浮き上がり、地盤反力は求まらない (端趾圧 p$S1$Z = ∞)", "$0  1行.PFM",
        "$M3 ビショップ法に用いる荷重", "$0  2行.PFM", "00      壁体が浮き上がり、載荷幅はとれない (2b' = ----,  q = ----)",
        "01      H － R = 60.000 (kN/m)", "## HSK END    0"};
    EXPECT_EQ(std::vector<std::string>(l.begin() + at, l.begin() + at + expected.size()), expected);
  }
  {
    SCOPED_TRACE("safety factors, at the toe");
    HensinCase c;
    BaseValues& b = c.crest().base;
    b.reaction = {};
    // At the toe, x = 0 gives e = B/2 = 10 > 3.333. Here i = 0.05 would pass the case over if it
    // had a ground reaction.
    b.reaction.v = 2000, b.reaction.base_width = 20, b.reaction.x = 0, b.reaction.e = 10;
    b.reaction.state = kTriangle, b.reaction.negative = 1;
    b.tan_theta = 0.05, b.h_net = 100;
    const auto l = c.write();
    const int at = index_of(l, "00    荷重傾斜率 i");
    ASSERT_GT(at, 0);
    EXPECT_EQ(l[at + 2], "$M3 壁体底面における地盤反力");
    EXPECT_FALSE(has_line(l, "03     i<0.1のため偏心傾斜荷重に対する検討を省略する。"));
    // The lever arm of 0 and the Bishop loads: no formula over it.
    const int note = index_of(l, "$0  2行.PFM", at);
    ASSERT_GT(note, at);
    const std::vector<std::string> expected = {
        "$0  2行.PFM", "00      e > B/6 =  3.333 (m)、  x =  0.000 (m)",
        "01      合力の作用位置が壁体底面の端にあり、地盤反力は求まらない (端趾圧 p$S1$Z = ∞)", "$0  1行.PFM",
        "$M3 ビショップ法に用いる荷重", "$0  2行.PFM", "00      載荷幅はとれない (2b' = 0,  q = V / 2b' = ∞)",
        "01      H － R = 100.000 (kN/m)", "## HSK END    0"};
    EXPECT_EQ(std::vector<std::string>(l.begin() + note, l.begin() + note + expected.size()), expected);
  }
  {
    SCOPED_TRACE("partial factors, lifted");
    HensinCase c(1);
    EccentricLoad& e = c.crest().eccentric;
    e.v = -100, e.h = 60, e.mv = -500, e.mh = 0, e.passive_flag = 0, e.tan_theta = -0.6;
    // Width state 2 and 2x = 10 are set to show that a lifted wall prints dashes for 2x whatever
    // the stage left.
    e.width_state = 2, e.two_x = 10, e.width_arm = 10, e.width_2b = 0;
    e.q = 0, e.surcharge_q = 0, e.surcharge_factor = 1.1;
    const auto l = c.write();
    const int inclination = index_of(l, "00    荷重傾斜率 i");
    ASSERT_GT(inclination, 0);
    EXPECT_EQ(std::vector<std::string>(l.begin() + inclination + 1, l.begin() + inclination + 3),
              (std::vector<std::string>{"01      i = H/V = 60.000 / (-100.000) =   ----",
                                        "02      壁体が浮き上がり、荷重傾斜率は求まらない"}));
    const int at = index_of(l, "$M3 載荷幅の平均値および載荷重の平均値");
    ASSERT_GT(at, 0);
    const std::vector<std::string> expected = {
        "$M3 載荷幅の平均値および載荷重の平均値", "$0  4行.PFM", "00      2x = 2・(M$SV$Z － M$SH$Z) / V",
        "01         = 2×( -500.000 －     0.000) / (-100.000) =   ---- (m)", "02      鉛直力 V = -100.000 (kN/m) ＜ 0",
        "03      壁体が浮き上がり、載荷幅はとれない (2b' = ----,  q = ----)", "$M3 ビショップ法に用いる設計用値",
        "$0  1行.PFM", "00      壁体が浮き上がり、載荷幅はとれない (2b' = ----,  q$Sd$Z = ----)", "$2  1行.PFM"};
    EXPECT_EQ(std::vector<std::string>(l.begin() + at, l.begin() + at + expected.size()), expected);
    EXPECT_FALSE(has_line(l, "03     i<0.1のため偏心傾斜荷重に対する検討を省略する。"));
  }
}

TEST(EccentricReport, PartialFactorDesignHorizontalForce) {
  struct Row {
    int load_case;
    double other;
    int flag;
    std::vector<std::string> lines;
  };
  // An other horizontal force below 0.0001 in size, such as 0.00005, is left out, and a negative
  // one prints with its own sign. The earthquake rows build H_d from dynamic pressure and inertia,
  // 85.547 + 720 = 805.547, and need two lines once P_THd is added.
  const Row rows[] = {
      {kCrest, 0.00005, 0, {"$2  1行.PFM", "00     H$Sd$Z  = P$SHd$Z = 1560.000 (kN/m)"}},
      {kCrest, 0, 1, {"$2  1行.PFM", "00     H$Sd$Z  = P$SHd$Z - R$Sd$Z = 1560.000 - 7.000 = 1553.000 (kN/m)"}},
      {kCrest, 20, 0,
       {"$2  1行.PFM", "00     H$Sd$Z  = P$SHd$Z + P$STHd$Z = 1560.000 + 20.000 = 1580.000 (kN/m)"}},
      {kCrest, -20, 1,
       {"$2  1行.PFM",
        "00     H$Sd$Z  = P$SHd$Z + P$STHd$Z - R$Sd$Z = 1560.000 -20.000-7.000 = 1533.000 (kN/m)"}},
      {kSeaQuake, 0, 0, {"$2  1行.PFM", "00     H$Sd$Z  = P$Sdwd$Z + P$SFd$Z = 85.547 + 720.000 = 805.547 (kN/m)"}},
      {kSeaQuake, 0, 1,
       {"$2  1行.PFM",
        "00     H$Sd$Z  = P$Sdwd$Z + P$SFd$Z - R$Sd$Z = 85.547 + 720.000 - 7.000 = 798.547 (kN/m)"}},
      {kSeaQuake, 20, 0,
       {"$2  2行.PFM", "00     H$Sd$Z  = P$Sdwd$Z + P$SFd$Z + P$STHd$Z",
        "01         = 85.547 + 720.000 +20.000 = 825.547 (kN/m)"}},
      {kSeaQuake, 20, 1,
       {"$2  2行.PFM", "00     H$Sd$Z  = P$Sdwd$Z + P$SFd$Z + P$STHd$Z - R$Sd$Z",
        "01         = 85.547 + 720.000 +20.000 - 7.000 = 818.547 (kN/m)"}},
  };
  for (const Row& r : rows) {
    HensinCase c(1);
    EccentricLoad& e = c.results->cases[r.load_case].eccentric;
    e.passive_flag = r.flag, e.other_h4 = r.other, e.passive4 = 7;
    e.ph4 = 1560, e.dynamic4 = 85.547, e.inertia4 = 720;
    // h4 follows the same rule as the expected lines; for example, 805.547 + 20 − 7 = 818.547.
    e.h4 = (r.load_case == kCrest ? 1560 : 805.547) + (std::fabs(r.other) >= 0.0001 ? r.other : 0) - (r.flag ? 7 : 0);
    e.surcharge_factor = 1.1, e.q = 200, e.surcharge_q = 220, e.width_2b = 16;
    const auto l = c.write();
    // The search starts past the first H.W.L. +1.000m heading. The crest's Bishop design section
    // comes first there and the sea-side earthquake's comes next.
    const int at = index_of(l, "$M3 ビショップ法に用いる設計用値", index_of(l, "$M2 H.W.L. +1.000m ") + 1);
    const int from = r.load_case == kCrest ? at : index_of(l, "$M3 ビショップ法に用いる設計用値", at + 1);
    ASSERT_GT(from, 0);
    // Entries 1 to 4 of the design-value form: surcharge factor 1.10, q 200, surcharge q 220 and
    // 2b' 16.
    EXPECT_EQ(l[from + 2], "01  1.10");
    EXPECT_EQ(l[from + 3], "02   200.000");
    EXPECT_EQ(l[from + 4], "03   220.000");
    EXPECT_EQ(l[from + 5], "04  16.000");
    EXPECT_EQ(std::vector<std::string>(l.begin() + from + 6, l.begin() + from + 6 + r.lines.size()), r.lines)
        << r.load_case << " " << r.other << " " << r.flag;
    // The H_d lines are the last of the block; its marker follows directly.
    EXPECT_EQ(l[from + 6 + r.lines.size()].rfind("## HSK END", 0), 0u);
  }
}

TEST(EccentricReport, CopyIsByteIdenticalAndReplacesAnOlderOne) {
  HensinCase c;
  // An older copy with other content must be overwritten, not kept.
  c.dir.write("15HENSIN.PPP", "an older run's report");
  write_hensin_pdt(*c.run, c.inputs());
  EXPECT_EQ(c.file("15HENSIN.PPP"), c.file(kHensinPdt));
  // The size check keeps an empty report from passing as identical to an empty copy.
  EXPECT_GT(c.file(kHensinPdt).size(), 100u);
}

TEST(EccentricReport, CopyThatCannotBeWrittenEndsTheRun) {
  HensinCase c;
  // A directory at the copy's path makes the copy impossible to create.
  std::filesystem::create_directory(c.run->path("15HENSIN.PPP"));
  EXPECT_EQ(ending_status([&] { write_hensin_pdt(*c.run, c.inputs()); }), -1);
  ASSERT_EQ(c.captured.messages.size(), 1u);
  // The message names the copy and ends the run with −1.
  EXPECT_EQ(c.captured.messages[0], "error|ファイル (15HENSIN.PPP) が作成できません。\n計算を中止します。");
}

}  // namespace
}  // namespace qdx::engine::testing
