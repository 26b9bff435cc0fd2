// A trial result file "_TURES.CSV" through subReadTuRes.
#include <memory>

#include "fuzz/fuzz_folder.h"
#include "main/trial/trial_results.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string path = qdx::fuzz::write_input("QBTCAL_TURES.CSV", data, size);
  // One for the whole process, as the window keeps it: the reader clears it
  // first, and a fresh one each run costs more than the reading.
  static const auto results = std::make_unique<qdx::trial::TrialResults>();
  qdx::trial::subReadTuRes(path, *results);
  return 0;
}
