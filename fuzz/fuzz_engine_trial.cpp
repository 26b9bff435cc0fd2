// The water-level trial (qdxcal TRIAL) on a mutated exchange set: the time
// history "QBTTSU.CAL" first, then "QBTJKN.CAL", "QBTBLK.CAL", "QBTKNT.CAL"
// and "QBTHAP.CAL", separated by NUL bytes. Besides the oracle of
// fuzz/engine_run.h: a trial that does not end with 0 leaves no ranked
// result "_TURES.CSV". Mutated as in fuzz_engine_run.cpp.
#include "fuzz/engine_run.h"
#include "fuzz/exchange_mutator.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const int code = qdx::fuzz::run_engine_on(
      data, size, {"QBTTSU.CAL", "QBTJKN.CAL", "QBTBLK.CAL", "QBTKNT.CAL", "QBTHAP.CAL"}, true);
  if (code != 0 && std::filesystem::exists(qdx::fuzz::fuzz_folder() + "/run/doc_TURES.CSV")) __builtin_trap();
  return 0;
}

#ifndef QDX_FUZZ_REPLAY
extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t max_size, unsigned int seed) {
  return qdx::fuzz::mutate_exchange_set(data, size, max_size, seed);
}
#endif
