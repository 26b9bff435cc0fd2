#include "main/eccentric/bishop_cases.h"

#include <cmath>

namespace qdx::eccentric {

namespace {

using results::EccentricLoadFile;
using results::EccentricLoadRecord;

int16_t whole(double v) { return static_cast<int16_t>(std::lround(v)); }

BishopCase from_record(const EccentricLoadRecord& r) {
  BishopCase c;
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
  r[results::f_bishop] = c.FBishop;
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
  for (size_t r = 0; r < file.records.size(); ++r) {
    const EccentricLoadRecord& rec = file.records[r];
    cases.cases.push_back(from_record(rec));
    results[r].N = rec[results::chart_n];
    results[r].F = rec[results::f_chart];
    results[r].Phi = rec[results::chart_phi];
  }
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
