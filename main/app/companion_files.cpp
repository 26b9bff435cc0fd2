#include "main/app/companion_files.h"

#include "platform/fs/names.h"
#include "platform/fs/safe_replace.h"
#include "platform/text/fields.h"

namespace qdx::app {

namespace {
const char* const kCompanionSuffixes[] = {"_TURES.CSV", "_TUTRL.CSV", "_TUBSP.CSV", ".KFD", ".SBB", ".SBL"};

// The existing file base + suffix, its name matched without regard to case.
std::string existing(const std::string& base, const char* suffix) {
  size_t slash = base.find_last_of('/');
  std::string folder = slash == std::string::npos ? "." : base.substr(0, slash + 1);
  std::string name = (slash == std::string::npos ? base : base.substr(slash + 1)) + suffix;
  if (!fs::exists_in(folder, name)) return {};
  std::string path = fs::resolve(folder, name);
  return fs::is_file(path) ? path : std::string();
}
}  // namespace

int copy_companion_files(const std::string& old_base, const std::string& new_base) {
  int copied = 0;
  for (const char* suffix : kCompanionSuffixes) {
    std::string from = existing(old_base, suffix);
    if (from.empty()) continue;
    std::string bytes;
    if (!text::read_file_bytes(from, bytes)) continue;
    // Through a temporary file: a failed copy never leaves half a file.
    if (fs::replace_file(new_base + suffix, bytes)) ++copied;
  }
  return copied;
}

}  // namespace qdx::app
