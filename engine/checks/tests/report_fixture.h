// The caisson of check_fixture.h with what the check reports read besides
// the check results: the other forces and the buoyancy rules of each case.
#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/checks/stability_report.h"
#include "engine/checks/tests/check_fixture.h"
#include "platform/text/cp932.h"

namespace qdx::engine::testing {

struct ReportCase : CaissonCase {
  std::unique_ptr<OtherForceResults> others = std::make_unique<OtherForceResults>();
  std::unique_ptr<BuoyancyResults> buoyancy = std::make_unique<BuoyancyResults>();

  ReportCase() {
    DesignConditions& d = run->design;
    const char* names[kSituations][4] = {
        {"波浪に関する変動状態", "波圧作用時", "波の山が作用する場合", "波の谷が作用する場合"},
        {"レベル1地震動に関する変動状態", "地震時", "港外側へ作用する場合", "港内側へ作用する場合"},
        {"津波に関する変動状態", "津波時", "押し波が作用する場合", "引き波が作用する場合"}};
    const int kinds[4] = {kStateNamePartial, kStateNameSafety, kInwardName, kOutwardName};
    for (int s = 0; s < kSituations; ++s)
      for (int k = 0; k < 4; ++k) d.load_case_names[s][kinds[k]] = text::to_cp932(names[s][k]);
    run->tide_report_name[0] = "H.W.L.";
    run->run_stamp = {2026, 12, 13, 9, 5, 7};
    d.tide_used[0] = 1;
    for (auto& per_situation : buoyancy->buoyancy_rule)
      for (auto& per_side : per_situation)
        for (int& r : per_side) r = 1;
  }

  CheckReportInputs inputs() const { return {*results, *others, *buoyancy}; }
  CaseResult& crest() { return results->cases[kCrest]; }
  CaseResult& quake(int side) { return results->cases[kSeaQuake + side]; }

  // The report's lines in UTF-8, without their line ends.
  std::vector<std::string> lines(const char* name) {
    std::vector<std::string> out;
    for (const std::string& l : crlf_lines(file(name))) out.push_back(text::from_cp932(l));
    return out;
  }
};

// The lines from the first `first` at or after `from` on, `count` of them;
// none when the line is missing or the run would pass the end.
inline std::vector<std::string> run_of(const std::vector<std::string>& lines, const std::string& first, int count,
                                       int from = 0) {
  const int i = index_of(lines, first, from);
  if (i < 0 || i + count > static_cast<int>(lines.size())) return {};
  return {lines.begin() + i, lines.begin() + i + count};
}

inline int count_of(const std::vector<std::string>& lines, const std::string& line) {
  return static_cast<int>(std::count(lines.begin(), lines.end(), line));
}

}  // namespace qdx::engine::testing
