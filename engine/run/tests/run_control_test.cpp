#include "engine/run/run_control.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>

#include "engine/input/conditions_reader.h"
#include "engine/input/switch_files.h"
#include "engine/run/stage_trace.h"
#include "engine/run/tests/block_file.h"
#include "engine/run/tests/exchange_writer.h"
#include "engine/run/tests/installed_data.h"
#include "engine/run/tests/run_fixture.h"
#include "platform/fs/write_fault.h"
#include "platform/text/c_text.h"
#include "platform/text/cp932.h"

namespace qdx::engine {
namespace {

using testing::ExchangeWriter;
using testing::installed;
using testing::replace_line;

const char kNoConverter[] =
    "寸法図|DXF変換プログラム (Vectrel.exe) がプログラムフォルダにありません。\n寸法図のDXFファイルは作成されません。";

// 15 check points at the given levels across a wall from x = 0 to 10; the
// three in use stand on block slot 0 when `on_slot0` is set.
std::string check_points(double level, double negative_level, bool on_slot0) {
  std::ostringstream s;
  for (int i = 0; i < kCheckPoints; ++i) {
    s << "0\r\n0\r\n0\r\n" << (on_slot0 && i < 3 ? "1" : "0") << ",0,0,0,0,0,0,0,0,0\r\n0,0,0,0,0,0,0,0,0,0\r\n";
    s << "10,0\r\n" << level << "," << negative_level << "\r\n0," << level << "\r\n10," << level << "\r\n0.6\r\n1\r\n";
    for (int k = 0; k < 7; ++k) s << "0\r\n";
  }
  for (int i = 0; i < kCheckPoints; ++i) s << "0,0\r\n";
  s << "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0\r\n0,0,0,0,0,0,0,0,0,0,0,0,0,0,0\r\n";
  return s.str();
}

std::string intensities() {
  std::string s;
  for (int t = 0; t < 2; ++t)
    for (int c = 0; c < kIntensityCases; ++c) {
      s += "0\r\n0\r\n";
      for (int p = 0; p < kCheckPoints; ++p) s += "0,0,0,0\r\n";
      s += "0,0,0\r\n";
    }
  return s;
}

class RunControl : public ::testing::Test {
 protected:
  testing::RunInFolder r;
  testing::Captured captured;
  engine::Run& run = *r.run;
  ExchangeWriter w = testing::conditions_file();
  std::string conditions = w.bytes();
  std::vector<std::string> trace;

  RunControl() {
    set_stage_trace([this](const engine::Run&, const std::string& stage) { trace.push_back(stage); });
  }
  ~RunControl() override { set_stage_trace({}); }

  void set(const char* mark, int offset, const std::string& text) {
    conditions = replace_line(conditions, w.at(mark) + offset, text);
  }
  // The calm-sea tables 10 and 11 get one vertical force and the 11 entries
  // of table 12 become vertical forces, 100 kN/m each at the middle of the
  // wall, so that the calm-sea cases of the limit-state pass stand on their
  // base (no other stage gives them a weight yet). Bottom up, so that the
  // marks above stay valid.
  void calm_sea_forces() {
    const std::string force = "100,0,5,0,0,1,1,1,1,1", everywhere = "1,1,1,1,1,1,1,1,1,1,1,1,1,1,1";
    // Moment rows: table k of the limit rows at block10 + 48 + k (the case
    // rows hold 24 counts and 23 entries, table 0 one entry).
    for (int j = 10; j >= 0; --j) set("block10", 61 + j, "0,0,0");
    set("block10", 59, "1\r\n0,0,0");
    set("block10", 58, "1\r\n0,0,0");
    // Force rows: table k at block7 + 3 + k, the entries of table 12 after it.
    for (int j = 10; j >= 0; --j) {
      set("block7", 18 + 3 * j, everywhere);
      set("block7", 17 + 3 * j, force);
    }
    set("block7", 14, "1\r\nCALM\r\n" + force + "\r\n" + everywhere);
    set("block7", 13, "1\r\nCALM\r\n" + force + "\r\n" + everywhere);
  }
  // A caisson with its bottom at -10, three check points at level 0 on it,
  // every option that adds a stage switched on.
  void write_inputs(bool related = true) {
    set("report_options", 0, "1,1,0");
    set("B20", 0, "1");
    set("B23", 0, "1");
    set("B14", 0, "1");
    // The anchor study with a vertical anchor and a typed design tension of
    // 10 kN/m in every situation, which the weakest installed anchor holds.
    set("block12", 6, "1,1,1");
    set("block12", 4, "0");
    set("block12", 3, "10,10,10");
    set("block12", 2, "1.0,0.6,2.5,2.5,2.5,0.5,4.5");
    set("block12", 1, "90,5,0,1.0,0");
    set("block12", 0, "1");
    set("limit_state_forces", 0, "1");
    set("point_label_style", 0, "1");
    calm_sea_forces();
    r.dir.write("QBTJKN.CAL", conditions);
    r.dir.write("QBTBLK.CAL", testing::BlockFile().caisson(2, {{0, 0}, {10, 0}, {10, -10}, {0, -10}}).bytes());
    r.dir.write("QBTKNT.CAL", check_points(0, 0, related));
    r.dir.write("QBTHAP.CAL", intensities());
    r.dir.write("TIBULANK.DAT", installed("TIBULANK.DAT"));
    r.dir.write("PDT_NO.DAT", installed("PDT_NO.DAT"));
    // The trial's time history: no sample, so a trial only writes its files.
    r.dir.write("QBTTSU.CAL", "title\r\n0\r\n");
    testing::write_data_path(r.dir);
  }
  int run_main() {
    return testing::ending_status([&] { calc_main(run); });
  }
};

std::vector<std::string> chain(bool with_wave_pressure) {
  std::vector<std::string> c = {"calc_jijyu", "calc_furyoku", "calc_gairyoku", "sum_gairyoku", "calc_antei", "calc_shiji"};
  if (with_wave_pressure) c.insert(c.begin(), "calc_haatsu");
  return c;
}

TEST_F(RunControl, NormalRunAndLimitStatePassInTheirOrder) {
  write_inputs();
  EXPECT_EQ(run_main(), 99);
  std::vector<std::string> expected = {
      "clear_blk_tables", "read_jkn_cal", "read_blk_cal", "read_knt_cal", "read_hap_cal", "read_tibulank",
      "calc_hekitai_bottom", "check_kentomen",
      "set_case_flags", "make_chklist", "write_psf_csv", "reset_all",
      "calc_haatsu", "calc_jijyu", "calc_furyoku", "calc_dousui", "calc_gairyoku", "sum_gairyoku",
      "calc_antei", "calc_uragome", "calc_shiji_kihon", "calc_shiji",
      "calc_nakazume_doatsu", "write_nukedashi_txt", "write_snaka_pdt",
      "write_haatsu_outputs", "write_jijyu_pdt", "write_furyoku_pdt", "write_furyoku_tsunami_pdt",
      "write_furyoku_ganchaku_pdt", "write_furyoku_ganchaku_tsunami_pdt", "write_kentoten_weight_csv",
      "write_hekitai_weight_csv", "write_dousui_pdt", "write_dousui_csv", "write_gairyoku_csv", "write_gairyoku_pdt",
      "write_case_gairyoku_csv", "write_anchor_pdt", "write_anchor_csv", "write_shousa_bubun", "write_shousa_anzen",
      "write_hensin_pdt", "write_shiji_csv", "write_shiji_pdt", "write_uragome_pdt", "write_skjkn_pdt",
      "write_kekka_text(1)", "write_kekka_text(0)", "write_kekka_table(1)", "write_kekka_table(0)",
      "write_res_dat", "write_hsk_dat", "set_ksn_cases(0,0,0)", "write_ksn_file", "write_dmx_file", "write_katawaku",
      // limit-state pass
      "reset_all", "clear_ksn_cases"};
  auto add = [&](std::vector<std::string> v) { expected.insert(expected.end(), v.begin(), v.end()); };
  add(chain(true));
  add({"set_ksn_cases(0,1,1)", "reset_all"});
  add(chain(false));
  add({"set_ksn_limit_cases(8,1,1)", "write_genkai_csv"});
  for (int g = 0; g < 2; ++g) {
    add({"reset_all"});
    add(chain(true));
    add({"set_ksn_cases(" + std::to_string(8 * g) + ",2,2)"});
  }
  add({"reset_all"});
  add(chain(false));
  add({"set_ksn_limit_cases(10,2,2)", "write_genkai_fatigue_csv", "write_genkai_pdt", "write_ksn_limit_file"});
  EXPECT_EQ(trace, expected);
  // The calm-sea records count too (2 f + 1 and 8 + 2); the limit-state
  // pass cleared the normal records when it began.
  EXPECT_EQ(run.fatigue_case_count, 11);
  EXPECT_EQ(run.limit_case_count, 10);
  EXPECT_EQ(run.normal_case_count, 0);
  // The limit-state export replaced the normal one; its tables are in the folder.
  const std::string ksn = r.dir.read("doc.KSN");
  EXPECT_EQ(ksn.substr(0, 10), "#1\r\n1\r\n0\r\n");
  EXPECT_TRUE(r.dir.exists("doc.DMX"));
  EXPECT_TRUE(r.dir.exists("限界状態外力-終局使用.CSV"));
  EXPECT_TRUE(r.dir.exists("限界状態外力-疲労.CSV"));
  // The limit-state report under the installed numbering: five fatigue waves
  // stand on one upright page.
  const std::string report = text::from_cp932(r.dir.read("15GENKAI.PDT"));
  EXPECT_NE(report.find("\r\n$N0 限界状態時外力一覧\r\n$1                  QBT_CHK0.PZK\r\n"
                        "$0                  QBT_CHK1.PZK\r\n$0                  QBT_CHK2.PZK\r\n"
                        "$1                  QBT_CHK3.PZK\r\n$0                  QBT_CHK5.PZK\r\n$E\r\n"),
            std::string::npos);
  const std::string bundle = r.dir.read("15GENKAI.PZA");
  EXPECT_EQ(bundle.substr(0, 14), "QBT_CHK0.PZK\r\n");
  EXPECT_EQ(bundle.substr(bundle.size() - 8), "$E\r\n$E\r\n");
  // The anchor is chosen during the calculation; the caisson's dimension
  // drawing then finds no DXF converter in the folder.
  ASSERT_EQ(captured.messages.size(), 4u);
  EXPECT_EQ(captured.messages[0].rfind("アンカー種別|選択されたアンカー[STRAND 12.7x1]", 0), 0u);
  EXPECT_EQ(captured.messages[1], kNoConverter);
  EXPECT_EQ(captured.messages[2], "END|正常終了しました。");
  EXPECT_EQ(captured.messages[3], "END|《限界状態用外力計算》  \n正常終了しました。");
}

// Five fatigue waves make two groups; in the second, slots 1 to 3 hold no
// wave and every switch of them is off.
TEST_F(RunControl, FatigueGroupsSwitchOffTheSlotsWithoutAWave) {
  write_inputs();
  struct Seen { int stage; int used[4]; int switches[4][6]; int limit_pass_stage; double level0; };
  std::vector<Seen> haatsu;
  set_stage_trace([&](const engine::Run& run, const std::string& stage) {
    if (stage != "calc_haatsu") return;
    Seen s{};
    for (int t = 0; t < 4; ++t) {
      s.used[t] = run.design.tide_used[t];
      for (int p = 0; p < 6; ++p) s.switches[t][p] = run.design.case_switch[t][p];
    }
    s.limit_pass_stage = run.limit_pass_stage;
    s.level0 = run.design.tide_level[0];
    haatsu.push_back(s);
  });
  EXPECT_EQ(run_main(), 99);
  ASSERT_EQ(haatsu.size(), 4u);  // normal, ultimate/serviceability, two fatigue groups
  const LimitWaveTable& lw = run.design.limit;
  const Seen& us = haatsu[1];
  EXPECT_EQ(us.limit_pass_stage, 1);
  EXPECT_EQ(us.used[2], lw.us[2].used);
  EXPECT_EQ(us.switches[3][1], lw.us[3].pattern_switch[1]);
  EXPECT_EQ(us.switches[3][2], 2);
  EXPECT_EQ(us.level0, lw.us[0].level);
  const Seen& second = haatsu[3];
  EXPECT_EQ(second.used[0], lw.fatigue[4].used);
  EXPECT_EQ(second.switches[0][0], lw.fatigue[4].pattern_switch[0]);
  EXPECT_EQ(second.level0, lw.fatigue[4].level);
  for (int t = 1; t < 4; ++t) {
    EXPECT_EQ(second.used[t], 2);
    for (int p = 0; p < 6; ++p) EXPECT_EQ(second.switches[t][p], 2);
  }
  EXPECT_EQ(run.fatigue_case_count, 11);
}

TEST_F(RunControl, LimitStatePassNeedsARelatedCaisson) {
  write_inputs(false);
  EXPECT_EQ(run_main(), 99);
  EXPECT_EQ(trace.back(), "write_katawaku");
  ASSERT_EQ(captured.messages.size(), 3u);  // the anchor chosen, no converter, the normal end
  EXPECT_EQ(captured.messages[1], kNoConverter);
  EXPECT_EQ(captured.messages[2], "END|正常終了しました。");
}

TEST_F(RunControl, LimitStatePassTakesTheLimitTablesOtherForces) {
  write_inputs();
  std::vector<std::pair<int, std::string>> case0;  // count and first name of LoadCase 0 at each chain
  set_stage_trace([&](const engine::Run& run, const std::string& stage) {
    if (stage == "calc_jijyu")
      case0.emplace_back(run.design.other_force_count[0], run.design.other_force[0][0].name);
  });
  EXPECT_EQ(run_main(), 99);
  const auto& lim = run.design.limit_other_forces;
  ASSERT_EQ(case0.size(), 6u);
  EXPECT_EQ(case0[1].first, lim.count[0]);
  EXPECT_EQ(case0[1].second, lim.entry[0][0].name);
  EXPECT_EQ(case0[5].first, 11);  // the calm sea of the fatigue level: table 12, all 11 entries
  EXPECT_EQ(run.design.other_force[0][10].name, lim.entry[12][10].name);
}

TEST_F(RunControl, StartUpWritesKentohAndDeletesStaleOutputs) {
  write_inputs();
  const std::string stale[] = {"01HAATSU.PDT", "19SNAKA.PZA", "00CHKLST.PDT", "裏込抵抗計算結果01a.CSV",
                               "地盤反力図構成点3.CSV", "合成地盤反力図構成点.CSV"};
  for (const auto& name : stale) r.dir.write(name, "old");
  r.dir.write("21KEEP.PDT", "kept");
  // Another numbering: entry 0 is 31 and entry 15 is 42.
  std::string numbers;
  for (int k = 0; k < 64; ++k) numbers += std::to_string(k == 0 ? 31 : (k == 15 ? 42 : k)) + "\r\n";
  r.dir.write("PDT_NO.DAT", numbers);
  const std::string numbered[] = {"42HENSIN.PDT", "42HENSIN.PPP", "31CHKLST.PDT", "CHKLST3.PFM", "09HENSIN.PPP"};
  for (const auto& name : numbered) r.dir.write(name, "old");
  r.dir.write("42KEEP.PDT", "kept");
  r.dir.write("notes.txt", "kept");
  r.dir.write("KENTOH", "stale content that is longer than the new one\r\n");
  start_up(run);
  for (const auto& name : stale) EXPECT_FALSE(r.dir.exists(name)) << name;
  for (const auto& name : numbered) EXPECT_FALSE(r.dir.exists(name)) << name;
  EXPECT_TRUE(r.dir.exists("21KEEP.PDT"));
  EXPECT_TRUE(r.dir.exists("42KEEP.PDT"));
  EXPECT_TRUE(r.dir.exists("notes.txt"));
  EXPECT_EQ(r.dir.read("KENTOH"), "1       \r\nSec.    \r\n");
  EXPECT_DOUBLE_EQ(run.wall_bottom_level, -10.0);
  EXPECT_EQ(run.caisson_related, 1);
  EXPECT_EQ(run.wave_crest_level, run.design.crest_level_input);
  EXPECT_EQ(run.rounding.rounding_rule, run.design.rounding_rule);
  EXPECT_EQ(run.design.run_stamp[0], run.run_stamp.year % 100);
  EXPECT_EQ(run.tide_report_name[2], run.design.tide_name[2]);
}

// Only 1 is the partial-factor method: any other value of the switch is the
// safety-factor method, whose characteristic factors are all 1.
TEST_F(RunControl, SafetyFactorMethodSetsEveryCharacteristicFactorToOne) {
  write_inputs();
  for (const char* method : {"0", "2"}) {
    set("B14", 0, method);
    r.dir.write("QBTJKN.CAL", conditions);
    auto owned = std::make_unique<engine::Run>();
    engine::Run& fresh = *owned;
    fresh.folder = r.dir.path();
    start_up(fresh);
    EXPECT_FALSE(uses_partial_factors(fresh)) << method;
    for (int row = 0; row < kPartialFactorRows; ++row) EXPECT_EQ(fresh.design.partial_factor[row][0], 1.0) << method;
    EXPECT_EQ(fresh.design.other_force[23][19].factors[0], 1.0) << method;
    EXPECT_NE(fresh.design.other_force[23][19].factors[1], 1.0) << method;
  }
}

TEST_F(RunControl, BadReportNumberEndsTheRun) {
  write_inputs();
  r.dir.write("PDT_NO.DAT", "0\r\n0\r\n100\r\n");
  EXPECT_EQ(run_main(), -1);
  ASSERT_EQ(captured.messages.size(), 1u);
  EXPECT_NE(captured.messages[0].find("PDT_NO.DAT"), std::string::npos);
}

TEST_F(RunControl, TrialRunsOnlyTheTrial) {
  write_inputs();
  run.trial_mode = 1;
  EXPECT_EQ(run_main(), 99);
  EXPECT_EQ(trace.back(), "suii_trial");
  EXPECT_FALSE(r.dir.exists("PSF.CSV"));
  ASSERT_EQ(captured.messages.size(), 1u);
  EXPECT_EQ(captured.messages[0], "水位トライアル計算|正常終了しました。");
}

TEST(CommandLine, OnlyExactlyTrialMakesTheTrial) {
  struct Case { std::vector<std::string> args; int trial; };
  const Case cases[] = {{{}, 0}, {{"TRIAL"}, 1}, {{"trial"}, 0}, {{"TRIAL", "x"}, 0}, {{"TRIAL "}, 0}};
  for (const Case& c : cases) {
    std::vector<std::string> storage = {"qdxcal"};
    storage.insert(storage.end(), c.args.begin(), c.args.end());
    std::vector<char*> argv;
    for (auto& s : storage) argv.push_back(s.data());
    EXPECT_EQ(trial_mode_of(static_cast<int>(argv.size()), argv.data()), c.trial);
  }
}

// A check plane may lie at most 0.0001 below the wall bottom.
TEST_F(RunControl, CheckPlanesBelowTheWallBottomStopTheRun) {
  struct Case { double negative_level; int status; };
  for (const Case& c : {Case{-10.00005, 99}, Case{-10.0002, -1}}) {
    captured.messages.clear();
    run.wall_bottom_level = -10.0;
    run.design.check_point_count = 1;
    run.check_points[0].check_level = 0.0;
    run.check_points[0].negative_level = c.negative_level;
    EXPECT_EQ(testing::ending_status([&] { check_kentomen(run); }), c.status);
    if (c.status == -1) {
      ASSERT_EQ(captured.messages.size(), 1u);
      EXPECT_EQ(captured.messages[0], "error|検討面が壁体底面より下にあるので波圧計算が出来ません。\n");
    }
  }
}

TEST_F(RunControl, WithoutAnyBlockTheCheckPlanesStopTheRun) {
  write_inputs();
  r.dir.write("QBTBLK.CAL", testing::BlockFile().bytes());
  EXPECT_EQ(run_main(), -1);
  EXPECT_DOUBLE_EQ(run.wall_bottom_level, 999.999);
}

TEST_F(RunControl, CaseFlagsFromTheSwitches) {
  DesignConditions& dc = run.design;
  for (auto& slot : dc.case_switch)
    for (int& s : slot) s = 2;
  dc.case_switch[1][3] = 1;  // slot 1, 港内側
  dc.case_switch[2][4] = 1;  // slot 2, 押し波
  dc.case_switch[3][0] = 0;  // neither studied nor skipped: off
  dc.design_standard = 2;
  dc.common.rock_founded = 1;
  dc.check_point_count = 2;
  run.check_points[0].front_toe[0] = run.check_points[0].rear_toe[0] = 5.0;
  run.check_points[1].front_toe[0] = 5.0;
  run.check_points[1].rear_toe[0] = 5.00009;
  run.check_points[2].rear_toe[0] = 9.0;  // not active
  set_case_flags(run);
  const CaseActivity& a = run.activity;
  EXPECT_EQ(a.wave_active, 0);
  EXPECT_EQ(a.seismic_active, 1);
  EXPECT_EQ(a.seismic_active_slot[1], 1);
  EXPECT_EQ(a.tsunami_active_slot[2], 1);
  EXPECT_EQ(a.tsunami_active_slot[1], 0);
  EXPECT_EQ(a.active_sides_slot[1], 2);
  EXPECT_EQ(a.active_sides_slot[2], 1);
  EXPECT_EQ(a.active_sides, 3);
  EXPECT_EQ(a.fishing_rock_founded, 1);
  EXPECT_EQ(a.toe_points_coincide, 1);
  run.check_points[1].rear_toe[0] = 5.0002;
  set_case_flags(run);
  EXPECT_EQ(run.activity.toe_points_coincide, 0);
}

TEST_F(RunControl, SwitchFiles) {
  struct Case { const char* name; const char* bytes; int line, chars, fallback, expected; };
  const Case cases[] = {
      {"KESON", nullptr, 1, 4, 1, 1},            // missing: the default
      {"KESON", "0\r\n", 1, 4, 1, 0},
      {"KESON", "00001\r\n", 1, 4, 1, 0},        // only four characters count
      {"KESON", "\r\n", 1, 4, 1, 0},             // an empty line is 0, not the default
      {"KESON", "  7x\r\n", 1, 4, 1, 7},
      {"URAGOMEZ.DAT", "5\r\n", 2, 8, 0, 5},     // no line 2: line 1 stays in the buffer
      {"URAGOMEZ.DAT", "1\r\n3\r\n", 2, 8, 0, 3},
      {"MARUME.DAT", "", 2, 8, 0, 0},            // an empty file
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name + std::string(c.bytes ? c.bytes : "(missing)"));
    testing::RunInFolder f;
    if (c.bytes) f.dir.write(c.name, c.bytes);
    EXPECT_EQ(read_switch_file(*f.run, c.name, c.line, c.chars, c.fallback), c.expected);
  }
  r.dir.write("marume.dat", "two digits\r\n1\r\n");
  r.dir.write("KESON", "0\r\n");
  read_switch_files(run);
  EXPECT_EQ(run.rounding.rounding_digits, 1);
  EXPECT_EQ(run.keson_switch, 0);
  EXPECT_EQ(run.seturav_switch, 0);
}

// PSF.CSV: rows 0 to 14, columns 0 to 8, each ",%1.3f".
TEST_F(RunControl, PsfCsvHoldsThePartialFactorsInForce) {
  DesignConditions& dc = run.design;
  for (int row = 0; row < kPartialFactorRows; ++row)
    for (int col = 0; col < kFactorColumns; ++col) dc.partial_factor[row][col] = row + col / 1000.0;
  dc.eccentric_factor[1][1] = 0.96;
  dc.bearing_resistance_factor[1][0] = 0.66;
  dc.pullout_analysis_factor = 1.2;
  write_psf_csv(run);
  const std::string csv = text::from_cp932(r.dir.read("PSF.CSV"));
  std::vector<std::string> lines;
  for (size_t pos = 0; pos < csv.size();) {
    size_t end = csv.find("\r\n", pos);
    ASSERT_NE(end, std::string::npos);
    lines.push_back(csv.substr(pos, end - pos));
    pos = end + 2;
  }
  ASSERT_EQ(lines.size(), 3u + 15 + 1 + 5 + 1 + 2 + 1 + 3);
  EXPECT_EQ(lines[0], "");
  EXPECT_EQ(lines[1], ",,,波圧時,,,,地震時,,,");
  EXPECT_EQ(lines[3], ",摩擦係数,0.000,0.001,0.002,0.003,0.004,0.005,0.006,0.007,0.008");
  EXPECT_EQ(lines[17], ",構造解析係数,14.000,14.001,14.002,14.003,14.004,14.005,14.006,14.007,14.008");
  EXPECT_EQ(lines[20], ",分割片重量w',0.000,0.960");
  EXPECT_EQ(lines[26], ",粘性土地盤のγR,0.660,0.000");
  EXPECT_EQ(lines[30], ",構造解析係数γa(抜出),1.200,※←これは波圧作用時で使用、地震時は地震時の転倒γaを使用");
}

// The program itself: "trial" in lower case and "TRIAL x" make design runs,
// exactly "TRIAL" the trial.
TEST_F(RunControl, ProgramRunsInItsFolderInEitherMode) {
  write_inputs();
  struct Case { const char* args; bool design_run; };
  for (const Case& c : {Case{"", true}, Case{"trial", true}, Case{"TRIAL x", true}, Case{"TRIAL", false}}) {
    SCOPED_TRACE(c.args);
    std::remove(r.dir.file("PSF.CSV").c_str());
    const std::string cmd =
        "cd '" + r.dir.path() + "' && '" + QDX_PROGRAM_DIR + "/qdxcal' " + c.args + " 2> err.txt";
    const int rc = std::system(cmd.c_str());
    ASSERT_TRUE(WIFEXITED(rc));
    EXPECT_EQ(WEXITSTATUS(rc), 0);
    EXPECT_EQ(r.dir.read("mode.flg"), "0\r\n");
    EXPECT_EQ(r.dir.exists("PSF.CSV"), c.design_run);
  }
}

// An output that cannot be written whole stops the run with the message of
// a file that cannot be created; the run never ends well over it.
TEST_F(RunControl, AFailingOutputStopsTheRun) {
  write_inputs();
  const std::string psf = r.dir.file("PSF.CSV");
  fs::ScopedWriteFault fault([&](const std::string& path) { return path == psf; });
  EXPECT_EQ(run_main(), -1);
  text::clear_failed_outputs();
  ASSERT_FALSE(captured.messages.empty());
  EXPECT_EQ(captured.messages.back(), "error|ファイル (PSF.CSV) が作成できません。\n計算を中止します。");
  for (const std::string& m : captured.messages) EXPECT_EQ(m.find("正常終了しました。"), std::string::npos) << m;
}

// The program itself under a file-size limit of 1 KB (the signal of the
// limit ignored, so that writes fail as on a full disk): it ends with -1.
TEST_F(RunControl, ProgramUnderAFileSizeLimitEndsWithAnError) {
  write_inputs();
  const std::string cmd = "cd '" + r.dir.path() + "' && trap '' XFSZ && ulimit -f 1 && '" + QDX_PROGRAM_DIR +
                          "/qdxcal' 2> err.txt";
  const int rc = std::system(cmd.c_str());
  ASSERT_TRUE(WIFEXITED(rc));
  EXPECT_EQ(WEXITSTATUS(rc), 1);
  EXPECT_EQ(r.dir.read("mode.flg"), "-1\r\n");
  const std::string err = r.dir.read("err.txt");
  EXPECT_NE(err.find(") が作成できません。"), std::string::npos) << err;
  EXPECT_EQ(err.find("正常終了しました。"), std::string::npos) << err;
}

// The program itself, in an empty folder.
TEST(Qdxcal, EmptyFolderEndsWithTheMissingConditionsFile) {
  qdx::testing::TempFolder dir;
  const std::string cmd = "cd '" + dir.path() + "' && '" + QDX_PROGRAM_DIR + "/qdxcal' 2> err.txt";
  const int rc = std::system(cmd.c_str());
  ASSERT_TRUE(WIFEXITED(rc));
  EXPECT_EQ(WEXITSTATUS(rc), 1);
  EXPECT_EQ(dir.read("mode.flg"), "-1\r\n");
  EXPECT_NE(dir.read("err.txt").find("MSG\terror\t条件設定ファイル (QBTJKN.CAL) が見つかりません。"), std::string::npos);
}

}  // namespace
}  // namespace qdx::engine
