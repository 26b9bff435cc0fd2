#include "engine/run/stage_trace.h"

namespace qdx::engine {
namespace {

StageTrace& current() {
  static StageTrace t;
  return t;
}

}  // namespace

void set_stage_trace(StageTrace trace) { current() = std::move(trace); }

void trace_stage(const Run& run, const char* stage) {
  if (current()) current()(run, stage);
}

}  // namespace qdx::engine
