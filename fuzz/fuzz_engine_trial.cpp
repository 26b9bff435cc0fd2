// The water-level trial (qdxcal TRIAL) on a mutated exchange set: the time
// history "QBTTSU.CAL" first, then "QBTJKN.CAL", "QBTBLK.CAL", "QBTKNT.CAL"
// and "QBTHAP.CAL", separated by NUL bytes. Besides the oracle of
// fuzz/engine_run.h: a trial that does not end with 0 leaves no ranked
// result "_TURES.CSV".
#include "fuzz/engine_run.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const int code = qdx::fuzz::run_engine_on(
      data, size, {"QBTTSU.CAL", "QBTJKN.CAL", "QBTBLK.CAL", "QBTKNT.CAL", "QBTHAP.CAL"}, true);
  if (code != 0 && std::filesystem::exists(qdx::fuzz::fuzz_folder() + "/run/doc_TURES.CSV")) __builtin_trap();
  return 0;
}
