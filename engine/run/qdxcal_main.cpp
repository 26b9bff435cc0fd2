// qdxcal: the calculation engine. It works in its current folder, the
// program folder, and ends with exit code 0 (finished) or 1 (stopped or
// failed), "mode.flg" telling which.
#include "engine/run/end_calc.h"
#include "engine/run/engine_main.h"

int main(int argc, char** argv) {
  qdx::engine::CommandLine args{argc, argv};
  return qdx::engine::run_to_end(".", &qdx::engine::engine_main, &args);
}
