// The chart method's report: the document <nn>HSKKJ.PDT with the values and
// judgement of every case, and its bundle <nn>HSKKJ.PZA with one drawing per
// case of the chart or the two charts N was read from, the case's point
// marked on them. No Qt.
#pragma once

#include <array>
#include <string>

#include "main/datastore/conditions.h"
#include "main/eccentric/bearing_charts.h"
#include "main/eccentric/fishing_port_cases.h"
#include "main/eccentric/fishing_port_result.h"
#include "shared/report_file.h"
#include "shared/report_numbers.h"

namespace qdx::eccentric {

// The report entry of the chart-method report in the report numbering.
inline constexpr int kHskkjReportEntry = 20;

// The texts of the headings, taken from the document.
struct HskkjNames {
  std::array<std::string, 4> tide_name;
  // By situation: its name under the partial-factor method, its action
  // text ("波圧作用時", …) under the safety-factor method.
  std::array<std::string, 3> situation;
  std::array<std::array<std::string, 2>, 3> direction;  // long names, by situation and direction
};

// The heading texts of a document's conditions.
HskkjNames hskkj_names(const data::ConditionsData& c);

// Everything one report is made from.
struct HskkjInputs {
  const FishingPortCases& cases;
  const std::array<FishingPortResult, kResultRows>& results;
  const BearingCharts& charts;
  const HskkjNames& names;
  double gamma;  // γa' of the foundation rubble of ground section A
};

struct HskkjReport {
  report::ReportFile document;
  report::ReportFile bundle;
};

// "B_HSK" + tide slot + pattern + "A.PZK".
std::string hskkj_drawing_name(const FishingPortCase& c);

// Appends the drawing of one case to the bundle: the chart (ChartCount 1)
// or the two charts side by side, each with its grid, curves, labels and
// the case's point with its two values, then "$E".
void subMakeHskkjPZA(report::ReportFile& bundle, const std::string& name, const FishingPortResult& row,
                     const BearingCharts& charts);

// The document and the bundle, in memory.
HskkjReport hskkj_report(const HskkjInputs& in);

// Writes both into the program folder, the bundle first (subMakeHskkjPDT).
// Empty on success; else the path of the file that could not be written
// (the document is not written after a failed bundle).
std::string subMakeHskkjPDT(const std::string& program_folder, const ReportNumberTable& numbers,
                            const HskkjInputs& in);

}  // namespace qdx::eccentric
