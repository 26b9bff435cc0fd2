// The number fields of the floating report and its figures.
#pragma once

#include <cstdint>
#include <string>

#include "main/datastore/fixed_width_text.h"
#include "platform/text/number_text.h"

namespace qdx::floating {

// N(w, d): right-aligned in w bytes, never cut.
inline std::string N(double v, int w, int d = 3) {
  return data::funStrNum(v, static_cast<int16_t>(w), static_cast<int16_t>(d), 0, 0);
}

inline std::string F3(double v) { return text::format_fixed(v, 3); }

}  // namespace qdx::floating
