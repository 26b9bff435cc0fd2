#include "platform/fs/names.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/fs/program_folder.h"

namespace qdx::fs {
namespace {

char fold(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

bool match_from(const std::string& p, size_t pi, const std::string& n, size_t ni) {
  while (pi < p.size()) {
    if (p[pi] == '*') {
      while (pi < p.size() && p[pi] == '*') ++pi;
      if (pi == p.size()) return true;
      for (size_t k = ni; k <= n.size(); ++k)
        if (match_from(p, pi, n, k)) return true;
      return false;
    }
    if (ni >= n.size()) return false;
    if (p[pi] != '?' && fold(p[pi]) != fold(n[ni])) return false;
    ++pi;
    ++ni;
  }
  return ni == n.size();
}

bool bare(const std::string& name) {
  return !name.empty() && name.find('/') == std::string::npos && name != "." && name != "..";
}

}  // namespace

bool same_name(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (fold(a[i]) != fold(b[i])) return false;
  return true;
}

bool wildcard_match(const std::string& pattern, const std::string& name) {
  return match_from(pattern, 0, name, 0);
}

std::vector<std::string> list_files(const std::string& folder) {
  std::vector<std::string> names;
  DIR* d = ::opendir(folder.empty() ? "." : folder.c_str());
  if (!d) return names;
  while (dirent* e = ::readdir(d)) {
    std::string n = e->d_name;
    if (n == "." || n == "..") continue;
    if (is_file(join(folder, n))) names.push_back(n);
  }
  ::closedir(d);
  return names;
}

std::string resolve(const std::string& folder, const std::string& name) {
  std::string exact = join(folder, name);
  struct stat st;
  if (::stat(exact.c_str(), &st) == 0) return exact;
  DIR* d = ::opendir(folder.empty() ? "." : folder.c_str());
  if (!d) return exact;
  std::string found;
  while (dirent* e = ::readdir(d)) {
    if (same_name(e->d_name, name)) {
      found = e->d_name;
      break;
    }
  }
  ::closedir(d);
  return found.empty() ? exact : join(folder, found);
}

bool exists_in(const std::string& folder, const std::string& name) {
  struct stat st;
  return ::stat(resolve(folder, name).c_str(), &st) == 0;
}

bool is_file(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

int delete_matching(const std::string& folder, const std::string& pattern) {
  if (!bare(pattern)) return 0;
  int count = 0;
  for (const auto& n : list_files(folder))
    if (wildcard_match(pattern, n) && ::unlink(join(folder, n).c_str()) == 0) ++count;
  return count;
}

bool delete_file(const std::string& folder, const std::string& name) {
  if (!bare(name)) return false;
  std::string path = resolve(folder, name);
  return is_file(path) && ::unlink(path.c_str()) == 0;
}

}  // namespace qdx::fs
