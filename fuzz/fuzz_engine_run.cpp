// The whole design calculation (qdxcal without arguments) on a mutated
// exchange set: "QBTJKN.CAL", "QBTBLK.CAL", "QBTKNT.CAL" and "QBTHAP.CAL"
// separated by NUL bytes, with the installed files beside them. See
// fuzz/engine_run.h for the oracle and fuzz/exchange_mutator.h for the
// mutation.
#include "fuzz/engine_run.h"
#include "fuzz/exchange_mutator.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  qdx::fuzz::run_engine_on(data, size, {"QBTJKN.CAL", "QBTBLK.CAL", "QBTKNT.CAL", "QBTHAP.CAL"}, false);
  return 0;
}

#ifndef QDX_FUZZ_REPLAY
extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t max_size, unsigned int seed) {
  return qdx::fuzz::mutate_exchange_set(data, size, max_size, seed);
}
#endif
