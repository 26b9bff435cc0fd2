// The wave-pressure outputs that have not landed yet: each writes nothing
// until its own code replaces it here.
#include "engine/pressure/haatsu_outputs.h"

namespace qdx::engine {

int write_haatsu_pza(const Run& /*run*/, const PressureResults& /*pressure*/) { return 0; }

}  // namespace qdx::engine
