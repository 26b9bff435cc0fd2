// How the wave grids' cell code reads and shows the stored values: a slot,
// row or factor number as an index of the stored arrays, a value in three
// decimals.
#pragma once

#include <cstddef>
#include <string>

#include "platform/text/number_text.h"

namespace qdx::waves {

inline size_t at(int slot) { return static_cast<size_t>(slot); }

inline std::string number(double v) { return text::format_fixed(v, 3); }

}  // namespace qdx::waves
