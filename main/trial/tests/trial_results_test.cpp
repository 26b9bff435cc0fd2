// The trial result file "_TURES.CSV" of every version, and the files the
// window must refuse whole.
#include "main/trial/trial_results.h"

#include <gtest/gtest.h>

#include <string>

#include "main/trial/tests/crlf_text.h"
#include "platform/fs/tests/temp_folder.h"
#include "platform/text/cp932.h"

namespace qdx::trial {
namespace {

using testing::crlf;

// Pairs the reader's status with the results it filled in.
struct Read {
  TrialReadStatus status;
  TrialResults r;
};

// Writes the content with CR LF line ends as DOC_TURES.CSV in a new temporary folder, then reads
// it back.
Read read(const std::string& content) {
  qdx::testing::TempFolder folder;
  folder.write("DOC_TURES.CSV", crlf(content));
  Read out;
  out.status = subReadTuRes(folder.file("DOC_TURES.CSV"), out.r);
  return out;
}

// One check point: push sliding with two entries, pull overturning with
// one, a bottom reaction on the push side.
const char* const kVersion3 =
    "#0003\n26,12,14,4,5,6\n1\n"
    "2\n1.250000,0.000000,12.500000,1.200000,0.300000,1,3,0.500000,1.100000,0.900000,1.100000,0.900000\n"
    "1.300000,1.100000,13.000000,1.250000,0.310000,0,2,0.000000,1.200000,0.800000,1.050000,0.950000\n"
    "0\n0\n"
    "1\n2.000000,0.000000,40.000000,-0.500000,0.200000,0,0,0.400000,0.000000,0.100000,0.000000,0.000000\n"
    "1\n150.500000,80.250000,4.500000,12.000000,1.200000,0.300000,1,3,0.5,1.1,0.9,1.1,0.9\n"
    "0\n";

// The file holds a "#0003" tag, six stamp numbers and the point count. Each list follows as a
// count and that many entries, in this order: push sliding, push overturning, pull sliding, pull
// overturning, then the push and pull bottom reactions. Rank entries carry twelve fields, and
// bottom-reaction entries carry thirteen with b as the third.
TEST(TrialResultFile, VersionThreeReadsStampListsTailsAndBottomReactions) {
  Read got = read(kVersion3);
  ASSERT_EQ(got.status, TrialReadStatus::Read);
  const TrialResults& r = got.r;
  EXPECT_EQ(r.version, 3);
  EXPECT_EQ(r.run_stamp, (std::array<int16_t, 6>{26, 12, 14, 4, 5, 6}));
  EXPECT_EQ(r.point_count, 1);
  const TrialRankList& s = r.list(0, 0, 0);
  ASSERT_EQ(s.count, 2);
  EXPECT_DOUBLE_EQ(s.entries[1].value, 1.3);
  EXPECT_DOUBLE_EQ(s.entries[1].backfill_value, 1.1);
  EXPECT_DOUBLE_EQ(s.entries[1].time, 13.0);
  EXPECT_EQ(s.entries[0].overflow, 1);
  EXPECT_EQ(s.entries[0].formula, 3);
  // alpha_r is the last of the twelve fields.
  EXPECT_DOUBLE_EQ(s.entries[1].alpha_r, 0.95);
  EXPECT_EQ(r.list(0, 0, 1).count, 0);
  EXPECT_EQ(r.list(1, 0, 0).count, 0);
  ASSERT_EQ(r.list(1, 0, 1).count, 1);
  EXPECT_DOUBLE_EQ(r.list(1, 0, 1).entries[0].front_level, -0.5);
  ASSERT_EQ(r.reactions[0].count, 1);
  EXPECT_DOUBLE_EQ(r.reactions[0].entries[0].value, 150.5);
  EXPECT_DOUBLE_EQ(r.reactions[0].entries[0].backfill_value, 80.25);
  // Because b is the third field of a bottom-reaction entry, time moves to the fourth.
  EXPECT_DOUBLE_EQ(r.reactions[0].entries[0].b, 4.5);
  EXPECT_DOUBLE_EQ(r.reactions[0].entries[0].time, 12.0);
  EXPECT_DOUBLE_EQ(r.reactions[0].entries[0].alpha_f, 1.1);
  EXPECT_EQ(r.reactions[1].count, 0);
}

// A step that no ground reaction carries: the engine writes "∞" in place of
// p1, "∞ OUT" where the run judged the toe pressure. The mark reads as such,
// never as a pressure of 0, and only where a p1 stands.
TEST(TrialResultFile, TheMarkOfAToePressureWithoutBoundReadsAsSuch) {
  // A version 3 file with one point and four empty rank lists. The tail holds the twelve fields
  // after p1, including time 12 and alpha_f 1.1.
  const std::string head = "#0003\n26,12,14,4,5,6\n1\n0\n0\n0\n0\n";
  const std::string tail = ",0.000000,0.000000,12.000000,6.000000,0.000000,0,2,3.0,6.0,0.0,1.1,0.9\n";
  // The push side has two "∞ OUT" entries and one numeric entry; the pull side has one "∞" entry.
  // The text goes through CP932 because the mark is read in that encoding.
  Read got = read(text::to_cp932(head + "3\n∞ OUT" + tail + "∞ OUT" + tail + "20833.334000,0,0.048,11,5.25,0,0,2,0,0,0,0,0\n" +
                                 "1\n∞" + tail));
  ASSERT_EQ(got.status, TrialReadStatus::Read);
  const TrialRankList& push = got.r.reactions[0];
  ASSERT_EQ(push.count, 3);
  for (int i : {0, 1}) {
    EXPECT_TRUE(push.entries[static_cast<size_t>(i)].unbounded);
    EXPECT_TRUE(push.entries[static_cast<size_t>(i)].toe_out);
    // A mark leaves the value at 0.0, and only the flags record that a mark was there.
    EXPECT_EQ(push.entries[static_cast<size_t>(i)].value, 0.0);
    EXPECT_EQ(unbounded_toe_pressure(push.entries[static_cast<size_t>(i)]), "∞ OUT");
  }
  EXPECT_DOUBLE_EQ(push.entries[0].time, 12.0);
  EXPECT_DOUBLE_EQ(push.entries[0].alpha_f, 1.1);
  EXPECT_FALSE(push.entries[2].unbounded);
  EXPECT_DOUBLE_EQ(push.entries[2].value, 20833.334);
  // unbounded_toe_pressure gives the empty string for a numeric entry.
  EXPECT_EQ(unbounded_toe_pressure(push.entries[2]), "");
  const TrialEntry& pull = got.r.reactions[1].entries[0];
  EXPECT_TRUE(pull.unbounded);
  EXPECT_FALSE(pull.toe_out);
  EXPECT_EQ(unbounded_toe_pressure(pull), "∞");

  // Anything else in place of p1, and the mark in place of a factor or of
  // p2, makes the file one that cannot be trusted.
  for (const std::string& bad : {head + "1\n∞ NG" + tail + "0\n", head + "1\n∞OUT" + tail + "0\n",
                                 head + "1\nOUT" + tail + "0\n", head + "1\n1.0,∞" + tail.substr(9) + "0\n",
                                 std::string("#0003\n26,12,14,4,5,6\n1\n1\n∞,0,1,1,0,0,2,0,0,0,0,0\n0\n0\n0\n0\n0\n")}) {
    // The refused cases are: another word after the mark, the mark without its space, "OUT" alone,
    // the mark in the second field (tail.substr(9) drops the tail's first field), and the mark in
    // a sliding entry of a rank list, where no p1 stands.
    SCOPED_TRACE(bad);
    Read refused = read(text::to_cp932(bad));
    EXPECT_EQ(refused.status, TrialReadStatus::Bad);
    // A refused file leaves no entries behind.
    EXPECT_EQ(refused.r.reactions[0].count, 0);
  }
}

// In version 2, entries carry the twelve fields and there are no bottom-reaction lists. In version
// 1, entries carry five fields, so formula reads as 0. A file without a tag starts with the point
// count and gets version 0 and a zero stamp.
TEST(TrialResultFile, OlderVersionsCarryLessAndATaglessFileStartsWithItsCount) {
  const struct {
    const char* content;
    int version, points;
    int16_t stamp0, formula;
    double second_point_value;
  } cases[] = {
      {"#0002\n9,1,2,3,4,5\n2\n1\n1.5,0,10,1,0.5,1,4,0,1,1,1,1\n1\n1.6,0,11,1,0.5,0,2,0,1,1,1,1\n0\n0\n0\n0\n0\n0\n",
       2, 2, 9, 4, 1.6},
      {"#0001\n9,1,2,3,4,5\n2\n1\n1.5,0,10,1,0.5\n1\n1.6,0,11,1,0.5\n0\n0\n0\n0\n0\n0\n", 1, 2, 9, 0, 1.6},
      {"2\n1\n1.5,0,10,1,0.5\n1\n1.6,0,11,1,0.5\n0\n0\n0\n0\n0\n0\n", 0, 2, 0, 0, 1.6},
      {"3\n1\n1.5,0,10,1,0.5\n1\n1.6,0,11,1,0.5\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n", 0, 3, 0, 0, 1.6},
      {"count\n", 0, 0, 0, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.content);
    Read got = read(c.content);
    ASSERT_EQ(got.status, TrialReadStatus::Read);
    EXPECT_EQ(got.r.version, c.version);
    EXPECT_EQ(got.r.point_count, c.points);
    EXPECT_EQ(got.r.run_stamp[0], c.stamp0);
    EXPECT_EQ(got.r.reactions[0].count, 0);
    // A file whose first line is "count" reads as having no points and is not refused.
    if (c.points == 0) continue;
    EXPECT_EQ(got.r.list(0, 0, 0).entries[0].formula, c.formula);
    // The second list in the file is list(0, 1, 0). So within a side, the lists run through every
    // point for sliding before overturning.
    EXPECT_DOUBLE_EQ(got.r.list(0, 1, 0).entries[0].value, c.second_point_value);
  }
}

TEST(TrialResultFile, AMissingFileAndAFileThatCannotBeTrustedLeaveNothing) {
  qdx::testing::TempFolder folder;
  TrialResults r;
  r.point_count = 5;
  // A missing file gives Missing and resets point_count from 5 to 0.
  EXPECT_EQ(subReadTuRes(folder.file("NONE_TURES.CSV"), r), TrialReadStatus::Missing);
  EXPECT_EQ(r.point_count, 0);
  // A single list of 22 entries, which is also refused.
  std::string entries22 = "#0001\n0,0,0,0,0,0\n1\n22\n";
  for (int i = 0; i < 22; ++i) entries22 += "1,0,1,1,1\n";
  const char* bad[] = {
      "#0003\n26,12,14,4,5,6\n1\n2\n1.25,0,12.5,1.2,0.3,1,3,0.5,1.1,0.9,1.1,0.9\n",  // ends early
      "#0001\n0,0,0,0,0,0\n1\n1\n1.5,x,10,1,0.5\n0\n0\n0\n",                        // not a number
      "#0001\n0,0,0,0,0,0\n17\n",                                                    // 17 points
      "#0001\n0,0,0,0,0,0\n-1\n",
      "#0003\n0,0,0,0,0,0\n0\n21\n",  // 21 bottom-reaction entries
  };
  std::vector<std::string> files(std::begin(bad), std::end(bad));
  files.push_back(entries22);
  for (const std::string& f : files) {
    SCOPED_TRACE(f);
    Read got = read(f);
    // Bad leaves the version, the point count and the first list's count all at zero.
    EXPECT_EQ(got.status, TrialReadStatus::Bad);
    EXPECT_EQ(got.r.version, 0);
    EXPECT_EQ(got.r.point_count, 0);
    EXPECT_EQ(got.r.list(0, 0, 0).count, 0);
  }
}

}  // namespace
}  // namespace qdx::trial
