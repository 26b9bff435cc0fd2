// The whole design calculation (qdxcal without arguments) on a mutated
// exchange set: "QBTJKN.CAL", "QBTBLK.CAL", "QBTKNT.CAL" and "QBTHAP.CAL"
// separated by NUL bytes, with the installed files beside them. See
// fuzz/engine_run.h for the oracle.
#include "fuzz/engine_run.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  qdx::fuzz::run_engine_on(data, size, {"QBTJKN.CAL", "QBTBLK.CAL", "QBTKNT.CAL", "QBTHAP.CAL"}, false);
  return 0;
}
