// The files that belong to a document besides its five data files (trial
// results, floating-stability and study inputs): Save As under a new name
// takes them along.
#pragma once

#include <string>

namespace qdx::app {

// Copies every companion file that exists at `old_base` to `new_base`
// (base paths without extension), overwriting. A copy that fails is
// skipped. Returns how many were copied.
int copy_companion_files(const std::string& old_base, const std::string& new_base);

}  // namespace qdx::app
