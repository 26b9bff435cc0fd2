// "QBTTSU.CAL" through TrialHistory, every sample the count announces read
// in turn as the trial does.
#include "engine/input/trial_history.h"
#include "fuzz/engine_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  qdx::fuzz::run_engine_reader("QBTTSU.CAL", data, size, [](qdx::engine::Run& run) {
    qdx::engine::TrialHistory history(run);
    for (int i = 0; i < history.count(); ++i) history.next();
  });
  return 0;
}
