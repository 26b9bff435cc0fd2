// The result files of an engine run, deleted before every run and at the end
// of New and Open so that no result of another document can be shown.
#pragma once

#include <string>

namespace qdx::app {

// Deletes every file of the program folder that matches one of the result
// patterns, in their fixed order. Returns how many files went.
int subKekkaKill(const std::string& program_folder);

}  // namespace qdx::app
