// Two report parts in the form-and-field style: the list of partial factors
// of the partial-factor method and the anchor catalogue table.
#pragma once

#include <cstdio>
#include <string>

#include "engine/run/run.h"

namespace qdx::engine {

// Mode 0: the check list's variant with a field heading; any other mode:
// the design-conditions report's variant with a chapter heading.
void put_chk_bubunkeisu(const Run& run, std::FILE* f, int mode);
// The anchor catalogue with the wave and earthquake values.
void put_chk_anchor(const Run& run, std::FILE* f);

// A situation name split for the two-line heads of the forms: at most 14
// bytes that end on a whole character, and the rest.
struct SplitName {
  std::string first, second;
};
SplitName split_situation_name(const std::string& name_cp932);

}  // namespace qdx::engine
