// The texts of the time-history window: the extremes panel and the lists of
// the ten largest push and pull differences.
#pragma once

#include <string>

#include "main/datastore/time_history.h"

namespace qdx::trial {

// Seven lines: front and back, each with its highest and lowest level and
// the time of the first sample reaching it. Empty without samples.
std::string extremes_panel(const data::TimeHistory& h);
// "押し波時" / "引き波時", the header and the ten rows of the push or pull
// list: difference, time, front level, back level. Empty without samples.
std::string push_list(const data::TimeHistory& h);
std::string pull_list(const data::TimeHistory& h);

}  // namespace qdx::trial
