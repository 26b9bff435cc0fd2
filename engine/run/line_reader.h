// The engine's input lines: read one at a time into a 256-byte buffer; a line
// that cannot be read (end of file) leaves the previous line in the buffer,
// which the next parse then reads again. Numbers are comma-separated decimals;
// a number that does not parse leaves its field, and the fields after it, as
// they were.
#pragma once

#include <cstdio>
#include <string>

#include "platform/text/c_text.h"

namespace qdx::engine {

class LineReader {
 public:
  explicit LineReader(std::FILE* f) : f_(f) {}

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
  // next() and then sscanf on the line.
  int scan(const char* format, ...) __attribute__((format(scanf, 2, 3)));
  // Consumes lines without looking at them.
  void skip(int lines = 1);

 private:
  std::FILE* f_;
  char buf_[256] = {};
};

// Parses up to n comma-separated values of buf as sscanf("%d,%d,...") does:
// stops at the first value that does not parse. Returns how many parsed.
int parse_ints(const char* buf, int* out, int n);
int parse_reals(const char* buf, double* out, int n);

}  // namespace qdx::engine
