// "QBTHSK.DAT", the eccentric inclined load file: the engine writes it with
// every design calculation and the eccentric-load screens rewrite it with
// their safety factors; the results summary reads it. One model and one
// reader for all of them, and the one writer of its rewrite.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace qdx::results {

inline constexpr const char* kEccentricLoadFileName = "QBTHSK.DAT";

// Positions of the 24 values of a record.
enum EccentricColumn : int {
  tide_slot = 0,
  load_pattern,
  section_no,
  tide_level,
  v_char,
  h_char,
  base_width,
  reaction_width,
  resultant_x,
  eccentricity,
  p1,
  p2,
  allowable_f,
  f_bishop,
  chart_n,
  f_chart,
  chart_phi,
  load_inclination,
  qd,
  hd,
  width_2bd,
  width_case,
  v_mean,
  h_mean,
  kEccentricColumns
};

struct EccentricLoadHeader {
  int16_t standard_code = 0;      // 0 harbour standard, 1 fishing-port standard
  int16_t record_count = 0;       // studied load cases
  int16_t sections_per_case = 1;  // always 1 in the files this system writes
  std::array<int16_t, 3> run_date{};  // year (two digits), month, day
  std::array<int16_t, 3> run_time{};  // hour, minute, second
  std::string data_file_name;
  bool operator==(const EccentricLoadHeader&) const = default;
};

struct EccentricLoadRecord {
  std::array<double, kEccentricColumns> values{};
  double operator[](EccentricColumn c) const { return values[static_cast<size_t>(c)]; }
  double& operator[](EccentricColumn c) { return values[static_cast<size_t>(c)]; }
  bool operator==(const EccentricLoadRecord&) const = default;
};

class EccentricLoadFile {
 public:
  enum class Status { Read, Missing, Unreadable };

  // Reads the file of the program folder, the engine's fixed columns and
  // the record form alike. Missing: no such file or it cannot be opened.
  // Unreadable: it ends before its last record or holds a text where a
  // number is due; the header and the records read before stay.
  Status read(const std::string& program_folder);

  // Writes the file in the record form: `column_names` as line 1, the header
  // with one record per case, then the records. Through a temporary file:
  // false, and the old file untouched, when it cannot be written.
  bool write(const std::string& program_folder, const std::string& column_names) const;

  EccentricLoadHeader header;
  std::vector<EccentricLoadRecord> records;
  bool operator==(const EccentricLoadFile&) const = default;
};

}  // namespace qdx::results
