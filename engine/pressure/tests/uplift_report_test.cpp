// The uplift report and its CSV table: the frame, the whole-case notes, the
// intensity sections, the reduction, the force tables and the design values.
#include <gtest/gtest.h>

#include "engine/pressure/tests/haatsu_report_fixture.h"

namespace qdx::engine::testing {
namespace {

// Uplift factors of row 3 per FactorColumn 1..4 of the wave and the tsunami
// situation.
void set_uplift_factors(DesignConditions& d) {
  // Row 3 holds the uplift factors: columns 1 to 4 for sliding, overturning, mean and bearing in
  // the wave situation, and 9 to 12 for the tsunami situation.
  const double wave[4] = {1.1, 1.2, 0.9, 1.0};
  const double tsunami[4] = {1.3, 1.4, 0.8, 1.05};
  for (int c = 0; c < 4; ++c) {
    d.partial_factor[3][1 + c] = wave[c];
    d.partial_factor[3][9 + c] = tsunami[c];
  }
}

void set_totals(ForceTotals& t, const Column& force, const Column& moment) {
  // Copies all kValueColumns entries of force and moment into the totals that the design-value
  // sections print.
  for (int e = 0; e < kValueColumns; ++e) t.uplift[e] = force[e], t.uplift_moment[e] = moment[e];
}

// Point a: one triangle 1/2 × 20 × 10 = 100 with arm 6.667; point b: no width.
void two_points_one_piece(HaatsuReport& r, UpliftRecords& u) {
  // Adds point b at −6 m in the crest case, next to the fixture's point a at −3 m.
  r.add_point(-6.0, -6.5);
  u[0].piece_count = 1;
  u[0].piece_pressure[0] = 20.0, u[0].piece_width[0] = 10.0;
  u[0].piece_force[0] = 100.0, u[0].piece_arm[0] = 6.667, u[0].piece_moment[0] = 666.67;
  u[0].sum_force = 100.0, u[0].sum_moment = 666.67;
  // b has one piece but no width or intensity, so the report prints 考慮しない with zero force and
  // moment.
  u[1].piece_count = 1;
}

TEST(UpliftReport, HarbourCrestCaseInFull) {
  HaatsuReport r;
  set_uplift_factors(r.d);
  r.study(0, 0);
  r.d.wave[0].incidence_angle = 15.0;
  WaveSetup& w = r.wave(0, 0).setup;
  // These values appear in HT23 rows 01 to 06 in the order incidence angle, α1, α3, λ3, design
  // height and pu.
  w.goda_alpha1 = 0.9, w.goda_alpha3 = 0.5, w.lambda3 = 1.0, w.design_height = 4.5, w.pu = 20.0;
  two_points_one_piece(r, r.wave(0, 0).uplift);
  // a's totals give 100 × 1.1 = 110 for sliding and 666.67 × 1.2 = 800.004 for overturning.
  set_totals(r.checks->cases[0].totals[0], {100, 110, 120, 90, 100}, {666.67, 733.337, 800.004, 600.003, 666.67});
  // b's totals feed the mean section as the last point: 0.9 × 50 = 45 and 0.9 × 200 = 180.
  set_totals(r.checks->cases[0].totals[1], {50, 55, 60, 45, 50}, {200, 220, 240, 180, 200});
  const std::vector<std::string> expected = {
      "揚圧力の算定",
      "  26  12  13   9   5   7        SAMPLE",
      "$M0 揚圧力の算定",
      "$1  1行.PFM",
      "$R  15",  // 11 lines of a crest case, 2 of the note on more check points, 2 of the block
      "$M1 H.W.L. +1.500m 波浪に関する変動状態－波の山が作用する場合",
      "$0  1行.PFM",
      "$M2 揚圧力強度",
      "$0  MBM_HT22.PFM",
      "$0  MBM_HT23.PFM",
      "01  15.000",
      "02   0.900",
      "03   0.500",
      "04  1.000",
      "05   4.500",
      "06  20.000",
      "$0  MBM_HT31.PFM",
      "$R  6",
      "$M2 揚圧力およびモーメント(特性値)",
      "$0  1行.PFM",
      "$0  MBM_HTB05.PFM",
      "01  P$SUk$Z",
      "02  P$SUk$Z・x",
      "$0  MBM_HTB06.PFM",
      "01  a点( -3.000m)",
      "02  1/2 ×  20.000 × 10.000",
      "03     100.000",
      "04     6.667",
      "05       666.670",
      "$0  MBM_HTB06.PFM",
      "01  b点( -6.000m)",
      "02  考慮しない             ",
      "03       0.000",
      "05         0.000",
      "$0  2行.PFM",
      "$R  7",
      "$M2 揚圧力およびモーメント(設計用値)",
      "$0  1行.PFM",
      "$0  QBT_GM03.PFM",
      "01   [滑動用]",
      "02  P$SUk$Z",
      "03  γ$SPU$Z",
      "04  P$SUd$Z",
      "09  (kN/m)",
      "$0  QBT_GM04.PFM",
      "01  a点( -3.000m)",
      "02     100.000",
      "03  1.10",
      "04     110.000",
      "$0  QBT_GM04.PFM",
      "01  b点( -6.000m)",
      "02      50.000",
      "03  1.10",
      "04      55.000",
      "$0  1行.PFM",
      "$R  5",
      "$0  QBT_GM03.PFM",
      "01   [転倒用]",
      "02  P$SUk$Z・x",
      "03  γ$SPU$Z",
      "04  P$SUd$Z・x",
      "09  (kN・m/m)",
      "$0  QBT_GM04.PFM",
      "01  a点( -3.000m)",
      "02     666.670",
      "03  1.20",
      "04     800.004",
      "$0  QBT_GM04.PFM",
      "01  b点( -6.000m)",
      "02     200.000",
      "03  1.20",
      "04     240.000",
      "$0  1行.PFM",
      "$0  1行.PFM",
      "00    [支持力用:平均値]",
      "$2  1行.PFM             QBT_GM99.PZK",
      // the wall base is the last check point, b
      "00    P$SU$Z    = μ$SPU$Z/P$SUk$Z・P$SUk$Z    = 0.900×    50.000 =     45.000 (kN/m)",
      "$2  3行.PFM             QBT_GM99.PZK",
      "00    P$SU$Z・x = μ$SPU$Z/P$SUk$Z・P$SUk$Z・x = 0.900×   200.000 =    180.000 (kN・m/m)",
      "$E"};
  // The whole report is compared, including the frame lines and the closing $E.
  EXPECT_EQ(r.uplift_report(), expected);
}

TEST(UpliftReport, CoincidentToesOnlyTheNoteButTheCsvInFull) {
  HaatsuReport r;
  r.study(0, 0);
  // With coincident toes the report shrinks to the frame and a single note, but the CSV still
  // lists point a with zero pieces on its fourth line.
  r.run->activity.toe_points_coincide = 1;
  const std::vector<std::string> expected = {"揚圧力の算定", "  26  12  13   9   5   7        SAMPLE",
                                             "$M0 揚圧力の算定", "$1  3行.PFM", "01   揚圧力は考慮しない", "$E"};
  EXPECT_EQ(r.uplift_report(), expected);
  const std::vector<std::string> csv = r.uplift_csv();
  ASSERT_FALSE(csv.empty());
  EXPECT_EQ(csv[0], "H.W.L.  +1.500m 波圧時－波の山作用");
  EXPECT_EQ(find_line(csv, ",a点< -3.000m 面>,1/2 × 0.000 × 0.000,0.000,0.000,0.000"), 3);
}

TEST(UpliftReport, TsunamiCaseWithoutUpliftAtEveryPointIsOneNote) {
  HaatsuReport r;
  r.add_point(-6.0, -6.5);
  r.study(0, 4);
  r.study(1, 4);
  // State 3 at both points of the first tide level turns that case into a single five-line note.
  for (int m : {0, 1}) r.tsunami(0, 0).uplift[m].state = 3;
  r.tsunami(1, 0).uplift[0].state = 3;  // mixed with state 1 at b
  r.tsunami(1, 0).uplift[1].state = 1;
  // The second tide level, at −0.25 m, gives the L.W.L. heading.
  r.d.tide_level[1] = -0.25;
  const std::vector<std::string> lines = r.uplift_report();
  const int at = find_line(lines, "$M1 H.W.L. +1.500m 津波に関する変動状態－押し波が作用する場合");
  ASSERT_GE(at, 1);
  const std::vector<std::string> note = {"$R  5", "$M1 H.W.L. +1.500m 津波に関する変動状態－押し波が作用する場合",
                                         "$0  1行.PFM", "$0  3行.PFM",
                                         "00     静水圧差式のため揚圧力は考慮しない"};
  // The note starts one line before its heading with $R 5, which counts its five lines.
  EXPECT_EQ(std::vector<std::string>(lines.begin() + at - 1, lines.begin() + at + 4), note);
  const int mixed = find_line(lines, "$M1 L.W.L. -0.250m 津波に関する変動状態－押し波が作用する場合");
  // The heading of the mixed case follows directly after the note, five lines on.
  ASSERT_EQ(mixed, at + 5);
  // Formula 0 by default: amplitude, toe and coefficient, then the table.
  EXPECT_EQ(lines[mixed - 1], "$R  6");
  EXPECT_EQ(lines[mixed + 2], "$M2 揚圧力強度");
  EXPECT_EQ(lines[mixed + 3], "$0  MBM_HTB40.PFM");
  EXPECT_GE(find_line(lines, "$M2 揚圧力およびモーメント(特性値)", mixed), 0);
}

TEST(UpliftReport, RockFoundedFishingPortWaveCaseIsOneNote) {
  HaatsuReport r;
  r.d.design_standard = 2;
  // Standard 2 with the rock-founded flag replaces the trough wave case with a note; the first
  // four lines are the report frame, so the slice starts at index 4.
  r.run->activity.fishing_rock_founded = 1;
  r.study(0, 1);
  const std::vector<std::string> lines = r.uplift_report();
  const std::vector<std::string> expected = {"$R  5", "$M1 H.W.L. +1.500m 波浪に関する変動状態－波の谷が作用する場合",
                                             "$0  1行.PFM", "$0  3行.PFM",
                                             "00     岩着構造物のため揚圧力は考慮しない", "$E"};
  EXPECT_EQ(std::vector<std::string>(lines.begin() + 4, lines.end()), expected);
}

struct ReductionCase {
  int mode;
  double n;
  int points;
  std::vector<std::string> lines;
};

TEST(UpliftReport, ReductionLinesForTheTargetPoints) {
  const ReductionCase cases[] = {
      {1, 0.8, 2,
       {"$0  1行.PFM", "00    揚圧力強度の低減", "$0  1行.PFM",
        "00      a点( -3.000m)   p$Su$Z = 0.800 ×  25.000 =  20.000 (kN/m$U2$Z)", "$0  1行.PFM",
        "00      d点(-12.000m)   p$Su$Z = 0.800 ×  25.000 =  20.000 (kN/m$U2$Z)", "$0  2行.PFM"}},
      {2, 1.5, 3,
       {"$0  1行.PFM", "00    揚圧力強度の低減", "$0  1行.PFM",
        "00      d点(-12.000m)   p$Su$Z = 1/1.5 ×  25.000 =  20.000 (kN/m$U2$Z)", "$0  2行.PFM"}},
  };
  for (const ReductionCase& c : cases) {
    SCOPED_TRACE(c.mode);
    HaatsuReport r;
    // Three more points at −6, −9 and −12 m make four points, a to d, together with the fixture's
    // a at −3 m.
    for (double level : {-6.0, -9.0, -12.0}) r.add_point(level, level);
    r.d.uplift_reduction_mode = c.mode;
    r.d.uplift_reduction_n = c.n;
    // Mode 1 prints n as a factor and mode 2 as 1/n; the listed points follow
    // uplift_reduction_points: 2 lists a and d, 3 lists only d.
    r.d.uplift_reduction_points = c.points;
    r.d.intensity_input = 1;
    r.study(0, 0);
    r.study(0, 4);
    for (int m = 0; m < 4; ++m) {
      r.wave(0, 0).uplift[m].pu_unreduced = 25.0;
      // The printed result is the stored pu of 20 in both modes, written after the factor and the
      // unreduced 25.
      r.wave(0, 0).uplift[m].pu = 20.0;
    }
    const std::vector<std::string> lines = r.uplift_report();
    const int at = find_line(lines, "00    揚圧力強度の低減");
    ASSERT_GE(at, 1);
    EXPECT_EQ(std::vector<std::string>(lines.begin() + at - 1, lines.begin() + at - 1 + c.lines.size()), c.lines);
    // The tsunami case never gets the block.
    EXPECT_EQ(count_line(lines, "00    揚圧力強度の低減"), 1);
  }
}

TEST(UpliftReport, TwoPiecesSwitchTheCaseToThePieceTable) {
  HaatsuReport r;
  r.d.intensity_input = 1;
  r.add_point(-6.0, -6.5);
  r.study(0, 4);
  UpliftRecords& u = r.tsunami(0, 0).uplift;
  u[0].piece_count = 1;
  u[0].piece_pressure[0] = 30, u[0].piece_width[0] = 4, u[0].piece_force[0] = 60, u[0].piece_arm[0] = 2.667,
  u[0].piece_moment[0] = 160;
  u[0].sum_force = 60, u[0].sum_moment = 160;
  // b's two pieces switch the whole case to the numbered piece table; b's piece 0 is left at zero
  // and prints as 1/2 × 0 × 0.
  u[1].piece_count = 2;
  u[1].piece_pressure[1] = 10, u[1].piece_width[1] = 6, u[1].piece_force[1] = 30, u[1].piece_arm[1] = 8,
  u[1].piece_moment[1] = 240;
  u[1].sum_force = 30, u[1].sum_moment = 240;
  const std::vector<std::string> expected = {
      "$R  9",  // 2 points + 3 pieces + 4
      "$M2 揚圧力およびモーメント(特性値)", "$0  1行.PFM", "$0  MBM_HTB01.PFM", "01  P$SUk$Z",
      "02  P$SUk$Z・x", "03  x",
      "$0  MBM_HTB02.PFM", "01  1", "02  1/2 ×  30.000 ×  4.000", "03      60.000", "04     2.667",
      "05       160.000",
      "$0  MBM_HTB03.PFM", "01  a点( -3.000m)", "03      60.000", "05       160.000",
      "$0  MBM_HTB02.PFM", "01  1", "02  1/2 ×   0.000 ×  0.000", "03       0.000", "04     0.000",
      "05         0.000",
      "$0  MBM_HTB02.PFM", "01  2", "02  1/2 ×  10.000 ×  6.000", "03      30.000", "04     8.000",
      "05       240.000",
      "$0  MBM_HTB03.PFM", "01  b点( -6.000m)", "03      30.000", "05       240.000",
      "$0  2行.PFM"};
  const std::vector<std::string> lines = r.uplift_report();
  EXPECT_EQ(block(lines, "$R  9", "$R  "), expected);
}

TEST(UpliftReport, SafetyFactorMethodPrefixLabelsAndZeroIntensity) {
  HaatsuReport r;
  r.d.partial_factor_method = 0;
  r.d.point_label_style = 1;
  r.d.intensity_input = 1;
  r.study(0, 1);
  UpliftRecord& u = r.wave(0, 1).uplift[0];
  u.piece_count = 1;
  u.piece_width[0] = 5.0;  // width, but no intensity
  const std::vector<std::string> lines = r.uplift_report();
  // A width without intensity prints 作用しない, whereas a point with no width prints 考慮しない; the safety
  // factor method drops the k subscript and the design-value section.
  const std::vector<std::string> expected = {
      "$R  5", "$M2 揚圧力およびモーメント", "$0  1行.PFM", "$0  MBM_HTB05.PFM", "01  P$SU$Z", "02  P$SU$Z・x",
      "$0  MBM_HTB06.PFM", "01  Sec.1( -4.000m)", "02  作用しない             ", "03       0.000",
      "05         0.000", "$0  2行.PFM", "$E"};
  EXPECT_EQ(block(lines, "$R  5", "$M1"), expected);
  EXPECT_EQ(find_line(lines, "$M2 揚圧力およびモーメント(設計用値)"), -1);
}

TEST(UpliftReport, FishingPortCountTakesInTheDwLines) {
  HaatsuReport r;
  r.d.design_standard = 2;
  // Standard 2 with uplift_rule2 = 2 gives the HT26 rows, showing unit weight 10.1 and h = 11.5,
  // the 1.5 m tide above the bottom at −10.
  r.d.uplift_rule2 = 2;
  r.d.water_unit_weight = 10.1;
  r.run->wall_bottom_level = -10.0;
  r.add_point(-6.0, -6.5);
  r.study(0, 0);
  UpliftRecords& u = r.wave(0, 0).uplift;
  u[1].dw_flag = 1;
  // The dw flag at b prints its intensity as d × w: 2.0 × 10.1 = 20.2, matching the stored pu.
  u[1].d = 2.0;
  u[1].pu = 20.2;
  const std::vector<std::string> lines = r.uplift_report();
  // 3 for the rule in force, 6 + 1 for the d·w part, 2 for the block.
  EXPECT_EQ(lines[4], "$R  12");
  // The crest lines of the standing wave (h = 1.5 + 10) stay, the note on
  // more check points belongs to rule 0 only.
  const std::vector<std::string> expected = {"$M2 揚圧力強度", "$0  MBM_HT26.PFM", "01  10.100", "02   0.000",
                                             "03  11.500", "04    0.000", "05    0.000", "$0  MBM_HT32.PFM", "$0  1行.PFM",
                                             "00      b点 ( -6.000m 面)  p$Su$Z =  2.000 × 10.100 = 20.200 (kN/m$U2$Z)",
                                             "$0  1行.PFM"};
  EXPECT_EQ(block(lines, "$M2 揚圧力強度", "$R  "), expected);
}

TEST(UpliftCsv, SlotFirstPieceZeroAndBothTablesUnderTheSafetyFactorMethod) {
  HaatsuReport r;
  r.d.partial_factor_method = 0;
  set_uplift_factors(r.d);
  // The cases are studied out of order, yet the CSV lists them by tide level, then case: trough
  // and tsunami at H.W.L. before the crest at L.W.L.
  r.study(1, 0);
  r.study(0, 4);
  r.study(0, 1);
  UpliftRecord& u = r.tsunami(0, 0).uplift[0];
  u.piece_count = 2;
  u.piece_pressure[0] = 12.5, u.piece_width[0] = 4, u.piece_force[0] = 25, u.piece_arm[0] = 2.667,
  u.piece_moment[0] = 66.675;
  u.piece_pressure[1] = 99;  // only piece 0 is listed
  // The tsunami row uses columns 9 to 12 (1.3, 1.4, 0.8, 1.05); the trough row, with no totals
  // set, shows zeros beside the wave factors 1.1, 1.2, 0.9 and 1.0.
  set_totals(r.checks->cases[4].totals[0], {25, 32.5, 35, 20, 26.25}, {66.675, 86.678, 93.345, 53.34, 70.009});
  const std::vector<std::string> lines = r.uplift_csv();
  // Each case block ends in two empty lines, and both the piece table and the design table appear
  // even under the safety factor method.
  const std::vector<std::string> expected = {
      "H.W.L.  +1.500m 波圧時－波の谷作用",
      "",
      ",検討点,式,pu,x,pu・x",
      ",a点< -4.000m 面>,1/2 × 0.000 × 0.000,0.000,0.000,0.000",
      "",
      ",,特性値,,滑動,,,転倒,,,平均値,,,支持力",
      ",,PUk,PUk・x,γPU,PUd,PUd・x,γPU,PUd,PUd・x,μPU/PUk,PU,PU・x,γPU,PUd,PUd・x",
      ",a点< -4.000m 面>,0.000,0.000,1.100,0.000,0.000,1.200,0.000,0.000,0.900,0.000,0.000,1.000,0.000,0.000",
      "",
      "",
      "H.W.L.  +1.500m 津波時－押し波作用",
      "",
      ",検討点,式,pu,x,pu・x",
      ",a点< -3.000m 面>,1/2 × 12.500 × 4.000,25.000,2.667,66.675",
      "",
      ",,特性値,,滑動,,,転倒,,,平均値,,,支持力",
      ",,PUk,PUk・x,γPU,PUd,PUd・x,γPU,PUd,PUd・x,μPU/PUk,PU,PU・x,γPU,PUd,PUd・x",
      ",a点< -3.000m 面>,25.000,66.675,1.300,32.500,86.678,1.400,35.000,93.345,0.800,20.000,53.340,1.050,26.250,"
      "70.009",
      "",
      "",
      "L.W.L.  -0.250m 波圧時－波の山作用"};
  ASSERT_GE(lines.size(), expected.size());
  EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + expected.size()), expected);
}

TEST(UpliftCsv, NoStudiedCaseGivesAnEmptyFile) {
  HaatsuReport r;
  // Only case 2 is studied, and it adds nothing to the CSV, so the file is empty.
  r.study(0, 2);
  EXPECT_TRUE(r.uplift_csv().empty());
}

}  // namespace
}  // namespace qdx::engine::testing
