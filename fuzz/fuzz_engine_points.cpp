// "QBTKNT.CAL" through read_knt_cal and "QBTHAP.CAL" through read_hap_cal:
// the first byte chooses the file, the rest is its content.
#include "engine/input/point_readers.h"
#include "fuzz/engine_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  if (data[0] % 2 == 0)
    qdx::fuzz::run_engine_reader("QBTKNT.CAL", data + 1, size - 1,
                                 [](qdx::engine::Run& run) { qdx::engine::read_knt_cal(run); });
  else
    qdx::fuzz::run_engine_reader("QBTHAP.CAL", data + 1, size - 1,
                                 [](qdx::engine::Run& run) { qdx::engine::read_hap_cal(run); });
  return 0;
}
