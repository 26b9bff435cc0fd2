#include "main/sliding/suberi_cases.h"

#include "main/results/eccentric_load_file.h"
#include "shared/codes.h"

namespace qdx::sliding {

namespace {

SuberiCase to_case(const results::EccentricLoadRecord& r) {
  using namespace results;
  SuberiCase c;
  c.slot = static_cast<int16_t>(r[tide_slot]);
  c.pattern = static_cast<int16_t>(r[load_pattern]);
  c.level = r[tide_level];
  c.V = r[v_char];
  c.H = r[h_char];
  c.B = r[base_width];
  c.b_prime = r[reaction_width];
  return c;
}

bool in_tables(const results::EccentricLoadRecord& r) {
  const double slot = r[results::tide_slot], pattern = r[results::load_pattern];
  return slot >= 0 && slot < kTideSlots && pattern >= 0 && pattern < kLoadPatterns;
}

}  // namespace

CaseFileStatus funReadHskDat(const std::string& program_folder, SuberiCases& out) {
  out = SuberiCases{};
  results::EccentricLoadFile file;
  const auto status = file.read(program_folder);
  if (status == results::EccentricLoadFile::Status::Missing) return CaseFileStatus::Missing;
  if (status != results::EccentricLoadFile::Status::Read) return CaseFileStatus::Unreadable;
  if (file.records.size() > static_cast<size_t>(kMaxSuberiCases)) return CaseFileStatus::Unreadable;
  for (const auto& r : file.records)
    if (!in_tables(r)) return CaseFileStatus::Unreadable;
  for (const auto& r : file.records) out.cases.push_back(to_case(r));
  const auto& h = file.header;
  out.stamp = SuberiStamp{h.run_date[0], h.run_date[1], h.run_date[2], h.run_time[0],
                          h.run_time[1], h.run_time[2], h.data_file_name};
  out.has_stamp = true;
  return CaseFileStatus::Read;
}

results::StraightSlipFile suberi_summary(const std::vector<SuberiCase>& cases,
                                         const std::vector<SuberiResult>& results) {
  results::StraightSlipFile file;
  for (size_t i = 0; i < cases.size() && i < results.size(); ++i) {
    const SuberiResult& r = results[i];
    file.records.push_back({cases[i].slot, cases[i].pattern, r.F, r.Fa, r.ratio});
  }
  return file;
}

}  // namespace qdx::sliding
