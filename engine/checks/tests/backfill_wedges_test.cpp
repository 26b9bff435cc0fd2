// The backfill's resistance by trial wedges: the trial angles, the governing
// wedge, the table of every trial and a backfill that offers no resistance.
// Expected values: backfill_hand_check.py.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/checks/backfill_wedges.h"
#include "engine/checks/tests/backfill_fixture.h"
#include "engine/checks/tests/check_fixture.h"
#include "platform/text/cp932.h"

namespace qdx::engine::testing {
namespace {

TEST(BackfillWedges, TrialAnglesStartAtTheMoundCornerThenRunOverWholeDegreesTo90) {
  struct Row {
    double h2, d3;
    size_t count;
    double first, second;
  } rows[] = {
      {0, 0, 91, 0, 1},                             // no mound
      {0.0001, 2, 91, 0, 1},                        // a mound this thin does not count
      {1, 0.0001, 91, 0, 1},
      {1, 2, 118, -26.565051177077989, -26},        // atan(-1/2)
      {2, 2, 136, -45, -44},                        // a whole start is not repeated
  };
  engine::Run run;
  for (const Row& r : rows) {
    const std::vector<double> a = backfill_trial_angles(run, r.h2, r.d3);
    ASSERT_EQ(a.size(), r.count) << r.h2 << " " << r.d3;
    EXPECT_NEAR(a[0], r.first, 1e-12);
    EXPECT_EQ(a[1], r.second);
    EXPECT_EQ(a.back(), 90.0);
    for (size_t i = 2; i < a.size(); ++i) EXPECT_EQ(a[i] - a[i - 1], 1.0);
  }
}

// A rectangle 5 wide and 4 high without mound: the flat wedge is the whole
// backfill, R = μ2 γ' d1 h1 = 0.6 × 10 × 5 × 4; every steeper trial is stronger.
TEST(BackfillWedges, TheFlatWedgeOfARectangleGovernsAndEveryTrialIsTabled) {
  BackfillCase c;
  c.values(3, {-6, 5, 5, 18, 10, 0.6});
  calc_uragome_kusabi(*c.run, 0, 0, 0, c.b, c.t);
  const BackfillResult& b = c.b;
  EXPECT_EQ(b.method, 2);
  EXPECT_EQ(b.no_positive_wedge, 0);
  EXPECT_EQ(b.theta_deg, 0);
  EXPECT_NEAR(b.r, 120.0, 1e-9);
  EXPECT_NEAR(b.area, 20.0, 1e-12);
  EXPECT_NEAR(b.weight, 200.0, 1e-12);
  EXPECT_NEAR(b.d4, 5.0, 1e-12);
  EXPECT_EQ(b.d_top, 0);
  EXPECT_EQ(b.wedge_flag, 0);
  EXPECT_EQ(b.tan_angle, 0);
  EXPECT_NEAR(b.h1, 4.0, 1e-12);
  EXPECT_NEAR(b.friction_angle, 30.963756532073521, 1e-9);  // atan 0.6
  EXPECT_EQ(b.gamma, 18);
  EXPECT_EQ(b.gamma_sub, 10);
  EXPECT_NEAR(b.fs, 1.440, 1e-9);  // (0.6 × 1000 + 120) / 500
  EXPECT_EQ(b.fs_judge, kJudgeOk);

  const std::vector<std::string> l = crlf_lines(c.dir.read("裏込抵抗計算結果00A.CSV"));
  ASSERT_EQ(l.size(), 8u + 91u);
  const char* head[8] = {"裏込め高さ h1,4.00000000", "底面幅 d1,5.00000000",   "天端幅 d2,5.00000000",
                         "マウンド厚 h2,0.00000000", "マウンド底面幅 d3,0.00000000", "γ',10.00000000",
                         "",                         "θ,A,R,d4,背面or天端,Rδ"};
  for (int i = 0; i < 8; ++i) EXPECT_EQ(l[i], text::to_cp932(head[i])) << i;
  EXPECT_EQ(l[8], "0.00000000,20.00000000,120.00000000,5.00000000,0,142.98813283");
  EXPECT_EQ(l[9].substr(0, 26), "1.00000000,19.78181169,123");
  EXPECT_EQ(l.back().substr(0, 12), "90.00000000,");
  EXPECT_EQ(fields(l.back())[4], "1");  // the vertical line reaches the top surface
}

// With γ' = 0 no wedge weighs anything: the backfill counts for nothing, not
// for the start value of the search.
TEST(BackfillWedges, NoPositiveWedgeGivesNoResistanceAndTheFirstTrial) {
  BackfillCase c;
  c.point().mound_width = 2, c.point().mound_thickness = 1;
  c.values(3, {-6, 5, 5, 18, 0, 0.6});
  calc_uragome_kusabi(*c.run, 0, 16, 2, c.b, c.t);
  const BackfillResult& b = c.b;
  EXPECT_EQ(b.no_positive_wedge, 1);
  EXPECT_EQ(b.r, 0);
  EXPECT_NEAR(b.theta_deg, -26.565051177077989, 1e-12);
  EXPECT_NEAR(b.tan_angle, -0.5, 1e-12);
  EXPECT_EQ(b.weight, 0);
  EXPECT_NEAR(b.fs, 1.200, 1e-9);  // 0.6 × 1000 / 500
  EXPECT_EQ(b.fs_judge, kJudgeOk);
  // The tsunami design check: fd ΣVd / (γa ΣHd) = 0.6 × 900 / (1.1 × 550).
  EXPECT_NEAR(b.resistance, 540.0, 1e-9);
  EXPECT_NEAR(b.action, 605.0, 1e-9);
  EXPECT_NEAR(b.ratio, 0.892, 1e-9);
  EXPECT_EQ(b.ratio_judge, kJudgeNg);
  EXPECT_EQ(crlf_lines(c.dir.read("裏込抵抗計算結果16A.CSV")).size(), 8u + 118u);
}

// Without friction on the slip plane (tan δm = 0) the 75° trial divides Rδ by
// 1 + tan 75° tan(−15°) = 0: the table would print it as inf, so the stage
// stops there, naming the value.
TEST(BackfillWedges, ATrialValueThatIsNotFiniteStopsTheStageNamingIt) {
  BackfillCase c;
  c.values(3, {-6, 5, 5, 18, 10, 0});
  Captured captured;
  EXPECT_EQ(ending_status([&] { calc_uragome_kusabi(*c.run, 0, 0, 0, c.b, c.t); }), -1);
  ASSERT_EQ(captured.messages.size(), 1u);
  EXPECT_NE(captured.messages[0].find("(θ=75° の試行くさびの Rδ が有限の数値になりません)"), std::string::npos)
      << captured.messages[0];
  EXPECT_FALSE(c.dir.exists("裏込抵抗計算結果00A.CSV"));
}

}  // namespace
}  // namespace qdx::engine::testing
