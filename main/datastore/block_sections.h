// The sections of the wall-block file in file order, as data: the lowest
// format version that carries each, its lines (one function for the writer
// and the reader) and what the reader puts in place of a section that an
// older file lacks.
#pragma once

#include <span>

#include "main/datastore/design_data.h"
#include "main/datastore/record_io.h"

namespace qdx::data {

struct BlockSection {
  int gate;  // lowest format version that carries the section (0: every version)
  void (*lines)(RecordIo&, DesignData&, int version);
  void (*missing)(DesignData&) = nullptr;  // nullptr: the defaults stay
  bool three_decimals = false;             // written as formatted text lines
};

std::span<const BlockSection> block_sections();

// Per slot, the 8 infill-layer values that sections 5 and 6 carry.
constexpr int kStoredLayerValues = 8;

}  // namespace qdx::data
