// "QBTSBL.DAT": the results of the straight-line sliding check through the
// mound, one record per load case of that study. Its study writes it and
// the results summary reads it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace qdx::results {

inline constexpr const char* kStraightSlipFileName = "QBTSBL.DAT";

struct StraightSlipRecord {
  int16_t tide_slot = 0;     // TideLevel slot
  int16_t load_pattern = 0;  // LoadPattern
  double f = 0;              // safety factor
  double fa = 0;             // required factor of the case's design situation
  double ratio = 0;          // resistance over the factored action
  bool operator==(const StraightSlipRecord&) const = default;
};

class StraightSlipFile {
 public:
  enum class Status { Read, Missing, Unreadable };

  // Reads the records of the program folder's file to its end. Unreadable:
  // it ends inside a record or holds a text where a number is due; the
  // records before it stay.
  Status read(const std::string& program_folder);
  // Writes the records through a temporary file; false when it cannot.
  bool write(const std::string& program_folder) const;

  std::vector<StraightSlipRecord> records;
  bool operator==(const StraightSlipFile&) const = default;
};

}  // namespace qdx::results
