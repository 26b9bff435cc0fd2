#include "main/conditions/collect_rules.h"

#include <gtest/gtest.h>

namespace qdx::conditions {
namespace {

TEST(CellularLayers, RowsThatFailTheTestAreDroppedAndTheRestMoveUp) {
  data::ConditionsData c;
  c.cellular_load_top = {9, 9, 9, 7};  // slot 3 is a spare the screen never touches
  c.cellular_load_count = 3;
  store_cellular_layers(c, {{{1.0, 2.0, 18.0, 10.0},      // inverted levels
                             {3.0, 1.0, 18.0, 0.0},       // taken
                             {5.0, 4.0, 0.0, 0.00005}}});  // no weight worth the name
  EXPECT_EQ(c.cellular_load_count, 1);
  EXPECT_EQ(c.cellular_load_top[0], 3.0);
  EXPECT_EQ(c.cellular_load_bottom[0], 1.0);
  EXPECT_EQ(c.cellular_load_weight[0], 18.0);
  EXPECT_EQ(c.cellular_load_weight_submerged[0], 0.0);
  EXPECT_EQ(c.cellular_load_top[1], 0.0);
  EXPECT_EQ(c.cellular_load_top[2], 0.0);
  EXPECT_EQ(c.cellular_load_top[3], 7.0);
}

TEST(CellularLayers, LevelsCloserThanATenThousandthAreNoLayer) {
  data::ConditionsData c;
  store_cellular_layers(c, {{{2.00005, 2.0, 18.0, 0}, {2.0001, 1.0, 0, 8.0}, {}}});
  EXPECT_EQ(c.cellular_load_count, 1);
  EXPECT_EQ(c.cellular_load_weight_submerged[0], 8.0);
}

TEST(CollectRules, AnchorAngleProjectNameAndRefusals) {
  EXPECT_EQ(anchor_angle_to_store(0), 1.0);
  EXPECT_EQ(anchor_angle_to_store(0.00005), 1.0);
  EXPECT_EQ(anchor_angle_to_store(-0.00009), 1.0);
  EXPECT_EQ(anchor_angle_to_store(-0.5), -0.5);
  EXPECT_EQ(anchor_angle_to_store(0.0001), 0.0001);
  EXPECT_EQ(trim_spaces("  港 A  "), "港 A");
  EXPECT_EQ(trim_spaces("   "), "");
  EXPECT_TRUE(anchor_angle_accepted(0.0001));
  EXPECT_TRUE(anchor_angle_accepted(179.999));
  EXPECT_FALSE(anchor_angle_accepted(0));
  EXPECT_FALSE(anchor_angle_accepted(180));
  EXPECT_FALSE(anchor_angle_accepted(-1));
  EXPECT_EQ(tide_name_refusal("あいうえおかきx"), "");  // 7 x 2 + 1 = 15 bytes
  EXPECT_EQ(tide_name_refusal("あいうえおかきく"),
            "潮位名称は半角15文字までとして下さい。\n[あいうえおかきく] = 16文字");
}

TEST(CollectRules, UsedFlagFollowsTheSixSwitchesOfTheSlot) {
  data::ConditionsData c;
  for (auto& slot : c.case_switches)
    for (auto& situation : slot) situation.fill(2);
  c.case_switches[1][2][1] = 1;
  c.case_switches[2][0][2] = 1;  // a third side is not one of the slot's six
  derive_tide_used(c);
  EXPECT_EQ(c.tide_used[0], 2);
  EXPECT_EQ(c.tide_used[1], 1);
  EXPECT_EQ(c.tide_used[2], 2);
  EXPECT_EQ(c.tide_used[3], 2);
}

}  // namespace
}  // namespace qdx::conditions
