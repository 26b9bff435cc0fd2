#include "tools/qdxdxf/target_file.h"

#include <sys/stat.h>

#include <filesystem>

#include "platform/fs/names.h"
#include "tools/qdxdxf/control_file.h"

namespace qdx::dxfconv {
namespace {

bool same_identity(const std::string& a, const std::string& b) {
  struct stat sa, sb;
  return ::stat(a.c_str(), &sa) == 0 && ::stat(b.c_str(), &sb) == 0 && sa.st_dev == sb.st_dev &&
         sa.st_ino == sb.st_ino;
}

std::string folder_of(const std::string& path) {
  const std::string parent = std::filesystem::path(path).parent_path().string();
  return parent.empty() ? "." : parent;
}

// The same file, or a name that a system matching names without regard to
// case takes for the same file: the same folder, names alike but for case.
bool same_file(const std::string& a, const std::string& b) {
  if (same_identity(a, b)) return true;
  return same_identity(folder_of(a), folder_of(b)) &&
         fs::same_name(std::filesystem::path(a).filename().string(), std::filesystem::path(b).filename().string());
}

}  // namespace

std::string target_refusal(const std::string& target, const std::string& plot, const std::string& control) {
  if (same_file(target, plot)) return "プロットファイルと同じファイルには書き込めません。";
  if (same_file(target, control)) return std::string(kControlFileName) + " と同じファイルには書き込めません。";
  struct stat st;
  if (::stat(target.c_str(), &st) != 0 || S_ISREG(st.st_mode)) return {};
  if (S_ISDIR(st.st_mode)) return "同じ名前のフォルダがあります。";
  return "通常のファイルではありません (装置、FIFO など)。";
}

}  // namespace qdx::dxfconv
