// φ of the layers from N-values, their means and the plot bounds, without a
// widget. Hand check of the worked rows (elevation; N; unit weight):
//   0.00 | -2.00; 10; 10.00 | -5.00; 25; 10.00 | -8.00; 30; 9.00
//   thickness 2, 3, 3
//   σv' 0 + 2·10 = 20.00, 20 + 3·10 = 50.00, 50 + 3·9 = 77.00
//   φ1 = 25 + 3.2·√(1000/90)  = 25 + 3.2·3.3333 = 35.667 → 35.7
//   φ2 = 25 + 3.2·√(2500/120) = 25 + 3.2·4.5644 = 39.606 → 39.6
//   φ3 = 25 + 3.2·√(3000/147) = 25 + 3.2·4.5175 = 39.456 → 39.5
//   mean φ (35.7 + 39.6 + 39.5) / 3 = 38.27 → 38.3; mean N 65 / 3 = 21.67 → 21.7
//   one weight 10.00 for all: σv'3 = 80.00, φ3 = 25 + 3.2·√20 = 39.311 → 39.3,
//   mean φ 114.6 / 3 = 38.2
//   plot: φ 35.7 − 2.5 = 33.2 down to 30, 39.6 + 2.5 = 42.1 up to 45;
//   elevation −8 − 2.5 = −10.5 outward to −15, 0 + 2.5 up to 5.
#include "main/conditions/friction_angle.h"

#include <gtest/gtest.h>

namespace qdx::conditions {
namespace {

const data::RoundingSettings kRules{};

std::vector<FaiInputRow> worked_rows() {
  return {{"0.00", "", ""}, {"-2.00", "10", "10.00"}, {"-5.00", "25", "10.00"}, {"-8.00", "30", "9.00"}};
}

TEST(FrictionAngle, PerLayerWeightsGiveTheWorkedValues) {
  data::NValueProfile t = fai_table_from_input(worked_rows(), "10.00", 1);
  ASSERT_FALSE(calculate_friction_angles(t, kRules));
  EXPECT_EQ(t.row_count, 4);
  const double thickness[] = {2, 3, 3}, overburden[] = {20, 50, 77}, phi[] = {35.7, 39.6, 39.5};
  for (int k = 1; k <= 3; ++k) {
    EXPECT_NEAR(t.row_thickness[k], thickness[k - 1], 1e-9) << k;
    EXPECT_NEAR(t.row_overburden[k], overburden[k - 1], 1e-9) << k;
    EXPECT_NEAR(t.row_friction_angle[k], phi[k - 1], 1e-9) << k;
  }
  EXPECT_NEAR(t.profile_mean_friction_angle, 38.3, 1e-9);
  EXPECT_NEAR(t.profile_mean_n, 21.7, 1e-9);
  EXPECT_NEAR(t.n_value_sum, 65, 1e-9);

  auto b = fai_plot_bounds(t, kRules);
  ASSERT_TRUE(b);
  EXPECT_EQ(b->phi_low, 30);
  EXPECT_EQ(b->phi_high, 45);
  EXPECT_EQ(b->z_low, -15);
  EXPECT_EQ(b->z_high, 5);
}

TEST(FrictionAngle, OneWeightForAllOverridesTheWeightColumn) {
  data::NValueProfile t = fai_table_from_input(worked_rows(), "10.00", 0);
  ASSERT_FALSE(calculate_friction_angles(t, kRules));
  EXPECT_EQ(t.weight_input_mode, 0);
  EXPECT_NEAR(t.row_overburden[3], 80, 1e-9);
  EXPECT_NEAR(t.row_friction_angle[3], 39.3, 1e-9);
  EXPECT_NEAR(t.profile_mean_friction_angle, 38.2, 1e-9);
}

TEST(FrictionAngle, EdgeRows) {
  struct Case {
    const char* what;
    std::vector<FaiInputRow> rows;
    int mode;
    double phi1, overburden1, mean_phi;
  };
  const Case cases[] = {
      // An empty N cell: 25 + 0.
      {"empty N", {{"0", "", ""}, {"-2", "", "10"}}, 1, 25.0, 20.0, 25.0},
      // An empty weight under per-layer weights: σv' stays 0, φ = 25 + 3.2·√(1000/70) = 37.095 → 37.1.
      {"empty weight", {{"0", "", ""}, {"-2", "10", ""}}, 1, 37.1, 0.0, 37.1},
      // The first row's N and weight are never used: as "empty weight" above.
      {"first row", {{"0", "99", "99"}, {"-2", "10", ""}}, 1, 37.1, 0.0, 37.1},
  };
  for (const Case& c : cases) {
    data::NValueProfile t = fai_table_from_input(c.rows, "10", c.mode);
    ASSERT_FALSE(calculate_friction_angles(t, kRules)) << c.what;
    EXPECT_NEAR(t.row_friction_angle[1], c.phi1, 1e-9) << c.what;
    EXPECT_NEAR(t.row_overburden[1], c.overburden1, 1e-9) << c.what;
    EXPECT_NEAR(t.profile_mean_friction_angle, c.mean_phi, 1e-9) << c.what;
    EXPECT_FALSE(fai_plot_bounds(t, kRules)) << c.what << ": a single layer leaves the plot blank";
  }
}

TEST(FrictionAngle, NoLayerGivesZeroMeansAndNoPlot) {
  for (const auto& rows : {std::vector<FaiInputRow>{}, std::vector<FaiInputRow>{{"3.5", "", ""}}}) {
    data::NValueProfile t = fai_table_from_input(rows, "10", 0);
    ASSERT_FALSE(calculate_friction_angles(t, kRules));
    EXPECT_EQ(t.profile_mean_friction_angle, 0);
    EXPECT_EQ(t.profile_mean_n, 0);
    EXPECT_FALSE(fai_plot_bounds(t, kRules));
  }
}

TEST(FrictionAngle, EqualAnglesLeaveThePlotBlank) {
  // N 10 under σv' 20 and N 20 under σv' 110: 100·N/(σv' + 70) = 11.11 both.
  data::NValueProfile t = fai_table_from_input({{"0", "", ""}, {"-2", "10", "10"}, {"-11", "20", "10"}}, "10", 1);
  ASSERT_FALSE(calculate_friction_angles(t, kRules));
  EXPECT_NEAR(t.row_friction_angle[1], 35.7, 1e-9);
  EXPECT_NEAR(t.row_friction_angle[2], 35.7, 1e-9);
  EXPECT_FALSE(fai_plot_bounds(t, kRules));
}

TEST(FrictionAngle, ALayerWithoutAValueIsRefusedAndChangesNothing) {
  // Elevations rising downwards: layer 2 gets σv' = 20 − 9·10 = −70 (no
  // value), layer 2 of the second table σv' = 20 − 10·10 = −80 (radicand
  // 100·10/(−10) < 0).
  for (const char* level : {"7", "8"}) {
    data::NValueProfile t = fai_table_from_input({{"0", "", ""}, {"-2", "10", "10"}, {level, "10", "10"}}, "10", 1);
    const data::NValueProfile before = t;
    EXPECT_EQ(calculate_friction_angles(t, kRules), 2) << level;
    EXPECT_EQ(t, before) << level;
  }
}

TEST(FrictionAngle, FiftyRowsAtMost) {
  std::vector<FaiInputRow> rows;
  for (int k = 0; k < 52; ++k) rows.push_back({std::to_string(-k), "10", "10"});
  data::NValueProfile t = fai_table_from_input(rows, "10", 0);
  EXPECT_EQ(t.row_count, 50);
  ASSERT_FALSE(calculate_friction_angles(t, kRules));
  // Layer 49: σv' 490, φ = 25 + 3.2·√(1000/560) = 29.276 → 29.3.
  EXPECT_NEAR(t.row_overburden[49], 490, 1e-9);
  EXPECT_NEAR(t.row_friction_angle[49], 29.3, 1e-9);
  EXPECT_EQ(t.row_friction_angle[50], 0);
}

}  // namespace
}  // namespace qdx::conditions
