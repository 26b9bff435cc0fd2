#include "engine/run/run.h"

#include "platform/fs/names.h"

namespace qdx::engine {

std::string Run::path(const std::string& name) const { return fs::resolve(folder, name); }

}  // namespace qdx::engine
