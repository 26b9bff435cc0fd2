#include "engine/run/trial_extremes.h"

#include <gtest/gtest.h>

namespace qdx::engine {
namespace {

TrialEntry entry(double value, double time) {
  TrialEntry e;
  e.value = value;
  e.second = value + 0.5;
  e.time = time;
  e.formula = static_cast<int>(time);
  e.eta_r = -time;
  return e;
}

TEST(TrialExtremes, NewListsHoldTheirEmptyMarksAndCountNothing) {
  TrialExtremes lists;
  EXPECT_EQ(lists.sliding[1][14].count(), 0);
  EXPECT_EQ(lists.reaction[0].count(), 0);
  for (int i = 0; i < kTrialListLength; ++i) {
    EXPECT_EQ(lists.overturning[0][3].entry(i).value, 999.0);
    EXPECT_EQ(lists.reaction[1].entry(i).value, -99999.0);
  }
}

// 25 distinct values in a mixed order, 0.5 to 24.5; every field of an entry
// travels with it (its time is ten times its value).
TEST(TrialExtremes, MoreThanTwentyValuesKeepTheTwentySmallestOrLargest) {
  struct Case { TrialOrder order; double first, step; };
  for (const Case& c : {Case{TrialOrder::Ascending, 0.5, 1.0}, Case{TrialOrder::Descending, 24.5, -1.0}}) {
    TrialExtremeList list(c.order);
    for (int k = 0; k < 25; ++k) {
      const double v = (k * 7) % 25 + 0.5;
      list.insert(entry(v, v * 10));
    }
    ASSERT_EQ(list.count(), 20);
    for (int i = 0; i < 20; ++i) {
      const TrialEntry& e = list.entry(i);
      EXPECT_EQ(e.value, c.first + c.step * i) << i;
      EXPECT_EQ(e.time, e.value * 10);
      EXPECT_EQ(e.second, e.value + 0.5);
      EXPECT_EQ(e.formula, static_cast<int>(e.value * 10));
      EXPECT_EQ(e.eta_r, -e.value * 10);
    }
  }
}

TEST(TrialExtremes, AnEqualValueGoesAfterTheEarlierOne) {
  for (TrialOrder order : {TrialOrder::Ascending, TrialOrder::Descending}) {
    TrialExtremeList list(order);
    list.insert(entry(1.5, 1));
    list.insert(entry(1.5, 2));
    list.insert(entry(order == TrialOrder::Ascending ? 1.0 : 2.0, 3));
    list.insert(entry(1.5, 4));
    ASSERT_EQ(list.count(), 4);
    EXPECT_EQ(list.entry(0).time, 3);
    EXPECT_EQ(list.entry(1).time, 1);
    EXPECT_EQ(list.entry(2).time, 2);
    EXPECT_EQ(list.entry(3).time, 4);
  }
}

// A value no entry beats is not listed: at the empty mark itself, or
// beyond the twentieth of a full list.
TEST(TrialExtremes, AValueThatBeatsNoEntryIsLeftOut) {
  TrialExtremeList factors(TrialOrder::Ascending);
  factors.insert(entry(999.0, 1));
  factors.insert(entry(1200.0, 2));
  EXPECT_EQ(factors.count(), 0);
  factors.insert(entry(998.9, 3));
  EXPECT_EQ(factors.count(), 1);

  TrialExtremeList reactions(TrialOrder::Descending);
  reactions.insert(entry(-99999.0, 1));
  EXPECT_EQ(reactions.count(), 0);
  for (int k = 0; k < 20; ++k) reactions.insert(entry(-50.0 + k, k));
  reactions.insert(entry(-50.0, 99));  // equal to the last: goes after it, out of the list
  reactions.insert(entry(-60.0, 98));
  ASSERT_EQ(reactions.count(), 20);
  EXPECT_EQ(reactions.entry(0).value, -31.0);
  EXPECT_EQ(reactions.entry(19).value, -50.0);
  EXPECT_EQ(reactions.entry(19).time, 0);
}

// A step that no ground reaction carries holds p1 0 but has no bound: it
// ranks before every p1 and before the places still empty; several of them
// keep the order of their steps, and the others follow by p1.
TEST(TrialExtremes, AReactionWithoutBoundRanksBeforeEveryP1) {
  auto unbounded = [](double time) {
    TrialEntry e = entry(0.0, time);
    e.unbounded = true;
    return e;
  };
  TrialExtremeList list(TrialOrder::Descending);
  list.insert(entry(5.0, 1));
  list.insert(unbounded(2));
  list.insert(entry(9.0, 3));
  list.insert(unbounded(4));
  list.insert(entry(7.0, 5));
  ASSERT_EQ(list.count(), 5);
  const double times[] = {2, 4, 3, 5, 1};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(list.entry(i).time, times[i]) << i;
  EXPECT_TRUE(list.entry(1).unbounded);
  EXPECT_FALSE(list.entry(2).unbounded);

  // A full list of twenty p1: the last one drops out.
  TrialExtremeList full(TrialOrder::Descending);
  for (int k = 0; k < 20; ++k) full.insert(entry(1000.0 - k, k));
  full.insert(unbounded(50));
  ASSERT_EQ(full.count(), 20);
  EXPECT_EQ(full.entry(0).time, 50);
  EXPECT_EQ(full.entry(19).value, 982.0);

  // Twenty-one without bound: the first twenty in their order, and no p1
  // however large after them.
  TrialExtremeList none(TrialOrder::Descending);
  for (int k = 0; k < 21; ++k) none.insert(unbounded(k));
  none.insert(entry(1.0e9, 99));
  ASSERT_EQ(none.count(), 20);
  for (int i = 0; i < 20; ++i) EXPECT_EQ(none.entry(i).time, i);
}

// The count stops at the first mark even when the list was cleared again.
TEST(TrialExtremes, ClearPutsEveryPlaceBackToItsMark) {
  TrialExtremeList list(TrialOrder::Descending);
  list.insert(entry(10, 1));
  list.insert(entry(20, 2));
  EXPECT_EQ(list.count(), 2);
  list.clear();
  EXPECT_EQ(list.count(), 0);
  EXPECT_EQ(list.entry(0).value, -99999.0);
  EXPECT_EQ(list.entry(0).time, 0);
}

}  // namespace
}  // namespace qdx::engine
