#include "platform/text/c_text.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <cwchar>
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

// The outputs open through CFile::output, by their FILE, so that a refused
// number can name its file.
struct OpenOutputs {
  std::mutex m;
  std::unordered_map<std::FILE*, std::string> paths;
};
OpenOutputs& open_outputs() {
  static OpenOutputs o;
  return o;
}

std::string output_name(std::FILE* f) {
  OpenOutputs& o = open_outputs();
  std::lock_guard<std::mutex> lock(o.m);
  auto it = o.paths.find(f);
  if (it == o.paths.end()) return {};
  return it->second.substr(it->second.find_last_of('/') + 1);
}
}  // namespace

CFile CFile::output(std::FILE* f, std::string path) {
  CFile c(f);
  if (f) {
    OpenOutputs& o = open_outputs();
    std::lock_guard<std::mutex> lock(o.m);
    o.paths[f] = path;
  }
  c.output_path_ = std::move(path);
  return c;
}

bool CFile::close() {
  if (!f_) return true;
  if (!output_path_.empty()) {
    OpenOutputs& o = open_outputs();
    std::lock_guard<std::mutex> lock(o.m);
    o.paths.erase(f_);
  }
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

bool CFile::good() const {
  if (!f_ || std::ferror(f_) != 0) return false;
  return output_path_.empty() || !fs::write_fails(output_path_);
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

// The message of a refused number: the output and the line of the text on
// which the value would have stood (CP932 turned into UTF-8 for the message).
[[noreturn]] void refuse_non_finite(const std::string& output, const std::string& formatted) {
  size_t at = std::string::npos;
  for (const char* word : {"inf", "nan", "INF", "NAN"}) at = std::min(at, formatted.find(word));
  if (at == std::string::npos) at = 0;
  const size_t newline = formatted.rfind('\n', at);
  const size_t begin = newline == std::string::npos ? 0 : newline + 1;
  const size_t end = formatted.find('\n', begin);
  const std::string line = cut_cp932(formatted.substr(begin, end == std::string::npos ? end : end - begin), 160);
  std::string where = output.empty() ? "" : "出力ファイル: " + output + "\n";
  throw NonFiniteNumber("計算結果に有限の数値でない値があるため出力できません。\n" + where + "出力する行: " +
                        from_cp932(line) + "\nデータを確認して下さい。");
}

int write_lines(std::FILE* f, const std::string& s) {
  std::string out;
  out.reserve(s.size() + 8);
  for (char c : s) {
    if (c == '\n') out += '\r';
    out += c;
  }
  if (std::fwrite(out.data(), 1, out.size(), f) != out.size()) return -1;
  return static_cast<int>(s.size());
}

}  // namespace

bool has_non_finite_argument(const char* format, va_list args) {
  va_list a;
  va_copy(a, args);
  bool found = false;
  for (const char* p = format; *p && !found;) {
    if (*p++ != '%') continue;
    if (*p == '%') {
      ++p;
      continue;
    }
    while (*p && std::strchr("-+ #0'", *p)) ++p;
    if (*p == '*') {
      va_arg(a, int);
      ++p;
    }
    while (std::isdigit(static_cast<unsigned char>(*p))) ++p;
    if (*p == '$') break;  // positional arguments: not used by this system's formats
    if (*p == '.') {
      ++p;
      if (*p == '*') {
        va_arg(a, int);
        ++p;
      }
      while (std::isdigit(static_cast<unsigned char>(*p))) ++p;
    }
    enum Length { kPlain, kLong, kLongLong, kLongDouble, kIntmax, kSize, kPtrdiff } length = kPlain;
    if (p[0] == 'h') p += p[1] == 'h' ? 2 : 1;
    else if (p[0] == 'l' && p[1] == 'l') length = kLongLong, p += 2;
    else if (*p == 'l') length = kLong, ++p;
    else if (*p == 'L') length = kLongDouble, ++p;
    else if (*p == 'j') length = kIntmax, ++p;
    else if (*p == 'z') length = kSize, ++p;
    else if (*p == 't') length = kPtrdiff, ++p;
    const char conversion = *p ? *p++ : '\0';
    switch (conversion) {
      case 'd': case 'i': case 'o': case 'u': case 'x': case 'X': case 'c':
        if (conversion == 'c' && length == kLong) va_arg(a, std::wint_t);
        else if (length == kLong) va_arg(a, long);
        else if (length == kLongLong) va_arg(a, long long);
        else if (length == kIntmax) va_arg(a, std::intmax_t);
        else if (length == kSize) va_arg(a, std::size_t);
        else if (length == kPtrdiff) va_arg(a, std::ptrdiff_t);
        else va_arg(a, int);
        break;
      case 'f': case 'F': case 'e': case 'E': case 'g': case 'G': case 'a': case 'A':
        if (length == kLongDouble) found = !std::isfinite(va_arg(a, long double));
        else found = !std::isfinite(va_arg(a, double));
        break;
      case 's': case 'p': case 'n':
        va_arg(a, void*);
        break;
      default:  // not a conversion this walk knows: the rest is not walked
        p = "";
        break;
    }
  }
  va_end(a);
  return found;
}

int text_vprintf(std::FILE* f, const char* format_utf8, va_list args) {
  const char* format = sj(format_utf8);
  const bool refused = has_non_finite_argument(format, args);
  std::string s = vformat(format, args);
  if (refused) refuse_non_finite(output_name(f), s);
  return write_lines(f, s);
}

int text_printf(std::FILE* f, const char* format_utf8, ...) {
  va_list args;
  va_start(args, format_utf8);
  const char* format = sj(format_utf8);
  const bool refused = has_non_finite_argument(format, args);
  std::string s = vformat(format, args);
  va_end(args);
  if (refused) refuse_non_finite(output_name(f), s);
  return write_lines(f, s);
}

std::string sj_format(const char* format_utf8, ...) {
  va_list args;
  va_start(args, format_utf8);
  const char* format = sj(format_utf8);
  const bool refused = has_non_finite_argument(format, args);
  std::string s = vformat(format, args);
  va_end(args);
  if (refused) refuse_non_finite("", s);
  return s;
}

}  // namespace qdx::text
