// A test hook: the driver reports every stage it calls, in order, with the
// run as it stands at the call. Nothing is recorded unless a test sets it.
#pragma once

#include <functional>
#include <string>

#include "engine/run/run.h"
#include "engine/run/run_files.h"

namespace qdx::engine {

using StageTrace = std::function<void(const Run& run, const std::string& stage)>;
void set_stage_trace(StageTrace trace);  // an empty function switches it off
void trace_stage(const Run& run, const char* stage);

inline std::string stage_argument(int v) { return std::to_string(v); }
inline std::string stage_argument(KsnCaseTable t) { return std::to_string(static_cast<int>(t)); }

// Calls a stage of the driver and reports it to the hook first, with its
// arguments when it has any: "set_ksn_cases(8,2,2)". A stage without
// arguments is taken as a plain function of the run, so that its name picks
// the driver's stage even where a calculation of that name with more
// parameters is declared too.
template <typename R>
void call_stage(Run& run, const char* name, R (*f)(Run&)) {
  trace_stage(run, name);
  f(run);
  stop_on_failed_output();
}
template <typename F, typename A0, typename... A>
void call_stage(Run& run, const char* name, F f, A0 arg0, A... args) {
  std::string text = std::string(name) + "(" + stage_argument(arg0);
  ((text += ",", text += stage_argument(args)), ...);
  trace_stage(run, (text + ")").c_str());
  f(run, arg0, args...);
  stop_on_failed_output();
}
#define STAGE(run, f, ...) ::qdx::engine::call_stage(run, #f, f __VA_OPT__(, ) __VA_ARGS__)

}  // namespace qdx::engine
