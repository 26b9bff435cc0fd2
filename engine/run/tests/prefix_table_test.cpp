// The per-check-point result tables: what a run did not write reads as
// cleared, a clear forgets what was written, and a record written again after
// a clear starts from a cleared record, never from what an earlier run left.
#include "engine/run/prefix_table.h"

#include <gtest/gtest.h>

namespace qdx::engine {
namespace {

struct Record {
  int count = 0;
  double value = 1.5;  // not zero when cleared
};
using Table = PrefixTable<Record, 15>;

TEST(PrefixTable, UnwrittenRecordsReadAsCleared) {
  Table t;
  const Table& read = t;
  EXPECT_EQ(read[3].count, 0);
  EXPECT_EQ(read[3].value, 1.5);
  EXPECT_EQ(t.size(), 0);
  t[2].count = 7;  // makes records 0 to 2
  EXPECT_EQ(t.size(), 3);
  EXPECT_EQ(read[2].count, 7);
  EXPECT_EQ(read[0].value, 1.5);
  EXPECT_EQ(read[14].count, 0);
}

TEST(PrefixTable, ARecordWrittenAgainAfterAClearStartsCleared) {
  Table t;
  t[0] = {4, 9.0};
  t[1] = {5, 8.0};
  t.clear();
  const Table& read = t;
  EXPECT_EQ(read[0].count, 0);
  EXPECT_EQ(read[1].value, 1.5);
  t[1].count += 1;  // record 0 and 1 are made cleared again
  EXPECT_EQ(read[0].count, 0);
  EXPECT_EQ(read[0].value, 1.5);
  EXPECT_EQ(read[1].count, 1);
  EXPECT_EQ(read[1].value, 1.5);
}

TEST(PrefixTable, RecordsStayInPlaceWhileLaterOnesAreMade) {
  Table t;
  Record& first = t[0];
  first.count = 3;
  for (int i = 1; i < 15; ++i) t[i].count = i;
  EXPECT_EQ(&first, &t[0]);
  EXPECT_EQ(first.count, 3);
}

}  // namespace
}  // namespace qdx::engine
