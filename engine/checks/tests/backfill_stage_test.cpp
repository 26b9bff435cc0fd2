// The backfill stage: cleared records, the cases and kinds it computes, the
// block and wave-height resistances, the common sliding judgement and the
// shapes it refuses. Expected values: backfill_hand_check.py.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/checks/backfill_failure.h"
#include "engine/checks/backfill_stage.h"
#include "engine/checks/tests/backfill_fixture.h"
#include "engine/checks/tests/check_fixture.h"

namespace qdx::engine::testing {
namespace {

TEST(BackfillStage, AClearedRecordHoldsOnlyTheStartFactors) {
  BackfillResult b;
  b.method = 2, b.r = 5, b.fs = 1.3, b.no_positive_wedge = 1;
  clear_uragome_result(b);
  EXPECT_EQ(b.method, 0);
  EXPECT_EQ(b.r, 0);
  EXPECT_EQ(b.fs, 0);
  EXPECT_EQ(b.no_positive_wedge, 0);
  EXPECT_EQ(b.mu_factor, 1.0);
  EXPECT_EQ(b.gamma_r, 1.0);
  EXPECT_EQ(b.gamma_a, 1.2);
}

// Kinds 3 to 5 only where the wall is pushed towards the harbour (wave crest,
// tsunami push); the provisional backfill in every studied case.
TEST(BackfillStage, EachKindRunsOnItsCasesAndSetsTheCaseFlag) {
  BackfillCase c;
  auto results = std::make_unique<CheckResults>();
  DesignConditions& dc = c.run->design;
  dc.check_point_count = 5;
  for (auto& slot : dc.case_switch)
    for (int& s : slot) s = kCaseSkipped;
  for (int pattern = 0; pattern < kLoadPatterns; ++pattern) dc.case_switch[0][pattern] = kCaseStudied;
  dc.case_switch[1][kCrest] = kCaseStudied;
  const int kinds[5] = {3, 4, 5, 2, 1};
  for (int p = 0; p < 5; ++p) {
    CheckPoint& cp = c.run->check_points[p];
    cp = c.point();
    cp.backfill_kind = kinds[p];
    const double v[7] = {-6, 5, 5, 18, 10, 30, 15};
    for (int i = 0; i < 7; ++i) cp.backfill_values[i] = v[i];
    if (kinds[p] == 4) cp.backfill_values[0] = 2, cp.backfill_values[1] = 1, cp.backfill_values[2] = 1;
  }
  results->cases[kTrough].backfill[0].method = 9;  // left from an earlier run
  calc_uragome(*c.run, *results);
  const int expected[kLoadPatterns][5] = {
      {2, 3, 4, 1, 0},  // crest
      {0, 0, 0, 1, 0},  // trough
      {0, 0, 0, 1, 0},  // earthquake, sea side
      {0, 0, 0, 1, 0},  // earthquake, harbour side
      {2, 3, 4, 1, 0},  // tsunami push
      {0, 0, 0, 1, 0},  // tsunami pull
  };
  for (int j = 0; j < kLoadPatterns; ++j) {
    for (int p = 0; p < 5; ++p) EXPECT_EQ(results->cases[j].backfill[p].method, expected[j][p]) << j << " " << p;
    EXPECT_EQ(results->cases[j].backfill_flag, 1) << j;
  }
  EXPECT_EQ(results->cases[6].backfill[0].method, 2);  // slot 1 crest
  EXPECT_EQ(results->cases[6 + kTrough].backfill_flag, 0);  // not studied
  EXPECT_TRUE(c.dir.exists("裏込抵抗計算結果06A.CSV"));
  EXPECT_FALSE(c.dir.exists("裏込抵抗計算結果01A.CSV"));

  // Without the provisional backfill the trough has nothing computed.
  c.run->check_points[3].backfill_kind = 1;
  calc_uragome(*c.run, *results);
  EXPECT_EQ(results->cases[kTrough].backfill_flag, 0);
  EXPECT_EQ(results->cases[kTrough].backfill[3].method, 0);
  EXPECT_EQ(results->cases[kTrough].backfill[3].gamma_a, 1.2);
  EXPECT_EQ(results->cases[kCrest].backfill_flag, 1);
}

TEST(BackfillStage, ConcreteBlocksResistWithTheirWeightOnTheRubble) {
  struct Row {
    int situation;
    double rd, resistance, action, ratio;
    int ratio_judge;
  } rows[] = {
      {0, 43.533, 643.533, 600.0, 1.072, kJudgeOk},   // γr 0.9, γa 1.2 on ValueColumn 0
      {2, 46.435, 586.435, 605.0, 0.969, kJudgeNg},   // tsunami: γr 0.96, γa 1.1 on ValueColumn 1
  };
  for (const Row& r : rows) {
    BackfillCase c;
    c.values(4, {2.5, 1.3, 2, 18, 12.1, 0.615});
    calc_uragome_houkai(*c.run, 0, r.situation, c.b, c.t);
    const BackfillResult& b = c.b;
    EXPECT_EQ(b.method, 3);
    EXPECT_NEAR(b.area, 6.5, 1e-12);
    EXPECT_NEAR(b.weight, 78.65, 1e-9);
    EXPECT_NEAR(b.r, 48.370, 1e-9);
    EXPECT_EQ(b.n, 2);
    EXPECT_EQ(b.b, 2.5);
    EXPECT_EQ(b.hb, 1.3);
    EXPECT_EQ(b.mu_b, 0.615);
    EXPECT_NEAR(b.fs, 1.296, 1e-9);
    EXPECT_EQ(b.fs_judge, kJudgeOk);
    EXPECT_NEAR(b.fd, 0.6, 1e-12);
    EXPECT_NEAR(b.rd, r.rd, 1e-9) << r.situation;
    EXPECT_NEAR(b.resistance, r.resistance, 1e-9);
    EXPECT_NEAR(b.action, r.action, 1e-9);
    EXPECT_NEAR(b.ratio, r.ratio, 1e-9);
    EXPECT_EQ(b.ratio_judge, r.ratio_judge);
    EXPECT_EQ(b.ratio_required, 1.0);
    EXPECT_EQ(b.fs_required, 1.2);
  }
}

// Backfill 3 high, 6 and 4 wide, γ' 10 (W = 150) on water 8 deep.
TEST(BackfillStage, TheWaveHeightRuleByStandardBreakingAndMaterial) {
  struct Row {
    int standard, breaking;
    double h13, hmax;
    int material;
    double h, mu_dash, r;
  } rows[] = {
      {1, 0, 2.0, 3.0, 0, 3.0, 0.9, 135.0},        // H/h below 0.5
      {1, 0, 2.0, 3.0, 1, 3.0, 0.4, 60.0},
      {1, 0, 2.0, 6.0, 0, 6.0, 0.95, 142.5},       // H/h = 0.75
      {1, 1, 2.5, 9.0, 0, 4.5, 0.9125, 136.875},   // not affected by breaking: 1.8 H1/3
      {2, 0, 6.0, 1.0, 0, 6.0, 0.95, 142.5},       // fishing port: H1/3
  };
  for (const Row& r : rows) {
    BackfillCase c;
    c.run->design.design_standard = r.standard;
    c.run->design.wave[0].breaking_influence = r.breaking;
    c.run->design.wave[0].wave_h13 = r.h13;
    c.run->design.wave[0].wave_hmax = r.hmax;
    c.values(5, {-7, 6, 4, 18, 10});
    c.point().backfill_material = r.material;
    calc_uragome_hakou(*c.run, 0, 0, c.b, c.t);
    const BackfillResult& b = c.b;
    EXPECT_EQ(b.method, 4);
    EXPECT_NEAR(b.h1, 3.0, 1e-12);
    EXPECT_NEAR(b.depth, 8.0, 1e-12);
    EXPECT_NEAR(b.area, 15.0, 1e-12);
    EXPECT_NEAR(b.wave_height, r.h, 1e-9) << r.h13;
    EXPECT_NEAR(b.mu_dash, r.mu_dash, 1e-12) << r.h13;
    EXPECT_NEAR(b.r, r.r, 1e-9) << r.h13;
    EXPECT_EQ(b.material, r.material);
  }
  BackfillCase c;
  c.run->design.wave[0].wave_hmax = 3.0;
  c.values(5, {-7, 6, 4, 18, 10});
  calc_uragome_hakou(*c.run, 0, 0, c.b, c.t);
  EXPECT_EQ(c.b.mu_dash, 0.9);  // exactly, not by a rounding
}

TEST(BackfillStage, AValueWithinATenThousandthOfItsRequirementPasses) {
  EXPECT_EQ(judge_backfill(1.19995, 1.2), kJudgeOk);
  EXPECT_EQ(judge_backfill(1.2, 1.2), kJudgeOk);
  EXPECT_EQ(judge_backfill(1.1998, 1.2), kJudgeNg);
  EXPECT_EQ(judge_backfill(0.0, 1.0), kJudgeNg);
}

TEST(BackfillStage, AVanishingActionLeavesTheFactorUncomputed) {
  for (double h : {0.0, 4e-6, -4e-6}) {
    BackfillCase c;
    c.t.sum_h[0] = h;
    c.values(4, {2.5, 1.3, 2, 18, 12.1, 0.615});
    calc_uragome_houkai(*c.run, 0, 0, c.b, c.t);
    EXPECT_EQ(c.b.fs, 0) << h;
    EXPECT_EQ(c.b.fs_judge, kJudgeNotComputed) << h;
    EXPECT_EQ(c.b.ratio, 0) << h;
    EXPECT_EQ(c.b.ratio_judge, kJudgeNotComputed) << h;
  }
}

// Shapes and soils whose formulas would divide by zero or take the root of
// a negative number end the run naming the case and the check point.
TEST(BackfillStage, ShapesThatCannotBeComputedEndTheRun) {
  struct Row {
    const char* what;
    int kind, pattern;
    double v[7];
    double kdash, wall_bottom;
    const char* case_name;
  } rows[] = {
      {"phi 0 (phi <= theta_k)", 2, kCrest, {-4, 8, 4, 18, 10, 0, 15}, 0, -7, "水位1、波の山"},
      {"phi below the seismic angle", 2, kSeaQuake, {-4, 8, 4, 18, 10, 5, 15}, 0.1, -7, "水位1、港外側"},
      {"kind 2 height 0", 2, kCrest, {-10, 8, 4, 18, 10, 30, 15}, 0, -7, "水位1、波の山"},
      {"phi + delta = 90 on side 0", 2, kCrest, {-4, 8, 4, 18, 10, 60, 30}, 0, -7, "水位1、波の山"},
      {"kind 2 split with gamma' 0", 2, kCrest, {3, 8, 4, 18, 0, 30, 15}, 0, -7, "水位1、波の山"},
      {"kind 2 denominator of X", 2, kCrest, {-4, 1, 16.915119363395226, 18, 10, 30, 15}, 0, -7, "水位1、波の山"},
      {"kind 3 height 0.00005", 3, kCrest, {-9.99995, 5, 5, 18, 10, 0.6}, 0, -7, "水位1、波の山"},
      {"kind 3 denominator of x at 45 degrees", 3, kCrest, {-9, 1, 2, 18, 10, 0.6}, 0, -7, "水位1、波の山"},
      {"kind 5 no water at the wall", 5, kPush, {-7, 6, 4, 18, 10}, 0, 1.0, "水位1、押し波"},
  };
  for (const Row& r : rows) {
    BackfillCase c;
    auto results = std::make_unique<CheckResults>();
    c.run->design.case_switch[0][r.pattern] = kCaseStudied;
    c.run->wall_bottom_level = r.wall_bottom;
    c.point().apparent_seismic_k = r.kdash;
    c.point().backfill_kind = r.kind;
    for (int i = 0; i < 7; ++i) c.point().backfill_values[i] = r.v[i];
    EXPECT_EQ(ending_status([&] { calc_uragome(*c.run, *results); }), -1) << r.what;
    ASSERT_EQ(c.captured.messages.size(), 1u) << r.what;
    EXPECT_EQ(c.captured.messages[0], std::string("error|裏込抵抗の計算ができません。\n") + r.case_name +
                                          " a点\n裏込めの形状と土質定数を確認して下さい。")
        << r.what;
  }
}

// The caisson of check_fixture.h with a provisional backfill 6 high under
// water behind its base point: on the crest (side 0) the base takes MH =
// 955.448 in ΣMv, on the harbour-side earthquake (side 1) PH = 52.334 in ΣH
// and MH = 104.668 in ΣMh, when the option asks for it.
TEST(BackfillStage, TheBaseReactionTakesTheProvisionalBackfillWhenAsked) {
  BaseReaction base[2][2];  // [option][crest, harbour-side earthquake]
  for (int option = 0; option < 2; ++option) {
    CaissonCase c;
    c.run->design.backfill_in_bearing = option;
    CheckPoint& p = c.run->check_points[0];
    p.backfill_kind = 2;
    const double v[7] = {-4, 8, 4, 18, 10, 30, 15};
    for (int i = 0; i < 7; ++i) p.backfill_values[i] = v[i];
    sum_gairyoku(*c.run, *c.sums, *c.results);
    calc_antei(*c.run, *c.results);
    calc_uragome(*c.run, *c.results);
    calc_shiji_kihon(*c.run, *c.results);
    calc_shiji(*c.run, *c.results);
    base[option][0] = c.results->bearing[kCrest].base;
    base[option][1] = c.results->bearing[kHarbourQuake].base;
    EXPECT_NEAR(c.results->cases[kCrest].backfill[0].mh, 955.448, 1e-9);
  }
  EXPECT_NEAR(base[0][0].mv, 27113.333, 1e-6);  // caisson_hand_check.py
  EXPECT_NEAR(base[1][0].mv - base[0][0].mv, 955.448, 1e-6);
  EXPECT_NEAR(base[1][0].h - base[0][0].h, 0, 1e-9);
  EXPECT_NEAR(base[1][1].h - base[0][1].h, 52.334, 1e-6);
  EXPECT_NEAR(base[1][1].mh - base[0][1].mh, 104.668, 1e-6);
  EXPECT_NEAR(base[1][1].v - base[0][1].v, 0, 1e-9);  // no vertical component without the switch
}

}  // namespace
}  // namespace qdx::engine::testing
