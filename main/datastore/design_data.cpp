#include "main/datastore/design_data.h"

#include <memory>

namespace qdx::data {

void subInitData(DesignData& data) {
  // A fresh object carries every default: the ground sections' working copy
  // equals the default sections and the shape being edited is an empty
  // shape, as the ordered reset leaves them. Built on the heap: the whole
  // document is a few hundred kilobytes.
  // The two-digit switch is the program folder's ("MARUME.DAT", read at
  // start), shared with the engine, not the document's: it survives.
  int16_t levels_from_walls = data.memory.levels_from_walls;
  int16_t rounding_digits = data.memory.rounding_digits;
  auto fresh = std::make_unique<DesignData>();
  data = std::move(*fresh);
  data.memory.levels_from_walls = levels_from_walls;
  data.memory.rounding_digits = rounding_digits;
}

RoundingSettings rounding_settings(const DesignData& data) {
  return RoundingSettings{data.conditions.rounding_rule, data.memory.rounding_digits};
}

DesignData& design_data() {
  static auto* instance = new DesignData();  // lives as long as the program
  return *instance;
}

}  // namespace qdx::data
