// The tsunami time history of a document: samples of the water levels in
// front of and behind the wall, and the differences and extremes derived
// from them.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "main/datastore/table_sizes.h"

namespace qdx::data {

// Sample indices are 32-bit: a history may have more than 32767 samples.
struct TimeHistory {
  std::string history_title;
  int32_t sample_count = 0;
  double time_step = 1.0;  // not stored
  // Indices 0..sample_count: one element more than there are samples.
  std::vector<double> sample_time{0.0};
  std::vector<double> front_level{0.0};
  std::vector<double> back_level{0.0};
  std::vector<double> front_minus_back{0.0};
  std::vector<double> back_minus_front{0.0};
  double front_max = 0;
  int32_t front_max_sample = 0;
  double front_min = 0;
  int32_t front_min_sample = 0;
  double back_max = 0;
  int32_t back_max_sample = 0;
  double back_min = 0;
  int32_t back_min_sample = 0;
  std::array<double, kPeakEntries> push_peaks{};
  std::array<int32_t, kPeakEntries> push_peak_samples{};
  std::array<double, kPeakEntries> pull_peaks{};
  std::array<int32_t, kPeakEntries> pull_peak_samples{};

  bool operator==(const TimeHistory&) const = default;
};

// The least of the trial's time-history routines the data store needs:
// recomputes the differences, the extremes and the ten largest push and pull
// differences from sample_count, front_level and back_level. The arrays must
// hold sample_count + 1 elements; a shorter history is treated as having as
// many samples as its arrays hold.
void subTuWtlStat(TimeHistory& history);

}  // namespace qdx::data
