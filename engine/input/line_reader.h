// The engine's input lines, read one at a time. Numbers are comma-separated
// decimals.
//
// A lenient reader (the installed files) behaves as fgets into a 256-byte
// buffer and sscanf do: a line that cannot be read (end of file) leaves the
// previous line in the buffer, which the next parse then reads again, and a
// number that does not parse leaves its field, and the fields after it, as
// they were. An integer beyond the range of an int does not parse either;
// on a count line (count()) it ends the run as a bad line.
//
// A strict reader (the exchange files, which the main program always writes
// whole) reads every line whole, however long, and ends the run with -1
// instead, naming the file and the line: a file that ends before its layout,
// a line that holds a control byte (a NUL, say) before its end, or a line
// whose values do not all parse as the numbers of their fields' types. A
// text line keeps its start (text()).
#pragma once

#include <cstdio>
#include <string>

#include "platform/text/c_text.h"

namespace qdx::engine {

enum class Reading { Lenient, Strict };

class LineReader {
 public:
  // A lenient reader without a name for its messages.
  explicit LineReader(std::FILE* f) : f_(f) {}
  // A reader of the file `name` (its name as the messages give it).
  LineReader(std::FILE* f, const char* name, Reading reading = Reading::Strict)
      : f_(f), name_(name), strict_(reading == Reading::Strict) {}

  // Reads the next line; false at the end of the file (the buffer is kept).
  bool next();
  // The line as read, its line end included (a strict reader's line holds
  // no NUL).
  const char* buffer() const { return line_.c_str(); }

  // next() and then the line parsed as n comma-separated values.
  void ints(int* out, int n);
  void reals(double* out, int n);
  void floats(float* out, int n);
  int int1(int& out) { ints(&out, 1); return out; }
  double real1(double& out) { reals(&out, 1); return out; }
  // next() and then the first value of the line as a count: as ints() in
  // either reader, except that a number beyond the range of an int is a bad
  // line also for a lenient reader.
  void count(int& out);
  // next() and then the line as a text: the newline removed, its start kept
  // up to `limit` bytes, never half a double-byte character.
  void text(std::string& out, int limit);
  // next() and then sscanf on the line; a strict reader takes formats of
  // "%d" and "%lf" separated by commas only, and wants every value.
  int scan(const char* format, ...) __attribute__((format(scanf, 2, 3)));
  // Consumes lines without looking at them.
  void skip(int lines = 1);
  // True when the file holds no further line (nothing is consumed): where a
  // layout may end, the caller asks before it reads.
  bool at_end() const;

 private:
  // Strict reading: the run ends unless `parsed` values of `wanted`, and
  // nothing but blanks or a further field after them (`rest`).
  void require(int parsed, int wanted, const char* rest);
  [[noreturn]] void bad_line() const;
  int strict_scan(const char* format, va_list args);
  bool next_whole_line();

  std::FILE* f_;
  const char* name_ = nullptr;
  bool strict_ = false;
  int line_number_ = 0;
  std::string line_;
};

// Parses up to n comma-separated values of buf as sscanf("%d,%d,...") does:
// stops at the first value that does not parse (an integer beyond the range
// of an int does not). Returns how many parsed.
int parse_ints(const char* buf, int* out, int n);
int parse_reals(const char* buf, double* out, int n);
// The same for values that must be finite: "nan", "inf" and numbers beyond
// the range of a double do not parse.
int parse_finite_reals(const char* buf, double* out, int n);

// The message of a strict reader for a file that ends before line `line`,
// or whose line `line` does not parse.
std::string cut_file_message(const char* name, int line);
std::string bad_line_message(const char* name, int line);

}  // namespace qdx::engine
