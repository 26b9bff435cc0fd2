// The wave-pressure report: its frame and case order, and which sections
// and forms each formula's case selects.
#include <gtest/gtest.h>

#include <functional>

#include "engine/pressure/tests/haatsu_report_fixture.h"

namespace qdx::engine::testing {
namespace {

// Keeps the matching lines in their order; rfind with position 0 can only match at the start, so
// it tests for the prefix.
std::vector<std::string> lines_starting(const std::vector<std::string>& lines, const char* prefix) {
  std::vector<std::string> out;
  for (const std::string& l : lines)
    if (l.rfind(prefix, 0) == 0) out.push_back(l);
  return out;
}

// Only the seismic case is studied, so the report is the frame alone: title, the stamp line built
// from run_stamp and the data file name, the $M0 heading, one form and $E.
TEST(HaatsuReport, WithoutWaveOrTsunamiCasesOnlyTheFrame) {
  HaatsuReport r;
  r.study(0, 2);  // the seismic situation has no wave pressure
  const std::vector<std::string> expected = {"波力の算定", "  26  12  13   9   5   7        SAMPLE", "$M0 波力の算定",
                                             "$1  1行.PFM", "$E"};
  EXPECT_EQ(r.report(), expected);
}

// The cases are studied in scrambled order, but the headings come out by tide slot for the wave
// cases first, then the tsunami cases. The diagram numbers follow slot·2 + side for wave cases
// (L.W.L. crest is HZU02) and 8 + side for tsunami cases. The seismic pattern 2 adds no heading.
TEST(HaatsuReport, WaveCasesSlotBySlotThenTsunamiCases) {
  HaatsuReport r;
  // With entered intensities the wave-length, design-height and intensity sections are left out,
  // as the counts below check.
  r.d.intensity_input = 1;
  r.study(1, 0);
  r.study(0, 5);
  r.study(0, 1);
  r.study(0, 0);
  r.study(0, 4);
  r.study(0, 2);
  const std::vector<std::string> lines = r.report();
  const std::vector<std::string> headings = {
      "$M1 H.W.L. +1.500m 波浪に関する変動状態－波の山が作用する場合",
      "$M1 H.W.L. +1.500m 波浪に関する変動状態－波の谷が作用する場合",
      "$M1 L.W.L. -0.250m 波浪に関する変動状態－波の山が作用する場合",
      "$M1 H.W.L. +1.500m 津波に関する変動状態－押し波が作用する場合",
      "$M1 H.W.L. +1.500m 津波に関する変動状態－引き波が作用する場合"};
  EXPECT_EQ(lines_starting(lines, "$M1 "), headings);
  const char* diagrams[] = {"HZU00", "HZU01", "HZU02", "HZU08", "HZU09"};
  for (int c = 0; c < 5; ++c) {
    SCOPED_TRACE(c);
    const int at = find_line(lines, headings[c]);
    ASSERT_GE(at, 0);
    // Intensities entered by the user: no wave or intensity sections.
    EXPECT_EQ(lines[at + 1], c == 0 ? "$0  1行.PFM" : "$1  1行.PFM");
    EXPECT_EQ(lines[at + 2], std::string("$0                  ") + diagrams[c] + ".PZK");
    EXPECT_EQ(lines[at + 3].rfind("$R  ", 0), 0u);
  }
  EXPECT_EQ(count_line(lines, "$M2 波  長"), 0);
  EXPECT_EQ(count_line(lines, "$M2 設計波高"), 0);
  EXPECT_EQ(count_line(lines, "$M2 波圧強度"), 0);
  // Each of the five cases still writes its design resultant section.
  EXPECT_EQ(count_line(lines, "$M2 波圧合力およびモーメント(設計用値)"), 5);
  EXPECT_EQ(lines.back(), "$E");
}

// With the safety-factor method the heading takes the safety name of the situation, and the
// resultant section loses its design-value suffix.
TEST(HaatsuReport, SafetyFactorMethodNamesAndNoDesignValues) {
  HaatsuReport r;
  r.d.partial_factor_method = 0;
  r.d.intensity_input = 1;
  r.study(0, 0);
  const std::vector<std::string> lines = r.report();
  EXPECT_GE(find_line(lines, "$M1 H.W.L. +1.500m 波圧作用時－波の山が作用する場合"), 0);
  EXPECT_EQ(find_line(lines, "$M2 波圧合力およびモーメント(設計用値)"), -1);
  EXPECT_GE(find_line(lines, "$M2 波圧合力およびモーメント"), 0);
}

// A harbour-standard crest case by the Goda-type formula with the
// impulsive pressure, values chosen to read easily.
void goda_crest(HaatsuReport& r) {
  // Each value is printed as set, with nothing computed in the test. The negative delta11 and
  // delta22, non-positive delta2, H/d = 0.75 and non-negative alphaI1 choose the forms seen in the
  // expected lines below.
  r.study(0, 0);
  WaveSlot& slot = r.d.wave[0];
  slot.impulsive_breaking = 1;
  slot.incidence_angle = 15.0;
  slot.wave_period = 8.0;
  slot.breaking_influence = 1;
  slot.wave_h13 = 2.5;
  // The shoulder width shows up as field 08 of QBT_SH01.
  r.d.common.mound_shoulder_width = 8.857;
  WaveSetup& w = r.wave(0, 0).setup;
  w.formula_code = kGodaFormula;
  w.depth_h = 10.0, w.depth_hb = 11.0, w.depth_h2 = 8.0, w.depth_d = 6.0;
  w.design_height = 4.5, w.design_length = 70.854;
  w.lambda1 = 1.0, w.lambda2 = 1.0;
  w.bm_ratio = 0.125, w.depth_ratio = 0.4;
  w.delta11 = -0.0674, w.delta22 = -0.1878, w.delta1 = -1.348, w.delta2 = -0.9202;
  w.alpha_i1 = 0.2963, w.height_ratio = 0.75, w.alpha_i0 = 0.75, w.alpha_i = 0.222;
  // impulsive_h and impulsive_l become fields 11 and 12 of QBT_SH01, and depth_d becomes field 13.
  w.impulsive_h = 10.0, w.impulsive_l = 70.854;
}

// Expects the exact lines from the heading to the closing impulse form. The incidence angle 15
// prints as field 07 of the intensity form, the unit weight 10.1 as field 04. The parenthesised
// fields 09 and 10 repeat the non-positive delta11 and delta22.
TEST(HaatsuReport, HarbourCrestCaseFromWaveLengthToImpulse) {
  HaatsuReport r;
  goda_crest(r);
  const std::vector<std::string> lines = r.report();
  const std::vector<std::string> expected = {
      "$M1 H.W.L. +1.500m 波浪に関する変動状態－波の山が作用する場合",
      "$0  1行.PFM",
      "$M2 波  長",
      "$0  MBM_HT01.PFM",
      "00   70.854",
      "01  10.000",
      "02   8.000",
      "$M2 設計波高",
      "$0  MBM_HT04.PFM",
      "00   2.500",
      "01    4.500",
      "$M2 波圧強度",
      "$0  MBM_HT08.PFM    MBM_HT08.PZK",
      "00   10.000",
      "01   11.000",
      "02    8.000",
      "03    6.000",
      "04   10.100",
      "05    4.500",
      "06   70.854",
      "07   15.000",
      "08    1.000",
      "09    1.000",
      "$0  QBT_SH00.PFM    B_SH00.PZK",
      "$0  QBT_SH01.PFM",
      "00  0.125",
      "01  0.400",
      "02  -0.0674",
      "03  -0.1878",
      "04   20",
      "05  -1.3480",
      "06  4.9",
      "07  -0.9202",
      "08   8.857",
      "09  (-0.0674)",
      "10  (-0.1878)",
      "11   10.000",
      "12    70.854",
      "13    6.000",
      "$0  QBT_SH02.PFM",
      "00  -0.9202",
      "01  -1.3480",
      "02   0.2963",
      "$0  QBT_SH04.PFM",
      "00   4.500",
      "01   6.000",
      "02  0.7500",
      "$0  QBT_SH06.PFM",
      "00  0.7500",
      "01  0.2963",
      "02   0.222",
      "$0  MBM_HT09.PFM    MBM_HT07.PZK",
  };
  const int at = find_line(lines, expected[0]);
  ASSERT_GE(at, 0);
  ASSERT_GE(lines.size(), at + expected.size());
  EXPECT_EQ(std::vector<std::string>(lines.begin() + at, lines.begin() + at + expected.size()), expected);
  // The impulsive forms also leave B_SH00.PZK in the folder; the trough test below checks it is
  // absent there.
  EXPECT_TRUE(r.dir.exists("B_SH00.PZK"));
}

// One variation of goda_crest: the change to apply, and the lines that must and must not appear
// afterwards.
struct SelectionCase {
  const char* name;
  std::function<void(HaatsuReport&, WaveSetup&)> set;
  std::vector<std::string> present, absent;
};

// Each case rebuilds goda_crest, changes one value and checks which form or field text the report
// picks. The pairs set the boundaries: zero falls on the same side as negative for delta11,
// delta22, delta2 and alphaI1. H/d exactly 2 still takes QBT_SH04, and just above it QBT_SH05.
TEST(HaatsuReport, FormsSelectedByTheHarbourValues) {
  // lambda_range picks the wave-height ratio form: 0 writes no HTB27, while 1, 2 and 3 write HTB27
  // with HTB28, HTB29 or HTB30 in turn.
  const SelectionCase cases[] = {
      {"delta11 exactly 0", [](HaatsuReport&, WaveSetup& w) { w.delta11 = 0; },
       {"04   20", "09  ( 0.0000)"}, {"04   15"}},
      {"delta11 above 0", [](HaatsuReport&, WaveSetup& w) { w.delta11 = 0.0123; },
       {"04   15", "09    0.0123"}, {"04   20"}},
      {"delta22 exactly 0", [](HaatsuReport&, WaveSetup& w) { w.delta22 = 0; },
       {"06  4.9", "10  ( 0.0000)"}, {"06  3.0"}},
      {"delta22 above 0", [](HaatsuReport&, WaveSetup& w) { w.delta22 = 0.02; },
       {"06  3.0", "10    0.0200"}, {"06  4.9"}},
      {"delta2 above 0", [](HaatsuReport&, WaveSetup& w) { w.delta2 = 0.06; },
       {"$0  QBT_SH03.PFM"}, {"$0  QBT_SH02.PFM"}},
      {"delta2 exactly 0", [](HaatsuReport&, WaveSetup& w) { w.delta2 = 0; },
       {"$0  QBT_SH02.PFM"}, {"$0  QBT_SH03.PFM"}},
      {"H/d exactly 2", [](HaatsuReport&, WaveSetup& w) { w.height_ratio = 2.0; },
       {"$0  QBT_SH04.PFM", "02  2.0000"}, {"$0  QBT_SH05.PFM"}},
      {"H/d above 2", [](HaatsuReport&, WaveSetup& w) { w.height_ratio = 2.0001; },
       {"$0  QBT_SH05.PFM", "02  2.0001"}, {"$0  QBT_SH04.PFM"}},
      // A mound crest above the tide level: H/d = 4.5 / -0.5 = -9 is no
      // ratio at or below 2; H = 4.5 is above 2d = -1.
      {"d below 0", [](HaatsuReport&, WaveSetup& w) { w.depth_d = -0.5, w.height_ratio = -9, w.alpha_i0 = 2; },
       {"$0  1行.PFM", "00        d = -0.500 < 0 より  Hmax =  4.500 > 2d = -1.000    α$SI0$Z = 2.0",
        "$0  QBT_SH06.PFM", "00  2.0000"},
       {"$0  QBT_SH04.PFM", "$0  QBT_SH05.PFM", "02  -9.0000"}},
      {"alphaI1 exactly 0", [](HaatsuReport&, WaveSetup& w) { w.alpha_i1 = 0; },
       {"$0  QBT_SH06.PFM", "01  0.0000"}, {"$0  QBT_SH07.PFM"}},
      {"alphaI1 below 0", [](HaatsuReport&, WaveSetup& w) { w.alpha_i1 = -0.1; },
       {"$0  QBT_SH07.PFM"}, {"$0  QBT_SH06.PFM", "00  0.7500"}},
      {"no impulsive pressure", [](HaatsuReport& r, WaveSetup&) { r.d.wave[0].impulsive_breaking = 0; },
       {"$0  MBM_HT06.PFM    MBM_HT06.PZK", "$0  MBM_HT07.PFM    MBM_HT07.PZK"},
       {"$0  QBT_SH01.PFM", "$0  QBT_SH00.PFM    B_SH00.PZK"}},
      {"lambda mode 0", [](HaatsuReport&, WaveSetup& w) { w.lambda_range = 0; },
       {}, {"$0  MBM_HTB27.PFM   MBM_HTB27.PZK"}},
      {"lambda mode 1", [](HaatsuReport&, WaveSetup& w) { w.lambda_range = 1; },
       {"$0  MBM_HTB27.PFM   MBM_HTB27.PZK", "00    Hmax/h = 2.500/10.000 = 0.250", "$2  MBM_HTB28.PFM",
        "01   2.500", "03  0.250"},
       {"$2  MBM_HTB29.PFM", "$2  MBM_HTB30.PFM"}},
      {"lambda mode 2", [](HaatsuReport&, WaveSetup& w) { w.lambda_range = 2; },
       {"$2  MBM_HTB29.PFM", "04  1.000"}, {"$2  MBM_HTB28.PFM", "$2  MBM_HTB30.PFM"}},
      {"lambda mode 3", [](HaatsuReport&, WaveSetup& w) { w.lambda_range = 3; },
       {"$2  MBM_HTB30.PFM"}, {"$2  MBM_HTB28.PFM", "$2  MBM_HTB29.PFM"}},
      {"Tanimoto-Kojima submerged",
       [](HaatsuReport& r, WaveSetup& w) {
         // With the impulsive pressure off, the Tanimoto-Kojima formula replaces the Goda forms
         // HT06 and HT07 with HTB31 and HTB32; the submerged flag adds HTB34 and HTB35 and leaves
         // out HTB33.
         r.d.wave[0].impulsive_breaking = 0;
         w.formula_code = kTanimotoKojimaFormula;
         w.tk_submerged = 1;
       },
       {"$0  MBM_HTB31.PFM   MBM_HTB31.PZK", "$0  MBM_HTB32.PFM   MBM_HTB32.PZK",
        "$2  MBM_HTB34.PFM   MBM_HTB34.PZK", "$2  MBM_HTB35.PFM"},
       {"$2  MBM_HTB33.PFM", "$0  MBM_HT06.PFM    MBM_HT06.PZK"}},
      {"Tanimoto-Kojima on the mound",
       [](HaatsuReport& r, WaveSetup& w) {
         // On the mound HTB33 is written instead of HTB34.
         r.d.wave[0].impulsive_breaking = 0;
         w.formula_code = kTanimotoKojimaFormula;
         w.tk_submerged = 0;
       },
       {"$2  MBM_HTB33.PFM"}, {"$2  MBM_HTB34.PFM   MBM_HTB34.PZK"}},
  };
  for (const SelectionCase& c : cases) {
    SCOPED_TRACE(c.name);
    HaatsuReport r;
    goda_crest(r);
    // These feed the lambda mode 1 line: Hmax/h = 2.5/10.0 = 0.250, with h the depth_h of
    // goda_crest.
    r.wave(0, 0).setup.hmax_input = 2.5;
    r.wave(0, 0).setup.lambda_ratio = 0.25;
    c.set(r, r.wave(0, 0).setup);
    const std::vector<std::string> lines = r.report();
    for (const std::string& l : c.present) EXPECT_GE(find_line(lines, l), 0) << l;
    for (const std::string& l : c.absent) EXPECT_EQ(find_line(lines, l), -1) << l;
  }
}

// A negative alphaI1 writes QBT_SH07 with no fields, so the closing impulse form follows on the
// next line.
TEST(HaatsuReport, AlphaI1BelowZeroWritesItsFormAlone) {
  HaatsuReport r;
  goda_crest(r);
  r.wave(0, 0).setup.alpha_i1 = -0.1;
  const std::vector<std::string> lines = r.report();
  const int at = find_line(lines, "$0  QBT_SH07.PFM");
  ASSERT_GE(at, 0);
  EXPECT_EQ(lines[at + 1], "$0  MBM_HT09.PFM    MBM_HT07.PZK");
}

// A trough with the impulsive setting on writes only HT10 with the design height and the negative
// pressure, then its diagram. It writes no impulse forms and no B_SH00.PZK.
TEST(HaatsuReport, HarbourTroughShowsOnlyTheNegativePressure) {
  HaatsuReport r;
  r.study(0, 1);
  r.d.wave[0].impulsive_breaking = 1;
  WaveSetup& w = r.wave(0, 1).setup;
  w.design_height = 4.5;
  w.p_negative = 22.734;
  const std::vector<std::string> lines = r.report();
  const std::vector<std::string> expected = {"$M2 波圧強度", "$0  MBM_HT10.PFM", "00   4.500", "01   22.734",
                                             "$0                  HZU01.PZK"};
  const int at = find_line(lines, "$M2 波圧強度");
  ASSERT_GE(at, 0);
  EXPECT_EQ(std::vector<std::string>(lines.begin() + at, lines.begin() + at + 5), expected);
  EXPECT_FALSE(r.dir.exists("B_SH00.PZK"));
}

// The block runs from HTB35 up to the diagram line. p1 (55.5) appears as field 12 both before and
// after the alpha3 field 10, and p3 closes the block as field 14.
TEST(HaatsuReport, TanimotoKojimaWritesFieldTwelveTwice) {
  HaatsuReport r;
  goda_crest(r);
  r.d.wave[0].impulsive_breaking = 0;
  WaveSetup& w = r.wave(0, 0).setup;
  w.formula_code = kTanimotoKojimaFormula;
  w.p1 = 55.5, w.p3 = 44.4, w.goda_alpha3 = 0.8;
  const std::vector<std::string> b = block(r.report(), "$2  MBM_HTB35.PFM", "$0                  HZU");
  const std::vector<std::string> expected = {"$2  MBM_HTB35.PFM", "00  15.000", "05   0.000", "15  1.000",
                                             "01   4.500",        "12   55.500", "10   0.800", "12   55.500",
                                             "14   44.400"};
  EXPECT_EQ(b, expected);
}

// One tsunami formula: how to set up the front table and the lines from its intensity heading to
// its last field.
struct TsunamiReportCase {
  const char* name;
  std::function<void(TsunamiSetup&)> set;
  std::vector<std::string> expected;  // from the heading to the last field
};

TEST(HaatsuReport, TsunamiIntensitiesByFormula) {
  // Shared by the three hydrostatic-type cases. In their output, field 20 is level + eta_f = 1.5 +
  // 3.0 = +4.500 and field 21 is 1.5 + eta_r 1.0 = +2.500. The negative rear_top prints in
  // parentheses after a minus in field 17.
  auto hydro = [](TsunamiSetup& t) {
    t.alpha_f = 1.05, t.eta_f = 3.0, t.p_front = 40.0, t.depth_below = 6.5, t.crest_height = 2.0;
    t.front_top = 2.0, t.p_front_top = 10.0, t.eta_r = 1.0, t.alpha_r = 0.9, t.p_rear = 30.0, t.rear_top = -0.5;
    t.p_rear_top = 0.0, t.rear_limit_height = 2.0;
  };
  const TsunamiReportCase cases[] = {
      {"Tanimoto",
       [](TsunamiSetup& t) {
         // HTB39 field 02 stays 6.000 in both Tanimoto cases although the coefficient changes; it
         // matches 3 × the amplitude 2.0.
         t.formula = kTanimoto, t.amplitude = 2.0, t.coefficient = 2.2, t.p_front = 44.6;
       },
       {"$M2 波圧強度 [谷本式]", "$0  MBM_HTB38.PFM", "01    2.000", "02  2.2", "$0  MBM_HTB39.PFM", "01    2.000",
        "02    6.000", "03   44.600", "04  2.2"}},
      {"modified Tanimoto with a rear level below the still water",
       [](TsunamiSetup& t) {
         t.formula = kModifiedTanimoto, t.amplitude = 2.0, t.coefficient = 3.0, t.p_front = 60.8;
         // The rear level below still water adds HTB50, which prints the level's magnitude 1.500
         // and the rear pressure.
         t.eta_r = -1.5, t.p_rear = 12.345;
       },
       {"$M2 波圧強度 [修正谷本式]", "$0  MBM_HTB38.PFM", "01    2.000", "02  3.0", "$0  MBM_HTB39.PFM",
        "01    2.000", "02    6.000", "03   60.800", "04  3.0", "$0  MBM_HTB50.PFM", "01    1.500", "02   12.345"}},
      {"hydrostatic difference",
       [&](TsunamiSetup& t) {
         hydro(t);
         t.formula = kHydrostaticDifference;
       },
       {"$M2 波圧強度 [静水圧差式]", "$0  MBM_HTB52.PFM", "01   1.050", "02    3.000", "03   40.000",
        "05    6.500", "07    2.000", "08    2.000", "09   10.000", "10    1.000", "11   0.900", "12   30.000",
        "13   -0.500", "14    0.000", "15    2.000", "20   +4.500", "21   +2.500", "16   -  2.000 ",
        "17  -( -0.500)"}},
      {"hydrostatic difference without overflow",
       [&](TsunamiSetup& t) {
         hydro(t);
         // The variant without overflow writes the same lines as the plain hydrostatic difference.
         t.formula = kHydrostaticNoOverflow;
       },
       {"$M2 波圧強度 [静水圧差式]", "$0  MBM_HTB52.PFM", "01   1.050", "02    3.000", "03   40.000",
        "05    6.500", "07    2.000", "08    2.000", "09   10.000", "10    1.000", "11   0.900", "12   30.000",
        "13   -0.500", "14    0.000", "15    2.000", "20   +4.500", "21   +2.500", "16   -  2.000 ",
        "17  -( -0.500)"}},
      {"fisheries institute",
       [&](TsunamiSetup& t) {
         hydro(t);
         // The fisheries formula uses its own form, HTB46. That form adds fields 04 and 06 and
         // gives fields 01 and 11 a wider width.
         t.formula = kFisheriesInstitute;
       },
       {"$M2 波圧強度 [水工研提案式]", "$0  MBM_HTB46.PFM", "01    1.050", "02    3.000", "03   40.000", "04  0.0",
        "05    6.500", "06    0.000", "07    2.000", "08    2.000", "09   10.000", "10    1.000", "11    0.900",
        "12   30.000", "13   -0.500", "14    0.000", "15    2.000", "20   +4.500", "21   +2.500", "16   -  2.000 ",
        "17  -( -0.500)"}},
  };
  for (const TsunamiReportCase& c : cases) {
    SCOPED_TRACE(c.name);
    HaatsuReport r;
    // Pattern 4 is the push case, whose front table is tsunami(0, 0); level 1.5 is the base of
    // fields 20 and 21.
    r.study(0, 4);
    TsunamiSetup& t = r.tsunami(0, 0).tsunami;
    t.level = 1.5;
    c.set(t);
    EXPECT_EQ(block(r.report(), c.expected[0], "$0                  HZU"), c.expected);
  }
}

// Fishing port: slots 0 and 1 breaking waves, slot 2 a standing wave, each
// with crest and trough.
TEST(HaatsuReport, FishingPortExplainsEachTypeOnceAndShowsWaveLengthOnlyForStandingWaves) {
  // Design standard 2 is the fishing-port case. The heading compares h with 2H for each case:
  // 6.000 ≤ 2·3.0 for the breaking slots and 6.000 > 2·2.0 for the standing slot. Over the four
  // breaking-wave cases HTB11 and HTB25 appear once and HTB12 and HTB26 twice. Only the standing
  // slot's two cases show the wave length, while all six show the design height.
  HaatsuReport r;
  r.d.design_standard = 2;
  for (int i = 0; i < 3; ++i) {
    r.d.tide_level[i] = 1.0;
    r.study(i, 0);
    r.study(i, 1);
    for (int k = 0; k < 2; ++k) {
      WaveSetup& w = r.wave(i, k).setup;
      w.fishing_code = i < 2 ? kBreakingWave : kStandingWave;
      w.depth_d = 6.0, w.design_height = i < 2 ? 3.0 : 2.0, w.design_length = 60.0;
      w.breaking_height = 2.8, w.p1 = 30.0, w.eta_top = 1.5, w.p_negative = 15.15;
    }
    // Field 09 of HTB12 shows alpha1 (1.00) for slot 0 at 30°, below 45°, and alpha2 (1.20) for
    // slot 1 at 60°.
    r.d.wave[i].alpha1 = 1.0, r.d.wave[i].alpha2 = 1.2;
  }
  r.d.wave[0].incidence_angle = 30.0;
  r.d.wave[1].incidence_angle = 60.0;
  const std::vector<std::string> lines = r.report();
  EXPECT_EQ(count_line(lines, "$M2 波圧強度  (砕波 h= 6.000m ≦ 2H= 6.000m)"), 2);
  EXPECT_EQ(count_line(lines, "$M2 波圧強度  (重複波 h= 6.000m ＞ 2H= 4.000m)"), 1);
  EXPECT_EQ(count_line(lines, "$0  MBM_HTB11.PFM"), 1);
  EXPECT_EQ(count_line(lines, "$0  MBM_HTB12.PFM"), 2);
  EXPECT_EQ(count_line(lines, "$0  MBM_HTB25.PFM"), 1);
  EXPECT_EQ(count_line(lines, "$0  MBM_HTB26.PFM"), 2);
  EXPECT_EQ(count_line(lines, "$0  MBM_HTB07.PFM    MBM_HTB07.PZK"), 1);
  EXPECT_EQ(count_line(lines, "$0  MBM_HTB08.PFM    MBM_HTB08.PZK"), 1);
  EXPECT_EQ(count_line(lines, "$0  MBM_HTB23.PFM    MBM_HTB23.PZK"), 1);
  EXPECT_EQ(count_line(lines, "$0  MBM_HTB24.PFM    MBM_HTB24.PZK"), 1);
  EXPECT_EQ(count_line(lines, "$M2 波  長"), 2);
  EXPECT_EQ(count_line(lines, "$M2 設計波高"), 6);
  EXPECT_EQ(count_line(lines, "$0  MBM_HT03.PFM"), 6);
  // Field 10 is tide 1.0 + eta_top 1.5 = +2.500. Field 01 is the unit weight, 03 the breaking
  // height and 08 p1.
  const std::vector<std::string> small_angle = {"$0  MBM_HTB12.PFM", "01  10.100", "03   2.800", "05  β＜45°",
                                                "07   × cos$U2$Z30.000", "09  1.00", "08   30.000", "10   +2.500",
                                                "11   +1.000"};
  EXPECT_EQ(block(lines, "$0  MBM_HTB12.PFM", "$0                  HZU"), small_angle);
  // The second HTB12 is slot 1's, whose 60° angle selects the β≧45° text and alpha2.
  const int second = find_line(lines, "$0  MBM_HTB12.PFM", find_line(lines, "$0  MBM_HTB12.PFM") + 1);
  ASSERT_GE(second, 0);
  EXPECT_EQ(lines[second + 3], "05  β≧45°");
  EXPECT_EQ(lines[second + 4], "09  1.20");
}

}  // namespace
}  // namespace qdx::engine::testing
