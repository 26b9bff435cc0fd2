// The water-level trial on the rectangular block of trial_fixture.h. The
// hydrostatic-difference step of a front level +2.0 m and a rear level
// +0.5 m over the still water level 0.0 m, worked out by hand (sea water
// w = 10.1043 kN/m3, forces and moments rounded to 0.001):
//   front: p = 12.0 × w = 121.252 at the base, force 12.0 / 2 × 121.252 = 727.512, arm 4.0
//   rear:  p = 10.5 × w = 106.095 at the base, force 10.5 / 2 × 106.095 = 556.999, arm 3.5
//   ph = ΣH = 727.512 − 556.999 = 170.513; ΣMH = 2910.048 − 1949.497 = 960.551
//   weight 10 × 15 × 24 = 3600 at 5.0; buoyancy of the whole section 150 × 10.1 = 1515 at 5.0
//   ΣV = 2085, ΣMV = 10425; Fs = 0.6 × 2085 / 170.513 = 7.3367 → 7.336 (down);
//   Fo = 10425 / 960.551 = 10.8531 → 10.853.
// The pull step with the levels exchanged is its mirror about the middle of
// the block: the same values about the sea-side heel.
// The other values of a step row (the bottom reaction, the Bishop values)
// come from a design run of the same block with the same tsunami set by
// hand, the independent path through the stages.
#include "engine/run/water_level_trial.h"

#include <gtest/gtest.h>

#include <cmath>
#include <algorithm>
#include <cstdarg>
#include <filesystem>
#include <sys/stat.h>

#include "engine/checks/base_reaction.h"
#include "engine/run/stage_trace.h"
#include "engine/run/stop_signal.h"
#include "engine/run/tests/file_lines.h"
#include "engine/run/tests/trial_fixture.h"
#include "engine/run/trial_files.h"
#include "platform/fs/write_fault.h"
#include "platform/text/cp932.h"

namespace qdx::engine {
namespace {

using testing::TrialCase;
using testing::comma_fields;
using testing::trial_lines;

std::string fmt(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string fmt(const char* format, ...) {
  char buf[1024];
  va_list args;
  va_start(args, format);
  std::vsnprintf(buf, sizeof buf, format, args);
  va_end(args);
  return buf;
}

std::vector<std::string> utf8_lines(const std::string& cp932) { return trial_lines(text::from_cp932(cp932)); }

TsunamiCase tsunami(int formula, double ai, double eta_f, double eta_r, double alpha_f = 1.0, double alpha_r = 1.0) {
  TsunamiCase t;
  t.tsunami_formula = formula;
  t.tsunami_amplitude = ai;
  t.tsunami_eta_f = eta_f;
  t.tsunami_eta_r = eta_r;
  t.tsunami_alpha_f = alpha_f;
  t.tsunami_alpha_r = alpha_r;
  return t;
}

// A design run of the fixture with the tsunami of slot 0 set by hand.
const CheckResults& normal_run(TrialCase& n, int side, const TsunamiCase& t) {
  Run& run = *n.run;
  DesignConditions& dc = run.design;
  dc.tide_level[0] = dc.trial.study_tide_level;
  dc.case_switch[0][4 + side] = kCaseStudied;
  dc.tsunami.slot[0][side] = t;
  ensure_results(run);
  set_case_flags(run);
  reset_all(run);
  for (auto stage : {calc_haatsu, calc_jijyu, calc_furyoku, calc_dousui, calc_gairyoku, sum_gairyoku, calc_antei,
                     calc_uragome, calc_shiji_kihon, calc_shiji})
    stage(run);
  return run.results->checks;
}

// ---------------------------------------------------------------------------
// The step of a sample: S = 1.0, C = 6.0; formulas and coefficients differ
// by pattern so that each step shows which pattern it took them from.

struct StepCase {
  double front, rear;
  int option, formula0;
  int side, pattern, overflow;
  double ai, eta_f, eta_r;
};

TEST(WaterLevelTrial, TheStepOfASample) {
  const StepCase cases[] = {
      // F = R, or R above F by less than 0.0001: push
      {3.0, 3.0, 0, 2, 0, 0, 0, 1.0, 2.0, 2.0},
      {3.0, 3.00009, 0, 2, 0, 0, 0, 1.0, 2.0, 2.00009},
      // R above F by 0.0001 or more: pull, by R
      {3.0, 3.00011, 0, 2, 1, 3, 0, 1.000055, 2.0, 2.00011},
      {0.0, 2.0, 0, 2, 1, 3, 0, 0.5, -1.0, 1.0},
      {0.0, 1.0, 0, 2, 1, 4, 0, 0.0, -1.0, 0.0},   // R = S: pattern 4
      {0.0, 7.0, 1, 2, 1, 5, 1, 6.0, -1.0, 6.0},   // overflow of the rear level
      // overflow when L − C ≥ 0.0001; F exactly at the crest, or just above, does not
      {6.0, 0.0, 0, 2, 0, 0, 0, 2.5, 5.0, -1.0},
      {6.00005, 0.0, 0, 2, 0, 0, 0, 2.500025, 5.00005, -1.0},
      {6.0002, 0.0, 0, 2, 0, 2, 1, 2.5001, 5.0002, -1.0},
      // F = S: pattern 1 (strict comparison)
      {1.0, 0.0, 0, 2, 0, 1, 0, 0.0, 0.0, -1.0},
      // ai: half the rise with option 0, the whole rise otherwise
      {3.0, 0.0, 0, 2, 0, 0, 0, 1.0, 2.0, -1.0},
      {3.0, 0.0, 1, 2, 0, 0, 0, 2.0, 2.0, -1.0},
      // pattern 0 under formula 0 or 1: a rear rise above 0.0001 becomes 0
      {3.0, 2.0, 0, 0, 0, 0, 0, 1.0, 2.0, 0.0},
      {3.0, 2.0, 0, 1, 0, 0, 0, 1.0, 2.0, 0.0},
      {3.0, 1.00009, 0, 0, 0, 0, 0, 1.0, 2.0, 0.00009},
      {3.0, 2.0, 0, 2, 0, 0, 0, 1.0, 2.0, 1.0},
      // pattern 2 keeps it whatever its formula (here 0)
      {7.0, 5.0, 0, 0, 0, 2, 1, 3.0, 6.0, 4.0},
  };
  for (const StepCase& c : cases) {
    SCOPED_TRACE(fmt("F %g R %g option %d formula0 %d", c.front, c.rear, c.option, c.formula0));
    TrialSettings s;
    s.study_tide_level = 1.0;
    s.tanimoto_amplitude_option = c.option;
    const int formulas[kWaterLevelPatterns] = {c.formula0, 0, 0, 3, 4, 1};
    for (int p = 0; p < kWaterLevelPatterns; ++p) {
      s.trial_formula[p] = formulas[p];
      s.front_coeff[p] = 1.1 + p;
      s.rear_coeff[p] = 2.1 + p;
    }
    const TrialStep step = choose_trial_step(s, 6.0, c.front, c.rear);
    EXPECT_EQ(step.side, c.side);
    EXPECT_EQ(step.pattern, c.pattern);
    EXPECT_EQ(step.overflow, c.overflow);
    EXPECT_EQ(step.tsunami.tsunami_formula, formulas[c.pattern]);
    EXPECT_NEAR(step.tsunami.tsunami_amplitude, c.ai, 1e-12);
    EXPECT_NEAR(step.tsunami.tsunami_eta_f, c.eta_f, 1e-12);
    EXPECT_NEAR(step.tsunami.tsunami_eta_r, c.eta_r, 1e-12);
    EXPECT_EQ(step.tsunami.tsunami_alpha_f, 1.1 + c.pattern);
    EXPECT_EQ(step.tsunami.tsunami_alpha_r, 2.1 + c.pattern);
  }
}

// ---------------------------------------------------------------------------
// What the stages see on a step: slot 0 alone at the study tide level, the
// active side on with its tsunami, the other side off and zero, no anchor,
// computed pressures, the trial's other forces in cases 4 and 5.

TEST(WaterLevelTrial, EachStepSetsSlotZeroAndRestoresTheConditionsAtTheEnd) {
  TrialCase c;
  DesignConditions& dc = c.run->design;
  dc.trial.study_tide_level = 0.25;
  dc.tide_level[1] = 1.5;
  dc.tide_used[1] = 1;
  dc.case_switch[1][0] = kCaseStudied;
  dc.intensity_input = 1;
  dc.anchor.anchor_method = 1;
  dc.tsunami.slot[0][0] = tsunami(3, 1.0, 2.0, 3.0);
  dc.tsunami.slot[2][1] = tsunami(4, 0.0, 1.0, 2.0);
  dc.trial_other_forces.count[0] = 1;
  dc.trial_other_forces.entry[0][0].name = "PUSH";
  dc.trial_other_forces.count[1] = 2;
  dc.trial_other_forces.entry[1][1].name = "PULL";
  const DesignConditions before = dc;
  c.history({{0, 2.0, 0.5}, {1, 0.5, 2.0}});

  struct Seen {
    double level0, level1;
    int used1, intensity, anchor, switches[2], other_slot;
    TsunamiCase push, pull;
    int counts[2];
    std::string names[2];
  };
  std::vector<Seen> seen;
  set_stage_trace([&](const engine::Run& run, const std::string& stage) {
    if (stage != "calc_haatsu") return;
    const DesignConditions& d = run.design;
    seen.push_back({d.tide_level[0], d.tide_level[1], d.tide_used[1], d.intensity_input, d.anchor.anchor_method,
                    {d.case_switch[0][4], d.case_switch[0][5]}, d.case_switch[1][0], d.tsunami.slot[0][0],
                    d.tsunami.slot[0][1], {d.other_force_count[4], d.other_force_count[5]},
                    {d.other_force[4][0].name, d.other_force[5][1].name}});
  });
  EXPECT_EQ(c.trial(), 99);
  set_stage_trace({});
  ASSERT_EQ(seen.size(), 2u);
  for (const Seen& s : seen) {
    EXPECT_EQ(s.level0, 0.25);
    EXPECT_EQ(s.level1, 0.0);
    EXPECT_EQ(s.used1, 2);
    EXPECT_EQ(s.intensity, 0);
    EXPECT_EQ(s.anchor, 0);
    EXPECT_EQ(s.other_slot, 2);
    EXPECT_EQ(s.counts[0], 1);
    EXPECT_EQ(s.counts[1], 2);
    EXPECT_EQ(s.names[0], "PUSH");
    EXPECT_EQ(s.names[1], "PULL");
  }
  EXPECT_EQ(seen[0].switches[0], 1);
  EXPECT_EQ(seen[0].switches[1], 2);
  EXPECT_EQ(seen[0].push.tsunami_eta_f, 1.75);
  EXPECT_EQ(seen[0].push.tsunami_amplitude, 0.875);
  EXPECT_EQ(seen[0].pull.tsunami_formula, 0);
  EXPECT_EQ(seen[0].pull.tsunami_eta_r, 0.0);
  EXPECT_EQ(seen[1].switches[0], 2);
  EXPECT_EQ(seen[1].switches[1], 1);
  EXPECT_EQ(seen[1].pull.tsunami_eta_r, 1.75);
  EXPECT_EQ(seen[1].push.tsunami_formula, 0);
  EXPECT_EQ(seen[1].push.tsunami_eta_f, 0.0);
  EXPECT_EQ(seen[1].push.tsunami_alpha_f, 0.0);

  // Restored: levels and flags, switches, intensity input, tsunami data and
  // the anchor method; the other forces of cases 4 and 5 keep the trial's.
  EXPECT_EQ(dc.tide_level[1], before.tide_level[1]);
  EXPECT_EQ(dc.tide_level[0], before.tide_level[0]);
  EXPECT_EQ(dc.tide_used[1], 1);
  EXPECT_EQ(dc.case_switch[1][0], kCaseStudied);
  EXPECT_EQ(dc.case_switch[0][4], before.case_switch[0][4]);
  EXPECT_EQ(dc.intensity_input, 1);
  EXPECT_EQ(dc.anchor.anchor_method, 1);
  EXPECT_EQ(dc.tsunami.slot[0][0].tsunami_formula, 3);
  EXPECT_EQ(dc.tsunami.slot[0][0].tsunami_eta_r, 3.0);
  EXPECT_EQ(dc.tsunami.slot[2][1].tsunami_formula, 4);
  EXPECT_EQ(dc.other_force[4][0].name, "PUSH");
}

// ---------------------------------------------------------------------------
// The three files of a push and a pull sample.

std::string header_row_1(int points) {
  std::string s = ",,,,,,,,,,";
  for (int u = 0; u < points; ++u) s += std::string(1, static_cast<char>('a' + u)) + "点,,";
  s += ",";
  for (int u = 0; u < points; ++u) s += std::string(1, static_cast<char>('a' + u)) + "点" + std::string(21, ',');
  return s + "底面反力,,,,,Bishop用,,,";
}

std::string header_row_2(int points) {
  std::string s = "時刻,前面水位,背面水位,水位差,静水位,,,,,,";
  for (int u = 0; u < points; ++u) s += "Fs,Fo,";
  s += ",";
  for (int u = 0; u < points; ++u) s += "ΣV,ΣH,ΣMV,ΣMH,μ,,ph,th,pu,wv,wf,tv,mph,mth,mpu,mwv,mwf,mtv,R,Rm,,";
  return s + "p1,p2,b,,,H,q,X,B,i";
}

// The step row of the fixture (one check point, no backfill, no ground
// section) from the results of a design run.
std::string step_row(const CheckResults& r, int h, double time, double front, double rear, const char* side) {
  const ForceTotals& t = r.cases[h].totals[0];
  const StabilityResult& s = r.cases[h].stability[0];
  const BaseValues& bv = r.cases[h].base;
  const BaseReaction& b = r.bearing[h].base;
  std::string row = fmt("%1.1f,%f,%f,%f,%f,,%s,非越流,静水圧差式,,%1.3f,%1.3f,,", time, front, rear, front - rear, 0.0,
                        side, s.fs[0], s.fo[0]);
  row += fmt("%1.3f,%1.3f,%1.3f,%1.3f,%1.3f,", t.sum_v[0], t.sum_h[0], t.sum_mv[0], t.sum_mh[0], s.mu[0]);
  for (double v : {t.ph[0], t.other_h[0], t.uplift[0], t.weight[0], t.buoyancy[0], t.other_v[0], t.ph_moment[0],
                   t.other_h_moment[0], t.uplift_moment[0], t.weight_moment[0], t.buoyancy_moment[0],
                   t.other_v_moment[0]})
    row += fmt(",%1.3f", v == 0 ? 0.0 : v);  // a zero (the uplift of -0.0 here) is written without a sign
  row += fmt(",,,,%1.3f,%1.3f,%1.3f,,", b.p1, b.p2, b.b);
  return row + fmt(",%1.3f,%1.3f,%1.3f,%1.3f,%1.3f", bv.h_net, bv.q, bv.width_2b, bv.reaction.base_width,
                   bv.tan_theta);
}

TEST(WaterLevelTrial, ThreeFilesOfAPushAndAPullSample) {
  TrialCase c;
  c.history({{0, 2.0, 0.5}, {1.25, 0.5, 2.0}});
  EXPECT_EQ(c.trial(), 99);
  EXPECT_TRUE(c.captured.messages.empty());

  TrialCase push_run, pull_run;
  const CheckResults& push = normal_run(push_run, 0, tsunami(2, 1.0, 2.0, 0.5));
  const CheckResults& pull = normal_run(pull_run, 1, tsunami(2, 1.0, 0.5, 2.0));
  const BaseReaction& p = push.bearing[4].base;
  const BaseReaction& q = pull.bearing[5].base;

  const std::vector<std::string> log = utf8_lines(c.file(kTrialLogSuffix));
  const std::vector<std::string> expected = {
      header_row_1(1),
      header_row_2(1),
      step_row(push, 4, 0, 2.0, 0.5, "押し波"),
      step_row(pull, 5, 1.25, 0.5, 2.0, "引き波"),
      "",
      "押し波時",
      "滑動 最小Fs",
      "検討点,Fs,Fs(R),時刻,前面水位,背面水位,,越流,津波式,ai,ηf,ηr,αf,αr",
      "a点,7.336000,0.000000,0.000000,2.000000,0.500000,,非越流,静水圧差式,1.000000,2.000000,0.500000,1.000000,1.000000",
      "",
      "転倒 最小Fo",
      "検討点,Fo,Fo(R),時刻,前面水位,背面水位,,越流,津波式,ai,ηf,ηr,αf,αr",
      "a点,10.853000,0.000000,0.000000,2.000000,0.500000,,非越流,静水圧差式,1.000000,2.000000,0.500000,1.000000,1.000000",
      "",
      "引き波時",
      "滑動 最小Fs",
      "検討点,Fs,Fs(R),時刻,前面水位,背面水位,,越流,津波式,ai,ηf,ηr,αf,αr",
      "a点,7.336000,0.000000,1.250000,0.500000,2.000000,,非越流,静水圧差式,1.000000,0.500000,2.000000,1.000000,1.000000",
      "",
      "転倒 最小Fo",
      "検討点,Fo,Fo(R),時刻,前面水位,背面水位,,越流,津波式,ai,ηf,ηr,αf,αr",
      "a点,10.853000,0.000000,1.250000,0.500000,2.000000,,非越流,静水圧差式,1.000000,0.500000,2.000000,1.000000,1.000000",
      "",
      "",
      "押し波時",
      "地盤反力 最大",
      "p1,p2,b,時刻,前面水位,背面水位,,越流,津波式,ai,ηf,ηr,αf,αr",
      fmt("%f,%f,%f,0.000000,2.000000,0.500000,,非越流,静水圧差式,1.000000,2.000000,0.500000,1.000000,1.000000", p.p1,
          p.p2, p.b),
      "",
      "引き波時",
      "地盤反力 最大",
      "p1,p2,b,時刻,前面水位,背面水位,,越流,津波式,ai,ηf,ηr,αf,αr",
      fmt("%f,%f,%f,1.250000,0.500000,2.000000,,非越流,静水圧差式,1.000000,0.500000,2.000000,1.000000,1.000000", q.p1,
          q.p2, q.b),
      "",
  };
  EXPECT_EQ(log, expected);
  // The hand values in the push row: Fs, ΣV, ΣH, ΣMV, ΣMH, ph.
  const std::vector<std::string> row = comma_fields(log[2]);
  EXPECT_EQ(row[10], "7.336");
  EXPECT_EQ(row[11], "10.853");
  EXPECT_EQ(row[13], "2085.000");
  EXPECT_EQ(row[14], "170.513");
  EXPECT_EQ(row[15], "10425.000");
  EXPECT_EQ(row[16], "960.551");
  EXPECT_EQ(row[19], "170.513");
  EXPECT_EQ(comma_fields(log[3])[14], "170.513");

  const BaseValues& pb = push.cases[4].base;
  const BaseValues& qb = pull.cases[5].base;
  EXPECT_EQ(trial_lines(c.file(kTrialBishopSuffix)),
            (std::vector<std::string>{
                fmt("0.0,2.000,0.500,0,1,%1.3f,%1.3f,%1.3f,%1.3f,%1.3f", pb.h_net, pb.q, pb.width_2b,
                    pb.reaction.base_width, pb.tan_theta),
                fmt("1.2,0.500,2.000,1,1,%1.3f,%1.3f,%1.3f,%1.3f,%1.3f", qb.h_net, qb.q, qb.width_2b,
                    qb.reaction.base_width, qb.tan_theta)}));
  EXPECT_EQ(comma_fields(trial_lines(c.file(kTrialBishopSuffix))[0])[5], "170.513");  // H = ΣH, no passive resistance

  EXPECT_EQ(trial_lines(c.file(kTrialRankedSuffix)),
            (std::vector<std::string>{
                "#0003", "26,1,2,3,4,5", "1",
                "1", "7.336000,0.000000,0.000000,2.000000,0.500000,0,2,1.000000,2.000000,0.500000,1.000000,1.000000",
                "1", "10.853000,0.000000,0.000000,2.000000,0.500000,0,2,1.000000,2.000000,0.500000,1.000000,1.000000",
                "1", "7.336000,0.000000,1.250000,0.500000,2.000000,0,2,1.000000,0.500000,2.000000,1.000000,1.000000",
                "1", "10.853000,0.000000,1.250000,0.500000,2.000000,0,2,1.000000,0.500000,2.000000,1.000000,1.000000",
                "1", fmt("%f,%f,%f,0.000000,2.000000,0.500000,0,2,1.000000,2.000000,0.500000,1.000000,1.000000", p.p1,
                         p.p2, p.b),
                "1", fmt("%f,%f,%f,1.250000,0.500000,2.000000,0,2,1.000000,0.500000,2.000000,1.000000,1.000000", q.p1,
                         q.p2, q.b)}));
  const std::string ranked = c.file(kTrialRankedSuffix);
  EXPECT_EQ(ranked.substr(ranked.size() - 2), "\r\n");
}

// ---------------------------------------------------------------------------
// Columns: a backfill of concrete blocks behind point b (K = 1), a sand
// section and a sand-over-clay section (eight columns) and a section
// without a type (none); a step without horizontal force (judgement 2) and
// a pull step whose large other force leaves the base reaction negative.

// Point a at 0.0 m, point b at the base with its backfill blocks: R =
// n b hb γ' μb = 1 × 2 × 1 × 10 × 0.5 = 10.
void columns_fixture(TrialCase& c) {
  DesignConditions& dc = c.run->design;
  dc.ground_section_count = 3;
  for (int l = 0; l < 3; ++l) {
    GroundSection& g = dc.ground[l];
    g.section_type = l == 0 ? 1 : (l == 1 ? 2 : 0);
    g.gamma_a = 18, g.gamma_a_sub = 10;
    g.gamma_b = 19, g.gamma_b_sub = 9;
    g.gamma_c = 17, g.gamma_c_sub = 9;
    g.ds1 = 2, g.ds2 = 1, g.dn1 = 3, g.dn2 = 1;
    g.shape_beta = 0.5;
    g.phi_formula = 6, g.phi = 35, g.n_gamma = 40, g.n_q = 30;
    g.cohesion_k = 0, g.cohesion_c = 50;
  }
  dc.check_point_count = 2;
  c.run->check_points[1] = c.run->check_points[0];
  CheckPoint& a = c.run->check_points[0];
  a.check_level = a.negative_level = a.front_toe[1] = a.rear_toe[1] = 0;
  c.run->check_points[1].backfill_kind = 4;
  double* v = c.run->check_points[1].backfill_values;
  v[0] = 2, v[1] = 1, v[2] = 1, v[3] = 18, v[4] = 10, v[5] = 0.5;
  // The pull wave's other force: 20000 kN/m at +5.0 m.
  dc.trial_other_forces.count[1] = 1;
  OtherForce& f = dc.trial_other_forces.entry[1][0];
  f.h = 20000, f.y = 5, f.x = 5;
  f.factors[0] = 1;
  for (int& s : f.point_switch) s = 1;
}

TEST(WaterLevelTrial, ColumnsOfBackfillGroundSectionsAndMissingValues) {
  TrialCase c;
  columns_fixture(c);
  c.history({{0, 2.0, 0.5}, {1, 1.0, 1.0}, {2, 0.5, 2.0}});
  EXPECT_EQ(c.trial(), 99);
  const std::vector<std::string> log = utf8_lines(c.file(kTrialLogSuffix));
  ASSERT_GE(log.size(), 6u);
  EXPECT_EQ(log[0], ",,,,,,,,,,a点,,b点,,,a点,,b点,,,a点" + std::string(21, ',') + "b点" + std::string(21, ',') +
                        "底面反力,,,,支持層 A断面,,,,支持層 B断面1層目,,,,支持層 B断面2層目,,,,,Bishop用,,,");
  const std::string forces = "ΣV,ΣH,ΣMV,ΣMH,μ,,ph,th,pu,wv,wf,tv,mph,mth,mpu,mwv,mwf,mtv,R,Rm,,";
  EXPECT_EQ(log[1], "時刻,前面水位,背面水位,水位差,静水位,,,,,,Fs,Fo,Fs,Fo,,Fs(R),Fo(R),Fs(R),Fo(R),," + forces + forces +
                        "p1,p2,b,,p1,p2,b,qa,p1,p2,b,qa,p1,p2,b,qa,,H,q,X,B,i");

  TrialCase push_run, flat_run, pull_run;
  for (TrialCase* n : {&push_run, &flat_run, &pull_run}) columns_fixture(*n);
  for (TrialCase* n : {&push_run, &flat_run, &pull_run}) {
    DesignConditions& dc = n->run->design;
    dc.other_force_count[5] = 1;
    dc.other_force[5][0] = dc.trial_other_forces.entry[1][0];
  }
  const CheckResults& push = normal_run(push_run, 0, tsunami(2, 1.0, 2.0, 0.5));
  const CheckResults& flat = normal_run(flat_run, 0, tsunami(2, 0.5, 1.0, 1.0));
  const CheckResults& pull = normal_run(pull_run, 1, tsunami(2, 1.0, 0.5, 2.0));

  // Push: point a has no backfill, b the blocks' Fs(R) = (0.6 × 2085 + 10) /
  // ΣH and R; the bearing of both sections as the design run gives it.
  const std::vector<std::string> push_row = comma_fields(log[2]);
  const double sum_h = push.cases[4].totals[1].sum_h[0];
  EXPECT_EQ(fmt("%1.3f", sum_h), push_row[42]);
  EXPECT_EQ(fmt("%1.3f", std::floor((0.6 * 2085 + 10) / sum_h * 1000) / 1000), push_row[17]);
  EXPECT_NE(log[2].find(",,----,----," + push_row[17] + ",----,,"), std::string::npos);
  EXPECT_NE(log[2].find(",10.000000,----,,"), std::string::npos);
  const BearingResult& pb = push.bearing[4];
  const std::string bearing =
      fmt(",%1.3f,%1.3f,%1.3f,,", pb.base.p1, pb.base.p2, pb.base.b) +
      fmt("%1.3f,%1.3f,%1.3f,%1.3f,", pb.sand[0].p1, pb.sand[0].p2, pb.sand[0].width, pb.sand[0].qa) +
      fmt("%1.3f,%1.3f,%1.3f,%1.3f,", pb.sand[1].p1, pb.sand[1].p2, pb.sand[1].width, pb.sand[1].qa) +
      fmt("%1.3f,%1.3f,%1.3f,%1.3f,,", pb.clay[1].p1, pb.clay[1].p2, pb.clay[1].width, pb.clay[1].qa);
  EXPECT_NE(log[2].find(bearing), std::string::npos) << bearing;
  EXPECT_NE(pb.clay[1].qa, 0.0);

  // F = R: no horizontal force, so no factor at either point ("----"), the
  // backfill of b gives its Fs(R) as 0.000 with judgement 2.
  EXPECT_EQ(flat.cases[4].stability[0].fs_judge[0], kJudgeNotComputed);
  EXPECT_NE(log[3].find(",,----,----,----,----,,----,----,0.000,----,,"), std::string::npos);

  // Pull: the force puts the resultant beyond the toe; no ground reaction
  // carries it: p1 "∞", above the allowable toe pressure 500 ("OUT"), and
  // the bearing columns empty (4 + 8, none for the section without a type)
  // before the empty Bishop columns.
  const BaseReaction& qb = pull.bearing[5].base;
  ASSERT_EQ(qb.negative, 1);
  ASSERT_TRUE(no_ground_reaction(qb));
  EXPECT_NE(log[4].find(",,----,----,----,----,,"), std::string::npos);  // no backfill on the pull side
  const std::string tail = ",∞ OUT,0.000,0.000," + std::string(12, ',') + "," + ",,,,,";
  EXPECT_EQ(log[4].substr(log[4].size() - tail.size()), tail);

  // Lists: no entry of the flat step; the reaction without bound is listed.
  const std::vector<std::string> ranked = trial_lines(c.file(kTrialRankedSuffix));
  ASSERT_GE(ranked.size(), 7u);
  EXPECT_EQ(ranked[3], "1");  // push sliding of a: the push step only
  EXPECT_EQ(comma_fields(ranked[4])[2], "0.000000");
  const std::vector<std::string> reactions(ranked.end() - 5, ranked.end());
  EXPECT_EQ(reactions[0], "2");
  EXPECT_EQ(comma_fields(reactions[1])[3], "0.000000");  // the larger p1 of the push step first
  EXPECT_EQ(comma_fields(reactions[2])[3], "1.000000");
  EXPECT_EQ(reactions[3], "1");
  EXPECT_EQ(text::from_cp932(reactions[4].substr(0, reactions[4].find(','))), "∞ OUT");
}

// ---------------------------------------------------------------------------
// Range: start 10.0, end 20.0. A sample below the start by 0.0001 or more is
// skipped; one beyond the end by 0.0001 or more ends the loop, and the
// lines after it are never read (here a line that is not a sample at all).

TEST(WaterLevelTrial, SamplesOutsideTheTimeRange) {
  TrialCase c;
  c.run->design.trial.time_from = 10.0;
  c.run->design.trial.time_to = 20.0;
  c.dir.write("QBTTSU.CAL",
              "津波\r\n7\r\n9.9998,2,0.5\r\n9.99995,2,0.5\r\n15,0.5,2\r\n20.00005,2,0.5\r\n20.0002,2,0.5\r\n"
              "17,2,0.5\r\nnot a sample\r\n");
  EXPECT_EQ(c.trial(), 99);
  EXPECT_TRUE(c.captured.messages.empty());
  const std::vector<std::string> bishop = trial_lines(c.file(kTrialBishopSuffix));
  ASSERT_EQ(bishop.size(), 3u);
  EXPECT_EQ(bishop[0].substr(0, 17), "10.0,2.000,0.500,");
  EXPECT_EQ(bishop[1].substr(0, 17), "15.0,0.500,2.000,");
  EXPECT_EQ(bishop[2].substr(0, 17), "20.0,2.000,0.500,");
  const std::vector<std::string> log = trial_lines(c.file(kTrialLogSuffix));
  EXPECT_EQ(log[2].substr(0, 5), "10.0,");
  EXPECT_EQ(log[5], "");
  // The ranked file keeps the times with six decimals.
  EXPECT_EQ(comma_fields(trial_lines(c.file(kTrialRankedSuffix))[4])[2], "9.999950");
}

// No sample in the range: both header rows, the empty line and the empty
// sections; the ranked file holds 4n + 2 counts of 0 after n.
TEST(WaterLevelTrial, NoSampleInTheRange) {
  TrialCase c;
  c.run->design.check_point_count = 2;
  c.run->check_points[1] = c.run->check_points[0];
  c.run->design.point_label_style = 1;  // "Sec.1", "Sec.2"
  c.run->design.trial.time_from = 5.0;
  c.history({{1, 2.0, 0.5}, {2, 2.0, 0.5}});
  EXPECT_EQ(c.trial(), 99);
  const std::string forces = "ΣV,ΣH,ΣMV,ΣMH,μ,,ph,th,pu,wv,wf,tv,mph,mth,mpu,mwv,mwf,mtv,R,Rm,,";
  const std::string factors = "検討点,Fs,Fs(R),時刻,前面水位,背面水位,,越流,津波式,ai,ηf,ηr,αf,αr";
  const std::string overturning = "検討点,Fo,Fo(R),時刻,前面水位,背面水位,,越流,津波式,ai,ηf,ηr,αf,αr";
  const std::string reactions = "p1,p2,b,時刻,前面水位,背面水位,,越流,津波式,ai,ηf,ηr,αf,αr";
  const std::vector<std::string> expected = {
      ",,,,,,,,,,Sec.1,,Sec.2,,,Sec.1" + std::string(21, ',') + "Sec.2" + std::string(21, ',') + "底面反力,,,,,Bishop用,,,",
      "時刻,前面水位,背面水位,水位差,静水位,,,,,,Fs,Fo,Fs,Fo,," + forces + forces + "p1,p2,b,,,H,q,X,B,i",
      "",
      "押し波時", "滑動 最小Fs", factors, "", "転倒 最小Fo", overturning, "",
      "引き波時", "滑動 最小Fs", factors, "", "転倒 最小Fo", overturning, "",
      "",
      "押し波時", "地盤反力 最大", reactions, "",
      "引き波時", "地盤反力 最大", reactions, "",
  };
  EXPECT_EQ(utf8_lines(c.file(kTrialLogSuffix)), expected);
  EXPECT_EQ(c.file(kTrialBishopSuffix), "");
  std::vector<std::string> ranked = {"#0003", "26,1,2,3,4,5", "2"};
  ranked.insert(ranked.end(), 4 * 2 + 2, "0");
  EXPECT_EQ(trial_lines(c.file(kTrialRankedSuffix)), ranked);
  EXPECT_EQ(c.file(kTrialRankedSuffix).substr(c.file(kTrialRankedSuffix).size() - 3), "0\r\n");
}

// ---------------------------------------------------------------------------
// The stop button, at each of the eleven checks of the second of three
// samples: status 1, the first sample's rows in the log and the Bishop file,
// no ranked file (an earlier one is deleted at the start). After the bearing
// check there is none: a stop there takes effect at the next sample's first
// check.

TEST(WaterLevelTrial, AStopAtEachCheckEndsTheRunWithTheFinishedSamples) {
  const std::string checks[] = {"progress",     "reset_all",    "calc_haatsu", "calc_jijyu",
                                "calc_furyoku", "calc_dousui",  "calc_gairyoku", "sum_gairyoku",
                                "calc_antei",   "calc_uragome", "calc_shiji_kihon", "calc_shiji"};
  const std::string order[] = {"reset_all",    "calc_haatsu",   "calc_jijyu",   "calc_furyoku",
                               "calc_dousui",  "calc_gairyoku", "sum_gairyoku", "calc_antei",
                               "calc_uragome", "calc_shiji_kihon", "calc_shiji"};
  for (const std::string& at : checks) {
    SCOPED_TRACE(at);
    TrialCase c;
    c.dir.write("doc_TURES.CSV", "an earlier trial");
    c.history({{0, 2.0, 0.5}, {1, 0.5, 2.0}, {2, 2.0, 0.5}});
    int progress = 0;
    std::vector<std::string> stages;
    set_message_sink([&](const std::string& kind, const std::string&, const std::string& text) {
      if (kind == "PROGRESS" && text.find("計算時刻") != std::string::npos && ++progress == 2 && at == "progress")
        request_stop();
    });
    set_stage_trace([&](const engine::Run&, const std::string& stage) {
      stages.push_back(stage);
      if (progress == 2 && stage == at) request_stop();
    });
    const int status = c.trial();
    set_stage_trace({});
    set_message_sink({});
    const bool stopped = stop_requested();
    clear_stop_request();
    EXPECT_EQ(status, 1);
    EXPECT_TRUE(stopped);
    const size_t finished = at == "calc_shiji" ? 2 : 1;
    EXPECT_EQ(trial_lines(c.file(kTrialLogSuffix)).size(), 2 + finished);
    EXPECT_EQ(trial_lines(c.file(kTrialBishopSuffix)).size(), finished);
    EXPECT_FALSE(c.has(kTrialRankedSuffix));
    // The stages of the finished samples, then those of the stopped one up
    // to the check that stopped it.
    const size_t done = at == "progress" ? 0 : static_cast<size_t>(std::find(std::begin(order), std::end(order), at) - order) + 1;
    EXPECT_EQ(stages.size(), at == "calc_shiji" ? 2 * 11 : 11 + done);
    EXPECT_EQ(progress, at == "calc_shiji" ? 3 : 2);
  }
}

// ---------------------------------------------------------------------------
// Files that cannot be opened or read end the run with -1 and their message.

TEST(WaterLevelTrial, FilesThatCannotBeOpenedOrReadEndTheRun) {
  struct Case {
    const char* name;
    void (*prepare)(TrialCase&);
    std::string message;  // with "<dir>" for the run's folder
    int log_lines;        // -1: no log
  };
  const Case cases[] = {
      {"no DT_PATH", [](TrialCase& c) { std::remove(c.dir.file("DT_PATH").c_str()); },
       "データパスファイル (DT_PATH) がオープンできません。", -1},
      {"no folder for the log", [](TrialCase& c) { testing::write_data_path(c.dir, "missing/doc"); },
       "トライアル結果ファイルがオープンできません。\n  [<dir>/missing/doc_TUTRL.CSV]", -1},
      {"no Bishop file", [](TrialCase& c) { ::mkdir(c.dir.file("doc_TUBSP.CSV").c_str(), 0700); },
       "トライアル結果ファイルがオープンできません。\n  [<dir>/doc_TUBSP.CSV]", 2},
      {"no time history", [](TrialCase& c) { std::remove(c.dir.file("QBTTSU.CAL").c_str()); },
       "時刻歴水位ファイル (QBTTSU.CAL) がオープンできません。", 2},
      {"negative count", [](TrialCase& c) { c.dir.write("QBTTSU.CAL", "T\r\n-2\r\n"); },
       "時刻歴水位ファイル (QBTTSU.CAL) の 2 行目のデータ数 (-2) が負です。\n計算を中止します。", 2},
      {"fewer samples than counted", [](TrialCase& c) { c.history({{0, 2.0, 0.5}}, 3); },
       "時刻歴水位ファイル (QBTTSU.CAL) の 4 行目がありません (データ数 3)。\n計算を中止します。", 3},
      {"not three numbers", [](TrialCase& c) { c.dir.write("QBTTSU.CAL", "T\r\n2\r\n0,2,0.5\r\n1;2;0.5\r\n"); },
       "時刻歴水位ファイル (QBTTSU.CAL) の 4 行目が「時刻,前面水位,背面水位」の形ではありません。\n計算を中止します。", 3},
      {"no ranked file",
       [](TrialCase& c) {
         ::mkdir(c.dir.file("doc_TURES.CSV").c_str(), 0700);
         c.dir.write("doc_TURES.CSV/kept", "");
       },
       "トライアル結果ファイルがオープンできません。\n  [<dir>/doc_TURES.CSV]", 30},  // the whole log
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    TrialCase c;
    c.history({{0, 2.0, 0.5}});
    k.prepare(c);
    EXPECT_EQ(c.trial(), -1);
    std::string message = k.message;
    if (message.find("<dir>") != std::string::npos) message.replace(message.find("<dir>"), 5, c.dir.path());
    ASSERT_EQ(c.captured.messages.size(), 1u);
    EXPECT_EQ(c.captured.messages[0], "error|" + message);
    if (k.log_lines < 0)
      EXPECT_FALSE(c.has(kTrialLogSuffix));
    else
      EXPECT_EQ(static_cast<int>(trial_lines(c.file(kTrialLogSuffix)).size()), k.log_lines);
  }
}

// ---------------------------------------------------------------------------
// A write that fails (a full disk, a file size limit) ends the run with -1 at
// the sample it failed on, naming the file; a failed trial leaves no ranked
// result, neither its own (whole-looking or empty) nor an earlier one.

TEST(WaterLevelTrial, AFailedWriteEndsTheRunWithoutARankedResult) {
  struct Case {
    const char* failing;
    const char* message;
    size_t bishop_lines;  // written before the failure showed
  };
  const Case cases[] = {
      {kTrialLogSuffix, "ファイル (doc_TUTRL.CSV) が作成できません。\n計算を中止します。", 1},
      {kTrialBishopSuffix, "ファイル (doc_TUBSP.CSV) が作成できません。\n計算を中止します。", 1},
      {kTrialRankedSuffix, "ファイル (doc_TURES.CSV) が作成できません。\n計算を中止します。", 3},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.failing);
    TrialCase c;
    c.dir.write("doc_TURES.CSV", "an earlier trial");
    c.history({{0, 2.0, 0.5}, {1, 0.5, 2.0}, {2, 2.0, 0.5}});
    int samples = 0;
    set_message_sink([&](const std::string& kind, const std::string& title, const std::string& text) {
      if (kind == "PROGRESS" && text.find("計算時刻") != std::string::npos) ++samples;
      if (kind == "MSG") c.captured.messages.push_back(title + "|" + text);
    });
    int status = 0;
    text::clear_failed_outputs();  // as every run starts
    {
      const std::string suffix = k.failing;
      fs::ScopedWriteFault full([&](const std::string& path) { return path.ends_with(suffix); });
      status = c.trial();
    }
    text::clear_failed_outputs();
    set_message_sink({});
    EXPECT_EQ(status, -1);
    ASSERT_EQ(c.captured.messages.size(), 1u);
    EXPECT_EQ(c.captured.messages[0], std::string("error|") + k.message);
    EXPECT_FALSE(c.has(kTrialRankedSuffix));
    // The log and the Bishop file fail at the first sample; the ranked file
    // only after the last.
    EXPECT_EQ(samples, k.failing == kTrialRankedSuffix ? 3 : 1);
    EXPECT_EQ(trial_lines(c.file(kTrialBishopSuffix)).size(), k.bishop_lines);
  }
}

// ---------------------------------------------------------------------------
// Where the files go: beside the document named by DT_PATH, under their
// UTF-8 names, also when the CP932 form of the folder holds the byte 0x5C
// ("表" is 0x95 0x5C); an untitled document writes them in the program
// folder.

TEST(WaterLevelTrial, FilesAppearBesideTheDocumentUnderTheirUtf8Names) {
  struct Case { std::string folder, name; };
  for (const Case& k : {Case{"試験表", "防波堤"}, Case{"", "untitled"}}) {
    SCOPED_TRACE(k.name);
    TrialCase c;
    std::string base = c.dir.path();
    if (!k.folder.empty()) {
      base += "/" + k.folder;
      ::mkdir(base.c_str(), 0700);
      ASSERT_NE(text::to_cp932(k.folder).find('\x5c'), std::string::npos);
    }
    c.dir.write("DT_PATH", text::to_cp932(base + "/" + k.name) + "\r\n");
    c.history({{0, 2.0, 0.5}});
    EXPECT_EQ(c.trial(), 99);
    for (const char* suffix : {kTrialLogSuffix, kTrialBishopSuffix, kTrialRankedSuffix}) {
      struct stat st;
      EXPECT_EQ(::stat((base + "/" + k.name + suffix).c_str(), &st), 0) << suffix;
    }
    // No trial file under another name, in either folder.
    std::vector<std::string> names;
    const std::vector<std::string> folders =
        base == c.dir.path() ? std::vector<std::string>{base} : std::vector<std::string>{c.dir.path(), base};
    for (const std::string& folder : folders)
      for (const auto& e : std::filesystem::directory_iterator(folder)) {
        const std::string name = e.path().filename().string();
        if (name.find("_TU") != std::string::npos) names.push_back(name);
      }
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{k.name + "_TUBSP.CSV", k.name + "_TURES.CSV", k.name + "_TUTRL.CSV"}));
  }
}

}  // namespace
}  // namespace qdx::engine
