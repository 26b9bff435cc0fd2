// The anchor method: required tensions, the design tension, the choice from
// the catalogue, the anchor forces and the fixing length, all worked by hand
// in anchor_fixture.h and below.
#include <gtest/gtest.h>

#include "engine/checks/tests/anchor_fixture.h"

namespace qdx::engine::testing {
namespace {

TEST(AnchorMethod, HandWorkedTensionChoiceForcesAndFixingLength) {
  AnchorCase c;
  c.hand_totals();
  c.antei();
  const AnchorDesign& a = c.anchor();
  EXPECT_DOUBLE_EQ(a.ts[kCrest][0], 100.0);
  EXPECT_EQ(a.to[kCrest][0], 0);
  EXPECT_EQ(a.present, 1);
  EXPECT_DOUBLE_EQ(a.t[0], 100.0);
  EXPECT_EQ(a.t[1], 0);
  EXPECT_EQ(a.t[2], 0);
  EXPECT_DOUBLE_EQ(a.tv[0], 100.0);
  EXPECT_EQ(a.th[0], 0);
  EXPECT_DOUBLE_EQ(a.tl[0], 250.0);  // 2.5 m × 100 kN/m
  EXPECT_EQ(a.chosen, 1);            // Tas 250.0 is not above 250.000
  // La1 = 250000 / (100 π × 1.0) = 795.77; La2 = 250000 × 2.5 / (135 π × 0.6)
  // = 2456.09; up to 0.5 m: 2.5 m, below the minimum 4.5 m.
  EXPECT_DOUBLE_EQ(a.la1[0], 795.8);
  EXPECT_DOUBLE_EQ(a.la2[0], 2456.1);
  EXPECT_EQ(a.la1[1], 0);
  EXPECT_DOUBLE_EQ(a.fixing_computed, 2.5);
  EXPECT_DOUBLE_EQ(a.fixing_adopted, 4.5);

  const ForceTotals& t = c.crest().totals[0];
  EXPECT_EQ(t.anchor_used[0], 1);
  EXPECT_DOUBLE_EQ(t.anchor_tv[0], 100.0);
  EXPECT_EQ(t.anchor_th[0], 0);
  EXPECT_DOUBLE_EQ(t.anchor_tv_moment[0], 500.0);  // ax 5 × 100
  EXPECT_EQ(t.anchor_th_moment[0], 0);

  ASSERT_EQ(c.captured.messages.size(), 1u);
  EXPECT_EQ(c.captured.messages[0],
            "アンカー種別|選択されたアンカー[B]\n\n   波圧時  250.000(kN)      Tas= 250.1(kN)    \n"
            "   地震時    ----- (kN)\n   津波時    ----- (kN)");
}

// Fs and Fo before anchors are those of the first pass; the second pass
// counts the anchor in ValueColumn 0 only.
TEST(AnchorMethod, FactorsBeforeAndAfterTheAnchor) {
  AnchorCase c;
  c.hand_totals();
  c.antei();
  const StabilityResult& s = c.crest().stability[0];
  EXPECT_DOUBLE_EQ(s.fs_before[0], 1.14);  // 0.6 × 1900 / 1000
  EXPECT_EQ(s.fs_before_judge[0], kJudgeNg);
  EXPECT_DOUBLE_EQ(s.fs[0], 1.2);          // 0.6 × 2000 / 1000
  EXPECT_EQ(s.fs_judge[0], kJudgeOk);
  EXPECT_DOUBLE_EQ(s.fo_before[0], 3.0);   // 30000 / 10000
  EXPECT_DOUBLE_EQ(s.fo[0], 3.05);         // (30000 + 500) / 10000
  for (int k = 1; k < kValueColumns; ++k) {
    EXPECT_EQ(s.fs[k], s.fs_before[k]) << k;
    EXPECT_EQ(s.fo[k], s.fo_before[k]) << k;
    EXPECT_EQ(c.crest().totals[0].anchor_tv[k], 0) << k;
  }
}

// The closed forms, with α 0 (sin 0, cos 1) so that every denominator is
// exact: a case that needs no anchor, or that the anchor cannot help, gets 0.
TEST(AnchorMethod, ClosedFormsGiveZeroWhenTheAnchorIsNotNeededOrCannotHelp) {
  struct Row { int mode, side; double sum_v, sum_h, sum_mv, sum_mh, ay, tension; const char* why; };
  const Row rows[] = {
      {0, 1, 1000, 1000, 0, 0, 0, 500, "(1200 - 600) / 1.2"},
      {0, 0, 1000, 1000, 0, 0, 0, 0, "600 / -1.2: the anchor adds to the action"},
      {0, 0, 3000, 1000, 0, 0, 0, 0, "-600 / -1.2: met without anchor"},
      {0, 1, 1000, 500, 0, 0, 0, 0, "600 - 600 = 0"},
      {1, 0, 0, 0, 9000, 10000, 0, 0, "3000 / 0"},
      {1, 0, 0, 0, 9000, 10000, -2, 1250, "3000 / (1.2 × 2)"},
      {1, 1, 0, 0, 9000, 10000, 2, 1250, "3000 / (1.2 × 2)"},
      {1, 0, 0, 0, 9000, 10000, 2, 0, "3000 / -2.4"},
      {1, 0, 0, 0, 15000, 10000, 2, 0, "-3000 / -2.4: met without anchor"},
  };
  for (const Row& r : rows) {
    AnchorTensionCase c;
    c.mode = r.mode, c.side = r.side, c.alpha = 0, c.mu_d = 0.6;
    c.sum_v = r.sum_v, c.sum_h = r.sum_h, c.sum_mv = r.sum_mv, c.sum_mh = r.sum_mh;
    c.ax = 3, c.ay = r.ay, c.required = 1.2;
    EXPECT_DOUBLE_EQ(closed_form_tension(c), r.tension) << r.why;
  }
}

// Side 1, α 0: F = 600 / (1000 − T), which reaches 1.2 at T = 500.
TEST(AnchorMethod, RefinementStepsUpToTheRequirementAndSaysWhenItCannot) {
  RunInFolder r;
  AnchorTensionCase c;
  c.mode = 0, c.side = 1, c.alpha = 0, c.mu_d = 0.6, c.sum_v = 1000, c.sum_h = 1000, c.required = 1.2;
  const RefinedTension at_need = calc_anchor_tension(*r.run, c, 500);
  EXPECT_TRUE(at_need.met);
  EXPECT_DOUBLE_EQ(at_need.t, 500);
  const RefinedTension near = calc_anchor_tension(*r.run, c, 499.998);  // 600 / 500.002 = 1.19999
  EXPECT_TRUE(near.met);
  EXPECT_NEAR(near.t, 500.0, 1e-9);
  const RefinedTension far = calc_anchor_tension(*r.run, c, 100);
  EXPECT_FALSE(far.met);
  EXPECT_NEAR(far.t, 101.0, 1e-9);  // 1000 steps of 0.001
}

// A required factor between two steps of the factor's rounding: with ΣV
// 3900, ΣH 2000 and Fs 1.2006 the closed form gives (2401.2 - 2340) / 0.6
// = 102.000, but the factor, rounded down to 0.001, reaches 1.201 only at
// 0.6 (3900 + T) / 2000 = 1.201, T = 103.333: after its 1000 steps the
// refinement stops at 103.000 short of it. The case goes on with that
// tension, the anchor holding 2.5 × 103 = 257.5 kN, and its second check
// gives Fs = 0.6 × 4003 / 2000 = 1.2009, rounded 1.200: NG. The run says so
// once and goes on.
TEST(AnchorMethod, ATensionShortOfTheRequirementIsKeptAndJudged) {
  AnchorCase c;
  c.set_totals(kCrest, 0, 3900, 2000, 30000, 10000);
  c.run->design.safety_factor[0][0] = 1.2006;
  c.results->cases[kCrest].stability[0].fs_required[0] = 1.2006;
  c.catalogue({300.0});
  EXPECT_EQ(ending_status([&] { c.antei(); }), 99);
  EXPECT_NEAR(c.anchor().ts[kCrest][0], 103.0, 1e-9);
  EXPECT_NEAR(c.anchor().t[0], 103.0, 1e-9);
  EXPECT_EQ(c.anchor().chosen, 0);
  const StabilityResult& s = c.crest().stability[0];
  EXPECT_DOUBLE_EQ(s.fs[0], 1.2);
  EXPECT_EQ(s.fs_judge[0], kJudgeNg);
  EXPECT_DOUBLE_EQ(s.fs_before[0], 1.17);  // 0.6 × 3900 / 2000
  ASSERT_EQ(c.captured.messages.size(), 2u);
  EXPECT_EQ(c.captured.messages[0],
            "アンカー工法による検討|必要アンカー張力の計算で所要の安全率に達しませんでした。\n"
            "  H.W.L.  +1.000m 波圧時－波の山  a点  滑動\n\nアンカー諸元、壁体構成等を見直して下さい。");
  EXPECT_EQ(c.captured.messages[1].rfind("アンカー種別|選択されたアンカー[A]", 0), 0u);
}

TEST(AnchorMethod, NoEntryStrongEnoughEndsTheRun) {
  AnchorCase c;
  c.hand_totals();
  c.catalogue({100.0, 250.0});
  EXPECT_EQ(ending_status([&] { c.antei(); }), -1);
  ASSERT_EQ(c.captured.messages.size(), 1u);
  EXPECT_EQ(c.captured.messages[0],
            "アンカー工法による検討|必要張力を満足するアンカーが見つかりませんでした。\n   波圧時  250.000(kN)\n"
            "   地震時    ----- (kN)\n   津波時    ----- (kN)\n\nアンカー諸元、壁体構成等を見直して下さい。");
}

TEST(AnchorMethod, AnEntryWithoutDiameterEndsTheRun) {
  AnchorCase c;
  c.hand_totals();
  c.run->anchors.entries[1].anchor_body_size = 0;
  EXPECT_EQ(ending_status([&] { c.antei(); }), -1);
  ASSERT_EQ(c.captured.messages.size(), 2u);
  EXPECT_EQ(c.captured.messages[1].rfind("error|アンカー[B]の径が0のため定着長を計算できません。", 0), 0u);
}

TEST(AnchorMethod, NoTensionNeededCancelsTheAnchor) {
  AnchorCase c;
  c.set_totals(kCrest, 0, 2000, 1000, 30000, 10000);  // Fs 1.2 without anchor
  c.antei();
  const AnchorDesign& a = c.anchor();
  EXPECT_EQ(a.present, 0);
  EXPECT_EQ(a.chosen, -1);
  EXPECT_EQ(a.fixing_adopted, 0);
  EXPECT_EQ(c.crest().totals[0].anchor_used[0], 0);
  EXPECT_EQ(c.crest().totals[0].anchor_tv[0], 0);
  EXPECT_EQ(c.crest().stability[0].fs[0], c.crest().stability[0].fs_before[0]);
  ASSERT_EQ(c.captured.messages.size(), 1u);
  EXPECT_EQ(c.captured.messages[0],
            "アンカー工法による検討|壁体自重で安全率を満足するため、アンカー張力を考慮した検討をキャンセルします。");
}

// A typed tension above 0.0001 replaces the computed one, even a smaller
// one, also in a situation without studied cases.
TEST(AnchorMethod, TypedDesignTensions) {
  struct Row { double typed[kSituations]; double t[kSituations]; double tl[kSituations]; };
  const Row rows[] = {
      {{0.0001, 0, 0}, {100, 0, 0}, {250, 0, 0}},
      {{50, 0, 0}, {50, 0, 0}, {125, 0, 0}},
      {{0, 80, 0}, {100, 80, 0}, {250, 200, 0}},
  };
  for (const Row& r : rows) {
    AnchorCase c;
    c.hand_totals();
    for (int s = 0; s < kSituations; ++s) c.run->design.anchor.tension[s] = r.typed[s];
    c.antei();
    for (int s = 0; s < kSituations; ++s) {
      EXPECT_DOUBLE_EQ(c.anchor().t[s], r.t[s]) << s;
      EXPECT_DOUBLE_EQ(c.anchor().tl[s], r.tl[s]) << s;
    }
    EXPECT_DOUBLE_EQ(c.crest().totals[0].anchor_tv[0], r.t[0]);
  }
}

// "検討点毎に設定": a point whose switch is 0 neither asks for a tension nor
// gets the anchor, and keeps its factors.
TEST(AnchorMethod, PointsLeftOutKeepTheirFactors) {
  AnchorCase c;
  c.second_point();
  c.hand_totals(0);
  c.set_totals(kCrest, 1, 1000, 1000, 30000, 10000);  // would need (1200 - 600) / 0.6 = 1000
  c.run->design.anchor.anchor_all_points = 1;
  c.run->design.anchor.point_switch[0] = 1;
  c.antei();
  EXPECT_DOUBLE_EQ(c.anchor().t[0], 100.0);
  EXPECT_EQ(c.anchor().ts[kCrest][1], 0);
  const ForceTotals& left_out = c.crest().totals[1];
  EXPECT_EQ(left_out.anchor_used[0], 0);
  EXPECT_EQ(left_out.anchor_tv[0], 0);
  EXPECT_EQ(left_out.anchor_tv_moment[0], 0);
  const StabilityResult& s = c.crest().stability[1];
  EXPECT_DOUBLE_EQ(s.fs[0], 0.6);
  EXPECT_EQ(s.fs[0], s.fs_before[0]);
  EXPECT_EQ(s.fo[0], s.fo_before[0]);
  EXPECT_DOUBLE_EQ(c.crest().totals[0].anchor_tv[0], 100.0);
}

TEST(AnchorMethod, WithoutStressesTheFixingLengthIsTheMinimum) {
  AnchorCase c;
  c.hand_totals();
  c.run->design.anchor.tau_a = 0.00009, c.run->design.anchor.tau = 0;
  c.antei();
  EXPECT_EQ(c.anchor().la1[0], 0);
  EXPECT_EQ(c.anchor().la2[0], 0);
  EXPECT_EQ(c.anchor().fixing_computed, 0);
  EXPECT_DOUBLE_EQ(c.anchor().fixing_adopted, 4.5);
}

// A fixing length above the minimum is adopted: with a minimum of 2.0 m the
// 2.5 m of the hand case.
TEST(AnchorMethod, AComputedLengthAboveTheMinimumIsAdopted) {
  AnchorCase c;
  c.hand_totals();
  c.run->design.anchor.min_length = 2.0;
  c.antei();
  EXPECT_DOUBLE_EQ(c.anchor().fixing_adopted, 2.5);
}

}  // namespace
}  // namespace qdx::engine::testing
