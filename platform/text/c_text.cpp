#include "platform/text/c_text.h"

#include <cstring>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "platform/fs/write_fault.h"
#include "platform/text/cp932.h"

namespace qdx::text {

namespace {
std::string& failed_output() {
  static std::string path;
  return path;
}
}  // namespace

bool CFile::close() {
  if (!f_) return true;
  bool ok = std::ferror(f_) == 0;
  if (std::fclose(f_) != 0) ok = false;
  f_ = nullptr;
  if (output_path_.empty()) return ok;
  // Tests make an output fail here: a full disk cannot be arranged.
  if (fs::write_fails(output_path_)) ok = false;
  if (!ok && failed_output().empty()) failed_output() = output_path_;
  output_path_.clear();
  return ok;
}

std::string first_failed_output() { return failed_output(); }
void clear_failed_outputs() { failed_output().clear(); }

const char* sj(const char* utf8) {
  static std::mutex m;
  static std::unordered_map<std::string, std::string> cache;
  std::lock_guard<std::mutex> lock(m);
  auto it = cache.find(utf8);
  if (it == cache.end()) it = cache.emplace(utf8, to_cp932(utf8)).first;
  return it->second.c_str();  // node-based map: the pointer stays valid
}

char* text_fgets(char* buf, int n, std::FILE* f) {
  if (n <= 0) return nullptr;
  if (n == 1) {
    buf[0] = '\0';
    return buf;
  }
  int len = 0;
  bool any = false;
  while (len < n - 1) {
    int c = std::fgetc(f);
    if (c == EOF) break;
    any = true;
    if (c == '\r') {
      int d = std::fgetc(f);
      if (d == '\n') {
        buf[len++] = '\n';
        break;
      }
      if (d != EOF) std::ungetc(d, f);
      buf[len++] = '\r';
      continue;
    }
    buf[len++] = static_cast<char>(c);
    if (c == '\n') break;
  }
  if (!any) return nullptr;
  buf[len] = '\0';
  return buf;
}

namespace {

std::string vformat(const char* cp932_format, va_list args) {
  va_list copy;
  va_copy(copy, args);
  char small[512];
  int n = std::vsnprintf(small, sizeof small, cp932_format, copy);
  va_end(copy);
  if (n < 0) return {};
  if (static_cast<size_t>(n) < sizeof small) return std::string(small, static_cast<size_t>(n));
  std::vector<char> big(static_cast<size_t>(n) + 1);
  std::vsnprintf(big.data(), big.size(), cp932_format, args);
  return std::string(big.data(), static_cast<size_t>(n));
}

}  // namespace

int text_vprintf(std::FILE* f, const char* format_utf8, va_list args) {
  std::string s = vformat(sj(format_utf8), args);
  std::string out;
  out.reserve(s.size() + 8);
  for (char c : s) {
    if (c == '\n') out += '\r';
    out += c;
  }
  if (std::fwrite(out.data(), 1, out.size(), f) != out.size()) return -1;
  return static_cast<int>(s.size());
}

int text_printf(std::FILE* f, const char* format_utf8, ...) {
  va_list args;
  va_start(args, format_utf8);
  int n = text_vprintf(f, format_utf8, args);
  va_end(args);
  return n;
}

std::string sj_format(const char* format_utf8, ...) {
  va_list args;
  va_start(args, format_utf8);
  std::string s = vformat(sj(format_utf8), args);
  va_end(args);
  return s;
}

}  // namespace qdx::text
