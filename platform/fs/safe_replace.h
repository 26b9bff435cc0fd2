// Replacing a file so that it is never left half-written: the content goes
// to a temporary file beside it, which is then renamed over the old one.
#pragma once

#include <string>

namespace qdx::fs {

// Writes `content` to `path` through a temporary file and a rename. On any
// failure the old file (if any) is left as it was and false is returned.
bool replace_file(const std::string& path, const std::string& content);

}  // namespace qdx::fs
