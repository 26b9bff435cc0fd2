#include "engine/run/engine_main.h"

#include "engine/run/run.h"
#include "engine/run/run_control.h"
#include "engine/run/stop_signal.h"
#include "platform/process/file_size_signal.h"

namespace qdx::engine {

void engine_main(void* context) {
  const auto* args = static_cast<const CommandLine*>(context);
  install_stop_handlers();
  // A file size limit makes a write fail, which the writers notice, rather
  // than end the process without its status.
  process::ignore_file_size_signal();
  // The run is large; it lives on the heap for the whole process.
  static Run* run = new Run;
  run->trial_mode = trial_mode_of(args->argc, args->argv);
  calc_main(*run);
}

}  // namespace qdx::engine
