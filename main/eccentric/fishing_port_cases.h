// The load cases of the chart method as "QBTHSK.DAT" holds them, read when
// the window opens (subReadHskGyoko) and written back with the chart
// method's N, F and φ when the report is made (subWriteHskGyoko). No Qt.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "main/eccentric/case_file.h"
#include "main/eccentric/fishing_port_result.h"
#include "main/results/eccentric_load_file.h"

namespace qdx::eccentric {

struct FishingPortCase : CaseHead {
  std::array<double, 7> kept{};  // columns [17]..[23] as the engine wrote them
};

struct FishingPortCases {
  results::EccentricLoadHeader header;  // header.record_count is CaseCount
  std::vector<FishingPortCase> cases;
  int16_t CaseCount() const { return static_cast<int16_t>(cases.size()); }
};

// Reads the file of the program folder into `cases` and the N, F and Phi
// of the first CaseCount rows of `results`. Empty on success, else the
// message to show (the window then does not open): the file missing, or
// shorter than its case count, holding a text where a number is due, or
// announcing more cases than the table has.
std::string subReadHskGyoko(const std::string& program_folder, FishingPortCases& cases,
                            std::array<FishingPortResult, kResultRows>& results);

// Replaces the file with the cases, the Bishop F 0 and the rows' N, F and
// Phi. Empty on success, else the message naming the file.
std::string subWriteHskGyoko(const std::string& program_folder, const FishingPortCases& cases,
                             const std::array<FishingPortResult, kResultRows>& results);

}  // namespace qdx::eccentric
