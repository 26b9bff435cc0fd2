// The report numbers of "PDT_NO.DAT": entry n is the two-digit prefix of the
// files of report n. Both programs read the same installed file.
#pragma once

#include <string>
#include <vector>

namespace qdx {

class ReportNumberTable {
 public:
  // Entry k is k: the numbering without "PDT_NO.DAT".
  explicit ReportNumberTable(int entries = 64);

  int entry(int n) const;
  int size() const { return static_cast<int>(entries_.size()); }
  void set(int n, int value);

  // sprintf("%02d" + name, entry(n)): entry 3 and "JIJYU.PDT" give "03JIJYU.PDT".
  std::string file_name(int n, const std::string& name) const;

 private:
  std::vector<int> entries_;
};

// How a line's first 8 characters become a number.
enum class ReportNumberParse {
  Leading,  // the engine: the leading decimal integer, 0 when there is none
  Rounded,  // the main program: the leading real number rounded to a whole number
};

// Reads the table from the file at `path` (already resolved in the program
// folder). A missing file gives entry k = k. Each complete line (one ended
// by a line end) fills the next entry from the first; lines beyond the
// table are ignored. Entries the file does not reach keep their default k,
// so that a short file never gives several reports one prefix.
ReportNumberTable read_report_numbers(const std::string& path, int entries, ReportNumberParse parse);

}  // namespace qdx
