// The load cases of the last run as the straight-line sliding study takes
// them from "QBTHSK.DAT", and the study's summary "QBTSBL.DAT".
#pragma once

#include <string>
#include <vector>

#include "main/results/straight_slip_file.h"
#include "main/sliding/suberi_data.h"

namespace qdx::sliding {

enum class CaseFileStatus { Read, Missing, Unreadable };

struct SuberiCases {
  std::vector<SuberiCase> cases;
  SuberiStamp stamp;
  bool has_stamp = false;
};

// funReadHskDat: the cases of the program folder's "QBTHSK.DAT". A file
// that cannot be read whole, holds more than 24 records or a slot or
// pattern outside its table is Unreadable and gives no cases.
CaseFileStatus funReadHskDat(const std::string& program_folder, SuberiCases& out);

// One summary record per case: slot, pattern, F, the required factor and
// the ratio. A case without a result carries F 0, which the summary shows
// as no value.
results::StraightSlipFile suberi_summary(const std::vector<SuberiCase>& cases,
                                         const std::vector<SuberiResult>& results);

}  // namespace qdx::sliding
