// A design run from the exchange files through the wired stages to the result
// files, and the copy of each stage's results into what the force totals read.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/checks/force_totals.h"
#include "engine/checks/result_files.h"
#include "engine/pressure/pressure_fault.h"
#include "engine/run/run_control.h"
#include "engine/run/run_results.h"
#include "engine/run/stage_sums_from_results.h"
#include "engine/run/stage_trace.h"
#include "engine/run/tests/block_file.h"
#include "engine/run/tests/installed_data.h"
#include "engine/run/tests/exchange_writer.h"
#include "engine/run/tests/file_lines.h"
#include "engine/run/tests/run_fixture.h"
#include "engine/weights/buoyancy_tables.h"
#include "engine/weights/weight_tables.h"

namespace qdx::engine {
namespace {

using testing::crlf_lines;
using testing::ExchangeWriter;
using testing::installed;
using testing::replace_line;

std::string repeat(const std::string& item, int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += (i ? "," : "") + item;
  return s;
}

// One check point at the base of a wall 20 m wide: moments of side 0 about
// the harbour-side toe (20, -10), of side 1 about the sea-side toe (0, -10);
// `backfill` is its backfill kind and the seven lines of its values.
std::string one_check_point(const std::string& backfill = "1\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n") {
  std::ostringstream s;
  const std::string zeros10 = repeat("0", 10) + "\r\n";
  for (int i = 0; i < kCheckPoints; ++i) {
    s << "0\r\n0\r\n0\r\n";
    if (i == 0) {
      s << "1," << repeat("0", 9) << "\r\n" << zeros10 << "20,0\r\n-10,-10\r\n0,-10\r\n20,-10\r\n0.6\r\n" << backfill;
      continue;
    }
    s << zeros10 << zeros10 << "0,0\r\n0,0\r\n0,0\r\n0,0\r\n0\r\n0\r\n";
    for (int k = 0; k < 7; ++k) s << "0\r\n";
  }
  for (int i = 0; i < kCheckPoints; ++i) s << "0,0\r\n";
  s << repeat("0", 15) << "\r\n" << repeat("0", 15) << "\r\n";
  return s.str();
}

std::string no_intensities() {
  std::string s;
  for (int t = 0; t < 2; ++t)
    for (int c = 0; c < kIntensityCases; ++c) {
      s += "0\r\n0\r\n";
      for (int p = 0; p < kCheckPoints; ++p) s += "0,0,0,0\r\n";
      s += "0,0,0\r\n";
    }
  return s;
}

std::vector<double> numbers(const std::string& line) {
  std::vector<double> v;
  std::stringstream in(line);
  std::string f;
  while (std::getline(in, f, ',')) v.push_back(std::strtod(f.c_str(), nullptr));
  return v;
}

// A rectangular wall from -10 to +5 on a 20 m base, water at +1.0, a wave of
// H1/3 3.0 m, Hmax 5.4 m and 8 s on 13 m of water (harbour standard, Goda),
// only the wave crest of slot 0 studied. The wall is plain concrete of
// 23.0 kN/m3 above and below the water (23.0 saturated, 12.9 submerged, so
// the water it displaces weighs 10.1 kN/m3), counted per metre of wall:
//   W = 23.0 x 20 x 15 = 6900 kN/m at x = 10,
//   buoyancy = 10.1 x 20 x 11 = 2222 kN/m at x = 10,
// and about the harbour-side toe (20, -10), the crest's reference point,
//   Mw = 6900 x 10 = 69000, Mb = 2222 x 10 = 22220 kN.m/m.
constexpr double kWallWeight = 6900, kWallWeightMoment = 69000;
constexpr double kWallBuoyancy = 2222, kWallBuoyancyMoment = 22220;

class DesignRun : public ::testing::Test {
 protected:
  testing::RunInFolder r;
  testing::Captured captured;
  engine::Run& run = *r.run;
  ExchangeWriter w = testing::conditions_file(true);
  std::string conditions = w.bytes();
  std::vector<std::string> trace;

  DesignRun() {
    set_stage_trace([this](const engine::Run&, const std::string& stage) { trace.push_back(stage); });
    // From the bottom up, so that the marks above stay valid.
    set("B25", 0, "-12," + repeat("0", 7));                                   // ground_level_h
    for (int row = 1; row <= 15; ++row) set("B14", row, repeat("1", 9));      // partial factors
    for (int k = 4; k <= 6; ++k) set("B9", k, repeat("1", 8));                 // λ1, λ2, λ3
    set("wave_hmax", 0, "5.4," + repeat("0", 7));
    set("wave_top", 0, "5");
    set("sf_first", 0, "1.2,1.0");  // sliding
    set("sf_first", 1, "1.2,1.1");  // overturning
    set("sf_first", 5, "500,600");  // allowable toe pressure
    set("check_point_count", 0, "1");
    set("water", 0, "10.1");
    set("ground_h_prime", 0, "-10");
    set("ground_h_prime", 1, "-10");
    set("ground_hb", 0, "-12," + repeat("0", 7));
    set("wave_period", 0, "8," + repeat("0", 7));
    set("tide_level", 0, "1," + repeat("0", 7));
    set("wave_h13", 0, "3," + repeat("0", 7));
    set("case_switches", 0, "1,2,2,2");
    set("tide_used", 0, "1," + repeat("2", 7));
    set("design_standard", 0, "1");
    testing::PolygonMaterial concrete;
    concrete.gamma_wet = concrete.gamma_sat = 23.0;
    concrete.gamma_sub = 12.9;
    concrete.weight_length = concrete.metre_length = 1.0;
    r.dir.write("QBTBLK.CAL",
                testing::BlockFile().material(concrete).rectangle({{0, 5}, {20, 5}, {20, -10}, {0, -10}}).bytes());
    r.dir.write("QBTKNT.CAL", one_check_point());
    r.dir.write("QBTHAP.CAL", no_intensities());
    r.dir.write("TIBULANK.DAT", installed("TIBULANK.DAT"));
    r.dir.write("PDT_NO.DAT", installed("PDT_NO.DAT"));
    testing::write_data_path(r.dir);
    write_conditions();
  }
  ~DesignRun() override { set_stage_trace({}); }

  void set(const char* mark, int offset, const std::string& text) {
    conditions = replace_line(conditions, w.at(mark) + offset, text);
  }
  void write_conditions() { r.dir.write("QBTJKN.CAL", conditions); }
  int run_main() {
    return testing::ending_status([&] { calc_main(run); });
  }
};

// hb = 0 (the ground at the hb position at the tide level) once gave NaN
// factors judged OK and "正常終了しました。": the run stops naming the case
// and the value.
TEST_F(DesignRun, GroundDepthHbOfZeroStopsTheRun) {
  set("ground_hb", 0, "1," + repeat("0", 7));  // the tide level of slot 0
  write_conditions();
  EXPECT_EQ(run_main(), -1);
  ASSERT_EQ(captured.messages.size(), 1u);
  const std::string& m = captured.messages[0];
  EXPECT_EQ(m.rfind(std::string("error|") + pressure_fault_message(PressureFaultKind::GroundDepthNotPositive) +
                        "\n(値 0.000)\nケース: 潮位 1 (",
                    0),
            0u)
      << m;
  EXPECT_NE(m.find(") 波浪時 波の山"), std::string::npos) << m;
}

TEST_F(DesignRun, ResultFileCarriesTheWaveForceOfThePressureStage) {
  ASSERT_EQ(run_main(), 99);
  ASSERT_EQ(captured.messages.size(), 1u);
  EXPECT_EQ(captured.messages[0], "END|正常終了しました。");
  ASSERT_TRUE(run.results);

  // What the pressure stage computed for the crest of slot 0 at the base.
  const PressureTable& crest = run.results->pressure.table[wave_table_index(0, 0)];
  const double ph = crest.point[0].sum_force, mh = crest.point[0].sum_moment;
  const double u = crest.uplift[0].sum_force, mu = crest.uplift[0].sum_moment;
  ASSERT_GT(ph, 100.0);
  ASSERT_GT(u, 10.0);

  // The force totals took them with the uplift turned into a downward force,
  // beside the weight and the buoyancy of the wall.
  const ForceTotals& t = run.results->checks.cases[0].totals[0];
  EXPECT_EQ(t.ph[0], ph);
  EXPECT_EQ(t.ph_moment[0], mh);
  EXPECT_EQ(t.uplift[0], -u);
  EXPECT_EQ(t.uplift_moment[0], -mu);
  EXPECT_NEAR(t.weight[0], kWallWeight, 1e-9);
  EXPECT_NEAR(t.weight_moment[0], kWallWeightMoment, 1e-9);
  EXPECT_NEAR(t.buoyancy[0], -kWallBuoyancy, 1e-9);
  EXPECT_NEAR(t.buoyancy_moment[0], -kWallBuoyancyMoment, 1e-9);
  const double v = kWallWeight - kWallBuoyancy - u;
  EXPECT_NEAR(t.sum_v[0], v, 1e-9);

  // QBTRES.DAT: the case line, the reference point, Fs and Fo of the
  // characteristic values worked out here from the pressure stage's forces
  // (μ 0.6, γa 1: Fs = 0.6 ΣV / PH, Fo = ΣMv / Mh, both cut to 0.001).
  const auto lines = crlf_lines(r.dir.read("QBTRES.DAT"));
  ASSERT_GE(lines.size(), 6u);
  EXPECT_EQ(lines[1], "   0,   0,   0,   1.000");
  EXPECT_EQ(lines[2], "  20.000, -10.000");
  const std::vector<double> f = numbers(lines[3]);
  ASSERT_EQ(f.size(), 6u);
  const double fs = std::floor(0.6 * v / ph * 1000.0 + 1e-9) / 1000.0;
  const double fo = std::floor((kWallWeightMoment - kWallBuoyancyMoment - mu) / mh * 1000.0 + 1e-9) / 1000.0;
  EXPECT_NEAR(f[0], fs, 0.0011);
  EXPECT_EQ(f[1], 1.2);
  EXPECT_EQ(f[2], fs > 1.2 ? 0 : 1);
  EXPECT_NEAR(f[3], fo, 0.0011);
  EXPECT_EQ(f[4], 1.2);
  // The base reaction carries the vertical resultant over the base.
  const std::vector<double> base = numbers(lines[lines.size() - 1]);
  ASSERT_EQ(base.size(), 5u);
  EXPECT_EQ(base[0], -10.0);
  EXPECT_NEAR((base[1] + base[2]) / 2 * base[4], v, 0.05);
  EXPECT_EQ(base[3], 500.0);

  EXPECT_TRUE(r.dir.exists("QBTHSK.DAT"));
  EXPECT_TRUE(r.dir.exists("検討点毎の他外力.CSV"));
}

// The partial-factor stability report under entry 13, the safety-factor one
// under 14 when asked for beside it, the eccentric-load report and its copy
// under 15.
TEST_F(DesignRun, StabilityAndEccentricLoadReportsUnderTheirNumbers) {
  set("B14", 0, "1");
  write_conditions();
  ASSERT_EQ(run_main(), 99);
  ASSERT_EQ(run.design.partial_factor_method, 1);
  const ReportNumberTable& n = run.report_numbers;
  EXPECT_TRUE(r.dir.exists(n.file_name(13, "SHOUSA.PDT")));
  EXPECT_EQ(r.dir.exists(n.file_name(14, "SHOUSA.PDT")), run.design.safety_factor_report == 1);
  ASSERT_TRUE(r.dir.exists(n.file_name(15, "HENSIN.PDT")));
  EXPECT_EQ(r.dir.read(n.file_name(15, "HENSIN.PPP")), r.dir.read(n.file_name(15, "HENSIN.PDT")));
}

// The same wall under a wave-crest pressure given by hand ("QBTHAP.CAL"), so
// that every force is a figure of simple geometry and nothing but the wall
// lifts it (no uplift is given):
//   front pressure 0 at +5 rising to 60 kN/m2 at -1, then falling to 30 at -10;
//   P  = 60 x 6 / 2 + 60 x 9 / 2 + 30 x 9 / 2 = 180 + 270 + 135 = 585 kN/m,
//   Mp = 180 x (9 + 6/3) + 270 x (9 x 2/3) + 135 x (9/3)
//      = 1980 + 1620 + 405 = 4005 kN.m/m about the base;
//   ΣV = W - U = 6900 - 2222 = 4678 kN/m, ΣMv = 69000 - 22220 = 46780;
//   Fs = μ (W - U) / P = 0.6 x 4678 / 585 = 4.79795 -> 4.797 (cut to 0.001),
//   Fo = (Mw - Mb) / Mp = 46780 / 4005 = 11.68040 -> 11.680;
//   the resultant stands x = (46780 - 4005) / 4678 = 9.14386 -> 9.144 m
//   (to 0.001) from the harbour toe, e = 10 - 9.144 = 0.856 m off the middle
//   of the base (within B/6), so the base pressures over the whole base of
//   20 m are ΣV / B (1 ± 6e/B) = 233.9 x (1 ± 0.2568) = 293.9655 and
//   173.8345, rounded up to 0.001: 293.966 and 173.835 kN/m2.
TEST_F(DesignRun, HandCheckedWallUnderAGivenWavePressure) {
  set("dyn_mode", 1, "1");  // pressures given by hand
  write_conditions();
  std::string hap = no_intensities();
  // Wave case 0 (slot 0, crest): two rows on the front face, none behind.
  hap.replace(0, 6, "2\r\n5,-1,0,60\r\n-1,-10,60,30\r\n0\r\n");
  r.dir.write("QBTHAP.CAL", hap);

  ASSERT_EQ(run_main(), 99);
  ASSERT_EQ(captured.messages.size(), 1u);
  EXPECT_EQ(captured.messages[0], "END|正常終了しました。");

  const ForceTotals& t = run.results->checks.cases[0].totals[0];
  EXPECT_NEAR(t.weight[0], 6900, 1e-9);
  EXPECT_NEAR(t.buoyancy[0], -2222, 1e-9);
  EXPECT_NEAR(t.ph[0], 585, 1e-9);
  EXPECT_NEAR(t.ph_moment[0], 4005, 1e-9);
  EXPECT_EQ(t.uplift[0], 0);
  EXPECT_NEAR(t.sum_v[0], 4678, 1e-9);
  EXPECT_NEAR(t.sum_mv[0], 46780, 1e-9);

  const auto lines = crlf_lines(r.dir.read("QBTRES.DAT"));
  ASSERT_GE(lines.size(), 6u);
  EXPECT_EQ(lines[1], "   0,   0,   9,   1.000");  // 9: pressures given by hand
  EXPECT_EQ(lines[3], "   4.797,   1.200,   0,  11.680,   1.200,   0");
  const std::vector<double> base = numbers(lines[lines.size() - 1]);
  ASSERT_EQ(base.size(), 5u);
  EXPECT_NEAR(base[1], 293.966, 1e-9);
  EXPECT_NEAR(base[2], 173.835, 1e-9);
  EXPECT_EQ(base[4], 20.0);
}

// The hand-checked wall of the test above with the anchor study and a
// required Fs of 5.0: a vertical anchor (α 90°) needs
//   Ts = (5.0 x 585 - 0.6 x 4678) / (0.6 x 1 - 5.0 x 0) = 118.2 / 0.6 = 197,
// and then Fs = 0.6 x (4678 + 197) / 585 = 5.000; 2.0 m apart an anchor
// carries 394 kN, so of the allowable loads 300 and 500 the second is chosen.
// Overturning needs none (Fo 11.680 against 1.2); the anchor's moment about
// the toe, 5 x 197 = 985, lifts it to 47765 / 4005 = 11.926.
TEST_F(DesignRun, AnchorMethodBetweenTheTwoPasses) {
  set("dyn_mode", 1, "1");  // pressures given by hand
  set("sf_first", 0, "5.0,1.0");
  set("block12", 0, "1");
  set("block12", 1, "90,15,2,2.0,0");
  set("block12", 2, "1.0,0.6,2.5,2.5,2.5,0.5,4.5");
  set("block12", 6, "1,1,1");
  write_conditions();
  std::string hap = no_intensities();
  hap.replace(0, 6, "2\r\n5,-1,0,60\r\n-1,-10,60,30\r\n0\r\n");
  r.dir.write("QBTHAP.CAL", hap);
  r.dir.write("TIBULANK.DAT", "c\r\nc\r\n2\r\nSMALL\r\n300,0,0,12.7,0,115\r\nBIG\r\n500,0,0,15.2,0,135\r\n");

  ASSERT_EQ(run_main(), 99);
  ASSERT_EQ(captured.messages.size(), 2u);
  EXPECT_EQ(captured.messages[0].rfind("アンカー種別|選択されたアンカー[BIG]\n\n   波圧時  394.000(kN)", 0), 0u);
  EXPECT_EQ(captured.messages[1], "END|正常終了しました。");
  const AnchorDesign& a = run.results->checks.anchor;
  EXPECT_DOUBLE_EQ(a.t[0], 197.0);
  EXPECT_EQ(a.chosen, 1);

  const auto lines = crlf_lines(r.dir.read("QBTRES.DAT"));
  ASSERT_GE(lines.size(), 7u);
  EXPECT_EQ(lines[3], "   5.000,   5.000,   0,  11.926,   1.200,   0");
  // The values before anchors with the anchor flag.
  EXPECT_NE(std::find(lines.begin(), lines.end(), "   4.797,   5.000,  11.680,   1.200,1"), lines.end());
  const ReportNumberTable& n = run.report_numbers;
  EXPECT_EQ(n.file_name(13, "ANCHOR.PDT"), "07ANCHOR.PDT");
  EXPECT_TRUE(r.dir.exists("07ANCHOR.PDT"));
  EXPECT_TRUE(r.dir.exists("アンカー検討.CSV"));
  EXPECT_TRUE(r.dir.exists("各ケースの外力.CSV"));
}

// The push wave of slot 0 with the same pressures given by hand and the
// buoyancy option "任意ライン" at a level line of +3.0 (front and back):
//   buoyancy = 10.1 x 20 x (3 + 10) = 2626 kN/m at x = 10, moment 26260;
//   ΣV = 6900 - 2626 = 4274, ΣMv = 69000 - 26260 = 42740;
//   Fs = 0.6 x 4274 / 585 = 4.38359 -> 4.383, Fo = 42740 / 4005 = 10.67166
//   -> 10.671; x = (42740 - 4005) / 4274 = 9.06294 -> 9.063, e = 0.937,
//   base pressures 213.7 x (1 ± 0.2811) = 273.77107 and 153.62893, rounded
//   up: 273.772 and 153.629 kN/m2.
// The same wall and pressures with backfill behind the check point, its
// factors γr 0.9 and γa 1.2, and 1.2 required with backfill resistance
// (backfill_hand_check.py in engine/checks/tests):
//   provisional backfill 6 high under water, 8 and 4 wide, φ 30°, δ 15°:
//   PH = 477.724, MH = 955.448; Fs = (0.6 x 4678 + 477.724) / 585 -> 5.614,
//   Fo = (46780 + 955.448) / 4005 -> 11.918;
//   trial wedges on a rectangle 5 wide and 4 high, μ2 0.6, γ' 10: R = 120;
//   Fs = (2806.8 + 120) / 585 -> 5.003, ratio (2806.8 + 108) / 702 -> 4.152.
TEST_F(DesignRun, BackfillLinesOfTheResultFile) {
  struct Row {
    const char* backfill;
    const char* line;
    bool table;
  } rows[] = {
      {"2\r\n-4\r\n8\r\n4\r\n18\r\n10\r\n30\r\n15\r\n",
       "   1,   5.614,   1.200,   0,   0.000,   0.000,   0,  11.918,   1.200,   0,   0.000,   0.000,   0", false},
      {"3\r\n-6\r\n5\r\n5\r\n18\r\n10\r\n0.6\r\n0\r\n",
       "   2,   5.003,   1.200,   0,   4.152,   1.000,   0,   0.000,   0.000,   0,   0.000,   0.000,   0", true},
  };
  set("dyn_mode", 1, "1");  // pressures given by hand
  set("B14", 21, "0.9,1.2,1");
  set("B16", 0, "1.2,1.0,1.2,1.1");
  write_conditions();
  std::string hap = no_intensities();
  hap.replace(0, 6, "2\r\n5,-1,0,60\r\n-1,-10,60,30\r\n0\r\n");
  r.dir.write("QBTHAP.CAL", hap);
  for (const Row& row : rows) {
    r.dir.write("QBTKNT.CAL", one_check_point(row.backfill));
    captured.messages.clear();
    ASSERT_EQ(run_main(), 99);
    ASSERT_EQ(captured.messages.size(), 1u);
    EXPECT_EQ(captured.messages[0], "END|正常終了しました。");
    const auto lines = crlf_lines(r.dir.read("QBTRES.DAT"));
    ASSERT_GE(lines.size(), 7u);
    EXPECT_EQ(lines[5], "   1");
    EXPECT_EQ(lines[6], row.line);
    EXPECT_EQ(r.dir.exists("裏込抵抗計算結果00A.CSV"), row.table);
    EXPECT_TRUE(r.dir.exists("10URAGOME.PDT"));  // the backfill report under the installed numbering
    EXPECT_EQ(r.dir.read("10URAGOME.PZA").substr(0, 12), "ZAN000.PZK\r\n");
  }
}

TEST_F(DesignRun, TsunamiUnderTheInputLineIsBuoyedUpToTheLine) {
  for (int row = 0; row < 15; ++row) set("C3", row, "1,1,1,1");  // factors of the tsunami columns
  set("C2", 0, "1," + repeat("2", 7));                            // the push wave of slot 0
  set("dyn_mode", 1, "1");                                        // pressures given by hand
  set("case_switches", 0, "2,2,2,2");
  write_conditions();
  std::string hap = no_intensities();
  const size_t tsunami_table = hap.size() / 2;
  // The first line of the table that holds three fields: the buoyancy switch
  // and the two levels of the line.
  const std::string last = "\n0,0,0\r\n";
  const size_t switch_line = hap.find(last, tsunami_table) + 1;
  hap.replace(switch_line, last.size() - 1, "3,3,3\r\n");  // "任意ライン" from +3.0 to +3.0
  hap.replace(tsunami_table, 6, "2\r\n5,-1,0,60\r\n-1,-10,60,30\r\n0\r\n");
  r.dir.write("QBTHAP.CAL", hap);

  ASSERT_EQ(run_main(), 99);
  ASSERT_EQ(captured.messages.size(), 1u);
  EXPECT_EQ(captured.messages[0], "END|正常終了しました。");
  EXPECT_EQ(run.results->buoyancy.buoyancy_rule[0][2][0], kBuoyancyInputLine);

  const ForceTotals& t = run.results->checks.cases[4].totals[0];
  EXPECT_NEAR(t.weight[0], 6900, 1e-9);
  EXPECT_NEAR(t.buoyancy[0], -2626, 1e-9);
  EXPECT_NEAR(t.buoyancy_moment[0], -26260, 1e-9);
  EXPECT_NEAR(t.ph[0], 585, 1e-9);

  const auto lines = crlf_lines(r.dir.read("QBTRES.DAT"));
  ASSERT_GE(lines.size(), 6u);
  EXPECT_EQ(lines[1], "   0,   4,   9,   1.000");
  const std::vector<double> f = numbers(lines[3]);
  ASSERT_EQ(f.size(), 6u);
  EXPECT_EQ(f[0], 4.383);
  EXPECT_EQ(f[3], 10.671);
  const std::vector<double> base = numbers(lines[lines.size() - 1]);
  ASSERT_EQ(base.size(), 5u);
  EXPECT_NEAR(base[1], 273.772, 1e-9);
  EXPECT_NEAR(base[2], 153.629, 1e-9);
}

// Both seismic cases of slot 0 beside the wave crest with kh 0.15 and every
// factor 1, so kd = 0.15. The water at +1.0 over the ground at -12 gives
// H = 13 on both faces; the toes at -10 lie y = 11 below the surface:
//   p  = 7/8 x 0.15 x 10.1 x sqrt(13 x 11) = 15.85217 -> 15.852 kN/m2,
//   P  = 7/12 x 0.15 x 10.1 x sqrt(13) x 11^1.5 = 116.24924 -> 116.249 kN/m,
//   hd = 0.6 x 11 = 6.6 m.
// The report, its bundle (each drawing it names) and the table are written.
TEST_F(DesignRun, SeismicCasesWriteTheDynamicPressureOutputs) {
  set("case_switches", 0, "1,2,1,1");
  set("seismic", 0, "0.15," + repeat("0", 7));
  write_conditions();
  ASSERT_EQ(run_main(), 99);
  ASSERT_EQ(captured.messages.size(), 1u);
  EXPECT_EQ(captured.messages[0], "END|正常終了しました。");

  const std::vector<std::string> report = crlf_lines(r.dir.read("05DOSUI.PDT"));
  const std::vector<std::string> bundle = crlf_lines(r.dir.read("05DOSUI.PZA"));
  ASSERT_GE(report.size(), 3u);
  EXPECT_EQ(report[0], text::to_cp932("動水圧の算定"));
  EXPECT_EQ(report.back(), "$E");
  int named = 0;
  for (const std::string& l : report) {
    if (l.rfind("$0" + std::string(18, ' '), 0) != 0) continue;
    ++named;
    EXPECT_NE(std::find(bundle.begin(), bundle.end(), l.substr(20)), bundle.end()) << l;
  }
  EXPECT_GT(named, 0);
  EXPECT_NE(std::find(report.begin(), report.end(), "03   15.852"), report.end());
  EXPECT_NE(std::find(report.begin(), report.end(), "04  116.249"), report.end());
  EXPECT_NE(std::find(bundle.begin(), bundle.end(), " 15.852 kN/m\\U2"), bundle.end());

  const std::vector<std::string> csv = crlf_lines(r.dir.read("検討点毎の動水圧.CSV"));
  const std::string sea_face = text::to_cp932(",港外,11.000000,15.852000,116.249000,6.600000,");
  EXPECT_TRUE(std::any_of(csv.begin(), csv.end(), [&](const std::string& l) { return l.find(sea_face) != std::string::npos; }));
}

TEST_F(DesignRun, StagesRunInTheirOrderOnTheRunsTables) {
  double ph_at_stage[3] = {-1, -1, -1};
  set_stage_trace([&](const engine::Run& seen, const std::string& stage) {
    trace.push_back(stage);
    const double ph = seen.results ? seen.results->pressure.table[0].point[0].sum_force : -1;
    if (stage == "calc_haatsu") ph_at_stage[0] = ph;
    if (stage == "sum_gairyoku") ph_at_stage[1] = ph;
    if (stage == "write_res_dat") ph_at_stage[2] = seen.results->checks.cases[0].totals[0].ph[0];
  });
  ASSERT_EQ(run_main(), 99);
  const std::vector<std::string> expected = {
      "set_case_flags", "make_chklist", "write_psf_csv", "reset_all",
      "calc_haatsu", "calc_jijyu", "calc_furyoku", "calc_dousui", "calc_gairyoku", "sum_gairyoku",
      "calc_antei", "calc_uragome", "calc_shiji_kihon", "calc_shiji",
      "write_haatsu_outputs", "write_jijyu_pdt", "write_furyoku_pdt", "write_furyoku_tsunami_pdt",
      "write_furyoku_ganchaku_pdt", "write_furyoku_ganchaku_tsunami_pdt", "write_kentoten_weight_csv",
      "write_hekitai_weight_csv", "write_dousui_pdt", "write_dousui_csv", "write_gairyoku_csv", "write_gairyoku_pdt",
      "write_case_gairyoku_csv", "write_shousa_anzen", "write_hensin_pdt", "write_shiji_csv", "write_shiji_pdt",
      "write_uragome_pdt", "write_skjkn_pdt", "write_res_dat", "write_hsk_dat", "write_dmx_file", "write_katawaku"};
  const auto first = std::find(trace.begin(), trace.end(), "set_case_flags");
  EXPECT_EQ(std::vector<std::string>(first, trace.end()), expected);
  EXPECT_EQ(ph_at_stage[0], 0.0);  // cleared by reset_all
  EXPECT_GT(ph_at_stage[1], 100.0);
  EXPECT_EQ(ph_at_stage[2], ph_at_stage[1]);
}

// The cellular pull-out check writes only when its switch is on: its sheet
// always then, its report and drawings (under entry 17, "19" by the
// installed numbering) when a case was computed.
TEST_F(DesignRun, CellularCheckOffWritesNoCellularOutputs) {
  ASSERT_EQ(run_main(), 99);
  ASSERT_EQ(run.design.cellular_check, 0);
  EXPECT_FALSE(r.dir.exists("中詰め抜け出し.TXT"));
  EXPECT_FALSE(r.dir.exists("19SNAKA.PDT"));
  EXPECT_FALSE(r.dir.exists("19SNAKA.PZA"));
  EXPECT_EQ(std::count(trace.begin(), trace.end(), "calc_nakazume_doatsu"), 0);
}

TEST_F(DesignRun, CellularCheckOnWithoutACellularBlockWritesAnEmptySheet) {
  set("B23", 0, "1");
  write_conditions();
  ASSERT_EQ(run_main(), 99);
  ASSERT_EQ(run.design.cellular_check, 1);
  EXPECT_EQ(r.dir.read("中詰め抜け出し.TXT"), "");
  EXPECT_FALSE(r.dir.exists("19SNAKA.PDT"));
  EXPECT_FALSE(r.dir.exists("19SNAKA.PZA"));
}

TEST_F(DesignRun, CellularCheckOnWritesSheetReportAndDrawings) {
  set("B23", 0, "1");
  write_conditions();
  r.dir.write("QBTBLK.CAL", testing::BlockFile().caisson(3, {{0, 5}, {20, 5}, {20, -10}, {0, -10}}).bytes());
  ASSERT_EQ(run_main(), 99);
  // The fixture's block gives a negative base reaction under the wave (the
  // bearing stage says so and leaves out its reports); the run goes on.
  EXPECT_EQ(run.results->checks.cellular[0].flag, 1);
  EXPECT_NE(r.dir.read("中詰め抜け出し.TXT"), "");
  EXPECT_EQ(r.dir.read("19SNAKA.PDT").rfind(text::to_cp932("中詰め抜け出しの検討\r\n"), 0), 0u);
  EXPECT_EQ(r.dir.read("19SNAKA.PZA").rfind("SNAKA000.PZK\r\n", 0), 0u);
}

// Both forms of the result list in both versions under the partial-factor
// method with the safety-factor reports: the figure form under entry 25 with
// its bundles, the table form under 26 without a bundle. Without
// "PDT_NO.DAT" entry k is numbered k.
TEST_F(DesignRun, ResultListsOfBothFormsAndVersionsUnderTheirEntries) {
  set("report_options", 0, "1,1,0");
  set("B20", 0, "1");
  set("B14", 0, "1");
  write_conditions();
  std::filesystem::remove(r.dir.file("PDT_NO.DAT"));
  ASSERT_EQ(run_main(), 99);
  ASSERT_EQ(run.design.partial_factor_method, 1);
  for (const char* name : {"25KEKA.PDT", "25KEKB.PDT", "25KEKA.PZA", "25KEKB.PZA", "26KEKA.PDT", "26KEKB.PDT"})
    EXPECT_TRUE(r.dir.exists(name)) << name;
  EXPECT_FALSE(r.dir.exists("26KEKA.PZA"));
  EXPECT_FALSE(r.dir.exists("26KEKB.PZA"));
  EXPECT_EQ(crlf_lines(r.dir.read("25KEKA.PZA")).at(0), "KEKKA01.PZK");
  EXPECT_EQ(crlf_lines(r.dir.read("25KEKB.PZA")).at(0), "KEKKA00.PZK");
}

// The safety-factor method under the installed numbering (entries 25 and 26
// are 12 and 13): both lists of the studied wave crest carry the sliding and
// overturning factors of the result file.
TEST_F(DesignRun, ResultListsCarryTheFactorsOfTheResultFile) {
  set("report_options", 0, "1,1,0");
  write_conditions();
  ASSERT_EQ(run_main(), 99);
  ASSERT_EQ(run.design.partial_factor_method, 0);
  EXPECT_FALSE(r.dir.exists("12KEKA.PDT"));
  const std::vector<double> f = numbers(crlf_lines(r.dir.read("QBTRES.DAT")).at(3));
  ASSERT_EQ(f.size(), 6u);
  char fs[16], fo[16];
  std::snprintf(fs, sizeof fs, "%7.3f", f[0]);
  std::snprintf(fo, sizeof fo, "%7.3f", f[3]);
  const std::vector<std::string> report = crlf_lines(r.dir.read("12KEKB.PDT"));
  ASSERT_EQ(report.size(), 5u);
  EXPECT_EQ(report[3], "$1                  KEKKA00.PZK");
  // The sheet: the one check point's summary row ends at 1710.
  const std::vector<std::string> sheet = crlf_lines(r.dir.read("12KEKB.PZA"));
  const auto at = [&](const char* record) {
    const auto it = std::find(sheet.begin(), sheet.end(), record);
    return it == sheet.end() || it + 1 == sheet.end() ? std::string("(none)") : *(it + 1);
  };
  EXPECT_EQ(at("K 3565 1705   75   75    0  2"), fs);
  EXPECT_EQ(at("K 3847 1705   75   75    0  2"), fo);
  EXPECT_EQ(sheet.back(), "$E");
  const std::vector<std::string> table = crlf_lines(r.dir.read("13KEKB.PDT"));
  EXPECT_NE(std::find(table.begin(), table.end(), std::string("02  ") + fs), table.end());
  EXPECT_NE(std::find(table.begin(), table.end(), std::string("03  ") + fo), table.end());
  EXPECT_EQ(table.back(), "$E");
}

// A run object made by a test has no tables until a stage entry needs them.
TEST(StageEntries, MakeTheTablesOnFirstUse) {
  testing::RunInFolder f;
  engine::Run& run = *f.run;
  EXPECT_FALSE(run.results);
  reset_all(run);
  ASSERT_TRUE(run.results);
  EXPECT_EQ(run.results->checks.anchor.chosen, -1);
}

// What the force totals read of each stage, through the copy into StageSums:
// the table of each case, the side record of the dynamic pressure by its
// column status, and the three lists of the other forces.
TEST(StageSumsFromResults, EachCaseReadsItsOwnTableAndSide) {
  testing::RunInFolder f;
  engine::Run& run = *f.run;
  ensure_results(run);
  RunResults& r = *run.results;
  DesignConditions& dc = run.design;
  dc.check_point_count = 2;
  dc.design_standard = 2;
  for (auto& slot : dc.case_switch)
    for (int& s : slot) s = kCaseSkipped;
  for (auto& row : dc.partial_factor)
    for (double& v : row) v = 1.0;
  const int trough1 = 1 * kLoadPatterns + 1, pull2 = 2 * kLoadPatterns + 5;
  const int sea0 = 0 * kLoadPatterns + 2, harbour0 = 0 * kLoadPatterns + 3, harbour3 = 3 * kLoadPatterns + 3;
  for (int c : {trough1, pull2, sea0, harbour0, harbour3}) dc.case_switch[c / kLoadPatterns][c % kLoadPatterns] = 1;

  // Every table of the pressure stage carries its own index in its forces.
  for (int i = 0; i < kPressureTables; ++i) {
    PressureTable& t = r.pressure.table[i];
    t.setup.fishing_code = i % 7;
    t.tsunami.formula = i % 5;
    t.point[1].sum_force = 100 + i, t.point[1].sum_moment = 200 + i;
    t.uplift[1].sum_force = 10 + i, t.uplift[1].sum_moment = 20 + i;
  }
  // Slot 0: one record per side; slot 3: one record for both sides.
  for (int c = 0; c < kDynamicPressureColumns; ++c) {
    DynamicPressureTide& t0 = r.dynamic.tide[0];
    t0.column_status[c] = 4;
    t0.records[c][0].net_P[1] = 50 + c, t0.records[c][1].net_P[1] = 60 + c;
    t0.records[c][1].net_moment[1] = 70 + c;
    DynamicPressureTide& t3 = r.dynamic.tide[3];
    t3.column_status[c] = 3;
    t3.records[c][0].net_P[1] = 80 + c;
  }
  OtherForcePoint& p = r.other_forces.cases[pull2].points[1];
  for (int k = 0; k < kOtherForceColumns; ++k) {
    p.vertical.sum_value[k] = 1000 + k, p.vertical.sum_moment[k] = 2000 + k;
    p.horizontal.sum_value[k] = 3000 + k;
    p.passive.sum_value[k] = 4000 + k, p.passive.sum_moment[k] = 5000 + k;
  }

  gather_stage_sums(r);
  sum_gairyoku(run, r.sums, r.checks);
  auto totals = [&](int c) { return r.checks.cases[c].totals[1]; };

  const int table_trough1 = wave_table_index(1, 1), table_pull2 = tsunami_table_index(2, 1);
  EXPECT_EQ(totals(trough1).ph[0], 100 + table_trough1);
  EXPECT_EQ(totals(trough1).uplift[0], 10 + table_trough1);  // the trough keeps the stored sign
  EXPECT_EQ(totals(pull2).ph_moment[0], 200 + table_pull2);
  EXPECT_EQ(totals(pull2).uplift_moment[0], -(20 + table_pull2));
  EXPECT_EQ(result_formula_code(run, r.checks, trough1), table_trough1 % 7 + 2);
  EXPECT_EQ(result_formula_code(run, r.checks, pull2), table_pull2 % 5 + 10);

  EXPECT_EQ(totals(sea0).dynamic[4], 54);
  EXPECT_EQ(totals(harbour0).dynamic[2], 62);
  EXPECT_EQ(totals(harbour0).dynamic_moment[2], 72);
  EXPECT_EQ(totals(harbour3).dynamic[1], 81);
  EXPECT_EQ(totals(harbour0).ph[0], 0);

  EXPECT_EQ(totals(pull2).other_v[3], 1003);
  EXPECT_EQ(totals(pull2).other_v_moment[3], 2003);
  EXPECT_EQ(totals(pull2).other_h[1], 3001);
  EXPECT_EQ(totals(pull2).passive[4], 4004);
  EXPECT_EQ(totals(pull2).passive_moment[4], 5004);
  EXPECT_EQ(totals(pull2).sum_v[3], 1003 - (10 + table_pull2));
  // The weight and buoyancy tables were left empty: nothing of them arrives.
  EXPECT_EQ(totals(trough1).weight[0], 0);
  EXPECT_EQ(totals(trough1).buoyancy[0], 0);
}

// A run with two check points and every partial factor 1, for the copies of
// the weight and buoyancy tables.
struct TwoPointRun : testing::RunInFolder {
  RunResults& r;
  TwoPointRun() : r((ensure_results(*run), *run->results)) {
    DesignConditions& dc = run->design;
    dc.check_point_count = 2;
    dc.design_standard = 1;
    for (auto& slot : dc.case_switch)
      for (int& s : slot) s = kCaseSkipped;
    for (auto& row : dc.partial_factor)
      for (double& v : row) v = 1.0;
  }
  void study(int c) { run->design.case_switch[c / kLoadPatterns][c % kLoadPatterns] = 1; }
  const ForceTotals& totals(int c) {
    gather_stage_sums(r);
    sum_gairyoku(*run, r.sums, r.checks);
    return r.checks.cases[c].totals[1];
  }
};

// Every record of the weight tables carries its slot, set and column; only
// set 0 (all pieces) may reach the totals.
void mark_weights(WeightResults& w) {
  for (int t = 0; t < kTideSlots; ++t)
    for (int set = 0; set < kWeightSets; ++set)
      for (int f = 0; f < kFactorColumns; ++f) {
        KentotenWeight& k = w.jijyu_sums(t, set, f)[1];
        const double id = 1000 * t + 100 * set + f;
        k.sum_weight = 10000 + id, k.sum_moment_point = 20000 + id, k.sum_moment_negative = 30000 + id;
        k.sum_inertia = 40000 + id, k.sum_inertia_moment_point = 50000 + id;
        k.sum_inertia_moment_negative = 60000 + id;
      }
}

TEST(StageSumsFromResults, WeightOfTheCaseSlotAndColumnWithTheMomentOfItsSide) {
  TwoPointRun f;
  const int trough1 = 1 * kLoadPatterns + 1, sea2 = 2 * kLoadPatterns + 2, harbour2 = 2 * kLoadPatterns + 3;
  for (int c : {trough1, sea2, harbour2}) f.study(c);
  mark_weights(f.r.weights);
  f.r.weights.weight_level_independent = 0;  // a list per water level

  // The trough of slot 1: weight of slot 1, FactorColumn k, about the
  // negative check point; no inertia force in a wave case.
  const ForceTotals t = f.totals(trough1);
  EXPECT_EQ(t.weight[0], 11000);
  EXPECT_EQ(t.weight[3], 11003);
  EXPECT_EQ(t.weight_moment[2], 31002);
  EXPECT_EQ(t.inertia[1], 0);
  // Earthquake cases of slot 2: FactorColumn 4 + k, inertia and the moments
  // of each side.
  const ForceTotals sea = f.totals(sea2), harbour = f.totals(harbour2);
  EXPECT_EQ(sea.weight[0], 12000);
  EXPECT_EQ(sea.weight[1], 12005);
  EXPECT_EQ(sea.weight_moment[1], 22005);
  EXPECT_EQ(sea.inertia[4], 42008);
  EXPECT_EQ(sea.inertia_moment[4], 52008);
  EXPECT_EQ(harbour.weight_moment[1], 32005);
  EXPECT_EQ(harbour.inertia_moment[2], 62006);
  EXPECT_EQ(harbour.sum_v[1], 12005);
  EXPECT_EQ(harbour.sum_h[2], 42006);

  // One list for every level: slot 2 takes slot 0's weights.
  f.r.weights.weight_level_independent = 1;
  EXPECT_EQ(f.totals(sea2).weight[1], 10005);
}

// The force totals and the buoyancy stage each know which table a rule
// names; they must agree for every code the stage produces, and only the
// codes that mean "no buoyancy" may leave a case without it.
TEST(StageSumsFromResults, EveryBuoyancyRuleReadsTheTableTheStageNames) {
  TwoPointRun f;
  BuoyancyResults& b = f.r.buoyancy;
  // Every sum table (plain and deducted) carries its own index.
  std::vector<KentotenWeightSet>& sets = b.all_sums();
  for (size_t i = 0; i < sets.size(); ++i) {
    KentotenWeight& k = sets[i][1];
    k.sum_weight = 1000 + i, k.sum_moment_point = 2000 + i, k.sum_moment_negative = 3000 + i;
  }
  const int codes[] = {kBuoyancyNotStudied, kBuoyancyDesignTide, kBuoyancyNoneFormula, kBuoyancyNoneByInput,
                       kBuoyancyWholeFormula, kBuoyancyWholeByInput, kBuoyancyWholeRockFounded, kBuoyancyRockWave,
                       kBuoyancyRockTsunami, kBuoyancyRaisedPush, kBuoyancyRaisedPull, kBuoyancyInputLine};
  const int none[] = {kBuoyancyNotStudied, kBuoyancyNoneFormula, kBuoyancyNoneByInput};
  struct Case { int slot, situation, side; };
  const Case cases[] = {{2, 2, 1}, {1, 2, 0}, {3, 1, 1}, {0, 0, 0}};
  for (const Case& c : cases) {
    const int load_case = c.slot * kLoadPatterns + 2 * c.situation + c.side;
    f.study(load_case);
    for (int code : codes) {
      b.buoyancy_rule[c.slot][c.situation][c.side] = code;
      const ForceTotals t = f.totals(load_case);
      const bool without = std::find(std::begin(none), std::end(none), code) != std::end(none);
      for (int k = 0; k < kValueColumns; ++k) {
        const KentotenWeightSet* named = buoyancy_sums_of_case(b, c.slot, c.situation, c.side, k);
        ASSERT_EQ(named == nullptr, without) << code;
        const double force = named ? -(*named)[1].sum_weight : 0;
        const double moment = named ? -(c.side == 0 ? (*named)[1].sum_moment_point : (*named)[1].sum_moment_negative) : 0;
        EXPECT_EQ(t.buoyancy[k], force) << "rule " << code << " case " << load_case << " column " << k;
        EXPECT_EQ(t.buoyancy_moment[k], moment) << "rule " << code << " case " << load_case << " column " << k;
      }
    }
  }
}

}  // namespace
}  // namespace qdx::engine

