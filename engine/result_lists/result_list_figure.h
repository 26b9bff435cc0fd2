// The result list in figure form: the report "%02dKEKA.PDT" (partial-factor
// version) or "%02dKEKB.PDT" (safety-factor version) whose pages are the
// drawings of the bundle beside it, one sheet per studied case.
#pragma once

#include "engine/result_lists/result_list_values.h"
#include "engine/run/run.h"

namespace qdx::engine {

// method 1 the partial-factor version, 0 the safety-factor version.
int write_kekka_text(const Run& run, const ResultListInputs& in, int method);

}  // namespace qdx::engine
