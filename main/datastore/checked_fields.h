// Reading counts and indices from a data file: a value outside its table is
// a read failure of that file, never an index out of range.
#pragma once

#include <cstdint>

#include "platform/text/fields.h"

namespace qdx::data {

// One 16-bit field that must lie in lowest..highest.
int16_t read_checked(text::FieldReader& file, int lowest, int highest);

}  // namespace qdx::data
