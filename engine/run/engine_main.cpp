#include "engine/run/engine_main.h"

namespace qdx::engine {

void engine_main(void* /*context*/) {
  // The readers and the calculation chain are started from here.
}

}  // namespace qdx::engine
