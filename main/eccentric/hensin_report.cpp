/*
 * Rebuilds the eccentric-load report from the bytes of the copy. split_lines cuts the bytes into
 * lines, and hensin_report passes each line on except marker lines. A marker's case number picks a
 * case through case_of, and put_block's five lines take the marker's place. subMakeHensinPDT
 * resolves both file names through the report numbering, reads the copy, saves the result and
 * reports which file stopped it.
 */
#include "main/eccentric/hensin_report.h"

#include <cmath>
#include <string_view>

#include "main/datastore/fixed_width_text.h"
#include "platform/fs/names.h"
#include "platform/text/cp932.h"
#include "platform/text/fields.h"
#include "platform/text/number_text.h"
#include "shared/report_lines.h"

namespace qdx::eccentric {

namespace {

// Twelve characters, including two trailing spaces; is_marker compares only this prefix.
constexpr std::string_view kMarker = "## HSK END  ";

// The lines of the copy as bytes, one trailing CR of each removed; a last
// line without a line end counts, an empty piece after the last one does not.
std::vector<std::string_view> split_lines(std::string_view bytes) {
  std::vector<std::string_view> lines;
  while (!bytes.empty()) {
    // "a\r\nb" gives "a" and "b"; "a\n" gives only "a".
    const size_t end = bytes.find('\n');
    std::string_view line = bytes.substr(0, end);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
    if (end == std::string_view::npos) break;
    bytes.remove_prefix(end + 1);
  }
  return lines;
}

bool is_marker(std::string_view line) { return line.substr(0, kMarker.size()) == kMarker; }

// The case number of a marker: the leading number of characters 14 and 15.
long long marker_case(std::string_view line) {
  // A line of 13 characters or fewer gives 0, which is the number of TideSlot 0, Pattern 0.
  return line.size() > 13 ? text::leading_integer(line.substr(13, 2)) : 0;
}

const BishopCase* case_of(long long n, const std::vector<BishopCase>& cases) {
  for (const BishopCase& c : cases)
    if (c.TideSlot == n / 6 && c.Pattern == n % 6) return &c;
  return nullptr;
}

// OK also when F falls short of Fa by less than 0.0001.
bool judged_out(double f, double fa) { return f < fa && std::fabs(f - fa) >= 0.0001; }

void put_block(report::ReportFile& out, const BishopCase& c, bool partial) {
  // An F of 1.19995 against an Fa of 1.2 differs by 0.00005 and is judged OK, while 1.1998 is OUT.
  const bool out_of_range = judged_out(c.FBishop, c.Fa);
  out.line(report::form_line(0, partial ? "MBM_HKK5.PFM" : "MBM_HKK4.PFM"));
  out.line(report::field_line(0, data::funStrNum(c.FBishop, 6, 3, 0, 0)));
  out.line(report::field_line(1, data::funStrNum(c.Fa, 6, 3, 0, 0)));
  out.line(report::field_line(2, text::to_cp932(out_of_range ? "＜" : "≧")));
  out.line(report::field_line(3, out_of_range ? "OUT" : "OK"));
}

}  // namespace

report::ReportFile hensin_report(const std::string& copy_bytes, const std::vector<BishopCase>& cases,
                                 bool partial_factor_method) {
  report::ReportFile out;
  const std::vector<std::string_view> lines = split_lines(copy_bytes);
  for (size_t i = 0; i < lines.size(); ++i) {
    if (i == 0 || !is_marker(lines[i])) {
      out.line(lines[i]);
      continue;
    }
    const BishopCase* c = case_of(marker_case(lines[i]), cases);
    // A case with FBishop 0, meaning not typed, gets no block, and its marker is dropped.
    if (c && c->FBishop != 0) put_block(out, *c, partial_factor_method);
  }
  return out;
}

HensinRebuild subMakeHensinPDT(const std::string& program_folder, const ReportNumberTable& numbers,
                               const std::vector<BishopCase>& cases, bool partial_factor_method) {
  const std::string copy = fs::resolve(program_folder, numbers.file_name(kHensinReportEntry, "HENSIN.PPP"));
  const std::string target = fs::resolve(program_folder, numbers.file_name(kHensinReportEntry, "HENSIN.PDT"));
  std::string bytes;
  // A missing, unreadable or empty copy returns before the report is touched.
  if (!fs::is_file(copy) || !text::read_file_bytes(copy, bytes) || bytes.empty())
    return {HensinRebuild::Status::NoCopy, copy};
  // The whole report is built in memory before save replaces the file.
  if (!hensin_report(bytes, cases, partial_factor_method).save(target))
    return {HensinRebuild::Status::Unwritable, target};
  return {};
}

}  // namespace qdx::eccentric
