// The load cases of the Bishop results screen as "QBTHSK.DAT" holds them:
// read when the window opens (subReadHskBishop) and written back with the
// typed F when the report is made (subWriteHskBishop). The chart method's
// N and φ of each case live in the shared FishingPortResult rows and go back
// unchanged; its F is written as 0, so that the summary shows the F of this
// window. No Qt.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "main/eccentric/case_file.h"
#include "main/eccentric/fishing_port_result.h"

namespace qdx::eccentric {

struct BishopCase : CaseHead {
  double LoadIncline = 0;
  double Qd = 0;
  double Hd = 0;
  double TwoBPrimeD = 0;
  int16_t WidthCase = 0;
  double VMean = 0;
  double HMean = 0;
};

struct BishopCases {
  results::EccentricLoadHeader header;  // DesignStandardFlag, RunDate, RunTime, DataFileName
  std::vector<BishopCase> cases;
  int16_t CaseCount() const { return static_cast<int16_t>(cases.size()); }
};

// Reads the file of the program folder into `cases` and the N, F and Phi of
// the first CaseCount rows of `results`. Empty on success, else the message
// to show; then `cases` is empty and `results` untouched.
std::string subReadHskBishop(const std::string& program_folder, BishopCases& cases,
                             std::array<FishingPortResult, kResultRows>& results);

// Replaces the file: the header with 1 section per case, one record per
// case with its FBishop in [13], the row's N in [14], 0 in [15] and the
// row's Phi in [16]; everything else as read. Through a temporary file:
// empty on success, else the message naming the file (the old file stays).
std::string subWriteHskBishop(const std::string& program_folder, const BishopCases& cases,
                              const std::array<FishingPortResult, kResultRows>& results);

}  // namespace qdx::eccentric
