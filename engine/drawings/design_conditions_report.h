// The design-conditions report "入力条件" of a design run: crest and bottom,
// water levels, seismic coefficient and the required safety factors or the
// partial-factor list, then the overview drawing and the block section
// sheets. The drawing's bundle is written first.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/run/run.h"

namespace qdx::engine {

// What the report takes from the calculation: per water-level slot the
// design wave of its first side, and the anchor the anchor method chose.
struct DesignConditionsResults {
  double design_height[kTideSlots] = {};
  double design_length[kTideSlots] = {};
  int anchor_chosen = -1;               // −1: none
  std::string anchor_name;              // CP932, of the chosen anchor
  std::vector<std::string> sheet_names; // block section sheets, in order
};

// The block drawings of the report (section sheets and dimension drawings),
// which live in a later layer: written after the overview bundle and before
// the document, they return the names of the section sheets.
using BlockDrawings = std::function<std::vector<std::string>(Run&)>;

// Without `block_drawings` the report lists results.sheet_names.
void write_skjkn_pdt(Run& run, const DesignConditionsResults& results, const BlockDrawings& block_drawings = {});

}  // namespace qdx::engine
