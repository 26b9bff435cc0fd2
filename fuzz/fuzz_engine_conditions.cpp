// "QBTJKN.CAL" through read_jkn_cal.
#include "engine/input/conditions_reader.h"
#include "fuzz/engine_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  qdx::fuzz::run_engine_reader("QBTJKN.CAL", data, size, [](qdx::engine::Run& run) { qdx::engine::read_jkn_cal(run); });
  // Every input returns 0, as libFuzzer requires; a failure shows only as a crash or sanitizer
  // report.
  return 0;
}
