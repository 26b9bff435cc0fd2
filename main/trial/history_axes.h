// The axes of the time-history graph: their ranges from the samples, the
// rounding to whole steps and the test that a drawing can use them.
#pragma once

#include "main/datastore/rounding.h"
#include "main/datastore/time_history.h"

namespace qdx::trial {

struct HistoryAxes {
  double time_min = 0, time_max = 0, time_step = 0;     // s
  double level_min = 0, level_max = 0, level_step = 0;  // m
};

// subGetWtlRange: the time range of the samples and the level range over the
// front level, the back level and their difference; all 0 without samples.
void subGetWtlRange(const data::TimeHistory& h, HistoryAxes& a);

// subRoundWtlAxis: the time maximum up to a multiple of 5 s; the level range
// widened by half a step on each side and moved out to whole steps. Sample
// times that are all equal give a time axis from that time to 5 s later,
// so that the graph keeps a width.
void subRoundWtlAxis(const data::RoundingSettings& rounding, HistoryAxes& a);

// The axes a drawing can walk: positive steps, each maximum above its
// minimum.
bool axes_drawable(const HistoryAxes& a);

}  // namespace qdx::trial
