// The engine's whole run, between the start of the process and end_calc.
#pragma once

namespace qdx::engine {

struct CommandLine {
  int argc;
  char** argv;
};

// Body of a run; `context` is a CommandLine. Returns normally after a
// normal end; every other end is end_calc.
void engine_main(void* context);

}  // namespace qdx::engine
