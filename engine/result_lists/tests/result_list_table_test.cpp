// The table form of the result list from results set by hand: the form and
// field lines of a whole case, the six columns of seismic cases, the field
// numbers of the conditions, and the bearing of several sections.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/result_lists/tests/result_list_fixture.h"

namespace qdx::engine::testing {
namespace {

// Builds `count` field lines of the form "NN  text", numbering from `first` with two digits. For
// example, numbered(31, 7, "kN/m") gives "31  kN/m" through "37  kN/m". The unit fields of a form
// come one per force column, so the count is the number of columns.
std::vector<std::string> numbered(int first, int count, const std::string& text) {
  std::vector<std::string> out;
  char b[8];
  for (int i = 0; i < count; ++i) {
    std::snprintf(b, sizeof b, "%02d  ", first + i);
    out.push_back(b + text);
  }
  return out;
}

// The partial-factor version of the wave crest with a provisional backfill
// and a pull-out check at its one check point, line by line.
TEST(KekkaTable, WholeWaveCaseOfThePartialFactorVersion) {
  // Only the wave crest is studied, and the partial-factor switch together with table(1) selects
  // the "部分係数法" headings and the 26KEKA.PDT file. Every other value comes from the fixture, so the
  // whole file can be compared line for line.
  ResultListCase c;
  c.only({kCrest});
  c.run->design.partial_factor_method = 1;
  // The wave height and length are read from the pressure results, while the period and angle come
  // from the design input. Together they fill fields 12 to 15 of the conditions form.
  WaveSetup& w = c.pressure->table[0].setup;
  w.design_height = 9.9, w.design_length = 123.456;
  c.run->design.wave[0].wave_period = 11, c.run->design.wave[0].incidence_angle = 15;
  BackfillResult& b = c.crest().backfill[0];
  // Backfill code 1 with no vertical flag prints only R and Rm. In this version, row 02 carries
  // the ratio (1.120) and row 03 prints "-----", so fs and fo do not appear.
  b.method = 1, b.r = 120.5, b.mh = 361.5, b.ratio = 1.12, b.fs = 1.45, b.fo = 2.75;
  CellularPointResult& r = c.results->cellular[kCrest].point[0];
  // This pull-out point is marked computed, so the partial-factor row prints Mfd, wt[1] as ∑MV and
  // s as γa∑MH. The ratio goes in row 03 and "-----" in row 02, so f is not printed.
  r.computed = 1, r.mfd = 120, r.wt[1] = 26000, r.s = 9907.15, r.ratio = 1.05, r.f = 3.03;
  BearingResult& g = c.results->bearing[kCrest];
  // The one sand section prints its upper level as "砂質土面(-12.000m)". Its first spread layer gives
  // b', P1' and P2', and the sand qa gives the last line.
  g.levels[0].upper_level = -12;
  g.spread[0][0].b1 = 24, g.spread[0][0].p1s = 250, g.spread[0][0].p2s = 20;
  g.sand[0].qa = 600;

  // A wave case has seven force columns: the horizontal wave force, the vertical wave force,
  // uplift, weight, buoyancy and the two other forces. This makes seven label rows, 01 to 07, then
  // seven unit fields from 31 and seven moment units from 41. The values in form KE02 are the
  // fixture's per-column totals, and the vertical wave force prints 0.000 because the fixture
  // leaves it unset.
  std::vector<std::string> expected = {
      "結果一覧(表形式:部分係数法)",
      "  26  12  13   9   5   7        防波堤ケーソン.MJ2",
      "$N0 結果一覧表(表形式:部分係数法)",
      "$1  QBT_KE00.PFM",
      "01  潮  位",
      "02    H.W.L.   +1.000 (m)",
      "11  波浪条件",
      "12    H$SD$Z  =   9.900 (m)",
      "13    T   =  11.000 (s)",
      "14    L   = 123.456 (m)",
      "15    β  =  15.000 (度)",
      "$0  QBT_KE01.PFM",
      "00  検討潮位：H.W.L.  波浪に関する変動状態－波の山が作用する場合",
      "01  波力水平",
      "02  波力鉛直",
      "03  揚圧力",
      "04  壁体重量",
      "05  浮力",
      "06  他外力",
      "07  他外力",
      "16  (鉛直)",
      "17  (水平)",
      "18  耐力作用比",
      "21  P$SH$Z",
      "22  P$SV$Z",
      "23  P$SU$Z",
      "24  W",
      "25  P$SB$Z",
      "26  PK",
      "27  PKH"};
  // Adds the force-unit fields 31 to 37 and then the moment-unit fields 41 to 47, one per column.
  expected += numbered(31, 7, "kN/m");
  expected += numbered(41, 7, "kN・m/m");
  expected += {"48  1.000",
               "49  1.000",
               "$0  QBT_KE02.PFM",
               "00  -10.000 m 面",
               "01    1500.000",
               "02       0.000",
               "03    -800.000",
               "04    6000.000",
               "05   -2222.000",
               "06      12.500",
               "07       3.250",
               "11    9000.000",
               "12       0.000",
               "13  -10666.667",
               "14   60000.000",
               "15  -22220.000",
               "16      25.000",
               "17       6.500",
               "$0  QBT_KE03.PFM",
               "01  ΣV=2990.500  ΣH=1503.250  ΣMV=27138.333  ΣMH=9006.500  fd=0.60",
               "02    1.193",
               "03    3.013",
               "$0  QBT_KE03.PFM",
               "01  〔暫定裏込め時〕  R=120.500  Rm=361.500",
               "02    1.120",
               "03    -----",
               "$0  QBT_KE03.PFM",
               "01  〔抜け出し検討〕 Mfd=120.000  ∑MV=26000.000  γa∑MH=9907.150",
               "02    -----",
               "03    1.050",
               "$0  6行.PFM",
               "01   壁体底面反力",
               "02      P1 = 283.600 (kN/m$U2$Z)    偏心量 e = 2.500 (m)",
               "03      P2 =  15.250 (kN/m$U2$Z)           x = 7.500 (m)",
               "04       b =  20.000 (m)               θ=  26.7 (度)",
               "$0  1行.PFM",
               "00   地盤支持力",
               "$0  4行.PFM",
               "00     砂質土面(-12.000m)",
               "01       b' =  24.000 (m)",
               "02       P1'= 250.000 (kN/m$U2$Z)   P2'=  20.000(kN/m$U2$Z)",
               "03       qa = 600.000 (kN/m$U2$Z)",
               "$0  1行.PFM",
               "$E"};
  // table(1) sets the case flags, writes the table form and reads back 26KEKA.PDT. The comparison
  // therefore covers every line from the title to "$E".
  EXPECT_EQ(c.table(1), expected);
}

// Seismic cases: the dynamic water pressure first, six columns, and the
// required values of the situation in the safety-factor version.
TEST(KekkaTable, SeismicCaseOfTheSafetyFactorVersion) {
  // In a harbour-side quake case, the design seismic coefficient replaces the wave conditions as
  // fields 11 and 12. A second check point at +2 m is added only by raising the point count, with
  // no results set for it.
  ResultListCase c;
  c.only({kHarbourQuake});
  c.run->design.seismic_coefficient[0] = 0.15;
  c.run->design.check_point_count = 2;
  c.run->check_points[1].check_level = 2, c.run->check_points[1].negative_level = 1.5;
  ForceTotals& t = c.quake(1).totals[0];
  t.dynamic[0] = 85.547, t.weight[0] = 6000, t.inertia[0] = 720, t.buoyancy[0] = -2222;
  t.other_v[0] = 1, t.other_h[0] = 2;
  t.dynamic_moment[0] = 564.61, t.weight_moment[0] = 60000, t.inertia_moment[0] = 5400;
  t.buoyancy_moment[0] = -22220, t.other_v_moment[0] = 3, t.other_h_moment[0] = 4;
  // The 999 appears nowhere in the expected head. This shows that a seismic case reads its first
  // column from `dynamic`, not from `ph`.
  t.ph[0] = 999;  // no wave column in a seismic case
  // Method 0 is the safety-factor version, written to 26KEKB.PDT. Its row 18 reads "安全率" where the
  // partial-factor version reads "耐力作用比".
  const auto l = c.table(0);
  ASSERT_GE(l.size(), 4u);
  EXPECT_EQ(l[0], "結果一覧(表形式:安全率法)");
  EXPECT_EQ(l[2], "$N0 結果一覧表(表形式:安全率法)");
  std::vector<std::string> head = {"$1  QBT_KE00.PFM",
                                   "01  潮  位",
                                   "02    H.W.L.   +1.000 (m)",
                                   "11  設計震度",
                                   "12            0.150 ",
                                   "$0  QBT_KE01.PFM",
                                   "00  検討潮位：H.W.L.  地震時－港内側へ作用する場合",
                                   "01  動水圧",
                                   "02  壁体重量",
                                   "03  地震力",
                                   "04  浮力",
                                   "05  他外力",
                                   "06  他外力",
                                   "15  (鉛直)",
                                   "16  (水平)",
                                   "18  安全率",
                                   "21  Pdw",
                                   "22  W",
                                   "23  WH",
                                   "24  P$SB$Z",
                                   "25  PK",
                                   "26  PKH"};
  // Six columns here (Pdw, W, WH, P$SB$Z, PK and PKH) give unit fields 31 to 36 and 41 to 46, one
  // fewer than in a wave case.
  head += numbered(31, 6, "kN/m");
  head += numbered(41, 6, "kN・m/m");
  head += {"48    1.000", "49    1.100", "$0  QBT_KE02.PFM", "00  -10.000 m 面",
           "01      85.547", "02    6000.000", "03     720.000", "04   -2222.000", "05       1.000", "06       2.000",
           "11     564.610", "12   60000.000", "13    5400.000", "14  -22220.000", "15       3.000", "16       4.000",
           "$0  QBT_KE03.PFM"};
  // from_line returns an empty vector when the first line is absent or fewer lines follow it than
  // asked for. A missing section therefore fails this comparison instead of reading past the end
  // of the file.
  EXPECT_EQ(from_line(l, "$1  QBT_KE00.PFM", head.size()), head);
  // The second check point, not computed, prints zeros at the level of side 0.
  const std::vector<std::string> second = {"$0  QBT_KE02.PFM", "00  +2.000 m 面", "01       0.000"};
  // The check begins at the second point's level line, so it does not depend on which KE02 form it
  // is. It then takes the level line and the first force line, which reads 0.000.
  EXPECT_EQ(from_line(l, "00  +2.000 m 面", 2), std::vector<std::string>(second.begin() + 1, second.end()));
  // One KE02 force form is written per check point, so there are two here.
  EXPECT_EQ(count_of(l, "$0  QBT_KE02.PFM"), 2);
  EXPECT_EQ(l.back(), "$E");
}

// For each tsunami formula code, the conditions start with the heading at field 11 and number
// their values from 12. Codes 0 and 1 print the amplitude and ηr, while codes 3 and 4 print ηf,
// ηr, αf and αr.
TEST(KekkaTable, TsunamiConditionsCountTheirFieldsFrom12) {
  struct Case {
    int formula;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {0, {"11  津波諸元 (谷本式)", "12    ai  =   2.500 (m)", "13    ηr =   0.300 (m)", "$0  QBT_KE01.PFM"}},
      {1, {"11  津波諸元 (修正谷本式)", "12    ai  =   2.500 (m)", "13    ηr =   0.300 (m)", "$0  QBT_KE01.PFM"}},
      {3,
       {"11  津波諸元 (水工研提案式)", "12    ηf =   1.200 (m)", "13    ηr =   0.300 (m)", "14    αf =   3.000 ",
        "15    αr =   1.000 ", "$0  QBT_KE01.PFM"}},
      {4,
       {"11  津波諸元 (静水圧差式(非越流))", "12    ηf =   1.200 (m)", "13    ηr =   0.300 (m)",
        "14    αf =   3.000 ", "15    αr =   1.000 ", "$0  QBT_KE01.PFM"}},
  };
  for (const Case& k : cases) {
    // A fresh fixture for each code keeps one case's switches and inputs from reaching the next.
    ResultListCase c;
    c.only({kPush});
    TsunamiCase& t = c.run->design.tsunami.slot[0][0];
    t.tsunami_formula = k.formula;
    t.tsunami_amplitude = 2.5, t.tsunami_eta_f = 1.2, t.tsunami_eta_r = 0.3;
    t.tsunami_alpha_f = 3, t.tsunami_alpha_r = 1;
    const auto l = c.table(0);
    // Streaming the formula code into the failure message names the case that failed.
    EXPECT_EQ(from_line(l, k.lines[0], k.lines.size()), k.lines) << k.formula;
    // Tsunami cases have the seven columns of the wave cases.
    EXPECT_TRUE(has_line(l, "27  PKH")) << k.formula;
    EXPECT_TRUE(has_line(l, "07  他外力")) << k.formula;
  }
}

// Tide slots 1 and 3 are switched on, with their own report names, beside slot 0 from the fixture.
// The used slots take consecutive fields 02, 03 and 04, whatever their slot indices. The names are
// padded on the left to a common width, here that of "H.H.W.L.(1)".
TEST(KekkaTable, TideSlotsAndUserSetIntensities) {
  ResultListCase c;
  c.only({kCrest});
  DesignConditions& d = c.run->design;
  d.tide_used[1] = 1, d.tide_level[1] = -0.5, c.run->tide_report_name[1] = "L.W.L.";
  d.tide_used[3] = 1, d.tide_level[3] = 2.25, c.run->tide_report_name[3] = "H.H.W.L.(1)";
  // With intensities set by the user, the conditions form ends after the tides: no wave-condition
  // fields 11 to 15 come before KE01.
  d.intensity_input = 1;
  const std::vector<std::string> expected = {"$1  QBT_KE00.PFM",
                                             "01  潮  位",
                                             "02       H.W.L.   +1.000 (m)",
                                             "03       L.W.L.   -0.500 (m)",
                                             "04  H.H.W.L.(1)   +2.250 (m)",
                                             "$0  QBT_KE01.PFM"};
  EXPECT_EQ(from_line(c.table(1), "$1  QBT_KE00.PFM", expected.size()), expected);
}

// Each row gives a version and a backfill code. Code 1 with the vertical flag adds Rv and Rvm
// after R and Rm. Code 4 prints R alone, and code 3 in the partial-factor version prints Rd, ∑V,
// γa∑H and fd. The safety-factor version shows fs in row 02 and fo in row 03 (or "-----" for code
// 4). The partial-factor version shows the ratio in row 02 and "-----" in row 03.
TEST(KekkaTable, BackfillRowsOfBothVersions) {
  struct Case {
    int method, code;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {0, 1, {"01  〔暫定裏込め時〕  R=120.500  Rm=361.500  Rv=30.000  Rvm=600.000", "02    1.450", "03    2.750"}},
      {1, 1, {"01  〔暫定裏込め時〕  R=120.500  Rm=361.500  Rv=30.000  Rvm=600.000", "02    1.120", "03    -----"}},
      {0, 4, {"01  〔暫定裏込め時〕  R=120.500", "02    1.450", "03    -----"}},
      {1, 3, {"01  〔暫定裏込め時〕 Rd=144.600  ∑V=2990.500  γa∑H=1653.575  fd=0.60", "02    1.120", "03    -----"}},
  };
  for (const Case& k : cases) {
    ResultListCase c;
    c.only({kCrest});
    BackfillResult& b = c.crest().backfill[0];
    b.method = k.code, b.vertical_flag = 1;
    b.r = 120.5, b.mh = 361.5, b.pv = 30, b.mv = 600;
    b.rd = 144.6, b.sum_vd = 2990.5, b.action = 1653.575, b.fd = 0.6;
    b.fs = 1.45, b.ratio = 1.12, b.fo = 2.75;
    const auto l = c.table(k.method);
    EXPECT_EQ(from_line(l, k.lines[0], 3), k.lines) << k.method << " " << k.code;
    // Two result forms per point: one for the stability sums and one for the backfill row.
    EXPECT_EQ(count_of(l, "$0  QBT_KE03.PFM"), 2) << k.method << " " << k.code;
  }
  // Without backfill or pull-out, one result form per check point.
  ResultListCase c;
  c.only({kCrest});
  EXPECT_EQ(count_of(c.table(0), "$0  QBT_KE03.PFM"), 1);
}

TEST(KekkaTable, PullOutRowOfTheSafetyFactorVersion) {
  // The pull-out row of the safety-factor version prints Mf, wt[0] as ∑MV and ph[0] as ∑MH. It
  // puts f in row 03 and "-----" in row 02, and the base-reaction form follows directly.
  ResultListCase c;
  c.only({kCrest});
  CellularPointResult& r = c.results->cellular[kCrest].point[0];
  r.computed = 1, r.mf = 150, r.wt[0] = 27138.333, r.ph[0] = 9006.5, r.f = 3.03;
  const std::vector<std::string> lines = {"$0  QBT_KE03.PFM",
                                          "01  〔抜け出し検討〕  Mf=150.000  ∑MV=27138.333  ∑MH=9006.500",
                                          "02    -----", "03    3.030", "$0  6行.PFM"};
  const auto l = c.table(0);
  const int at = index_of(l, lines[1]);
  // Requiring a position above 0 keeps at - 1, the result form's own line, inside the file.
  ASSERT_GT(at, 0);
  EXPECT_EQ(std::vector<std::string>(l.begin() + at - 1, l.begin() + at + 4), lines);
}

// With two ground sections, each block gets a heading ("A断面", "B断面"), which a single section does
// not print. Type 2 pairs a sand upper layer with a clay lower layer, and type 4 pairs sand with
// an SCP layer. Each lower layer at -15 m takes its b', P1' and P2' from spread[g][1] and its qa
// from the clay or SCP result.
TEST(KekkaTable, BearingOfTwoSectionsWithSecondLayers) {
  ResultListCase c;
  c.only({kCrest});
  c.run->design.ground_section_count = 2;
  c.run->design.ground[0].section_type = 2;
  c.run->design.ground[1].section_type = 4;
  BearingResult& b = c.results->bearing[kCrest];
  for (int g : {0, 1}) {
    b.levels[g].upper_level = -12, b.levels[g].lower_level = -15;
    b.spread[g][0].b1 = 24, b.spread[g][0].p1s = 250, b.spread[g][0].p2s = 20;
    b.spread[g][1].b1 = 30, b.spread[g][1].p1s = 180, b.spread[g][1].p2s = 60;
    b.sand[g].qa = 600, b.clay[g].qa = 210, b.scp[g].qa = 330;
  }
  // Section 1 uses the composite case, so its upper layer prints L1, L2 and q$SG$Z from the
  // mound-bottom result in place of b', P1' and P2'.
  b.levels[1].composite_used = 1;
  b.mound_bottom[1].l1g = 6.5, b.mound_bottom[1].l2g = 7.25, b.mound_bottom[1].q_g = 310;
  const std::vector<std::string> expected = {"$0  1行.PFM",
                                             "00   地盤支持力",
                                             "$0  1行.PFM",
                                             "00     A断面",
                                             "$0  4行.PFM",
                                             "00     砂質土面(-12.000m)",
                                             "01       b' =  24.000 (m)",
                                             "02       P1'= 250.000 (kN/m$U2$Z)   P2'=  20.000(kN/m$U2$Z)",
                                             "03       qa = 600.000 (kN/m$U2$Z)",
                                             "$0  4行.PFM",
                                             "00     粘性土面(-15.000m)",
                                             "01       b' =  30.000 (m)",
                                             "02       P1'= 180.000 (kN/m$U2$Z)   P2'=  60.000(kN/m$U2$Z)",
                                             "03       qa = 210.000 (kN/m$U2$Z)",
                                             "$0  1行.PFM",
                                             "$0  1行.PFM",
                                             "00     B断面",
                                             "$0  4行.PFM",
                                             "00     砂質土面(-12.000m)",
                                             "01       L1 =   6.500 (m)       L2 =    7.250 (m)",
                                             "02       q$SG$Z = 310.000 (kN/m$U2$Z)",
                                             "03       qa = 600.000 (kN/m$U2$Z)",
                                             "$0  4行.PFM",
                                             "00     SCP改良面(-15.000m)",
                                             "01       b' =  30.000 (m)",
                                             "02       P1'= 180.000 (kN/m$U2$Z)   P2'=  60.000(kN/m$U2$Z)",
                                             "03       qa = 330.000 (kN/m$U2$Z)",
                                             "$0  1行.PFM",
                                             "$E"};
  const auto l = c.table(1);
  const int at = index_of(l, "00   地盤支持力");
  ASSERT_GT(at, 0);
  // The comparison runs from the line before the bearing heading to the end of the file, which
  // covers both sections and the closing "$E".
  EXPECT_EQ(std::vector<std::string>(l.begin() + at - 1, l.end()), expected);
}

// A wall lifted by a net upward force presses on no ground: both forms show
// its toe pressure unbounded and no x, e or θ, which would divide by its
// upward V (V = -100, MV - MH = -500: x = 5, e = 0, θ = tan⁻¹(60 / -100)
// = -31.0 from the sign of V alone); a wall just short of lifting keeps
// them.
TEST(KekkaTable, LiftedWallShowsNoEccentricityLeverArmOrInclination) {
  // Each row gives the vertical force V and the lines expected in the table and in the figure
  // bundle. The figure bundle writes the unit superscript as "\U2", not "$U2$Z".
  struct Row {
    double v;
    std::vector<std::string> table, figure;
  };
  const Row rows[] = {
      {-100,
       {"02      P1 =      ∞ (kN/m$U2$Z)    偏心量 e =  ---- (m)", "03      P2 =   0.000 (kN/m$U2$Z)           x =  ---- (m)",
        "04       b =   0.000 (m)               θ=  ---- (度)"},
       {"    P1 =      ∞ (kN/m\\U2)    偏心量 e =  ---- (m)", "    P2 =   0.000 (kN/m\\U2)           x =  ---- (m)",
        "     b =   0.000 (m)               θ=  ---- (度)"}},
      {100,
       {"02      P1 =  13.333 (kN/m$U2$Z)    偏心量 e = 0.000 (m)", "03      P2 =   0.000 (kN/m$U2$Z)           x = 5.000 (m)",
        "04       b =  15.000 (m)               θ=  31.0 (度)"},
       {"    P1 =  13.333 (kN/m\\U2)    偏心量 e = 0.000 (m)", "    P2 =   0.000 (kN/m\\U2)           x = 5.000 (m)",
        "     b =  15.000 (m)               θ=  31.0 (度)"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.v);
    ResultListCase c;
    c.only({kCrest});
    BaseReaction& b = c.results->bearing[kCrest].base;
    b.v = row.v, b.h = 60, b.base_width = 10;
    // x, e and θ are set in both rows. So the "----" of the lifted row comes from the sign of V,
    // not from missing values.
    b.x = 5, b.e = 0, b.theta_deg = row.v < 0 ? -31.0 : 31.0;
    // The lifted row sets P1 and b to 0, yet its table reads ∞ for P1.
    b.p1 = row.v < 0 ? 0 : 13.333, b.p2 = 0, b.b = row.v < 0 ? 0 : 15;
    const auto t = c.table(1);
    const int at = index_of(t, "01   壁体底面反力");
    ASSERT_GT(at, 0);
    EXPECT_EQ(std::vector<std::string>(t.begin() + at + 1, t.begin() + at + 4), row.table);
    // figure(1) writes 25KEKA.PDT and its bundle, and bundle(1) then reads 25KEKA.PZA. Each
    // expected line only has to appear somewhere in that bundle.
    c.figure(1);
    const auto d = c.bundle(1);
    for (const std::string& line : row.figure) EXPECT_GE(index_of(d, line), 0) << line;
  }
}

// Values wider than the slots of the forms (10 columns for a force, 8 for
// a factor written "%7.3f") keep their sign and magnitude within the slot
// with fewer decimals, so that they never push the columns after them:
// -735.944 fits 8 as it is, -1234.567 becomes -1234.57.
TEST(KekkaTable, ValuesWiderThanTheirSlotsStayWithinThem) {
  // Only the widths are under test here. The other values stay at the fixture's, so they still fit
  // their slots.
  ResultListCase c;
  c.only({kCrest});
  ForceTotals& t = c.crest().totals[0];
  t.weight_moment[0] = -123456.789, t.uplift[0] = -1234567890;
  c.crest().stability[0].fs[0] = -735.944, c.crest().stability[0].fo[0] = -1234.567;
  const auto l = c.table(0);
  const int point = index_of(l, "$0  QBT_KE02.PFM");
  ASSERT_GT(point, 0);
  // -1234567890 does not fit ten columns even with no decimals, so the slot is filled with ten
  // stars. The indices count from the point's form line: +1 is the level, +2 to +8 are fields 01
  // to 07, and +9 onward are 11 and up. This makes +4 field 03 and +12 field 14.
  EXPECT_EQ(l[point + 4], "03  **********");  // PU
  EXPECT_EQ(l[point + 12], "14  -123456.79");  // the moment of W
  const int result = index_of(l, "$0  QBT_KE03.PFM", point);
  ASSERT_GT(result, point);
  // After the result form's line, +1 holds the Σ line and +2 and +3 hold fields 02 and 03.
  EXPECT_EQ(l[result + 2], "02  -735.944");
  EXPECT_EQ(l[result + 3], "03  -1234.57");
}

// A factor cut to its slot of 8 is rounded from the three decimals the
// result file and the CSV print, half away from zero: -39292.350 (held as
// -39292.34999…) reads -39292.4, never -39292.3.
TEST(KekkaTable, ValuesCutToTheirSlotsAgreeWithTheThreeDecimals) {
  // -320.085 fits eight columns with three decimals, so it prints unchanged. -39292.35 needs the
  // three-decimal text "-39292.350" to be cut to one decimal, which rounds half away from zero to
  // -39292.4.
  ResultListCase c;
  c.only({kCrest});
  c.crest().stability[0].fs[0] = -320.085, c.crest().stability[0].fo[0] = -39292.35;
  const auto l = c.table(0);
  const int result = index_of(l, "$0  QBT_KE03.PFM");
  ASSERT_GT(result, 0);
  EXPECT_EQ(l[result + 2], "02  -320.085");
  EXPECT_EQ(l[result + 3], "03  -39292.4");
}

TEST(KekkaTable, NoStudiedCaseWritesTheFrameOfTheReport) {
  ResultListCase c;
  // An empty list marks every case slot skipped.
  c.only({});
  EXPECT_EQ(c.table(0), (std::vector<std::string>{"結果一覧(表形式:安全率法)",
                                                  "  26  12  13   9   5   7        防波堤ケーソン.MJ2",
                                                  "$N0 結果一覧表(表形式:安全率法)", "$E"}));
  // With no studied case, no 26KEKB.PZA is left in the directory.
  EXPECT_FALSE(c.dir.exists("26KEKB.PZA"));
}

// A file that cannot be created ends the run with its message, in either
// form; the figure form's bundle too.
TEST(KekkaLists, FileThatCannotBeCreatedEndsTheRun) {
  struct Case {
    const char* blocked;
    bool figure;
  };
  // Each case names the file to block and the form that writes it. The figure form writes both
  // 25KEKB.PDT and the bundle 25KEKB.PZA, so each of them is blocked in turn.
  for (const Case& k : {Case{"25KEKB.PDT", true}, Case{"25KEKB.PZA", true}, Case{"26KEKB.PDT", false}}) {
    ResultListCase c;
    // A directory with the file's name stands in the way, so the writer cannot create that file.
    std::filesystem::create_directory(c.dir.file(k.blocked));
    // ending_status runs the call and returns the status the run ended with. The vectors the calls
    // return are discarded.
    const int status = ending_status([&] { k.figure ? c.figure(0) : c.table(0); });
    EXPECT_EQ(status, -1) << k.blocked;
    // Exactly one message is captured: an error that names the blocked file and says the
    // calculation stops.
    EXPECT_EQ(c.captured.messages,
              std::vector<std::string>{"error|ファイル (" + std::string(k.blocked) + ") が作成できません。\n計算を中止します。"})
        << k.blocked;
  }
}

}  // namespace
}  // namespace qdx::engine::testing
