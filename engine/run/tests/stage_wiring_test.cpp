// A design run from the exchange files through the wired stages to the result
// files, and the copy of each stage's results into what the force totals read.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/checks/force_totals.h"
#include "engine/checks/result_files.h"
#include "engine/run/run_control.h"
#include "engine/run/run_results.h"
#include "engine/run/stage_sums_from_results.h"
#include "engine/run/stage_trace.h"
#include "engine/run/tests/block_file.h"
#include "engine/run/tests/exchange_writer.h"
#include "engine/run/tests/run_fixture.h"

namespace qdx::engine {
namespace {

using testing::ExchangeWriter;

std::string replace_line(const std::string& bytes, int line_no, const std::string& text) {
  size_t pos = 0;
  for (int i = 0; i < line_no; ++i) pos = bytes.find("\r\n", pos) + 2;
  return bytes.substr(0, pos) + text + bytes.substr(bytes.find("\r\n", pos));
}

std::string installed(const std::string& name) {
  std::ifstream in(std::string(QDX_TEST_DIR) + "/../../data/" + name, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

std::string repeat(const std::string& item, int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += (i ? "," : "") + item;
  return s;
}

// One check point at the base of a wall 20 m wide: moments of side 0 about
// the harbour-side toe (20, -10), of side 1 about the sea-side toe (0, -10).
std::string one_check_point() {
  std::ostringstream s;
  const std::string zeros10 = repeat("0", 10) + "\r\n";
  for (int i = 0; i < kCheckPoints; ++i) {
    s << "0\r\n0\r\n0\r\n";
    if (i == 0) {
      s << "1," << repeat("0", 9) << "\r\n" << zeros10 << "20,0\r\n-10,-10\r\n0,-10\r\n20,-10\r\n0.6\r\n1\r\n";
    } else {
      s << zeros10 << zeros10 << "0,0\r\n0,0\r\n0,0\r\n0,0\r\n0\r\n0\r\n";
    }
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

std::vector<std::string> crlf_lines(const std::string& bytes) {
  std::vector<std::string> lines;
  for (size_t pos = 0; pos < bytes.size();) {
    size_t end = bytes.find("\r\n", pos);
    if (end == std::string::npos) end = bytes.size();
    lines.push_back(bytes.substr(pos, end - pos));
    pos = end + 2;
  }
  return lines;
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
// only the wave crest of slot 0 studied. The self weight is not wired yet, so
// a vertical other force of 3000 kN/m at the middle of the base stands in
// for it.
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
    set("block10", 0, "1\r\n0,0,0");                                         // case 0: moment computed
    set("block5", 0, "1\r\nW\r\n3000,0,10,0,0,1,1,1,1,1\r\n1," + repeat("0", 14));
    set("B25", 0, "-12" + repeat(",0", 7));                                   // ground_level_h
    for (int row = 1; row <= 15; ++row) set("B14", row, repeat("1", 9));      // partial factors
    for (int k = 4; k <= 6; ++k) set("B9", k, repeat("1", 8));                 // λ1, λ2, λ3
    set("wave_hmax", 0, "5.4" + repeat(",0", 7));
    set("wave_top", 0, "5");
    set("sf_first", 0, "1.2,1.0");  // sliding
    set("sf_first", 1, "1.2,1.1");  // overturning
    set("sf_first", 5, "500,600");  // allowable toe pressure
    set("check_point_count", 0, "1");
    set("water", 0, "10.1");
    set("ground_h_prime", 0, "-10");
    set("ground_h_prime", 1, "-10");
    set("ground_hb", 0, "-12" + repeat(",0", 7));
    set("wave_period", 0, "8" + repeat(",0", 7));
    set("tide_level", 0, "1" + repeat(",0", 7));
    set("wave_h13", 0, "3" + repeat(",0", 7));
    set("case_switches", 0, "1,2,2,2");
    set("tide_used", 0, "1" + repeat(",2", 7));
    set("design_standard", 0, "1");
    r.dir.write("QBTJKN.CAL", conditions);
    r.dir.write("QBTBLK.CAL", testing::BlockFile().rectangle({{0, 5}, {20, 5}, {20, -10}, {0, -10}}).bytes());
    r.dir.write("QBTKNT.CAL", one_check_point());
    r.dir.write("QBTHAP.CAL", no_intensities());
    r.dir.write("TIBULANK.DAT", installed("TIBULANK.DAT"));
    r.dir.write("PDT_NO.DAT", installed("PDT_NO.DAT"));
  }
  ~DesignRun() override { set_stage_trace({}); }

  void set(const char* mark, int offset, const std::string& text) {
    conditions = replace_line(conditions, w.at(mark) + offset, text);
  }
  int run_main() {
    return testing::ending_status([&] { calc_main(run); });
  }
};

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

  // The force totals took them with the uplift turned into a downward force.
  const ForceTotals& t = run.results->checks.cases[0].totals[0];
  EXPECT_EQ(t.ph[0], ph);
  EXPECT_EQ(t.ph_moment[0], mh);
  EXPECT_EQ(t.uplift[0], -u);
  EXPECT_EQ(t.uplift_moment[0], -mu);
  EXPECT_EQ(t.other_v[0], 3000.0);
  EXPECT_EQ(t.other_v_moment[0], 30000.0);
  EXPECT_NEAR(t.sum_v[0], 3000.0 - u, 1e-9);

  // QBTRES.DAT: the case line, the reference point, Fs and Fo of the
  // characteristic values worked out here from the pressure stage's forces
  // (μ 0.6, γa 1: Fs = 0.6 ΣV / PH, Fo = ΣMv / Mh, both cut to 0.001).
  const auto lines = crlf_lines(r.dir.read("QBTRES.DAT"));
  ASSERT_GE(lines.size(), 6u);
  EXPECT_EQ(lines[1], "   0,   0,   0,   1.000");
  EXPECT_EQ(lines[2], "  20.000, -10.000");
  const std::vector<double> f = numbers(lines[3]);
  ASSERT_EQ(f.size(), 6u);
  const double fs = std::floor(0.6 * (3000.0 - u) / ph * 1000.0 + 1e-9) / 1000.0;
  const double fo = std::floor((30000.0 - mu) / mh * 1000.0 + 1e-9) / 1000.0;
  EXPECT_NEAR(f[0], fs, 0.0011);
  EXPECT_EQ(f[1], 1.2);
  EXPECT_EQ(f[2], fs > 1.2 ? 0 : 1);
  EXPECT_NEAR(f[3], fo, 0.0011);
  EXPECT_EQ(f[4], 1.2);
  // The base reaction carries the vertical resultant over the base.
  const std::vector<double> base = numbers(lines[lines.size() - 1]);
  ASSERT_EQ(base.size(), 5u);
  EXPECT_EQ(base[0], -10.0);
  EXPECT_NEAR((base[1] + base[2]) / 2 * base[4], 3000.0 - u, 0.05);
  EXPECT_EQ(base[3], 500.0);

  EXPECT_TRUE(r.dir.exists("QBTHSK.DAT"));
  EXPECT_TRUE(r.dir.exists("検討点毎の他外力.CSV"));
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
  // No weight or buoyancy stage is wired: none reaches the totals.
  EXPECT_EQ(totals(trough1).weight[0], 0);
  EXPECT_EQ(totals(trough1).buoyancy[0], 0);
}

}  // namespace
}  // namespace qdx::engine
