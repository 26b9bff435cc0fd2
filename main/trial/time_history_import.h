// The import file of a tsunami time history: the sample count and the time
// step, then one pair of front and back water levels per sample. Fields end
// at a comma, a blank or a line end.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "main/datastore/rounding.h"
#include "main/datastore/time_history.h"

namespace qdx::trial {

// The history the file's bytes hold, titled `title`, its levels rounded to
// 0.001 m by `rounding`, its times the running sum of the time step and its
// statistics computed; nothing when the count is not a whole number of at
// least 1, or the file holds fewer pairs than it declares, or a field is not
// a number. Pairs beyond the count are not read.
std::optional<data::TimeHistory> read_time_history_import(std::string_view bytes, const std::string& title,
                                                          const data::RoundingSettings& rounding);

}  // namespace qdx::trial
