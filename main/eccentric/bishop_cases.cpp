#include "main/eccentric/bishop_cases.h"

#include <cmath>

namespace qdx::eccentric {

namespace {

using results::EccentricLoadFile;
using results::EccentricLoadRecord;

int16_t whole(double v) { return static_cast<int16_t>(std::lround(v)); }

BishopCase from_record(const EccentricLoadRecord& r) {
  BishopCase c;
  read_case_head(r, c);
  c.LoadIncline = r[results::load_inclination];
  c.Qd = r[results::qd];
  c.Hd = r[results::hd];
  c.TwoBPrimeD = r[results::width_2bd];
  c.WidthCase = whole(r[results::width_case]);
  c.VMean = r[results::v_mean];
  c.HMean = r[results::h_mean];
  return c;
}

EccentricLoadRecord to_record(const BishopCase& c, const FishingPortResult& row) {
  EccentricLoadRecord r;
  write_case_head(c, r);
  r[results::chart_n] = row.N;
  r[results::f_chart] = 0;
  r[results::chart_phi] = row.Phi;
  r[results::load_inclination] = c.LoadIncline;
  r[results::qd] = c.Qd;
  r[results::hd] = c.Hd;
  r[results::width_2bd] = c.TwoBPrimeD;
  r[results::width_case] = c.WidthCase;
  r[results::v_mean] = c.VMean;
  r[results::h_mean] = c.HMean;
  return r;
}

}  // namespace

std::string subReadHskBishop(const std::string& program_folder, BishopCases& cases,
                             std::array<FishingPortResult, kResultRows>& results) {
  cases = BishopCases{};
  EccentricLoadFile file;
  if (std::string m = read_case_file(program_folder, file); !m.empty()) return m;
  cases.header = file.header;
  for (const EccentricLoadRecord& rec : file.records) cases.cases.push_back(from_record(rec));
  read_chart_columns(file, results);
  return {};
}

std::string subWriteHskBishop(const std::string& program_folder, const BishopCases& cases,
                              const std::array<FishingPortResult, kResultRows>& results) {
  EccentricLoadFile file;
  file.header = cases.header;
  file.header.record_count = cases.CaseCount();
  file.header.sections_per_case = 1;
  for (int r = 0; r < cases.CaseCount() && r < kResultRows; ++r)
    file.records.push_back(to_record(cases.cases[static_cast<size_t>(r)], results[static_cast<size_t>(r)]));
  if (!file.write(program_folder, kRewriteColumnNames)) return kCaseFileUnwritable;
  return {};
}

}  // namespace qdx::eccentric
