// "QBTHSK.DAT" as both eccentric-load windows read it: the file of the last
// run with no more cases than their tables hold, every record complete and
// every record's water level and load pattern in range. No Qt.
#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <string>

#include "main/eccentric/fishing_port_result.h"
#include "main/results/eccentric_load_file.h"

namespace qdx::eccentric {

// The tables of the windows have 24 rows; the engine writes at most 24 cases.
inline constexpr int kMaxCases = 24;

inline constexpr const char* kCaseFileMissing = "--- ERROR ---\n\n計算結果ファイル[QBTHSK.DAT]が開けません!";
inline constexpr const char* kCaseFileUnreadable = "--- ERROR ---\n\n計算結果ファイル[QBTHSK.DAT]が読めません!";
inline constexpr const char* kCaseFileUnwritable = "--- ERROR ---\n\n計算結果ファイル[QBTHSK.DAT]に書き込めません!";

// The message for a report or export file that cannot be written.
inline std::string file_write_failure(const std::string& path) {
  return "--- ERROR ---\n\nファイル[" + path + "]に書き込めません!";
}

// Line 1 of the windows' rewrite: its last three names differ from the engine's.
inline constexpr const char* kRewriteColumnNames =
    "潮位No,ﾊﾟﾀｰﾝ,断面No,潮位,V,H,B,b',x,e,p1,p2,許容F,結果F-Bishop,N,結果F漁港,φ,i,qd,Hd,2b'd";

// Reads the file of the program folder. Empty when `file` holds the header
// and exactly its case count of records, else the message to show: the file
// missing, shorter than its case count, holding a text where a number is
// due, announcing more cases than the tables have, or naming a water level
// or load pattern outside 0..3 and 0..5 (which would index past the names).
std::string read_case_file(const std::string& program_folder, results::EccentricLoadFile& file);

// The columns [0]..[13] of a case that both windows show under the same
// names; each window's case adds the columns it reads besides.
struct CaseHead {
  int16_t TideSlot = 0;
  int16_t Pattern = 0;
  int16_t Section = 0;
  double Level = 0;
  double V = 0;
  double H = 0;
  double B = 0;
  double BPrime = 0;
  double X = 0;
  double Ecc = 0;
  double P1 = 0;
  double P2 = 0;
  double Fa = 0;
  double FBishop = 0;
};

// A column that holds a whole number (slot, pattern, section, width case) as
// the case keeps it.
inline int16_t whole_value(double v) { return static_cast<int16_t>(std::lround(v)); }

void read_case_head(const results::EccentricLoadRecord& r, CaseHead& c);
void write_case_head(const CaseHead& c, results::EccentricLoadRecord& r);

// The N, F and Phi columns of every case of a file read by read_case_file
// into the first rows of the shared results.
void read_chart_columns(const results::EccentricLoadFile& file, std::array<FishingPortResult, kResultRows>& results);

// A window's case table read from the file through the window's record
// conversion, with the N, F and Phi columns into `rows`. Empty on success,
// else the message to show; then `cases` is empty and `rows` untouched.
template <class Cases, class FromRecord>
std::string read_cases(const std::string& program_folder, Cases& cases,
                       std::array<FishingPortResult, kResultRows>& rows, FromRecord from_record) {
  cases = Cases{};
  results::EccentricLoadFile file;
  if (std::string m = read_case_file(program_folder, file); !m.empty()) return m;
  cases.header = file.header;
  for (const results::EccentricLoadRecord& rec : file.records) cases.cases.push_back(from_record(rec));
  read_chart_columns(file, rows);
  return {};
}

// Replaces the file with the header (one section per case) and one record
// per case from the window's conversion; through a temporary file, so the
// old file stays when the write fails (the message is returned).
template <class Cases, class ToRecord>
std::string write_cases(const std::string& program_folder, const Cases& cases,
                        const std::array<FishingPortResult, kResultRows>& rows, ToRecord to_record) {
  results::EccentricLoadFile file;
  file.header = cases.header;
  file.header.record_count = cases.CaseCount();
  file.header.sections_per_case = 1;
  for (size_t r = 0; r < cases.cases.size() && r < rows.size(); ++r)
    file.records.push_back(to_record(cases.cases[r], rows[r]));
  if (!file.write(program_folder, kRewriteColumnNames)) return kCaseFileUnwritable;
  return {};
}

}  // namespace qdx::eccentric
