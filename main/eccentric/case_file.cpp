#include "main/eccentric/case_file.h"

#include <cmath>

namespace qdx::eccentric {

namespace {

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
  if (status != Status::Read || count > kMaxCases || static_cast<int>(file.records.size()) < count)
    return kCaseFileUnreadable;
  file.records.resize(static_cast<size_t>(count));
  for (const results::EccentricLoadRecord& r : file.records)
    if (!in_range(r[results::tide_slot], 3) || !in_range(r[results::load_pattern], 5)) return kCaseFileUnreadable;
  return {};
}

}  // namespace qdx::eccentric
