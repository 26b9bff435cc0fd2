// The bearing report and its bundle from bearing records filled by hand:
// the order of cases, the form marks of first and later parts, the
// judgements at their boundaries and the formula block.
#include <gtest/gtest.h>

#include "engine/checks/shiji_report.h"
#include "engine/checks/tests/report_fixture.h"
#include "engine/run/run_control.h"

namespace qdx::engine::testing {
namespace {

constexpr const char* kShijiPdt = "11SHIJI.PDT";
constexpr const char* kPza = "11SHIJI.PZA";

// Fixture for the bearing report: every case that ReportCase studies starts with no ground
// sections and the same trapezoid base (V 2000 on B 20, x 9, e 1, p1 130, p2 70), so each test
// changes only the fields it checks.
struct ShijiCase : ReportCase {
  ShijiCase() {
    run->report_numbers.set(kShijiReportEntry, 11);  // as the installed PDT_NO.DAT numbers it
    run->design.ground_section_count = 0;
    run->design.safety_factor[6][0] = 0;  // no toe-pressure check for waves
    // The values go into every pattern's record, so a case that a test leaves alone still writes a
    // full base-reaction block to the report.
    for (BearingResult& r : results->bearing) {
      r.base.v = 2000, r.base.base_width = 20, r.base.b = 20, r.base.x = 9, r.base.e = 1;
      r.base.p1 = 130, r.base.p2 = 70;
    }
  }

  // The case flags are set again from the run on every call, after the test has changed
  // case_switch or the tides, and only then is the PDT written and read back as lines.
  std::vector<std::string> report() {
    set_case_flags(*run);
    write_shiji_pdt(*run, inputs());
    return lines(kShijiPdt);
  }

  // Section i of `type` with its levels.
  void section(int i, int type) {
    // std::max stops the count from shrinking when sections are added out of order, e.g.
    // section(1, …) and then section(0, …) still leaves a count of 2.
    run->design.ground_section_count = std::max(run->design.ground_section_count, i + 1);
    run->design.ground[i].section_type = type;
    // Every section gets phi formula 6; FrictionAngleFromTheLayersWithItsChart sets it back to 0
    // to reach the layer table.
    run->design.ground[i].phi_formula = 6;
    // Sets the levels on every pattern; the upper level, -12, is the one shown in the section
    // headings as "(-12.000m)".
    for (BearingResult& r : results->bearing) r.levels[i].upper_level = -12, r.levels[i].lower_level = -15;
  }
};

// A negative start, or a range past the end, returns an empty vector, so a heading that index_of
// did not find makes the comparison fail instead of reading outside the vector.
std::vector<std::string> slice(const std::vector<std::string>& l, int from, size_t count) {
  if (from < 0 || from + count > l.size()) return {};
  return std::vector<std::string>(l.begin() + from, l.begin() + from + static_cast<long>(count));
}

// The name, height and end lines of the drawings in a bundle.
std::vector<std::string> frames(const std::vector<std::string>& bundle) {
  std::vector<std::string> out;
  // rfind with position 0 matches only at the start of the line: drawing names begin with "JIB",
  // height lines with "46 ", and each drawing ends with "$E".
  for (const std::string& l : bundle)
    if (l.rfind("JIB", 0) == 0 || l.rfind("46 ", 0) == 0 || l == "$E") out.push_back(l);
  return out;
}

// The crest is negative, so only the sea and harbour quakes get base-reaction drawings; the mark
// after each case heading tells the first counted case ("$0") apart from later ones ("$1").
TEST(ShijiReport, WithoutSectionsEachNonNegativeCaseHasOneDrawing) {
  ShijiCase c;
  c.results->bearing[kCrest].base.negative = 1;
  const auto l = c.report();
  ASSERT_GT(l.size(), 8u);
  EXPECT_EQ(l[0], "支持力の検討");
  EXPECT_EQ(l[1], "  26  12  13   9   5   7        防波堤ケーソン.MJ2");
  const std::vector<std::string> head = {"$M0 支持力の検討", "$1  1行.PFM",
                                         "$M1 H.W.L. +1.000m 波圧作用時－波の山が作用する場合", "$0  1行.PFM",
                                         "$M2 壁体底面における地盤反力", "$0  MBM_SJ00.PFM"};
  EXPECT_EQ(slice(l, 2, head.size()), head);
  // The negative wave crest does not count as the first case.
  const int sea = index_of(l, "$M1 H.W.L. +1.000m 地震時－港外側へ作用する場合");
  const int harbour = index_of(l, "$M1 H.W.L. +1.000m 地震時－港内側へ作用する場合");
  ASSERT_GT(sea, 0);
  ASSERT_GT(harbour, sea);
  // The sea quake is the first case that counts, so it takes "$0", as the crest heading does in
  // the head above.
  EXPECT_EQ(l[sea + 1], "$0  1行.PFM");
  EXPECT_EQ(l[harbour + 1], "$1  1行.PFM");
  const auto drawings = starting_with(l, "$0                  ");
  // Two drawings only, one for each non-negative quake case; the negative crest gets none.
  EXPECT_EQ(drawings, (std::vector<std::string>{"$0                  JIB02A.PZK", "$0                  JIB03A.PZK"}));
  EXPECT_EQ(l.back(), "$E");
  // 2.2 m of drawing height (S = 125 over 4.4 m) plus 5.
  const std::vector<std::string> bundle = {"JIB02A.PZK", "46 10", "$E", "JIB03A.PZK", "46 10", "$E"};
  // Each drawing in the bundle appears with its height line and an end mark, in the same order as
  // in the report.
  EXPECT_EQ(frames(crlf_lines(c.file(kPza))), bundle);
}

// Cases are grouped by situation, not by slot: the slot-1 L.W.L. crest follows the H.W.L. crest
// and comes before the slot-0 quakes. The CSV test shows the opposite, slot-by-slot order.
TEST(ShijiReport, CasesGroupedBySituation) {
  ShijiCase c;
  c.study(kCrest, 1);
  c.run->design.tide_used[1] = 1;
  c.run->design.tide_level[1] = -0.5;
  c.run->tide_report_name[1] = "L.W.L.";
  const auto heads = starting_with(c.report(), "$M1 ");
  const std::vector<std::string> expected = {"$M1 H.W.L. +1.000m 波圧作用時－波の山が作用する場合",
                                             "$M1 L.W.L. -0.500m 波圧作用時－波の山が作用する場合",
                                             "$M1 H.W.L. +1.000m 地震時－港外側へ作用する場合",
                                             "$M1 H.W.L. +1.000m 地震時－港内側へ作用する場合"};
  EXPECT_EQ(heads, expected);
}

// Rock founding gives the allowable toe pressure of 600, so the test checks both sides of that
// boundary.
TEST(ShijiReport, AllowableToePressure) {
  ShijiCase c;
  c.run->design.common.rock_founded = 1;
  c.results->bearing[kSeaQuake].base.p1 = 600;  // equal to the allowable 600
  c.results->bearing[kHarbourQuake].base.p1 = 600.001;
  const auto l = c.report();
  EXPECT_EQ(count_of(l, "$0  MBM_SJ05.PFM"), 2);  // none for the wave case, allowable 0
  // The first SJ05 block belongs to the sea quake: a p1 exactly equal to 600 prints ≦ and OK.
  const int first = index_of(l, "$0  MBM_SJ05.PFM");
  const std::vector<std::string> ok = {"$0  MBM_SJ05.PFM", "00   600.000", "01   600.000", "02  ≦", "03  OK ",
                                       "04  岩盤の許容支持力　ならば　OK"};
  EXPECT_EQ(slice(l, first, ok.size()), ok);
  // The search starts after the first block, so it finds the harbour quake, where 600.001 exceeds
  // the allowable by 0.001 and prints ＞ and OUT.
  const int second = index_of(l, "$0  MBM_SJ05.PFM", first + 1);
  EXPECT_EQ(slice(l, second + 1, 4),
            (std::vector<std::string>{"00   600.001", "01   600.000", "02  ＞", "03  OUT"}));
}

// With no anchor_used flag set, no anchor sum line appears; the loop below then puts an anchor at
// point 0 of the crest and of the harbour quake.
TEST(ShijiReport, AnchorSumsOnlyWithAnAnchorAtTheLastPoint) {
  ShijiCase c;
  EXPECT_FALSE(has_line(c.report(), "01   ※アンカー張力を考慮した合計値"));

  // For both cases the vertical sums are 2000 + 100 = 2100 and 20000 + 1500 = 21500; base.reaction
  // holds these totals to match.
  for (int k : {kCrest, kHarbourQuake}) {
    ForceTotals& t = c.results->cases[k].totals[0];
    t.anchor_used[0] = 1;
    t.sum_v[0] = 2000, t.anchor_tv[0] = 100, t.sum_mv[0] = 20000, t.anchor_tv_moment[0] = 1500;
    t.sum_h[0] = 500, t.sum_mh[0] = 4000;
    BaseReaction& v = c.results->cases[k].base.reaction;
    v.v = 2100, v.mv = 21500;
  }
  // Wave crest (side 0): a negative horizontal component is added in
  // parentheses; harbour-side quake (side 1): a positive one subtracted.
  ForceTotals& crest = c.results->cases[kCrest].totals[0];
  // Crest: 500 + (−50) = 450 and 4000 + (−400) = 3600, printed with the negative addend in
  // parentheses.
  crest.anchor_th[0] = -50, crest.anchor_th_moment[0] = -400;
  c.results->cases[kCrest].base.reaction.h = 450, c.results->cases[kCrest].base.reaction.mh = 3600;
  ForceTotals& harbour = c.results->cases[kHarbourQuake].totals[0];
  // Harbour quake: 500 − 50 = 450 and 4000 − 0 = 4000; the moment is still written as a
  // subtraction even though it is zero.
  harbour.anchor_th[0] = 50, harbour.anchor_th_moment[0] = 0;
  c.results->cases[kHarbourQuake].base.reaction.h = 450, c.results->cases[kHarbourQuake].base.reaction.mh = 4000;
  const auto l = c.report();
  const int at = index_of(l, "01   ※アンカー張力を考慮した合計値");
  ASSERT_GT(at, 0);
  const std::vector<std::string> crest_sums = {
      "$2  1行.PFM", "00    V  =   2000.000 +     100.000  =   2100.000 (kN/m)",
      "$2  1行.PFM", "00    M$SV$Z =  20000.000 +    1500.000  =  21500.000 (kN・m/m)",
      "$2  1行.PFM", "00    H  =    500.000 +(    -50.000) =    450.000 (kN/m)",
      "$2  1行.PFM", "00    M$SH$Z =   4000.000 +(   -400.000) =   3600.000 (kN・m/m)"};
  EXPECT_EQ(slice(l, at + 1, crest_sums.size()), crest_sums);
  // The sum heading comes after a two-line form, not after the single-line spacer.
  EXPECT_EQ(l[at - 1], "$0  2行.PFM");
  // One heading for each anchored case, and none for the sea quake.
  EXPECT_EQ(count_of(l, "01   ※アンカー張力を考慮した合計値"), 2);
  EXPECT_TRUE(has_line(l, "00    H  =    500.000 -      50.000  =    450.000 (kN/m)"));
  EXPECT_TRUE(has_line(l, "00    M$SH$Z =   4000.000 -       0.000  =   4000.000 (kN・m/m)"));
}

// Under the partial-factor method the heading reads as the variable state for waves, and a table
// of characteristic forces comes before the base-reaction form.
TEST(ShijiReport, PartialFactorMethodShowsTheForceTable) {
  ShijiCase c;
  c.run->design.partial_factor_method = 1;
  const auto l = c.report();
  const int at = index_of(l, "$M1 H.W.L. +1.000m 波浪に関する変動状態－波の山が作用する場合");
  ASSERT_GT(at, 0);
  EXPECT_EQ(slice(l, at + 1, 5), (std::vector<std::string>{"$0  1行.PFM", "$M2 壁体底面における地盤反力",
                                                            "$0  2行.PFM", "01    外力一覧(特性値)",
                                                            "$0  MHM_AN00.PFM"}));
}

// Section A is sand (type 1) and B is clay (type 3); the loop sets qa and p1 for every pattern.
TEST(ShijiReport, GroundPartsMarksFormulaBlockAndDrawings) {
  ShijiCase c;
  c.section(0, 1);
  c.section(1, 3);
  for (BearingResult& r : c.results->bearing) {
    r.sand[0].qa = 136.545, r.sand[0].p1 = 136.545, r.sand[0].phi = 30, r.sand[0].phi_formula = 6;
    r.clay[1].qa = 82.755, r.clay[1].p1 = 82.756, r.clay[1].formula = 3;
  }
  // With the harbour quake skipped, the crest and the sea quake are left, so there are exactly two
  // ground parts: the first and one later part.
  c.run->design.case_switch[0][kHarbourQuake] = kCaseSkipped;
  const auto l = c.report();
  // The formula block once, before the first section.
  const std::vector<std::string> siki = {"$M2 支持地盤の検討", "$1  1行.PFM", "$0  MHM_JBK0.PFM    MHM_JBK0.PZK",
                                         "$0  MHM_JBK1.PFM", "$0  MHM_JBK2.PFM", "00  * ", "01   *",
                                         "$0  MHM_JBK5.PFM", "00  * ", "01   *",
                                         "$M3 A断面 ［ 砂質土地盤(-12.000m) ］", "$1  1行.PFM"};
  const int first = index_of(l, "$M2 支持地盤の検討");
  EXPECT_EQ(slice(l, first, siki.size()), siki);
  // The formula block appears only once, even with two ground parts.
  EXPECT_EQ(count_of(l, "$0  MHM_JBK0.PFM    MHM_JBK0.PZK"), 1);
  // First ground part: every section "$1"; later ones: section A "$0".
  const int clay1 = index_of(l, "$M3 B断面 ［ 粘性土地盤(-12.000m) ］");
  // In the first ground part, section B also takes "$1".
  EXPECT_EQ(l[clay1 + 1], "$1  1行.PFM");
  const int second = index_of(l, "$M2 支持地盤の検討", first + 1);
  ASSERT_GT(second, first);
  EXPECT_EQ(slice(l, second, 4), (std::vector<std::string>{"$M2 支持地盤の検討", "$1  1行.PFM",
                                                            "$M3 A断面 ［ 砂質土地盤(-12.000m) ］", "$0  1行.PFM"}));
  // In the later part only section A changes to "$0"; B stays "$1".
  EXPECT_EQ(l[index_of(l, "$M3 B断面 ［ 粘性土地盤(-12.000m) ］", second) + 1], "$1  1行.PFM");
  // Sand: qa equal to p1' passes; clay: qa below p1' fails.
  const int sand = index_of(l, "14   136.545");
  EXPECT_EQ(slice(l, sand, 4), (std::vector<std::string>{"14   136.545", "15  136.545", "16  ≦", "17  OK "}));
  const int clay = index_of(l, "$0  MBM_SJ18.PFM");
  EXPECT_EQ(slice(l, clay + 1, 4), (std::vector<std::string>{"00   82.756", "01    82.755", "02  ＞", "03  OUT"}));
  EXPECT_TRUE(has_line(l, "$0  MBM_SJ14.PFM"));
  const auto drawings = starting_with(l, "$0                  ");
  // Each of the two cases gets one drawing for each section letter, A and B.
  EXPECT_EQ(drawings, (std::vector<std::string>{"$0                  JIB00A.PZK", "$0                  JIB00B.PZK",
                                                "$0                  JIB02A.PZK", "$0                  JIB02B.PZK"}));
}

// With spread_angle_negative_e 1, a uniform reaction prints the note that θ is taken as 0 and goes
// straight to SJ12. With 0, the SJ11 form shows H 300, V 2000 and θ 8.5.
TEST(ShijiReport, UniformReactionNote) {
  for (int option : {0, 1}) {
    ShijiCase c;
    c.section(0, 1);
    c.run->design.spread_angle_negative_e = option;
    BaseReaction& b = c.results->bearing[kCrest].base;
    b.state = kUniform, b.h = 300, b.theta1_deg = 8.5;
    const auto l = c.report();
    const int at = index_of(l, "00   ** 検討面における地盤反力(+0.000m) **");
    ASSERT_GT(at, 0);
    if (option == 1) {
      EXPECT_EQ(slice(l, at + 1, 3), (std::vector<std::string>{"$0  1行.PFM", "00    反力は等分布とするため、θは 0°とする。",
                                                                "$0  MBM_SJ12.PFM"}));
    } else {
      EXPECT_EQ(slice(l, at + 1, 5), (std::vector<std::string>{"$0  MBM_SJ11.PFM    MBM_SJ11.PZK", "02   300.000",
                                                                "03  2000.000", "04    8.5", "05     0.000"}));
    }
  }
}

// Under standard 2 with the limit-width method on a clay lower layer, the form prints φ 0 and
// 0.000 in its fields 05 and 06, whatever phi and k_factor the limit record holds; limit_case 3
// sends the report to the reaction on the two-layer boundary.
TEST(ShijiReport, ClayLimitWidthShowsZeroFrictionAngle) {
  ShijiCase c;
  c.run->design.design_standard = 2;
  c.section(0, 3);
  c.run->design.ground[0].bearing_method = 1;
  BearingResult& r = c.results->bearing[kCrest];
  r.levels[0].limit_case = 3, r.levels[0].d = 4;
  r.limit[0].lower_kind = 1, r.limit[0].phi = 35, r.limit[0].k_factor = 0.5;
  const auto l = c.report();
  const int at = index_of(l, "00   ** 下層が粘性土地盤の場合の限界法肩幅 **");
  ASSERT_GT(at, 0);
  const int form = index_of(l, "$0  MBM_SJ25.PFM    MBM_SJ25.PZK", at);
  ASSERT_GT(form, at);
  EXPECT_EQ(slice(l, form + 3, 2), (std::vector<std::string>{"05    0", "06   0.000"}));
  EXPECT_TRUE(has_line(l, "15  よって、「二層地盤の境界面に作用する地盤反力」より算定する。"));
  EXPECT_TRUE(has_line(l, "00   ** 二層地盤の境界面に作用する地盤反力 **"));
}

// Fishing-port standard with the limit-width method on sand section A: the formula block lists the
// JG forms lettered a) to f) and ends just before the first section heading.
TEST(ShijiReport, FishingPortFormulaLetters) {
  ShijiCase c;
  c.run->design.design_standard = 2;
  c.section(0, 1);
  c.section(1, 3);
  c.run->design.ground[0].bearing_method = 1;
  const auto l = c.report();
  const std::vector<std::string> siki = {
      "$0  MHM_JG20.PFM", "$0  MHM_JG21.PFM    MHM_JG21.PZK", "01  a) ", "$0  MHM_JG23.PFM", "01  b) ",
      "$0  MHM_JG24.PFM", "01  c) ", "$0  MHM_JG25.PFM", "01  d) ", "$0  MHM_JG26.PFM",
      "$0  MHM_JG27.PFM    MHM_JG27.PZK", "$0                  MHM_JG28.PZK", "$0  MHM_JG28.PFM", "01  e) ",
      "$0  MHM_JG32.PFM", "$0  MHM_JG29.PFM", "01  f) ", "$2  2行.PFM", "$M3 A断面 ［ 砂質土地盤(-12.000m) ］"};
  EXPECT_EQ(slice(l, index_of(l, "$0  MHM_JG20.PFM"), siki.size()), siki);
}

// phi_formula 0 takes φ from the layers: a row for each layer, the mean row, then the adopted φ 30
// and the JIBF00A chart, all before SJ15.
TEST(ShijiReport, FrictionAngleFromTheLayersWithItsChart) {
  ShijiCase c;
  c.section(0, 1);
  c.run->design.case_switch[0][kSeaQuake] = kCaseSkipped;
  c.run->design.case_switch[0][kHarbourQuake] = kCaseSkipped;
  GroundSection& g = c.run->design.ground[0];
  g.phi_formula = 0, g.weight_input_mode = 1, g.layer_count = 2;
  g.layers[0].elevation = -12;
  g.layers[1] = {-15, 10, 3, 18, 27, 26};
  g.layer_mean_n = 10, g.layer_mean_phi = 26, g.adopted_phi = 30;
  const auto l = c.report();
  const std::vector<std::string> expected = {
      "$0  MBM_SJ61.PFM    MBM_SJ61.PZK", "$0  MBM_SJ63.PFM", "$0  MBM_SJ65.PFM", "01   -12.00",
      "$0  MBM_SJ65.PFM", "01   -15.00", "02     10.0", "03     3.00", "04    18.00", "05    27.00", "06     26.0",
      "$0  MBM_SJ67.PFM", "02     10.0", "06     26.0", "$0  2行.PFM", "01     よって、φ=30.0 とする。",
      "$0                  JIBF00A.PZK", "$0  MBM_SJ15.PFM"};
  EXPECT_EQ(slice(l, index_of(l, "$0  MBM_SJ61.PFM    MBM_SJ61.PZK"), expected.size()), expected);
  // The φ chart is listed in the bundle ahead of the section drawing, with height 20 against the
  // section drawing's 10.
  const std::vector<std::string> bundle = {"JIBF00A.PZK", "46 20", "$E", "JIB00A.PZK", "46 10", "$E"};
  EXPECT_EQ(frames(crlf_lines(c.file(kPza))), bundle);
}


// The composite reaction prints LR1 − e0 and LR2 + e0 with the sign worked out: e0 −0.5 gives "+
// 0.500" and "− 0.500"; e0 0.8 gives the reverse.
TEST(ShijiReport, CompositeReactionEccentricitySigns) {
  struct Row {
    double e0;
    const char* plus_minus[2];
  };
  // The signs of LR1 − e0 and LR2 + e0.
  const Row rows[] = {{-0.5, {"07  + 0.500", "08  - 0.500"}}, {0.8, {"07  - 0.800", "08  + 0.800"}}};
  for (const Row& row : rows) {
    ShijiCase c;
    c.run->design.design_standard = 2;
    c.section(0, 1);
    c.run->design.ground[0].bearing_method = 1;
    c.run->design.case_switch[0][kSeaQuake] = kCaseSkipped;
    c.run->design.case_switch[0][kHarbourQuake] = kCaseSkipped;
    BearingResult& r = c.results->bearing[kCrest];
    r.levels[0].limit_case = 1, r.levels[0].composite_used = 1;
    r.base.state = kTriangle, r.base.e_used = row.e0;
    MoundBottomReaction& m = r.mound_bottom[0];
    // With split 1, the weight line shows a dry and a wet term: 18×1 + 10×2.
    m.split = 1, m.g_dry = 18, m.t_dry = 1, m.g_wet = 10, m.t_wet = 2;
    const auto l = c.report();
    EXPECT_TRUE(has_line(l, "$0  MBM_SJ28.PFM"));
    EXPECT_TRUE(has_line(l, "09  18.000× 1.000＋10.000× 2.000"));
    // The two lines after this field carry the signed e0 terms.
    const int at = index_of(l, "38   0.000");
    EXPECT_EQ(slice(l, at + 1, 2), (std::vector<std::string>{row.plus_minus[0], row.plus_minus[1]})) << row.e0;
    EXPECT_FALSE(has_line(l, "$0  MBM_SJ12.PFM"));  // no spread to the mound bottom
  }
}

// In the Nq term, split1 1 prints the dry and the wet weight, 0 only the wet one, and 2 only the
// dry one; factor mode 1 adds "(Nq-1)" and the closing brace.
TEST(ShijiReport, NqTermLinesBySplitAndMode) {
  struct Row {
    int split1, mode;
    std::vector<std::string> lines;
  };
  const Row rows[] = {
      {1, 0, {"11  (18.000× 1.000+10.000× 2.000)", "12  × 15.00) + 10.000× 1.000"}},
      {1, 1, {"11  (18.000× 1.000+10.000× 2.000)", "12  ×( 15.00-1.0) } + 10.000× 1.000"}},
      {0, 0, {"11  10.000× 2.000× 15.00)", "12   + 10.000× 1.000"}},
      {2, 1, {"11  18.000× 1.000×( 15.00-1.0) }", "12           + 10.000× 1.000"}},
  };
  for (const Row& row : rows) {
    ShijiCase c;
    c.section(0, 1);
    SandBearing& s = c.results->bearing[kCrest].sand[0];
    s.split1 = row.split1, s.factor_mode = row.mode, s.n_q = 15;
    s.g1 = 18, s.t1_dry = 1, s.g1_sub = 10, s.t1_wet = 2;
    s.split2 = 0, s.g2_sub = 10, s.t2_wet = 1;
    const auto l = c.report();
    const int at = index_of(l, "10   0.000");
    EXPECT_EQ(slice(l, at + 1, 2), row.lines) << row.split1 << row.mode;
  }
}

TEST(ShijiReport, ScpWeightTermsByLayerCase) {
  struct Row {
    int type, layer_case;
    std::vector<std::string> lines;
  };
  const Row rows[] = {
      {5, 6, {"09  (18.000× 1.000+10.000× 2.000)× 30.00)", "$0  MBM_SJ21.PFM"}},
      {4, 2, {"08  18.000× 1.000", "09  +10.000× 2.000+ 9.000× 3.000)× 30.00)"}},
  };
  for (const Row& row : rows) {
    ShijiCase c;
    c.section(0, row.type);
    ScpBearing& s = c.results->bearing[kCrest].scp[0];
    s.layer_case = row.layer_case, s.n_q = 30, s.formula = 3;
    s.g_a = 18, s.t_a = 1, s.g_a_sub = 10, s.t_a_sub = 2, s.g_b_sub = 9, s.t_b_sub = 3;
    const auto l = c.report();
    const int at = index_of(l, "$0  MBM_SJ19.PFM");
    ASSERT_GT(at, 0);
    // The weight lines sit 10 and 11 lines after the SJ19 form line in both layer cases.
    EXPECT_EQ(slice(l, at + 10, 2), row.lines) << row.layer_case;
  }
}

}  // namespace
}  // namespace qdx::engine::testing
