/*
 * Checks subTuWtlStat on small hand-built histories: the differences and their trailing 0, the
 * extremes and where they first occur, the ranked push and pull peaks, the start values of an
 * empty history, and a count larger than the arrays.
 */
#include "main/datastore/time_history.h"

#include <gtest/gtest.h>

namespace qdx::data {
namespace {

// Builds a history whose count is the number of front samples and whose arrays each get one
// trailing 0, so they hold count + 1 elements as the struct requires.
TimeHistory history(std::vector<double> front, std::vector<double> back) {
  TimeHistory h;
  h.sample_count = static_cast<int32_t>(front.size());
  front.push_back(0);
  back.push_back(0);
  h.front_level = front;
  h.back_level = back;
  h.sample_time.assign(front.size(), 0);
  return h;
}

// front 1, 3, 2, 3 and back 0, 1, 4, -1: differences 1, 2, -2, 4.
TEST(TuWtlStat, ExtremesTakeTheFirstSampleThatReachesThem) {
  TimeHistory h = history({1, 3, 2, 3}, {0, 1, 4, -1});
  subTuWtlStat(h);
  EXPECT_EQ(h.front_max, 3);
  // Front reaches 3 at samples 1 and 3, and the strict comparison keeps sample 1.
  EXPECT_EQ(h.front_max_sample, 1);
  EXPECT_EQ(h.front_min, 1);
  EXPECT_EQ(h.front_min_sample, 0);
  EXPECT_EQ(h.back_max, 4);
  EXPECT_EQ(h.back_max_sample, 2);
  EXPECT_EQ(h.back_min, -1);
  EXPECT_EQ(h.back_min_sample, 3);
  EXPECT_EQ(h.front_minus_back, (std::vector<double>{1, 2, -2, 4, 0}));
  EXPECT_EQ(h.back_minus_front, (std::vector<double>{-1, -2, 2, -4, 0}));
}

TEST(TuWtlStat, PeaksAreThePositiveDifferencesLargestFirst) {
  TimeHistory h = history({1, 3, 2, 3}, {0, 1, 4, -1});
  subTuWtlStat(h);
  EXPECT_EQ(h.push_peaks[0], 4);
  EXPECT_EQ(h.push_peak_samples[0], 3);
  EXPECT_EQ(h.push_peaks[1], 2);
  EXPECT_EQ(h.push_peak_samples[1], 1);
  EXPECT_EQ(h.push_peaks[2], 1);
  EXPECT_EQ(h.push_peak_samples[2], 0);
  // The difference −2 at sample 2 is not above the zero-filled entries, so only three push peaks
  // are set.
  EXPECT_EQ(h.push_peaks[3], 0);
  EXPECT_EQ(h.pull_peaks[0], 2);
  EXPECT_EQ(h.pull_peak_samples[0], 2);
  EXPECT_EQ(h.pull_peaks[1], 0);
}

TEST(TuWtlStat, KeepsOnlyTheTenLargestAndTiesKeepTheirOrder) {
  std::vector<double> front, back;
  for (int i = 0; i < 12; ++i) front.push_back(i % 2 ? 5 : i), back.push_back(0);
  TimeHistory h = history(front, back);
  subTuWtlStat(h);
  // Values 0,5,2,5,4,5,6,5,8,5,10,5: 10, 8, 6, then the six 5s in sample
  // order (a tie does not displace), then 4.
  EXPECT_EQ(h.push_peaks[0], 10);
  EXPECT_EQ(h.push_peak_samples[0], 10);
  EXPECT_EQ(h.push_peaks[3], 5);
  EXPECT_EQ(h.push_peak_samples[3], 1);
  EXPECT_EQ(h.push_peak_samples[8], 11);
  EXPECT_EQ(h.push_peaks[9], 4);
  EXPECT_EQ(h.push_peak_samples[9], 4);
  // The ranking never writes the last entry, so it stays 0.
  EXPECT_EQ(h.push_peaks[10], 0);
}

TEST(TuWtlStat, EmptyHistoryHasTheStartValues) {
  TimeHistory h;
  subTuWtlStat(h);
  EXPECT_EQ(h.front_max, -999);
  EXPECT_EQ(h.back_max, -999);
  EXPECT_EQ(h.front_min, 999);
  EXPECT_EQ(h.back_min, 999);
  EXPECT_EQ(h.front_minus_back.size(), 1u);
}

TEST(TuWtlStat, CountBeyondTheArraysIsCutToThem) {
  TimeHistory h = history({1, 2}, {0, 0});
  h.sample_count = 1000;
  // The count is cut to 3, the array size including the trailing 0, and that 0 does not exceed the
  // maximum of 2.
  subTuWtlStat(h);
  EXPECT_EQ(h.front_max, 2);
}

}  // namespace
}  // namespace qdx::data
