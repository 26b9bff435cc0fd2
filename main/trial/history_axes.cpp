/*
 * Works out the graph axes in three steps. subGetWtlRange takes the raw ranges from the samples,
 * subRoundWtlAxis widens and rounds them with the document's rounding settings, and axes_drawable
 * tests the result before a drawing uses it. The steps must be set before rounding, because both
 * level ends are moved by level_step.
 */
#include "main/trial/history_axes.h"

#include <algorithm>
#include <cmath>

namespace qdx::trial {
namespace {

constexpr double kTolerance = 0.0001;
constexpr double kTimeUnit = 5.0;

}  // namespace

void subGetWtlRange(const data::TimeHistory& h, HistoryAxes& a) {
  // Only samples present in all three vectors and within sample_count are read; a negative count
  // reads none.
  const size_t held = std::min({h.sample_time.size(), h.front_level.size(), h.back_level.size()});
  const size_t n = std::min(held, static_cast<size_t>(std::max(h.sample_count, 0)));
  a.time_min = a.time_max = a.level_min = a.level_max = 0;
  if (n == 0) return;
  a.time_min = a.time_max = h.sample_time[0];
  a.level_min = a.level_max = h.front_level[0];
  for (size_t i = 0; i < n; ++i) {
    a.time_min = std::min(a.time_min, h.sample_time[i]);
    a.time_max = std::max(a.time_max, h.sample_time[i]);
    // The level range also covers the front-back difference; for example, front 1.0 and back 0.0
    // give a range from 0 to 1.
    for (double v : {h.front_level[i], h.back_level[i], h.front_level[i] - h.back_level[i]}) {
      a.level_min = std::min(a.level_min, v);
      a.level_max = std::max(a.level_max, v);
    }
  }
}

void subRoundWtlAxis(const data::RoundingSettings& rounding, HistoryAxes& a) {
  if (std::fabs(a.time_max - a.time_min) < kTolerance) {
    a.time_max = a.time_min + kTimeUnit;
  } else {
    double unit = kTimeUnit;
    a.time_max = data::funMarume(rounding, a.time_max, unit, a.time_max > kTolerance ? 2 : 1);
  }
  a.level_min -= a.level_step / 2;
  a.level_max += a.level_step / 2;
  double step = a.level_step;
  a.level_min = data::funMarume(rounding, a.level_min, step, a.level_min > kTolerance ? 1 : 2);
  // Each call gets its own local copy of the step, so level_step itself is never handed to
  // funMarume.
  step = a.level_step;
  a.level_max = data::funMarume(rounding, a.level_max, step, a.level_max > kTolerance ? 2 : 1);
}

bool axes_drawable(const HistoryAxes& a) {
  return a.time_step > 0 && a.level_step > 0 && a.time_max > a.time_min && a.level_max > a.level_min;
}

}  // namespace qdx::trial
