/*
 * Plugs the chart method's case type into the shared case-file reader and writer. One converter
 * turns a file record into a case. The other turns a case and its result row back into a record,
 * clearing the Bishop F and storing the chart N, F and φ. The seven columns from load_inclination
 * are carried through unchanged.
 */
#include "main/eccentric/fishing_port_cases.h"

#include <cmath>

namespace qdx::eccentric {

namespace {

using results::EccentricLoadRecord;

FishingPortCase fishing_port_case_of(const EccentricLoadRecord& r) {
  FishingPortCase c;
  read_case_head(r, c);
  // They are kept so that the writer can put back exactly what was read.
  for (int k = 0; k < 7; ++k) c.kept[k] = r.values[results::load_inclination + k];
  return c;
}

EccentricLoadRecord fishing_port_record_of(const FishingPortCase& c, const FishingPortResult& row) {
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
  return read_cases(program_folder, cases, results, fishing_port_case_of);
}

std::string subWriteHskGyoko(const std::string& program_folder, const FishingPortCases& cases,
                             const std::array<FishingPortResult, kResultRows>& results) {
  return write_cases(program_folder, cases, results, fishing_port_record_of);
}

}  // namespace qdx::eccentric
