/*
 * Holds the one ProgramState, built on first use as a function-local static.
 */
#include "main/app/program_state.h"

namespace qdx::app {

ProgramState& program_state() {
  static ProgramState state;
  return state;
}

}  // namespace qdx::app
