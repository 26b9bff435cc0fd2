#include "main/datastore/document_state.h"

#include <strings.h>

namespace qdx::data {

namespace {

constexpr size_t kExtensionLength = 4;

// A file name ending in ".MJ2" or ".MJK" (any case) after at least one
// character of its own.
bool has_document_extension(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  const size_t name_length = slash == std::string::npos ? path.size() : path.size() - slash - 1;
  if (name_length <= kExtensionLength) return false;
  const char* ext = path.c_str() + path.size() - kExtensionLength;
  return ::strcasecmp(ext, ".MJ2") == 0 || ::strcasecmp(ext, ".MJK") == 0;
}

}  // namespace

std::string base_path_of(const std::string& conditions_path) {
  // A name without the extension is the document's name whole: cutting four
  // characters from it would put the files under another name.
  if (!has_document_extension(conditions_path)) return conditions_path;
  return conditions_path.substr(0, conditions_path.size() - kExtensionLength);
}

void subSetFileName(DocumentState& state, const std::string& path) {
  if (path.empty()) {
    state.title = "無題";
    return;
  }
  state.full_path = path;
  state.base_path = base_path_of(path);
  size_t slash = path.find_last_of('/');
  state.data_folder = slash == std::string::npos ? std::string() : path.substr(0, slash);
  state.title = slash == std::string::npos ? state.base_path : state.base_path.substr(slash + 1);
}

}  // namespace qdx::data
