// "QBTBLK.CAL" through read_blk_cal.
#include "engine/input/block_reader.h"
#include "fuzz/engine_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  qdx::fuzz::run_engine_reader("QBTBLK.CAL", data, size, [](qdx::engine::Run& run) { qdx::engine::read_blk_cal(run); });
  // libFuzzer takes only 0 from this entry point; any other return value is reserved.
  return 0;
}
