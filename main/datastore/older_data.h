// Conversions of older documents, run while or after the data set is read:
// the predecessor's data (gravitational units, values it lacked), the
// weight classes of files before 3000 and the user-set intensities of the
// older single-table layout.
#pragma once

#include <cstdint>

#include "main/datastore/design_data.h"
#include "main/datastore/message_sink.h"

namespace qdx::data {

// Always, after the check-point file; changes only versions up to 1130.
void subConvOldData(DesignData& data, int version);
// Predecessor files (below 2000): gravitational units to kN.
void subConvSiUnits(DesignData& data);

// User-set intensities of versions 2200..3999 into the two current tables,
// then the notice. Throws text::ReadFailure for a legacy band whose upper
// and lower levels are equal where a check point needs it (the frame ends
// the load with the check-point read message); nothing is shown then.
void subConvYoatsuVer2(DesignData& data, MessageSink& messages);

// The partial-factor unit-weight class of three unit weights (kN/m3).
int16_t funGetGmtp(double saturated, double wet, double submerged);
// Weight classes of blocks and infill layers of files before 3000.
void subConvBlkGmtp(DesignData& data);

}  // namespace qdx::data
