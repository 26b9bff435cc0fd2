/*
 * Converts between eccentric-load result records and Bishop cases, and hands these converters to
 * read_cases and write_cases to load and save from the program folder.
 */
#include "main/eccentric/bishop_cases.h"

namespace qdx::eccentric {

namespace {

using results::EccentricLoadRecord;

// The shared head comes from read_case_head, and the width case passes through whole_value.
BishopCase from_record(const EccentricLoadRecord& r) {
  BishopCase c;
  read_case_head(r, c);
  c.LoadIncline = r[results::load_inclination];
  c.Qd = r[results::qd];
  c.Hd = r[results::hd];
  c.TwoBPrimeD = r[results::width_2bd];
  c.WidthCase = whole_value(r[results::width_case]);
  c.VMean = r[results::v_mean];
  c.HMean = r[results::h_mean];
  return c;
}

EccentricLoadRecord to_record(const BishopCase& c, const FishingPortResult& row) {
  EccentricLoadRecord r;
  write_case_head(c, r);
  r[results::chart_n] = row.N;
  // The chart factor is written as 0, while N and φ come from the result row.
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
  return read_cases(program_folder, cases, results, from_record);
}

std::string subWriteHskBishop(const std::string& program_folder, const BishopCases& cases,
                             const std::array<FishingPortResult, kResultRows>& results) {
  return write_cases(program_folder, cases, results, to_record);
}

}  // namespace qdx::eccentric
