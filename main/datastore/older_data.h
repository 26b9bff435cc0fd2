// Conversions of older documents, run after the whole data set is read.
// Each is completed with the conversion of its format versions.
#pragma once

#include "main/datastore/design_data.h"

namespace qdx::data {

// Always, after the check-point file.
void subConvOldData(DesignData& data, int version);
// Predecessor files (below 2000): gravitational units to kN.
void subConvSiUnits(DesignData& data);
// User-set intensities of versions 2200..3999 into the two current tables.
void subConvYoatsuVer2(DesignData& data);
// Weight classes of blocks and infill layers of files before 3000.
void subConvBlkGmtp(DesignData& data);

}  // namespace qdx::data
