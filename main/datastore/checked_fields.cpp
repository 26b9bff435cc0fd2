#include "main/datastore/checked_fields.h"

#include <string>

namespace qdx::data {

int16_t read_checked(text::FieldReader& file, int lowest, int highest) {
  int16_t v = file.int16();
  if (v < lowest || v > highest)
    throw text::ReadFailure("value " + std::to_string(v) + " outside " + std::to_string(lowest) + ".." +
                            std::to_string(highest));
  return v;
}

}  // namespace qdx::data
