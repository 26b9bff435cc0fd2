// The forms the report writers name and the fields they fill, gathered once
// per test process from the reports of the engine on the example and on
// variants of it that reach the engine's other paths, of a trial, and of
// the studies made from the runs.
#pragma once

#include <string>
#include <vector>

#include "data/forms/tests/form_usage.h"

namespace qdx::forms::testing {

struct WritersForms {
  FormUsage usage;
  std::vector<std::string> failures;  // the runs that did not end normally
};

const WritersForms& writers_forms();

// The installed forms folder (the data folder of the build, or
// QDX_DATA_DIR's).
std::string forms_folder();

}  // namespace qdx::forms::testing
