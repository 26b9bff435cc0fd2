// The stage as a whole: which lists it builds, the relation of blocks to
// check points and its CSV, the two summations, and the table limits.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/weights/caisson_split.h"
#include "engine/weights/self_weight.h"
#include "engine/weights/tests/weight_fixture.h"
#include "engine/weights/weight_sums.h"

namespace qdx::engine {
namespace {

using testing::Pt;

class SelfWeight : public ::testing::Test {
 protected:
  testing::RunInFolder f;
  engine::Run& run = *f.run;
  WeightResults out;
  void SetUp() override { testing::basic_conditions(run); }

  // Upper block A (4 x 2 on top of B) related to both check points, lower
  // block B (5 x 3) related to "b" only; "a" at the top of B, "b" at its bottom.
  void two_blocks() {
    testing::polygon_block(run, 0, {{0, 3}, {0, 5}, {4, 5}, {4, 3}}, 24.0, 24.0);
    testing::polygon_block(run, 1, {{0, 0}, {0, 3}, {5, 3}, {5, 0}}, 23.0, 23.0);
    run.design.check_point_count = 2;
    testing::relate(run, 0, 0);
    testing::relate(run, 0, 1);
    testing::relate(run, 1, 1);
    run.check_points[0].check_x = 4, run.check_points[0].negative_x = 0, run.check_points[0].check_level = 3;
    run.check_points[0].negative_level = 3;
    run.check_points[1].check_x = 5, run.check_points[1].negative_x = -0.5, run.check_points[1].check_level = 0;
    run.check_points[1].negative_level = 0.5;
    run.design.seismic_coefficient[0] = 0.15;
    run.design.partial_factor[8][1] = 0.9;
    run.design.partial_factor[12][1] = 1.2;
  }
};

TEST_F(SelfWeight, CumulativeSumsEqualTheDirectOnes) {
  two_blocks();
  calc_jijyu(run, out);
  ASSERT_EQ(out.related_block_ok, 1);
  for (int column : {0, 1}) {
    SCOPED_TRACE(column);
    KentotenWeightSet direct;
    clear_kentoten_weight_set(direct);
    sum_weights_direct(run, out.jijyu_piece_lists[0], direct, column, 0);
    const KentotenWeight& cum = out.jijyu_sums(0, 0, column)[1];
    EXPECT_EQ(cum.entry_count, 1);  // only the block that starts at "b"
    EXPECT_EQ(direct[1].entry_count, 2);
    EXPECT_NEAR(cum.sum_weight, direct[1].sum_weight, 1e-9);
    EXPECT_NEAR(cum.sum_moment_point, direct[1].sum_moment_point, 0.002);
    EXPECT_NEAR(cum.sum_moment_negative, direct[1].sum_moment_negative, 0.002);
    EXPECT_NEAR(cum.sum_inertia, direct[1].sum_inertia, 1e-9);
    EXPECT_NEAR(cum.sum_inertia_moment_point, direct[1].sum_inertia_moment_point, 0.002);
    EXPECT_NEAR(cum.sum_inertia_moment_negative, direct[1].sum_inertia_moment_negative, 0.002);
  }
  // By hand, column 1: A weighs 8 x 24 = 192, factor 0.9 -> 172.8; B 15 x 23
  // = 345 -> 310.5; kh 0.15 x 1.2 = 0.18. At "b": 483.3 and moments about
  // x = 5 of 172.8 x 3 + 310.5 x 2.5.
  const KentotenWeight& b = out.jijyu_sums(0, 0, 1)[1];
  EXPECT_NEAR(b.sum_weight, 483.3, 1e-9);
  EXPECT_NEAR(b.sum_moment_point, 172.8 * 3 + 310.5 * 2.5, 0.002);
  EXPECT_NEAR(b.sum_inertia, 0.18 * 483.3, 0.002);
  EXPECT_NEAR(b.sum_inertia_moment_point, 0.18 * (172.8 * 4 + 310.5 * 1.5), 0.002);
  EXPECT_EQ(out.weight_factor_one[0][0], 1);
  EXPECT_EQ(out.weight_factor_one[0][1], 0);
  EXPECT_EQ(out.seismic_factor_one[0][1], 0);
}

TEST_F(SelfWeight, RelationBrokenBelowGivesOutAndDirectSums) {
  two_blocks();
  run.check_points[1].related_block[0] = 0;  // A stands above "a" but not above "b"
  calc_jijyu(run, out);
  EXPECT_EQ(out.related_block_ok, 0);
  EXPECT_EQ(out.related_block_table[1][0], -99);
  EXPECT_EQ(out.jijyu_sums(0, 0, 0)[1].entry_count, 1);
  EXPECT_NEAR(out.jijyu_sums(0, 0, 0)[1].sum_weight, 345.0, 1e-9);
  // Blocks A and B in slots 0 and 1: one heading per slot column.
  std::string expected = ",A,B" + std::string(18, ',') + "\r\n";
  expected += text::sj("a点,") + std::string("0,") + std::string(19, ',') + "\r\n";
  expected += text::sj("b点,") + std::string("-99,1,") + std::string(18, ',') + "\r\n";
  expected += std::string(text::sj("ブロックチェック  ＯＵＴ")) + "\r\n";
  EXPECT_EQ(f.dir.read("関連ブロックチェック.csv"), expected);
}

TEST_F(SelfWeight, ListPerLevelOnlyWhenTheUnitWeightChanges) {
  testing::polygon_block(run, 0, {{0, 0}, {0, 3}, {4, 3}, {4, 0}}, 24.0, 22.6);
  testing::relate(run, 0);
  run.design.tide_level[0] = 1.0, run.design.tide_level[1] = 2.0, run.design.tide_used[2] = 2;
  calc_jijyu(run, out);
  EXPECT_EQ(out.weight_level_independent, 0);
  EXPECT_EQ(out.jijyu_piece_lists[0].count, 1);
  EXPECT_EQ(out.jijyu_piece_lists[1].count, 1);
  EXPECT_EQ(out.jijyu_piece_lists[2].count, 0);  // slot not used
  // level 1.0: 4 x 1 saturated below it, 4 x 2 wet above it
  EXPECT_NEAR(out.jijyu_piece_lists[0].piece[0].sum_weight, 4 * 22.6 + 8 * 24, 1e-9);
  EXPECT_NEAR(out.jijyu_piece_lists[1].piece[0].sum_weight, 8 * 22.6 + 4 * 24, 1e-9);
}

TEST_F(SelfWeight, PulledOutInfillIsLeftOutOfTheSecondSet) {
  CaissonPart& c = testing::example_caisson(run, 0);
  run.blocks.block[0].block_type = 3;  // the same walls as a cellular block
  c.fill_layers = 1;
  c.fill_thickness[0][0] = 10;
  c.fill_gamma_wet[0] = c.fill_gamma_sat[0] = 18;
  c.fill_pullout[0] = 1;
  testing::relate(run, 0);
  calc_jijyu(run, out);
  EXPECT_EQ(out.jijyu_sums(0, 0, 0)[0].entry_count, 2);
  EXPECT_EQ(out.jijyu_sums(0, 1, 0)[0].entry_count, 1);
}

// An outline that crosses itself would be weighed as nothing (the bow-tie
// as +36 - 72 + 36 m2): the stage refuses it as an outline that cannot be
// divided. Outlines that only touch themselves are weighed by their area
// (unit weight 10 kN/m3): the L 4 x 10 + 6 x 4, the square 10 x 10 less the
// notch 2 x 10 / 2 whose tip touches its top edge, two triangles 9 x 4 / 2
// meeting at a vertex, the rectangle 18 x 4 with its first point repeated.
TEST_F(SelfWeight, OutlineThatCrossesItselfEndsTheRun) {
  const struct {
    const char* name;
    std::vector<Pt> outline;
    double weight;  // -1: refused
  } cases[] = {
      {"bow-tie", {{0, 0}, {0, 4}, {18, 0}, {18, 4}}, -1},
      {"lobes crossing at a vertex", {{0, 0}, {0, 4}, {9, 2}, {18, 0}, {18, 4}, {9, 2}}, -1},
      {"L", {{0, 0}, {0, 10}, {4, 10}, {4, 4}, {10, 4}, {10, 0}}, 640},
      {"notch touching the top", {{0, 0}, {0, 10}, {10, 10}, {10, 0}, {6, 0}, {5, 10}, {4, 0}}, 900},
      {"lobes touching at a vertex", {{0, 0}, {0, 4}, {9, 2}, {18, 4}, {18, 0}, {9, 2}}, 360},
      {"closing point repeated", {{0, 0}, {0, 4}, {18, 4}, {18, 0}, {0, 0}}, 720},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    testing::RunInFolder fresh;
    engine::Run& r = *fresh.run;
    testing::basic_conditions(r);
    testing::polygon_block(r, 0, c.outline, 10.0, 10.0);
    testing::relate(r, 0);
    testing::Captured captured;
    auto result = std::make_unique<WeightResults>();
    const int status = testing::ending_status([&] { calc_jijyu(r, *result); });
    if (c.weight < 0) {
      EXPECT_EQ(status, -1);
      EXPECT_EQ(captured.messages, std::vector<std::string>{"error| ERROR:ブロック分割 "});
      continue;
    }
    EXPECT_EQ(status, 99);
    EXPECT_TRUE(captured.messages.empty());
    ASSERT_EQ(result->jijyu_piece_lists[0].count, 1);
    EXPECT_NEAR(result->jijyu_piece_lists[0].piece[0].sum_weight, c.weight, 1e-9);
  }
}

// A block that no check point relates to is not weighed, so its outline is
// not looked at either.
TEST_F(SelfWeight, UnrelatedCrossedOutlineIsLeftAlone) {
  testing::polygon_block(run, 0, {{0, 0}, {0, 4}, {18, 0}, {18, 4}}, 10.0, 10.0);
  testing::polygon_block(run, 1, {{0, 0}, {0, 4}, {18, 4}, {18, 0}}, 10.0, 10.0);
  testing::relate(run, 1);
  testing::Captured captured;
  EXPECT_EQ(testing::ending_status([&] { calc_jijyu(run, out); }), 99);
  EXPECT_NEAR(out.jijyu_sums(0, 0, 0)[0].sum_weight, 720, 1e-9);
}

TEST_F(SelfWeight, MoreThanFortyPiecesEndTheRun) {
  testing::Captured captured;
  for (int b = 0; b < 5; ++b) {  // 5 caissons of 1 + 8 pieces
    CaissonPart& c = testing::example_caisson(run, b);
    c.fill_layers = 8;
    for (int k = 0; k < 8; ++k) c.fill_thickness[k][0] = 1;
    testing::relate(run, b);
  }
  EXPECT_EQ(testing::ending_status([&] { calc_jijyu(run, out); }), -1);
  ASSERT_EQ(captured.messages.size(), 1u);
  EXPECT_NE(captured.messages[0].find("40"), std::string::npos);
}

}  // namespace
}  // namespace qdx::engine
