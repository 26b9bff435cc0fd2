/*
 * Reads and checks "QBTHSK.DAT" for both windows, then maps its columns to and from CaseHead.
 * read_case_file has to succeed before read_case_head or read_chart_columns is used on the
 * records, because only then do the record count and the slot and pattern ranges hold.
 */
#include "main/eccentric/case_file.h"

#include <cmath>

namespace qdx::eccentric {

namespace {

// Rounds to the nearest whole number first: 2.6 passes for last = 3, -0.4 becomes 0 and passes,
// and 3.5 rounds to 4 and fails.
bool in_range(double v, int last) {
  const long whole = std::lround(v);
  return whole >= 0 && whole <= last;
}

}  // namespace

std::string read_case_file(const std::string& program_folder, results::EccentricLoadFile& file) {
  using Status = results::EccentricLoadFile::Status;
  const Status status = file.read(program_folder);
  if (status == Status::Missing) return kCaseFileMissing;
  const int count = file.header.record_count;
  // Any status other than Read, more than 24 cases, or fewer records than the header announces
  // gives the same unreadable message.
  if (status != Status::Read || count > kMaxCases || static_cast<int>(file.records.size()) < count)
    return kCaseFileUnreadable;
  // Records beyond the announced count are dropped before the range check, so values in them never
  // matter.
  file.records.resize(static_cast<size_t>(count));
  for (const results::EccentricLoadRecord& r : file.records)
    if (!in_range(r[results::tide_slot], 3) || !in_range(r[results::load_pattern], 5)) return kCaseFileUnreadable;
  return {};
}

void read_case_head(const results::EccentricLoadRecord& r, CaseHead& c) {
  // The whole-number columns are rounded to the nearest value, so 1.9 is read as 2.
  c.TideSlot = whole_value(r[results::tide_slot]);
  c.Pattern = whole_value(r[results::load_pattern]);
  c.Section = whole_value(r[results::section_no]);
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
}

void write_case_head(const CaseHead& c, results::EccentricLoadRecord& r) {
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
}

void read_chart_columns(const results::EccentricLoadFile& file, std::array<FishingPortResult, kResultRows>& results) {
  // Stops at the shorter of records and rows; rows past the last record keep their earlier N, F
  // and Phi.
  for (size_t r = 0; r < file.records.size() && r < results.size(); ++r) {
    results[r].N = file.records[r][results::chart_n];
    results[r].F = file.records[r][results::f_chart];
    results[r].Phi = file.records[r][results::chart_phi];
  }
}

}  // namespace qdx::eccentric
