// A time history for the trial's windows: samples every 3 s from 0 to
// 7197 s, front level 1.0 m, back 0.0 m (the level axis then runs from -2
// to 2 m), tried from 100 s to 7000 s.
#pragma once

#include <cstddef>

#include "main/datastore/design_data.h"

namespace qdx::trial::testing {

inline void every_three_seconds() {
  data::TimeHistory& h = data::design_data().time_history;
  h.history_title = "EVERY3.TXT";
  h.sample_count = 2400;
  h.sample_time.assign(2401, 0);
  h.front_level.assign(2401, 0);
  h.back_level.assign(2401, 0);
  for (std::size_t i = 0; i < 2400; ++i) {
    h.sample_time[i] = 3.0 * static_cast<double>(i);
    h.front_level[i] = 1.0;
  }
  data::subTuWtlStat(h);
  data::TrialSettings& t = data::design_data().conditions.trial;
  t.trial_time_from = 100;
  t.trial_time_to = 7000;
}

}  // namespace qdx::trial::testing
