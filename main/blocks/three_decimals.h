// A value as the block editors' boxes and grids show it: three decimals.
#pragma once

#include <string>

#include "platform/text/number_text.h"

namespace qdx::blocks {

inline std::string fixed3(double v) { return text::format_fixed(v, 3); }

}  // namespace qdx::blocks
