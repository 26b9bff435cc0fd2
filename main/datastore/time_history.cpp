/*
 * Derives, from a time history's front and back levels, the per-sample differences, the extremes
 * of each level, and two ranked tables of the largest positive differences. All of this is limited
 * to the sample count, clamped to what the arrays hold.
 */
#include "main/datastore/time_history.h"

#include <algorithm>

namespace qdx::data {
namespace {

// Inserts `value` before the first entry it strictly exceeds; later entries
// move down and the last one falls off.
void rank_peak(std::array<double, kPeakEntries>& peaks, std::array<int32_t, kPeakEntries>& samples, double value,
               int32_t sample) {
  // Every entry but the last is ranked. The strict comparison drops values that are not above any
  // entry, places a tie after the earlier equal value, and skips NaN.
  constexpr int kUsed = kPeakEntries - 1;
  for (int k = 0; k < kUsed; ++k) {
    if (!(value > peaks[k])) continue;
    for (int m = kUsed - 1; m > k; --m) {
      peaks[m] = peaks[m - 1];
      samples[m] = samples[m - 1];
    }
    peaks[k] = value;
    samples[k] = sample;
    return;
  }
}

}  // namespace

void subTuWtlStat(TimeHistory& h) {
  size_t held = std::min({h.front_level.size(), h.back_level.size()});
  // Clamps the count to 0..held; for example, count 1000 over arrays of size 3 gives n = 3.
  int32_t n = std::max<int32_t>(0, std::min<int32_t>(h.sample_count, static_cast<int32_t>(held)));
  // The arrays get n + 1 elements, so the differences end with a 0 like the level arrays.
  h.front_minus_back.assign(std::max<size_t>(static_cast<size_t>(n) + 1, 1), 0.0);
  h.back_minus_front.assign(h.front_minus_back.size(), 0.0);
  for (int32_t i = 0; i < n; ++i) {
    h.front_minus_back[i] = h.front_level[i] - h.back_level[i];
    h.back_minus_front[i] = h.back_level[i] - h.front_level[i];
  }

  h.front_max = h.back_max = -999;
  h.front_min = h.back_min = 999;
  h.front_max_sample = h.front_min_sample = h.back_max_sample = h.back_min_sample = 0;
  if (n > 0) {
    // Seeding from sample 0 and comparing strictly keeps the first sample that reaches each
    // extreme. With no samples, the ±999 start values remain.
    h.front_max = h.front_min = h.front_level[0];
    h.back_max = h.back_min = h.back_level[0];
  }
  for (int32_t i = 1; i < n; ++i) {
    if (h.front_level[i] > h.front_max) h.front_max = h.front_level[i], h.front_max_sample = i;
    if (h.front_level[i] < h.front_min) h.front_min = h.front_level[i], h.front_min_sample = i;
    if (h.back_level[i] > h.back_max) h.back_max = h.back_level[i], h.back_max_sample = i;
    if (h.back_level[i] < h.back_min) h.back_min = h.back_level[i], h.back_min_sample = i;
  }

  // The zero-filled tables let only positive differences enter.
  h.push_peaks.fill(0);
  h.push_peak_samples.fill(0);
  h.pull_peaks.fill(0);
  h.pull_peak_samples.fill(0);
  for (int32_t i = 0; i < n; ++i) {
    rank_peak(h.push_peaks, h.push_peak_samples, h.front_minus_back[i], i);
    rank_peak(h.pull_peaks, h.pull_peak_samples, h.back_minus_front[i], i);
  }
}

}  // namespace qdx::data
