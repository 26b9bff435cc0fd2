// Inserting and deleting a check-point slot keeps every per-point list with
// its point.
#include "main/datastore/check_point_slots.h"

#include <gtest/gtest.h>

#include <memory>

#include "main/datastore/design_data.h"

namespace qdx::data {
namespace {

// Points a, b, c; one force in the last row of the other-force table, one in
// the limit-state and one in the trial table, an anchor switch, and typed
// uplift: each acts at b only.
std::unique_ptr<DesignData> three_points_acting_at_b() {
  auto d = std::make_unique<DesignData>();
  subInitData(*d);
  d->conditions.check_point_count = 3;
  for (int k = 0; k < 3; ++k) {
    d->check_points[k].point_number = static_cast<int16_t>(k);
    d->check_points[k].point_x[0] = k;
  }
  d->forces.other_forces.entry_counts[23] = 1;
  d->forces.other_forces.entries[23][0].point_switches[1] = 1;
  d->forces.limit_state_force_table.entry_counts[0] = 1;
  d->forces.limit_state_force_table.entries[0][0].point_switches[1] = 1;
  d->forces.trial_force_table.entry_counts[1] = 1;
  d->forces.trial_force_table.entries[1][0].point_switches[1] = 1;
  d->conditions.anchor.anchor_point_switches[1] = 1;
  d->intensity.wave_intensity_table[7].point_uplift[1][0][1] = 12.5;
  d->intensity.tsunami_intensity_table[0].point_uplift[1][1][0] = 3.0;
  return d;
}

// The slot whose lists say "acts here", or -1 when the lists disagree.
int acting_slot(const DesignData& d) {
  int found = -1;
  for (int k = 0; k < kCheckPoints; ++k) {
    const bool all = d.forces.other_forces.entries[23][0].point_switches[k] == 1 &&
                     d.forces.limit_state_force_table.entries[0][0].point_switches[k] == 1 &&
                     d.forces.trial_force_table.entries[1][0].point_switches[k] == 1 &&
                     d.conditions.anchor.anchor_point_switches[k] == 1 &&
                     d.intensity.wave_intensity_table[7].point_uplift[k][0][1] == 12.5 &&
                     d.intensity.tsunami_intensity_table[0].point_uplift[k][1][0] == 3.0;
    const bool none = d.forces.other_forces.entries[23][0].point_switches[k] == 0 &&
                      d.forces.limit_state_force_table.entries[0][0].point_switches[k] == 0 &&
                      d.forces.trial_force_table.entries[1][0].point_switches[k] == 0 &&
                      d.conditions.anchor.anchor_point_switches[k] == 0 &&
                      d.intensity.wave_intensity_table[7].point_uplift[k][0][1] == 0 &&
                      d.intensity.tsunami_intensity_table[0].point_uplift[k][1][0] == 0;
    if (!all && !none) return -2;
    if (all) found = found == -1 ? k : -2;
  }
  return found;
}

TEST(CheckPointSlots, InsertBeforeBMovesTheListsOfBAndAfterUpOne) {
  auto d = three_points_acting_at_b();
  insert_check_point_slot(*d, 1);
  EXPECT_EQ(acting_slot(*d), 2);
  EXPECT_EQ(d->check_points[2].point_x[0], 1);  // b
  EXPECT_EQ(d->check_points[1].point_x[0], 1);  // the new slot starts as b's copy
  EXPECT_EQ(d->check_points[3].point_x[0], 2);  // c
}

TEST(CheckPointSlots, DeleteOfAMovesTheListsDownAndClearsTheLastSlot) {
  auto d = three_points_acting_at_b();
  d->check_points[14].backfill_values[0] = 7.5;
  d->check_points[14].point_x[2] = 4;
  delete_check_point_slot(*d, 0);
  EXPECT_EQ(acting_slot(*d), 0);
  EXPECT_EQ(d->check_points[0].point_x[0], 1);
  const CheckPoint& last = d->check_points[14];
  EXPECT_EQ(last.point_number, -1);
  EXPECT_EQ(last.point_x[0], kUnsetCoordinate);
  EXPECT_EQ(last.front_toe[1], kUnsetCoordinate);
  EXPECT_EQ(last.friction_coefficient, 0);
  EXPECT_EQ(last.related_block_count, 0);
  // What the delete does not clear stays behind in the last slot.
  EXPECT_EQ(last.backfill_values[0], 7.5);
  EXPECT_EQ(last.point_x[2], 4);
}

TEST(CheckPointSlots, ForcesOutsideTheCountedEntriesAreLeftAlone) {
  auto d = three_points_acting_at_b();
  d->forces.other_forces.entries[5][2].point_switches[1] = 1;  // row 5 counts 0 entries
  delete_check_point_slot(*d, 0);
  EXPECT_EQ(d->forces.other_forces.entries[5][2].point_switches[1], 1);
  EXPECT_EQ(d->forces.other_forces.entries[5][2].point_switches[0], 0);
}

TEST(CheckPointSlots, SlotsOutsideTheTableChangeNothing) {
  auto d = three_points_acting_at_b();
  const auto before = std::make_unique<DesignData>(*d);
  insert_check_point_slot(*d, -1);
  delete_check_point_slot(*d, kCheckPoints);
  EXPECT_EQ(d->check_points, before->check_points);
  EXPECT_EQ(acting_slot(*d), 1);
}

}  // namespace
}  // namespace qdx::data
