// The settlement shift on one document holding a bit of everything it moves
// or must leave: every value is listed with what it becomes under a
// settlement of 0.5 m and a horizontal shift of 0.25 m (worked out by hand),
// and the opposite shift brings every one back.
#include "main/section/settlement_shift.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "main/datastore/block_outline.h"
#include "main/datastore/design_data.h"

namespace qdx::section {
namespace {

constexpr double kUnset = data::kUnsetCoordinate;

struct Item {
  std::string name;
  double* value;
  double before;
  double after;  // under (dx, dy) = (0.25, -0.5)
};

class SettlementShiftTest : public ::testing::Test {
 protected:
  void SetUp() override {
    data::subInitData(d);
    build();
  }

  void item(const std::string& name, double& v, double before, double after) {
    v = before;
    items.push_back({name, &v, before, after});
  }

  void build() {
    data::BlocksData& b = d.blocks;
    // Slot 0: a caisson 4 m wide and 5 m high, no footing, one room, at (2, -6).
    data::BlockRecord& k = b.block_table[0];
    k.block_type = 2;
    data::CaissonBlockData& c = k.caisson;
    c.footing_type = 5, c.rooms_across = 1, c.heights = {5, 0.5, 0, 4.5, 0}, c.widths = {4, 0, 0.4, 0, 0};
    c.room_widths[0] = 3.2;
    item("caisson ref x", c.ref_x, 2, 2.25);
    item("caisson ref y", c.ref_y, -6, -6.5);
    item("caisson label y", c.label_y, -3.5, -4);
    item("caisson third point x", c.centroid_x, 4, 4.25);
    // Slot 1: a polygon entered at the origin; its vertices move.
    data::BlockRecord& p = b.block_table[1];
    p.block_type = 0;
    p.polygon.vertex_count = 3;
    item("origin polygon ref x", p.polygon.ref_x, 0, 0);
    item("origin polygon ref y", p.polygon.ref_y, 0, 0);
    item("origin polygon vertex 1 x", p.polygon.vertex_x[1], 6, 6.25);
    item("origin polygon vertex 2 y", p.polygon.vertex_y[2], 2, 1.5);
    item("origin polygon element 3 (beyond the count)", p.polygon.vertex_x[3], kUnset, kUnset);
    // Slot 2: a polygon whose reference point is (1, 0); only that moves.
    data::BlockRecord& q = b.block_table[2];
    q.block_type = 0;
    q.polygon.vertex_count = 2;
    item("polygon ref x", q.polygon.ref_x, 1, 1.25);
    item("polygon ref y", q.polygon.ref_y, 0, -0.5);
    item("polygon vertex 1 y", q.polygon.vertex_y[1], 3, 3);
    item("polygon label x", q.polygon.label_x, 1.5, 1.75);
    // Slot 3: a rectangle.
    data::BlockRecord& r = b.block_table[3];
    r.block_type = 1;
    r.polygon.vertex_x[0] = 2, r.polygon.vertex_y[0] = 3;
    item("rectangle ref y", r.polygon.ref_y, -5, -5.5);
    // Slot 4: an absorber block.
    data::BlockRecord& a = b.block_table[4];
    a.block_type = 4;
    a.absorber.width = 1, a.absorber.height = 1;
    item("absorber ref x", a.absorber.ref_x, 10, 10.25);
    item("absorber centroid y", a.absorber.centroid_y, 0.5, 0);
    for (int slot = 0; slot < 5; ++slot) data::subSetBlkPts(b, slot);

    // Check point 0 complete with kind 2; point 1 with its toes unset, kind 4.
    d.conditions.check_point_count = 2;
    data::CheckPoint& a0 = d.check_points[0];
    a0.point_number = 0;
    item("point a y", a0.point_y[0], -6, -6.5);
    item("point a x", a0.point_x[0], 2, 2.25);
    item("point a negative x (unset)", a0.point_x[1], kUnset, kUnset);
    item("point a negative y (unset)", a0.point_y[1], kUnset, kUnset);
    item("point a front toe x", a0.front_toe[0], 2, 2.25);
    item("point a front toe y", a0.front_toe[1], -6, -6.5);
    item("point a rear toe x", a0.rear_toe[0], 6, 6.25);
    item("point a rear toe y", a0.rear_toe[1], -6, -6.5);
    a0.backfill_kind = 2;
    item("point a backfill crown (kind 2)", a0.backfill_values[0], 1.5, 1.0);
    data::CheckPoint& b0 = d.check_points[1];
    b0.point_number = 1;
    item("point b x", b0.point_x[0], 1, 1.25);
    item("point b y", b0.point_y[0], -1, -1.5);
    item("point b negative x", b0.point_x[1], 1, 1.25);
    item("point b negative y", b0.point_y[1], -2, -2.5);
    item("point b front toe x (unset)", b0.front_toe[0], kUnset, kUnset);
    item("point b front toe y (unset)", b0.front_toe[1], kUnset, kUnset);
    item("point b rear toe x (y unset)", b0.rear_toe[0], 4, 4);
    item("point b rear toe y (unset)", b0.rear_toe[1], kUnset, kUnset);
    b0.backfill_kind = 4;
    item("point b block width (kind 4)", b0.backfill_values[0], 2, 2);
    item("point c (not in use) y", d.check_points[2].point_y[0], 3, 3);

    data::ConditionsData& cd = d.conditions;
    item("tide level 0", cd.tide_level[0], 1.8, 1.8);
    item("design wave level a, slot 3", cd.ground_hb[3], -10, -10.5);
    item("design wave level b, slot 0", cd.ground_h[0], -12, -12.5);
    item("design wave level c", cd.ground_d, -8, -8.5);
    item("design wave level d", cd.ground_h_prime, -9, -9.5);
    cd.limit_state_forces = 0;
    item("limit-state level a (forces off)", cd.ls_ground_hb[0], -10, -10);
    item("fatigue level c (forces off)", cd.fatigue_ground_d, -8, -8);
    cd.dimension_point_count[3] = 1;
    item("dimension point, group 3, x", cd.dimension_point_x[3][0], 6, 6.25);
    item("dimension point, group 3, y", cd.dimension_point_y[3][0], -1, -1.5);
    item("dimension place beyond the count", cd.dimension_point_y[3][1], 0, 0);
    d.forces.other_forces.entry_counts[5] = 1;
    item("other force of case 5, y", d.forces.other_forces.entries[5][0].action_y, 2, 1.5);
    item("other force beyond the count", d.forces.other_forces.entries[5][1].action_y, 2, 2);
    d.forces.limit_state_force_table.entry_counts[12] = 1;
    item("limit-state force of table 12, x", d.forces.limit_state_force_table.entries[12][0].action_x, 1, 1.25);
    d.forces.trial_force_table.entry_counts[1] = 1;
    item("trial force of table 1, y", d.forces.trial_force_table.entries[1][0].action_y, 0, -0.5);
    cd.wave_bottom_input = 1;
    item("pressure floor (typed in)", cd.wave_bottom_level, -7, -7.5);
    cd.dynamic_ground_mode = 1;
    item("dynamic ground level (automatic)", cd.dynamic_ground_level_sea, -15, -15);
    cd.upper_slope_formula = 1;
    item("slope point B x", cd.slope_upper_x, 3, 3.25);
    item("slope point A y", cd.slope_lower_y, 1, 0.5);
    cd.cellular_check = 1, cd.cellular_load_count = 1;
    item("surcharge layer 0 top", cd.cellular_load_top[0], 2, 1.5);
    item("surcharge layer 1 top (beyond the count)", cd.cellular_load_top[1], 1, 1);
    data::GroundSection& clay = d.ground.sections[0];
    clay.ground_type = 3;
    clay.clay_cohesion_gradient = 0;
    item("clay level, gradient 0", clay.clay_cohesion_level, -20, -20);
    data::GroundSection& clay2 = d.ground.sections[1];
    clay2.ground_type = 2;
    clay2.clay_cohesion_gradient = 1.5;
    item("sand over clay level, gradient 1.5", clay2.clay_cohesion_level, -20, -20.5);
    data::GroundSection& scp = d.ground.sections[2];
    scp.ground_type = 5;
    scp.scp_clay_cohesion_gradient = -0.01;
    item("SCP level, gradient -0.01", scp.scp_clay_cohesion_level, -18, -18.5);
    item("anchor x", cd.anchor.anchor_x, 3, 3.25);
    item("anchor y", cd.anchor.anchor_y, 0, -0.5);
  }

  data::DesignData d;
  std::vector<Item> items;
};

TEST_F(SettlementShiftTest, EveryValueMovesOrStaysAsItsRuleSays) {
  shift_section(d, 0.25, -0.5);
  for (const Item& i : items) EXPECT_DOUBLE_EQ(*i.value, i.after) << i.name;
  // Outlines recomputed from the moved reference points.
  const data::CaissonBlockData& c = d.blocks.block_table[0].caisson;
  EXPECT_DOUBLE_EQ(c.outline_x[0], 2.25);
  EXPECT_DOUBLE_EQ(c.outline_y[0], -6.5);
  EXPECT_DOUBLE_EQ(c.outline_y[1], -1.5);
  EXPECT_DOUBLE_EQ(d.blocks.block_table[3].polygon.vertex_y[11], -2.5);  // rectangle top, 3 m above -5.5
  EXPECT_DOUBLE_EQ(d.blocks.block_table[4].absorber.corner_x[3], 11.25);
}

TEST_F(SettlementShiftTest, TheOppositeShiftRestoresEveryValue) {
  shift_section(d, 0.123, -0.377);
  shift_section(d, -0.123, 0.377);
  for (const Item& i : items) EXPECT_NEAR(*i.value, i.before, 1e-9) << i.name;
}

TEST_F(SettlementShiftTest, LimitStateLevelsMoveWhenTheirForcesAreComputed) {
  data::ConditionsData& c = d.conditions;
  c.limit_state_forces = 1;
  c.fatigue_wave_count = 2;
  c.ls_ground_h[3] = -10;
  c.ls_ground_h_prime = -9;
  c.fatigue_ground_hb[1] = -11;
  c.fatigue_ground_hb[2] = -11;  // beyond the two ranks
  shift_section(d, 0, -0.5);
  EXPECT_DOUBLE_EQ(c.ls_ground_h[3], -10.5);
  EXPECT_DOUBLE_EQ(c.ls_ground_hb[0], -10.5);
  EXPECT_DOUBLE_EQ(c.ls_ground_h_prime, -9.5);
  EXPECT_DOUBLE_EQ(c.fatigue_ground_d, -8.5);
  EXPECT_DOUBLE_EQ(c.fatigue_ground_hb[1], -11.5);
  EXPECT_DOUBLE_EQ(c.fatigue_ground_hb[2], -11);
}

TEST(SettlementShiftCrown, ATypedCrownMovesAndAnAutomaticOneFollowsTheWall) {
  data::DesignData d;
  data::subInitData(d);
  d.conditions.wave_top_level = 5;
  d.conditions.wave_top_input = 0;
  shift_section(d, 0, -0.5);  // no block: nothing to follow
  EXPECT_DOUBLE_EQ(d.conditions.wave_top_level, 5);
  d.conditions.wave_top_input = 1;
  shift_section(d, 0, -0.5);
  EXPECT_DOUBLE_EQ(d.conditions.wave_top_level, 4.5);
  // A rectangle up to +3.0, the crown left at its stale 7.0 in automatic mode.
  data::BlockRecord& r = d.blocks.block_table[0];
  r.block_type = 1;
  r.polygon.ref_y = 1, r.polygon.vertex_x[0] = 2, r.polygon.vertex_y[0] = 2;
  d.conditions.wave_top_input = 0;
  d.conditions.wave_top_level = 7;
  shift_section(d, 0, -0.5);
  EXPECT_DOUBLE_EQ(d.conditions.wave_top_level, 2.5);
}

}  // namespace
}  // namespace qdx::section
