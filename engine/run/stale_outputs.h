// The outputs of an earlier run that a new run deletes before it starts.
#pragma once

#include <string>
#include <vector>

#include "engine/run/run.h"

namespace qdx::engine {

// The fixed names and the wildcard families, UTF-8.
const std::vector<std::string>& stale_output_names();
const std::vector<std::string>& stale_output_patterns();

// The files of report-number entry `entry`, each named after the entry's
// two-digit number.
struct NumberedOutputs {
  int entry;
  std::vector<std::string> names;
};
const std::vector<NumberedOutputs>& numbered_outputs();

// Deletes them and the numbered outputs from the run's folder; a file that does not exist is no error.
void delete_stale_outputs(const Run& run);

}  // namespace qdx::engine
