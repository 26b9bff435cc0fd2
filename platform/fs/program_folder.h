// The program folder: where the executables, the installed data and the
// exchange, result, flag and report files live. QDX_HOME overrides it.
#pragma once

#include <string>

namespace qdx::fs {

// QDX_HOME when set and not empty, else the folder of the running executable.
std::string program_folder();

// The folder of the running executable.
std::string executable_folder();

// a + "/" + b, without doubling a "/".
std::string join(const std::string& folder, const std::string& name);

// Windows-style paths of older files ("C:\DATA\X.MJ2", "\untitled") with
// their separators turned into "/".
std::string slashes(std::string path);

}  // namespace qdx::fs
