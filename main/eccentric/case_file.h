// "QBTHSK.DAT" as both eccentric-load windows read it: the file of the last
// run with no more cases than their tables hold, every record complete and
// every record's water level and load pattern in range. No Qt.
#pragma once

#include <string>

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

}  // namespace qdx::eccentric
