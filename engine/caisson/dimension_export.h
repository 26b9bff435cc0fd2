// The dimension drawings of a design run: for every caisson and cellular
// block in slot order, the plot file "寸法図.PLT", the converter's control
// file "DXF_CONV.TMP" naming "<document>-寸法図<n>.DXF", and one run of the
// DXF converter. A converter that is missing or fails is told to the user
// once per run, titled "寸法図"; the run goes on and ends as it would.
#pragma once

#include "engine/caisson/dxf_converter.h"
#include "engine/run/run.h"

namespace qdx::engine {

// Reads "DT_PATH" first, also when there is no block to draw (without it
// the run ends with its message and -1).
void write_sunpou_dxf(Run& run, DxfConverter& converter);

}  // namespace qdx::engine
