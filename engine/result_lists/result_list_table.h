// The result list in table form: the report "%02dKEKA.PDT" or
// "%02dKEKB.PDT" under its own number, of form and field lines only, from
// which the report viewer makes word-processor and spreadsheet files.
#pragma once

#include "engine/result_lists/result_list_values.h"
#include "engine/run/run.h"

namespace qdx::engine {

// method 1 the partial-factor version, 0 the safety-factor version.
int write_kekka_table(const Run& run, const ResultListInputs& in, int method);

}  // namespace qdx::engine
