#include "main/eccentric/fishing_port_cases.h"

#include <cmath>

namespace qdx::eccentric {

namespace {

using results::EccentricLoadFile;
using results::EccentricLoadRecord;

FishingPortCase from_record(const EccentricLoadRecord& r) {
  FishingPortCase c;
  read_case_head(r, c);
  for (int k = 0; k < 7; ++k) c.kept[k] = r.values[results::load_inclination + k];
  return c;
}

EccentricLoadRecord to_record(const FishingPortCase& c, const FishingPortResult& row) {
  EccentricLoadRecord r;
  write_case_head(c, r);
  r[results::f_bishop] = 0;  // the chart method clears the Bishop F
  r[results::chart_n] = row.N;
  r[results::f_chart] = row.F;
  r[results::chart_phi] = row.Phi;
  for (int k = 0; k < 7; ++k) r.values[results::load_inclination + k] = c.kept[k];
  return r;
}

}  // namespace

std::string subReadHskGyoko(const std::string& program_folder, FishingPortCases& cases,
                            std::array<FishingPortResult, kResultRows>& results) {
  cases = FishingPortCases{};
  EccentricLoadFile file;
  if (std::string m = read_case_file(program_folder, file); !m.empty()) return m;
  const int count = file.header.record_count;
  std::vector<FishingPortCase> read;
  for (int r = 0; r < count; ++r) read.push_back(from_record(file.records[r]));
  cases.header = file.header;
  cases.cases = std::move(read);
  read_chart_columns(file, results);
  return {};
}

std::string subWriteHskGyoko(const std::string& program_folder, const FishingPortCases& cases,
                             const std::array<FishingPortResult, kResultRows>& results) {
  EccentricLoadFile file;
  file.header = cases.header;
  file.header.record_count = cases.CaseCount();
  file.header.sections_per_case = 1;
  for (int r = 0; r < cases.CaseCount() && r < kResultRows; ++r)
    file.records.push_back(to_record(cases.cases[r], results[r]));
  if (!file.write(program_folder, kRewriteColumnNames)) return kCaseFileUnwritable;
  return {};
}

}  // namespace qdx::eccentric
