// Load cases of older conditions files: the row numbers of their
// other-force tables, and the wave cases that once carried the tsunami.
#pragma once

#include <cstdint>

#include "main/datastore/design_data.h"

namespace qdx::data {

// LoadCase of row k of the tables of versions 2203..3037 (wave crest and
// seaward earthquake of each slot); any other k gives 0.
int16_t funConvCaseNo8(int16_t k);
// LoadCase of row k of the table of versions 3038..3999 (the first four
// patterns of each slot); any other k gives 0.
int16_t funConvCaseNo16(int16_t k);

// Moves the wave-crest data of each TideLevel slot into the tsunami slots
// that version 4000 added (files below 4000 whose tanimoto_kojima is 2).
void subConvCaseVer2(DesignData& data);

}  // namespace qdx::data
