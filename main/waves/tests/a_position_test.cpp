// The A-position level of the "計 算" buttons and the text of their
// confirmation, without a window. Expected levels worked out by hand from
// A = B - 5·H1/3 / X.
#include "main/waves/a_position.h"

#include <gtest/gtest.h>

namespace qdx::waves {
namespace {

constexpr int16_t kRuleA = 0, kRuleB = 1;

TEST(APositionTest, LevelsFromTheSlopeRoundedByTheDocumentsRule) {
  struct Case {
    int16_t rule, digits;
    double x, h13, b, a;
  };
  const Case cases[] = {
      {kRuleB, 0, 20, 5.0, -10.0, -11.25},      // 5·5/20 = 1.25
      {kRuleB, 0, 0, 5.0, -10.0, -10.0},        // no slope: A = B
      {kRuleB, 0, 0.000009, 5.0, -10.0, -10.0}, // below 0.00001 counts as none
      {kRuleB, 0, 0.00001, 0.000001, -10.0, -10.5},  // the smallest slope used
      {kRuleB, 0, 30, 6.0, -12.0, -13.0},
      {kRuleB, 0, 20, 0.0, 0.0, 0.0},           // cells without a number count as 0
      {kRuleB, 0, 3, 1.0, -10.0, -11.667},      // 5/3 = 1.6666…
      // 5·0.5/1000 = 0.0025: -10.0025 lies half-way between two thousandths.
      {kRuleA, 0, 1000, 0.5, -10.0, -10.002},   // to the even one
      {kRuleB, 0, 1000, 0.5, -10.0, -10.003},   // away from zero
      {kRuleB, 1, 1000, 0.5, -10.0, -10.0},     // two-digit switch: to 0.01
  };
  for (const Case& c : cases) {
    data::RoundingSettings r{c.rule, c.digits};
    EXPECT_NEAR(a_position_level(r, c.x, c.h13, c.b), c.a, 1e-9) << c.x << " " << c.h13 << " " << c.b;
  }
}

TEST(APositionTest, ListLinesOfTideLevelsCasesAndRanks) {
  EXPECT_EQ(tide_line("H.W.L.", -13.0), "  H.W.L. -13.000m");
  EXPECT_EQ(case_line("終局限界／H.W.L.", 0.0), "  終局限界／H.W.L.    0.000m");
  EXPECT_EQ(rank_line(1, -11.25), "  No.01    -11.250m");
  EXPECT_EQ(rank_line(16, 2.5), "  No.16    2.500m");
  EXPECT_EQ(tide_line("L.W.L.", -0.0), "  L.W.L. 0.000m");
}

TEST(APositionTest, TheConfirmationNamesTheSlopeTheQuestionAndEveryLine) {
  EXPECT_EQ(a_position_message(30, kTideQuestion, {"  H.W.L. -13.000m"}),
            "水深ｈにおける地盤高 , 海底面勾配1/30.0より、\r\n"
            "以下の潮位の「hbにおける地盤高(A位置標高)」を書き換えますか？\r\n"
            "  H.W.L. -13.000m\r\n");
  EXPECT_EQ(a_position_message(12.345, kCaseQuestion, {}),
            "水深ｈにおける地盤高 , 海底面勾配1/12.3より、\r\n"
            "以下のケースの「hbにおける地盤高(A位置標高)」を書き換えますか？\r\n");
}

}  // namespace
}  // namespace qdx::waves
