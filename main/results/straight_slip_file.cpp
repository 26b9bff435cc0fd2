#include "main/results/straight_slip_file.h"

#include "platform/fs/names.h"
#include "platform/text/fields.h"

namespace qdx::results {

StraightSlipFile::Status StraightSlipFile::read(const std::string& program_folder) {
  records.clear();
  text::FieldReader f;
  if (!fs::exists_in(program_folder, kStraightSlipFileName) ||
      !f.open(fs::resolve(program_folder, kStraightSlipFileName)))
    return Status::Missing;
  try {
    while (!f.at_end()) {
      StraightSlipRecord r;
      r.tide_slot = f.int16();
      r.load_pattern = f.int16();
      r.f = f.real();
      r.fa = f.real();
      r.ratio = f.real();
      records.push_back(r);
    }
  } catch (const text::ReadFailure&) {
    return Status::Unreadable;
  }
  return Status::Read;
}

bool StraightSlipFile::write(const std::string& program_folder) const {
  text::FieldWriter w;
  for (const StraightSlipRecord& r : records) {
    w.integer(r.tide_slot).integer(r.load_pattern).real(r.f).real(r.fa).real(r.ratio);
    w.end_line();
  }
  return w.save(fs::resolve(program_folder, kStraightSlipFileName));
}

}  // namespace qdx::results
