// The outputs of an earlier run that a new run deletes before it starts.
#pragma once

#include <string>
#include <vector>

#include "engine/run/run.h"

namespace qdx::engine {

// The fixed names and the wildcard families, UTF-8.
const std::vector<std::string>& stale_output_names();
const std::vector<std::string>& stale_output_patterns();

// Deletes them from the run's folder; a file that does not exist is no error.
void delete_stale_outputs(const Run& run);

}  // namespace qdx::engine
