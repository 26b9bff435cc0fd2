// The engine's text files: C stdio with the behaviour the engine was written
// for on Windows. Input lines come in as text-mode fgets gives them (CR LF
// turned into LF); output written with "\n" gets CR LF in the file. Format
// strings and literal texts are written in UTF-8 in the source and turned
// into CP932 once, so that "%-16s" pads to 16 CP932 bytes.
#pragma once

#include <cstdarg>
#include <cstdio>
#include <string>

namespace qdx::text {

// CP932 form of a UTF-8 literal, converted once and kept for the life of the
// process. Use it for literal texts passed to "%s".
const char* sj(const char* utf8);

// fgets with text-mode line ends: reads at most n - 1 bytes up to and
// including a newline; a CR before the newline is dropped. Returns nullptr at
// the end of the file and then leaves buf untouched, as fgets does.
char* text_fgets(char* buf, int n, std::FILE* f);

// fprintf with a UTF-8 format turned into CP932, and every "\n" written as
// CR LF. Arguments of "%s" must already be CP932 (see sj()).
int text_printf(std::FILE* f, const char* format_utf8, ...) __attribute__((format(printf, 2, 3)));
int text_vprintf(std::FILE* f, const char* format_utf8, va_list args);

// snprintf into a string with a UTF-8 format turned into CP932 (no line-end
// translation).
std::string sj_format(const char* format_utf8, ...) __attribute__((format(printf, 1, 2)));

// A FILE that closes itself.
class CFile {
 public:
  CFile() = default;
  explicit CFile(std::FILE* f) : f_(f) {}
  ~CFile() { close(); }
  CFile(CFile&& o) noexcept : f_(o.f_) { o.f_ = nullptr; }
  CFile& operator=(CFile&& o) noexcept {
    if (this != &o) { close(); f_ = o.f_; o.f_ = nullptr; }
    return *this;
  }
  CFile(const CFile&) = delete;
  CFile& operator=(const CFile&) = delete;

  std::FILE* get() const { return f_; }
  explicit operator bool() const { return f_ != nullptr; }
  void close() {
    if (f_) std::fclose(f_);
    f_ = nullptr;
  }

 private:
  std::FILE* f_ = nullptr;
};

}  // namespace qdx::text
