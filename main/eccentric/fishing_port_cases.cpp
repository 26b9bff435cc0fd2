#include "main/eccentric/fishing_port_cases.h"

#include <cmath>

namespace qdx::eccentric {

namespace {

using results::EccentricLoadFile;
using results::EccentricLoadRecord;

int16_t whole(double v) { return static_cast<int16_t>(std::lround(v)); }

FishingPortCase from_record(const EccentricLoadRecord& r) {
  FishingPortCase c;
  c.TideSlot = whole(r[results::tide_slot]);
  c.Pattern = whole(r[results::load_pattern]);
  c.Section = whole(r[results::section_no]);
  c.Level = r[results::tide_level];
  c.V = r[results::v_char];
  c.H = r[results::h_char];
  c.B = r[results::base_width];
  c.BPrime = r[results::reaction_width];
  c.X = r[results::resultant_x];
  c.Ecc = r[results::eccentricity];
  c.P1 = r[results::p1];
  c.P2 = r[results::p2];
  c.Fa = r[results::allowable_f];
  c.FBishop = r[results::f_bishop];
  for (int k = 0; k < 7; ++k) c.kept[k] = r.values[results::load_inclination + k];
  return c;
}

EccentricLoadRecord to_record(const FishingPortCase& c, const FishingPortResult& row) {
  EccentricLoadRecord r;
  r[results::tide_slot] = c.TideSlot;
  r[results::load_pattern] = c.Pattern;
  r[results::section_no] = c.Section;
  r[results::tide_level] = c.Level;
  r[results::v_char] = c.V;
  r[results::h_char] = c.H;
  r[results::base_width] = c.B;
  r[results::reaction_width] = c.BPrime;
  r[results::resultant_x] = c.X;
  r[results::eccentricity] = c.Ecc;
  r[results::p1] = c.P1;
  r[results::p2] = c.P2;
  r[results::allowable_f] = c.Fa;
  r[results::f_bishop] = 0;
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
  for (int r = 0; r < count; ++r) {
    results[r].N = file.records[r][results::chart_n];
    results[r].F = file.records[r][results::f_chart];
    results[r].Phi = file.records[r][results::chart_phi];
  }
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
