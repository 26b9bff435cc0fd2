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

// A FILE that closes itself. A file opened for writing through `output`
// keeps its name: when a write or its close fails, the name is noted (see
// first_failed_output), since a destructor cannot end the run itself.
class CFile {
 public:
  CFile() = default;
  explicit CFile(std::FILE* f) : f_(f) {}
  static CFile output(std::FILE* f, std::string path) {
    CFile c(f);
    c.output_path_ = std::move(path);
    return c;
  }
  ~CFile() { close(); }
  CFile(CFile&& o) noexcept : f_(o.f_), output_path_(std::move(o.output_path_)) { o.f_ = nullptr; }
  CFile& operator=(CFile&& o) noexcept {
    if (this != &o) {
      close();
      f_ = o.f_;
      output_path_ = std::move(o.output_path_);
      o.f_ = nullptr;
    }
    return *this;
  }
  CFile(const CFile&) = delete;
  CFile& operator=(const CFile&) = delete;

  std::FILE* get() const { return f_; }
  explicit operator bool() const { return f_ != nullptr; }
  // Closes the file; false when a write to an output or its close failed.
  bool close();

 private:
  std::FILE* f_ = nullptr;
  std::string output_path_;
};

// The path of the first output whose write or close failed since the last
// clear, or an empty string.
std::string first_failed_output();
void clear_failed_outputs();

}  // namespace qdx::text
