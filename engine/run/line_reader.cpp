#include "engine/run/line_reader.h"

#include <algorithm>
#include <cstdarg>
#include <cstdlib>
#include <cstring>

#include "engine/run/report_document.h"

namespace qdx::engine {
namespace {

// One step of a "%d,%d,..." scan: the value at p, then a comma before the
// next one. Returns the position after the value, or nullptr.
template <typename T, typename Parse>
int parse_list(const char* buf, T* out, int n, Parse parse) {
  const char* p = buf;
  for (int i = 0; i < n; ++i) {
    if (i > 0) {
      if (*p != ',') return i;
      ++p;
    }
    char* end = nullptr;
    T value;
    if (!parse(p, &end, value)) return i;
    out[i] = value;
    p = end;
  }
  return n;
}

bool parse_long(const char* p, char** end, int& value) {
  // sscanf "%d" skips blanks and reads an optional sign and digits.
  long v = std::strtol(p, end, 10);
  if (*end == p) return false;
  value = static_cast<int>(v);
  return true;
}

bool parse_double(const char* p, char** end, double& value) {
  value = std::strtod(p, end);
  return *end != p;
}

bool parse_float(const char* p, char** end, float& value) {
  value = std::strtof(p, end);
  return *end != p;
}

}  // namespace

int parse_ints(const char* buf, int* out, int n) { return parse_list(buf, out, n, parse_long); }
int parse_reals(const char* buf, double* out, int n) { return parse_list(buf, out, n, parse_double); }

bool LineReader::next() { return text::text_fgets(buf_, sizeof buf_, f_) != nullptr; }

void LineReader::ints(int* out, int n) {
  next();
  parse_ints(buf_, out, n);
}

void LineReader::reals(double* out, int n) {
  next();
  parse_reals(buf_, out, n);
}

void LineReader::floats(float* out, int n) {
  next();
  parse_list(buf_, out, n, parse_float);
}

void LineReader::text(std::string& out, int limit, bool sjis) {
  next();
  char line[256];
  std::memcpy(line, buf_, sizeof line);
  cut_newline(line, sizeof line);
  if (sjis) {
    sjis_cut(line, sizeof line, limit);
    out = line;
    return;
  }
  out.assign(line, std::min<size_t>(std::strlen(line), static_cast<size_t>(limit)));
}

int LineReader::scan(const char* format, ...) {
  next();
  va_list args;
  va_start(args, format);
  int n = std::vsscanf(buf_, format, args);
  va_end(args);
  return n;
}

void LineReader::skip(int lines) {
  for (int i = 0; i < lines; ++i) next();
}

}  // namespace qdx::engine
