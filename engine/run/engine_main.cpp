#include "engine/run/engine_main.h"

#include "engine/run/run.h"
#include "engine/run/run_control.h"
#include "engine/run/stop_signal.h"

namespace qdx::engine {

void engine_main(void* context) {
  const auto* args = static_cast<const CommandLine*>(context);
  install_stop_handlers();
  // The run is large; it lives on the heap for the whole process.
  static Run* run = new Run;
  run->trial_mode = trial_mode_of(args->argc, args->argv);
  calc_main(*run);
}

}  // namespace qdx::engine
