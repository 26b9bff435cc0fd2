// The eccentric-load report with the Bishop results (subMakeHensinPDT):
// rebuilt from the engine's copy <nn>HENSIN.PPP, whose marker line at the
// end of each load case becomes a block with the typed F, the required Fa
// and the judgement. The copy is never changed, so the rebuild can be
// repeated after F values have changed. No Qt.
#pragma once

#include <string>
#include <vector>

#include "main/eccentric/bishop_cases.h"
#include "shared/report_file.h"
#include "shared/report_numbers.h"

namespace qdx::eccentric {

// The report entry of the eccentric-load report in the report numbering.
inline constexpr int kHensinReportEntry = 15;

// The report from the bytes of the copy: every line passes through as its
// bytes, except that each marker ("## HSK END  " and the case number
// TideSlot × 6 + Pattern in characters 14 and 15) is replaced by the block
// of the first case of that number, or dropped when no case has that
// number or its FBishop is 0. The first line is copied untested.
report::ReportFile hensin_report(const std::string& copy_bytes, const std::vector<BishopCase>& cases,
                                 bool partial_factor_method);

struct HensinRebuild {
  enum class Status {
    Rebuilt,
    NoCopy,      // the copy is missing or empty: nothing written, the old report stays
    Unwritable,  // the report could not be written: the old one stays
  };
  Status status = Status::Rebuilt;
  std::string file;  // the copy (NoCopy) or the report (Unwritable), as a path
};

// Reads <nn>HENSIN.PPP of the program folder and replaces <nn>HENSIN.PDT
// there (nn of `numbers`).
HensinRebuild subMakeHensinPDT(const std::string& program_folder, const ReportNumberTable& numbers,
                               const std::vector<BishopCase>& cases, bool partial_factor_method);

}  // namespace qdx::eccentric
