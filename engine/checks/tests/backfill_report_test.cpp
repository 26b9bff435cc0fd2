// The backfill report from backfill records filled by hand: title and header
// by the method met last, the fields of each method's block, the sliding
// check of both design methods and the drawing lines.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/checks/backfill_report.h"
#include "engine/checks/backfill_stage.h"
#include "engine/checks/tests/report_fixture.h"

namespace qdx::engine::testing {
namespace {

constexpr const char* kUragomePdt = "16URAGOME.PDT";  // entry 16 without PDT_NO.DAT

// Every load case is switched off and only the wave crest is studied. A second check point, a copy
// of the first moved to level -8, gives two points that differ only in level, headed a and b in
// the report.
struct BackfillReport : ReportCase {
  BackfillReport() {
    for (auto& slot : run->design.case_switch)
      for (int& s : slot) s = kCaseSkipped;
    study(kCrest);
    run->design.check_point_count = 2;
    run->check_points[1] = run->check_points[0];
    run->check_points[1].check_level = -8;
  }

  // Flags the case as having backfill and returns point p's record with its method set. The tests
  // fill in the rest by hand, so each value shown in the report is one set here.
  BackfillResult& point(int load_case, int p, int method) {
    results->cases[load_case].backfill_flag = 1;
    BackfillResult& b = results->cases[load_case].backfill[p];
    b.method = method;
    b.d1 = 5;  // a width for the figures of the bundle
    return b;
  }

  // Writes the report and reads it back. status keeps the writer's return value; it starts at -9
  // so that no test passes without a write.
  std::vector<std::string> report() {
    status = write_uragome_pdt(*run, inputs());
    return lines(kUragomePdt);
  }
  int status = -9;
};

// With no case flagged, the writer returns 1 and creates neither the report nor the drawing
// bundle.
TEST(BackfillReport, NoCaseWithBackfillWritesNothing) {
  BackfillReport c;
  EXPECT_EQ(write_uragome_pdt(*c.run, c.inputs()), 1);
  EXPECT_FALSE(c.dir.exists(kUragomePdt));
  EXPECT_FALSE(c.dir.exists("16URAGOME.PZA"));
}

// Kinds 2 and 3 mixed: the title and header follow the kind met last.
TEST(BackfillReport, TitleAndHeaderFollowTheLastMethod) {
  struct Row { int first, second; std::vector<std::string> header; };
  const Row rows[] = {
      {kMethodWedges, kMethodBlocks,
       {"$0  QBT_ZN10.PFM", "$0  QBT_ZN11.PFM", "$0                  QBT_ZN13.PZK", "$0  QBT_ZN17.PFM"}},
      {kMethodBlocks, kMethodWedges,
       {"$0  QBT_ZN10.PFM", "$0  QBT_ZN11.PFM", "$0                  QBT_ZN11.PZK", "$0  QBT_ZN12.PFM    QBT_ZN12.PZK"}},
      {kMethodBlocks, kMethodWaveRule,
       {"$0  QBT_ZN10.PFM", "$0  QBT_ZN11.PFM", "$0                  QBT_ZN14.PZK", "$0  QBT_ZN19.PFM"}},
  };
  // Point a gets the first method and point b the second. After the title at index 0 and the
  // heading at index 2, entries 4 to 7 hold the header of the method met last (b's), and entry 8
  // opens the first case.
  for (const Row& r : rows) {
    BackfillReport c;
    c.point(kCrest, 0, r.first);
    c.point(kCrest, 1, r.second);
    const std::vector<std::string> l = c.report();
    EXPECT_EQ(c.status, 0);
    ASSERT_GE(l.size(), 8u);
    EXPECT_EQ(l[0], "裏込抵抗の検討");
    EXPECT_EQ(l[2], "$M0 壁体の安定検討(裏込抵抗時)");
    EXPECT_EQ(l[3], "$1  1行.PFM");
    EXPECT_EQ(std::vector<std::string>(l.begin() + 4, l.begin() + 8), r.header) << r.first << r.second;
    EXPECT_EQ(l[8], "$M1 H.W.L. +1.000m 波圧作用時－波の山が作用する場合");
    EXPECT_EQ(l.back(), "$E");
  }
  // With partial factors, the title becomes the sliding check and the header becomes the single
  // form ZN22.
  BackfillReport c;
  c.run->design.partial_factor_method = 1;
  c.point(kCrest, 0, kMethodBlocks);
  const std::vector<std::string> l = c.report();
  EXPECT_EQ(l.at(2), "$M0 裏込抵抗による滑動の照査");
  EXPECT_EQ(l.at(4), "$0  QBT_ZN22.PFM");
}

// active_sides picks the header: 1 gives the sea-side forms, 2 the harbour-side forms, and 3 both,
// sea first. The harbour forms reuse the sea-side drawing ZN04 on their last line.
TEST(BackfillReport, ProvisionalBackfillHeaderBySides) {
  struct Row { int sides; std::vector<std::string> header; };
  const std::vector<std::string> sea = {"$0  QBT_ZN00.PFM", "$0                  QBT_ZN00.PZK",
                                        "$0  QBT_ZN04.PFM    QBT_ZN04.PZK"};
  const std::vector<std::string> harbour = {"$0  QBT_ZN01.PFM", "$0                  QBT_ZN01.PZK",
                                            "$0  QBT_ZN05.PFM    QBT_ZN04.PZK"};
  std::vector<std::string> both = sea;
  both.insert(both.end(), harbour.begin(), harbour.end());
  const Row rows[] = {{1, sea}, {2, harbour}, {3, both}};
  for (const Row& r : rows) {
    BackfillReport c;
    c.run->activity.active_sides = r.sides;
    c.point(kCrest, 0, kMethodProvisional);
    const std::vector<std::string> l = c.report();
    EXPECT_EQ(l.at(2), "$M0 壁体の安定検討(暫定裏込時)");
    EXPECT_EQ(std::vector<std::string>(l.begin() + 4, l.begin() + 4 + r.header.size()), r.header) << r.sides;
    // A case heading follows straight after the header.
    EXPECT_EQ(l.at(4 + r.header.size()).substr(0, 4), "$M1 ");
  }
}

TEST(BackfillReport, TrialWedgeBlocksByWedgeAndTheirSafetyFactorCheck) {
  BackfillReport c;
  BackfillResult& top = c.point(kCrest, 0, kMethodWedges);
  top.theta_deg = 50.5, top.d1 = 8, top.d2 = 4, top.h1 = 6, top.d4 = 3.5, top.wedge_flag = 1;
  top.gamma_sub = 10, top.weight = 150.25, top.friction_angle = 30.964, top.r = 120;
  // Fs 1.44 agrees with (0.6 × 1000 + 120) / 500 = 720 / 500. Like every other field, it is set by
  // hand.
  top.mu = 0.6, top.sum_v0 = 1000, top.sum_h0 = 500, top.fs = 1.44, top.fs_required = 1.2, top.fs_judge = kJudgeOk;
  BackfillResult& slope = c.point(kCrest, 1, kMethodWedges);
  slope = top;
  slope.wedge_flag = 0, slope.fs = 1.1, slope.fs_judge = kJudgeNg;
  const std::vector<std::string> l = c.report();
  const std::vector<std::string> first = {
      "$0  QBT_ZN13.PFM", "10  a点 < -10.000m 面 >", "01   50.500", "02   8.000", "03   4.000", "04   6.000",
      "05   3.500",       "$0  QBT_ZN15.PFM",       "01  10.000",   "02   6.000", "03   50.500", "04   150.250",
      "$0  QBT_ZN16.PFM", "01   150.250",           "02   50.500", "03  30.964", "04   120.000",
      "$0  QBT_ZN21.PFM", "01  0.600",              "02    1000.000", "03     500.000", "04   120.000",
      "05     1.440",     "06  ≧ 1.200 ... OK ",    "$0                  ZAN000.PZK"};
  // Point a's block runs in this order: its geometry, the weight table, the resistance table, and
  // the sliding check with its verdict against 1.200. Its drawing ZAN000 closes the block.
  EXPECT_EQ(run_of(l, "$0  QBT_ZN13.PFM", first.size()), first);
  // The search for the ZN14 block starts from b's heading, so it must fall within b's part of the
  // report.
  const int second = index_of(l, "10  b点 <  -8.000m 面 >");
  ASSERT_GT(second, 0);
  const std::vector<std::string> slope_block = {"$0  QBT_ZN14.PFM", "01  10.000", "02   4.000", "03   3.500",
                                                "04   6.000",       "05   50.500", "06   150.250"};
  EXPECT_EQ(run_of(l, "$0  QBT_ZN14.PFM", slope_block.size(), second), slope_block);
  // b's Fs of 1.1 is below 1.200, so its verdict is OUT.
  EXPECT_TRUE(has_line(l, "06  ＜ 1.200 ... OUT"));
  // Each point's drawing is numbered by its index, so b's is ZAN001.
  EXPECT_TRUE(has_line(l, "$0                  ZAN001.PZK"));
  // no_positive_wedge is 0 here, so the R = 0 note is absent.
  EXPECT_FALSE(has_line(l, "01     抵抗力が正となるすべり面がないため R = 0 とする"));
}

TEST(BackfillReport, AWedgeWithoutPositiveResistanceIsSaidSo) {
  BackfillReport c;
  c.point(kCrest, 0, kMethodWedges).no_positive_wedge = 1;
  const std::vector<std::string> l = c.report();
  const int i = index_of(l, "$0  QBT_ZN16.PFM");
  ASSERT_GT(i, 0);
  // The note comes five entries after the ZN16 header, past its four fields, under its own
  // two-line form.
  EXPECT_EQ(l.at(i + 5), "$0  2行.PFM");
  EXPECT_EQ(l.at(i + 6), "01     抵抗力が正となるすべり面がないため R = 0 とする");
}

TEST(BackfillReport, BlockAndWaveRuleBlocksHaveNoDrawing) {
  BackfillReport c;
  BackfillResult& blocks = c.point(kCrest, 0, kMethodBlocks);
  blocks.gamma_sub = 13, blocks.n = 2, blocks.b = 2.5, blocks.hb = 1.5, blocks.weight = 97.5, blocks.mu_b = 0.6;
  // Weight 97.5 = 13 × 2.5 × 1.5 × 2 and R 58.5 = 0.6 × 97.5, both set by hand to agree.
  blocks.r = 58.5;
  BackfillResult& rule = c.point(kCrest, 1, kMethodWaveRule);
  rule.gamma_sub = 10, rule.d1 = 8, rule.d2 = 4, rule.h1 = 6, rule.weight = 360, rule.material = 1;
  // Weight 360 = 10 × (8 + 4) / 2 × 6 and R 156.6 = 0.435 × 360. The judgement is left as not
  // computed.
  rule.wave_height = 5.4, rule.depth = 8, rule.mu_dash = 0.435, rule.r = 156.6, rule.fs_judge = kJudgeNotComputed;
  const std::vector<std::string> l = c.report();
  const std::vector<std::string> block = {"$0  QBT_ZN18.PFM", "01  a点 < -10.000m 面 >", "02  13.000", "03  2.0",
                                          "04   2.500",       "05   1.500",    "06    97.500", "07  0.60",
                                          "12    58.500",     "$0  QBT_ZN21.PFM"};
  // The block table jumps from field 07 to field 12, and the ZN21 check follows at once.
  EXPECT_EQ(run_of(l, "$0  QBT_ZN18.PFM", block.size()), block);
  const std::vector<std::string> wave = {"$0  QBT_ZN20.PFM", "01  b点 <  -8.000m 面 >", "02  10.000", "03    4.000",
                                         "04    8.000",       "05    6.000", "06   360.000", "07  方塊", "08  0.4",
                                         "09    5.400",       "10    8.000", "11   0.435", "12   156.600"};
  // The printed order puts d2 (4) before d1 (8) and h1 (6). Material 1 prints 方塊 with 0.4.
  EXPECT_EQ(run_of(l, "$0  QBT_ZN20.PFM", wave.size()), wave);
  // A judgement that was not computed leaves row 06 with its label only, just before the end mark.
  EXPECT_EQ(l.at(l.size() - 2), "06  ");  // judgement 2: no requirement
  // Neither method draws a figure, so no ZAN line appears.
  EXPECT_TRUE(starting_with(l, "$0                  ZAN").empty());

  // rule still refers to point b's record in the results, so the next report picks up the change:
  // material 0 prints 割石 with 0.9.
  rule.material = 0;
  const std::vector<std::string> rubble = c.report();
  EXPECT_TRUE(has_line(rubble, "07  割石"));
  EXPECT_TRUE(has_line(rubble, "08  0.9"));
}

// Partial factors: Rd = 1.00 × 120 = 120; resistance 0.60 × 900 + 120 =
// 660; action 1.20 × 550 = 660; ratio 1.000.
TEST(BackfillReport, PartialFactorCheck) {
  BackfillReport c;
  c.run->design.partial_factor_method = 1;
  BackfillResult& b = c.point(kCrest, 0, kMethodBlocks);
  b.r = 120, b.gamma_r = 1.0, b.rd = 120, b.fd = 0.6, b.sum_vd = 900, b.resistance = 660;
  b.gamma_a = 1.2, b.sum_hd = 550, b.action = 660, b.ratio = 1.0, b.ratio_required = 1.0, b.ratio_judge = kJudgeOk;
  std::vector<std::string> l = c.report();
  EXPECT_TRUE(has_line(l, "00    外力一覧(設計用値:特性値)"));
  const std::vector<std::string> check = {
      "$0  7行.PFM", "01   [滑 動]", "02     抵抗力 Rd = γr・R = 1.00×120.000 = 120.000 (kN/m)",
      "03     耐力   = fd・∑V + Rd = 0.60×900.000 + 120.000 = 660.000 (kN/m)",
      "04     作用力 = γa・∑H = 1.20×550.000 = 660.000 (kN/m)", "05     耐力作用比 = 660.000/660.000 = 1.000 ≧ 1.00 ... OK"};
  EXPECT_EQ(run_of(l, "$0  7行.PFM", check.size()), check);
  // Without a judgement, the ratio line stops after the ratio, with neither a requirement nor a
  // verdict.
  b.ratio_judge = kJudgeNotComputed;
  l = c.report();
  EXPECT_TRUE(has_line(l, "05     耐力作用比 = 660.000/660.000 = 1.000 "));
}

TEST(BackfillReport, ProvisionalBackfillBlock) {
  BackfillReport c;
  c.run->activity.active_sides = 1;
  BackfillResult& b = c.point(kCrest, 0, kMethodProvisional);
  b.friction_angle = 30, b.delta_s_deg = -15, b.cot_zeta = 1.25, b.d1 = 8, b.d2 = 4, b.h1 = 6.5, b.tan_angle = 0.8;
  b.d4 = 3.2, b.k = 0.301, b.gamma_used = 10, b.pa = 63.6, b.p_dash = 60.5, b.r = 58.438, b.ya = 2, b.mh = 116.876;
  // split_flag 1 converts the part above the water: h = 5 + 1 × 18 / 12 = 6.5, printed before the
  // ZN06 table.
  b.split_flag = 1, b.h_below = 5, b.h_above = 1, b.gamma = 18, b.gamma_sub = 12;
  // Fs 1.317 agrees with (0.6 × 1000 + 58.438) / 500 = 658.438 / 500 = 1.3169.
  b.sum_v0 = 1000, b.sum_h0 = 500, b.mu = 0.6, b.fs = 1.317, b.fs_required = 1.2, b.fs_judge = kJudgeOk;
  b.sum_mv0 = 10000, b.sum_mh0 = 3000, b.fo = 3.2, b.fo_required = 1.2, b.fo_judge = kJudgeOk;
  std::vector<std::string> l = c.report();
  const std::vector<std::string> block = {
      "$0  2行.PFM", "00   a点 < -10.000m 面 >", "$2  2行.PFM",
      "00    水上部の高さはγ/γ'で換算する h = 5.000 + 1.000×18.000/12.000 = 6.500 (m)",
      "$2  QBT_ZN06.PFM    QBT_ZN06.PZK", "00  30.00", "01  -15.00", "02   0.000", "03    1.250", "04   8.000",
      "05   4.000", "06   6.500", "07  0.800", "08   3.200", "09    0.301", "10  10.000", "11    63.600",
      "12    60.500", "13    58.438", "14   2.000", "15   116.876", "17  (-15.0)", "$0  QBT_ZN02.PFM",
      "00    1000.000", "01     500.000", "02  0.600", "03    1.317", "04  1.200", "13    58.438", "05  OK ",
      "06  ≧ ", "07     10000.000", "08      3000.000", "09    3.200", "10  1.200", "14   116.876", "11  OK ",
      "12  ≧ ", "15     0.000", "16     0.000", "$0                  ZAN000.PZK"};
  // δs of -15 prints in parentheses at field 17, and fields 15 and 16 show 0.000 in this case.
  EXPECT_EQ(run_of(l, "$0  2行.PFM", block.size()), block);
  // This case has no θ' line.
  EXPECT_TRUE(starting_with(l, "00    θ'").empty());

  // Side 1 under an earthquake: θ' = tan⁻¹ 0.2 = 11.310°, the failure plane
  // reaching the top, the vertical component and no horizontal force.
  c.run->design.case_switch[0][kCrest] = kCaseSkipped;
  c.study(kHarbourQuake);
  // The crest is switched off and its backfill flag cleared, so only the harbour-side earthquake
  // is reported. q copies b and then changes only what the earthquake case needs.
  c.results->cases[kCrest].backfill_flag = 0;
  BackfillResult& q = c.point(kHarbourQuake, 0, kMethodProvisional);
  q = b;
  // θ' = tan⁻¹ 0.2 = 11.310°, and δs of 15 now prints without parentheses.
  q.split_flag = 0, q.theta_k = std::atan(0.2), q.delta_s_deg = 15, q.wedge_flag = 1;
  q.vertical_flag = 1, q.pv = 15.659, q.pv_arm = 20, q.mv = 313.18, q.fs_judge = kJudgeNotComputed;
  l = c.report();
  EXPECT_TRUE(has_line(l, "00   a点 < -10.000m 面 >"));  // the negative check plane, also at -10
  EXPECT_TRUE(has_line(l, "00    θ' = tan$U-1$Zk' = tan$U-1$Z(0.200) = 11.310 (度)"));
  EXPECT_TRUE(has_line(l, "$2  QBT_ZN09.PFM    QBT_ZN06.PZK"));
  EXPECT_TRUE(has_line(l, "02  11.310"));
  EXPECT_TRUE(has_line(l, "17   15.00 "));
  const std::vector<std::string> tail = {"$0  4行.PFM",
                                         "01    Rv =   60.500 × sin15.00  =   15.659  (kN/m)",
                                         "03    Rvm=   15.659 × 20.000    =  313.180  (kN・m/m)",
                                         "$0  2行.PFM",
                                         "01     水平力が作用しないので検討を省略する",
                                         "$0                  ZAN030.PZK",
                                         "$E"};
  // Rv = 60.5 × sin 15° = 15.659 and Rvm = 15.659 × 20 = 313.18. The sliding check gives way to
  // the note, and this case's drawing ZAN030 comes just before the end mark.
  ASSERT_GE(l.size(), tail.size());
  EXPECT_EQ(std::vector<std::string>(l.end() - tail.size(), l.end()), tail);
}

}  // namespace
}  // namespace qdx::engine::testing
