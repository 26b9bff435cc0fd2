#include "main/datastore/document_state.h"

namespace qdx::data {

std::string base_path_of(const std::string& conditions_path) {
  return conditions_path.size() >= 4 ? conditions_path.substr(0, conditions_path.size() - 4) : std::string();
}

void subSetFileName(DocumentState& state, const std::string& path) {
  state.full_path = path;
  state.base_path = base_path_of(path);
  if (path.empty()) {
    state.data_folder.clear();
    state.title = "無題";
    return;
  }
  size_t slash = path.find_last_of('/');
  state.data_folder = slash == std::string::npos ? std::string() : path.substr(0, slash);
  std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  size_t dot = name.find_last_of('.');
  state.title = dot == std::string::npos ? name : name.substr(0, dot);
}

}  // namespace qdx::data
