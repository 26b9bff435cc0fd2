// "DT_PATH": one line in the program folder that tells the engine where the
// document lives, so that its per-document outputs land beside it.
#pragma once

#include <string>

namespace qdx::app {

// The line: the document's base path, or the program folder followed by
// "/untitled" while the document has no name.
std::string run_path_line(const std::string& program_folder, const std::string& title, const std::string& base_path);

// Writes "DT_PATH" (CP932, CR LF) through a temporary file; false when it
// could not be written.
bool funWriteDtPath(const std::string& program_folder, const std::string& title, const std::string& base_path);

}  // namespace qdx::app
