// The import file, the axis rounding and the texts of the time-history
// window, without windows. Expected values worked out by hand.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "main/trial/history_axes.h"
#include "main/trial/history_info.h"
#include "main/trial/time_history_import.h"

namespace qdx::trial {
namespace {

// The rounding rule used for every import and axis rounding in this file; under it the "rounded
// levels" case keeps levels to three decimals, so 1.2346 becomes 1.235 and -0.0004 becomes 0.
const data::RoundingSettings kRuleB{1, 0};

// One import file and what it should give; when accepted is false, the loop skips every field
// after it.
struct ImportCase {
  const char* name;
  std::string bytes;
  bool accepted;
  int count;
  std::vector<double> times, fronts, backs;
};

// The first line holds the sample count and the time step, and each later line holds a front and
// back pair. For example, "4,0.5" followed by four pairs gives times 0, 0.5, 1.0 and 1.5.
TEST(TimeHistoryImport, TableOfFiles) {
  const std::vector<ImportCase> cases = {
      {"commas", "4,0.5\r\n1,0\r\n2,0.25\r\n3,0\r\n4,-1\r\n", true, 4, {0, 0.5, 1.0, 1.5}, {1, 2, 3, 4}, {0, 0.25, 0, -1}},
      {"blanks", "4 0.5\r\n1 0\r\n2  0.25\r\n 3 0\r\n4 -1", true, 4, {0, 0.5, 1.0, 1.5}, {1, 2, 3, 4}, {0, 0.25, 0, -1}},
      {"blank and comma", "1 , 3\n1.5 ,2\n", true, 1, {0}, {1.5}, {2}},
      {"rounded levels", "1,1\r\n1.2346,-0.0004\r\n", true, 1, {0}, {1.235}, {0}},
      {"pairs past the count", "2,1\r\n1,0\r\n2,0\r\n9,9\r\n", true, 2, {0, 1}, {1, 2}, {0, 0}},
      {"no samples", "0,1\r\n", false, 0, {}, {}, {}},
      {"negative count", "-3,1\r\n1,0\r\n1,0\r\n1,0\r\n", false, 0, {}, {}, {}},
      {"count not whole", "2.5,1\r\n1,0\r\n1,0\r\n1,0\r\n", false, 0, {}, {}, {}},
      {"three pairs for four", "4,0.5\r\n1,0\r\n2,0\r\n3,0\r\n", false, 0, {}, {}, {}},
      {"half a pair", "2,0.5\r\n1,0\r\n2\r\n", false, 0, {}, {}, {}},
      {"letters", "2,0.5\r\n1,0\r\nx,0\r\n", false, 0, {}, {}, {}},
      {"empty file", "", false, 0, {}, {}, {}},
  };
  for (const ImportCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::optional<data::TimeHistory> h = read_time_history_import(c.bytes, "T.DAT", kRuleB);
    ASSERT_EQ(h.has_value(), c.accepted);
    if (!c.accepted) continue;
    EXPECT_EQ(h->history_title, "T.DAT");
    ASSERT_EQ(h->sample_count, c.count);
    // The time vector holds one element more than the count.
    ASSERT_EQ(h->sample_time.size(), static_cast<size_t>(c.count) + 1);
    // The loops run over the expected vectors, so a case with empty vectors checks nothing here.
    for (size_t i = 0; i < c.times.size(); ++i) EXPECT_DOUBLE_EQ(h->sample_time[i], c.times[i]) << i;
    for (size_t i = 0; i < c.fronts.size(); ++i) {
      EXPECT_DOUBLE_EQ(h->front_level[i], c.fronts[i]) << i;
      EXPECT_DOUBLE_EQ(h->back_level[i], c.backs[i]) << i;
      EXPECT_DOUBLE_EQ(h->front_minus_back[i], c.fronts[i] - c.backs[i]) << i;
    }
  }
}

// Sample 1 has front 0 and back 1: the back's largest level, and a pull peak recorded as 1, the
// size of the back's lead.
TEST(TimeHistoryImport, TimesAreARunningSumAndStatisticsFollow) {
  std::optional<data::TimeHistory> h = read_time_history_import("3,0.1\n0,0\n0,1\n0,0\n", "x", kRuleB);
  ASSERT_TRUE(h);
  // 0.1 + 0.1 is the running sum, not 2 * 0.1.
  EXPECT_EQ(h->sample_time[2], 0.1 + 0.1);
  EXPECT_EQ(h->back_max, 1);
  EXPECT_EQ(h->back_max_sample, 1);
  EXPECT_EQ(h->pull_peaks[0], 1);
  EXPECT_EQ(h->pull_peak_samples[0], 1);
}

// 35000 lies past 32767, the int16_t maximum, so the count, the maximum's sample and the peak's
// sample must all hold larger values.
TEST(TimeHistoryImport, FortyThousandSamplesWithAPeakPastIndex32767) {
  std::string file = "40000,3\r\n";
  for (int i = 0; i < 40000; ++i) file += i == 35000 ? "5,1\r\n" : "1,1\r\n";
  std::optional<data::TimeHistory> h = read_time_history_import(file, "big", kRuleB);
  ASSERT_TRUE(h);
  EXPECT_EQ(h->sample_count, 40000);
  // The last time is 39999 steps of 3 s from time 0.
  EXPECT_DOUBLE_EQ(h->sample_time[39999], 39999 * 3.0);
  EXPECT_EQ(h->front_max_sample, 35000);
  EXPECT_EQ(h->push_peak_samples[0], 35000);
  // The push peak is the difference front 5 minus back 1.
  EXPECT_DOUBLE_EQ(h->push_peaks[0], 4);
}

struct AxisCase {
  double time_min, time_max, level_min, level_max;
  double want_time_max, want_level_min, want_level_max;
};

// The level rows agree with each bound moving out by 1 and then outward to a multiple of the step
// 2.0. For example, 3.4 + 1 = 4.4 rises to 6, and 0.5 - 1 = -0.5 falls to -2.
TEST(HistoryAxes, RoundingTable) {
  const AxisCase cases[] = {
      {0, 7197, -2.0, 3.4, 7200, -4, 6},   // -3.0 away from zero, 4.4 up
      {0, 7200, 1.5, 3.0, 7200, 0, 4},     // 0.5 toward zero; 4.0 already a step
      {0, 7200.004, 0.5, 3.0, 7200, -2, 4},  // within a thousandth of 5 s; -0.5 away from zero
      {0, 7201, 0.5, 3.0, 7205, -2, 4},
      {10, 10, 1.0, 1.0, 15, 0, 2},        // equal times: 5 s from that time
  };
  for (const AxisCase& c : cases) {
    SCOPED_TRACE(c.time_max);
    // The third and sixth values are the time step 1800 and the level step 2.0.
    HistoryAxes a{c.time_min, c.time_max, 1800, c.level_min, c.level_max, 2.0};
    subRoundWtlAxis(kRuleB, a);
    EXPECT_DOUBLE_EQ(a.time_min, c.time_min);
    EXPECT_DOUBLE_EQ(a.time_max, c.want_time_max);
    EXPECT_DOUBLE_EQ(a.level_min, c.want_level_min);
    EXPECT_DOUBLE_EQ(a.level_max, c.want_level_max);
  }
}

// The trailing zero past sample_count is not read: time_min stays 5 rather than 0.
TEST(HistoryAxes, RangeOverTheThreeSeriesAndDrawableAxes) {
  data::TimeHistory h;
  h.sample_count = 2;
  h.sample_time = {5, 8, 0};
  h.front_level = {1.0, -0.5, 0};
  h.back_level = {-1.5, 0.2, 0};
  HistoryAxes a;
  subGetWtlRange(h, a);
  EXPECT_EQ(a.time_min, 5);
  EXPECT_EQ(a.time_max, 8);
  EXPECT_EQ(a.level_min, -1.5);
  EXPECT_EQ(a.level_max, 2.5);  // the difference 1.0 - (-1.5)

  // Each false row has one fault: a zero step, a negative step, equal times, or a maximum below
  // the minimum.
  EXPECT_TRUE(axes_drawable({0, 10, 1, -1, 1, 0.5}));
  EXPECT_FALSE(axes_drawable({0, 10, 0, -1, 1, 0.5}));
  EXPECT_FALSE(axes_drawable({0, 10, 1, -1, 1, -0.5}));
  EXPECT_FALSE(axes_drawable({10, 10, 1, -1, 1, 0.5}));
  EXPECT_FALSE(axes_drawable({0, 10, 1, 1, -1, 0.5}));
}

// Three samples at 0, 10 and 20 s: front 1.0, 2.5, -0.5; back 0.5, 0.5, 1.0.
data::TimeHistory three_samples() {
  data::TimeHistory h;
  h.history_title = "three";
  h.sample_count = 3;
  h.sample_time = {0, 10, 20, 0};
  h.front_level = {1.0, 2.5, -0.5, 0};
  h.back_level = {0.5, 0.5, 1.0, 0};
  // This fills the extremes and peaks that the panel and list texts below read.
  data::subTuWtlStat(h);
  return h;
}

// Each level is printed signed to three decimals, with its sample time right-aligned in five
// columns inside brackets. A line of 26 blanks separates the front and back blocks.
TEST(HistoryInfo, ExtremesPanel) {
  const std::string b22(22, ' ');
  EXPECT_EQ(extremes_panel(three_samples()),
            "前面" + b22 + "\r\n 最高水位   +2.500 (   10)\r\n 最低水位   -0.500 (   20)\r\n" + std::string(26, ' ') +
                "\r\n背面" + b22 + "\r\n 最高水位   +1.000 (   20)\r\n 最低水位   +0.500 (    0)");
  // A history with no samples gives an empty panel.
  EXPECT_EQ(extremes_panel(data::TimeHistory{}), "");
}

// Sample 1 (difference 2.0) and then sample 0 (difference 0.5) fill the ten push rows. Sample 2's
// difference of -1.5 goes to the pull list as 1.5.
TEST(HistoryInfo, PushAndPullLists) {
  const data::TimeHistory h = three_samples();
  std::string push = "押し波時\r\n 水位差   時刻    前面    背面 ";
  push += "\r\n  2.000     10  +2.500  +0.500";
  push += "\r\n  0.500      0  +1.000  +0.500";
  for (int k = 2; k < 10; ++k) push += "\r\n  0.000      0  +1.000  +0.500";  // unfilled: sample 0
  EXPECT_EQ(push_list(h), push);

  std::string pull = "引き波時\r\n 水位差   時刻    前面    背面 ";
  pull += "\r\n  1.500     20  -0.500  +1.000";
  for (int k = 1; k < 10; ++k) pull += "\r\n  0.000      0  +1.000  +0.500";
  EXPECT_EQ(pull_list(h), pull);
  // With no samples the list is empty rather than a header.
  EXPECT_EQ(push_list(data::TimeHistory{}), "");
}

}  // namespace
}  // namespace qdx::trial
