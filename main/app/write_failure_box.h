// The message box of a report, table or side file that a window could not
// write, naming the file.
#pragma once

#include <string>

namespace qdx::app {

void show_write_failure(const std::string& path, const std::string& title);

}  // namespace qdx::app
