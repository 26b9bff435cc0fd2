// The engine's input lines: read one at a time into a 256-byte buffer.
// Numbers are comma-separated decimals.
//
// A lenient reader (the installed files) behaves as fgets and sscanf do: a
// line that cannot be read (end of file) leaves the previous line in the
// buffer, which the next parse then reads again, and a number that does not
// parse leaves its field, and the fields after it, as they were.
//
// A strict reader (the exchange files, which the main program always writes
// whole) ends the run with -1 instead, naming the file and the line: a file
// that ends before its layout, or a line whose values do not all parse.
#pragma once

#include <cstdio>
#include <string>

#include "platform/text/c_text.h"

namespace qdx::engine {

class LineReader {
 public:
  explicit LineReader(std::FILE* f) : f_(f) {}
  // A strict reader of the file `name` (its name as the messages give it).
  LineReader(std::FILE* f, const char* name) : f_(f), strict_name_(name) {}

  // Reads the next line; false at the end of the file (the buffer is kept).
  bool next();
  const char* buffer() const { return buf_; }

  // next() and then the line parsed as n comma-separated values.
  void ints(int* out, int n);
  void reals(double* out, int n);
  void floats(float* out, int n);
  int int1(int& out) { ints(&out, 1); return out; }
  double real1(double& out) { reals(&out, 1); return out; }
  // next() and then the line as a text: the newline removed, cut to `limit`
  // bytes (a double-byte character is never split when `sjis` is set).
  void text(std::string& out, int limit, bool sjis = false);
  // next() and then sscanf on the line; a strict reader takes formats of
  // "%d" and "%lf" separated by commas only, and wants every value.
  int scan(const char* format, ...) __attribute__((format(scanf, 2, 3)));
  // Consumes lines without looking at them.
  void skip(int lines = 1);

 private:
  // Strict reading: the run ends unless `parsed` values of `wanted`, and
  // nothing but blanks or a further field after them (`rest`).
  void require(int parsed, int wanted, const char* rest);
  int strict_scan(const char* format, va_list args);

  std::FILE* f_;
  const char* strict_name_ = nullptr;
  int line_number_ = 0;
  char buf_[256] = {};
};

// Parses up to n comma-separated values of buf as sscanf("%d,%d,...") does:
// stops at the first value that does not parse. Returns how many parsed.
int parse_ints(const char* buf, int* out, int n);
int parse_reals(const char* buf, double* out, int n);

// The message of a strict reader for a file that ends before line `line`,
// or whose line `line` does not parse.
std::string cut_file_message(const char* name, int line);
std::string bad_line_message(const char* name, int line);

}  // namespace qdx::engine
