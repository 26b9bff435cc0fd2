// The summary report "MATOM.PDT" (with the two-digit number of its entry in
// front): one block per page and ground section of the summary, laid out by
// the viewer's form templates, which the report names and fills field by
// field.
#pragma once

#include <string>

#include "main/summary/summary_page.h"
#include "shared/report_file.h"
#include "shared/report_numbers.h"

namespace qdx::summary {

inline constexpr int kSummaryReportEntry = 2;
inline constexpr const char* kSummaryReportName = "MATOM.PDT";

// The whole report from the pages with what was typed, its values with
// `ReportDecimals` decimals.
report::ReportFile summary_report(const Summary& summary);

// The report's path in the program folder.
std::string summary_report_path(const std::string& program_folder, const ReportNumberTable& numbers);

// Writes the report: false, and the old report kept, when it cannot.
bool write_summary_report(const Summary& summary, const std::string& path);

}  // namespace qdx::summary
