// The captions of the 13 FactorColumns in the weight and buoyancy tables:
// the characteristic values, then sliding, overturning, mean and bearing of
// the wave, seismic and tsunami situations.
#pragma once

namespace qdx::engine {

// The UTF-8 caption of FactorColumn `column` (0..12).
const char* factor_column_label(int column);

}  // namespace qdx::engine
