#include "main/results/eccentric_load_file.h"

#include "platform/fs/names.h"
#include "platform/text/fields.h"

namespace qdx::results {

EccentricLoadFile::Status EccentricLoadFile::read(const std::string& program_folder) {
  *this = EccentricLoadFile{};
  text::FieldReader f;
  if (!fs::exists_in(program_folder, kEccentricLoadFileName) ||
      !f.open(fs::resolve(program_folder, kEccentricLoadFileName)))
    return Status::Missing;
  try {
    f.line();  // the column names: every writer words them its own way
    header.standard_code = f.int16();
    header.record_count = f.int16();
    header.sections_per_case = f.int16();
    for (int16_t& v : header.run_date) v = f.int16();
    for (int16_t& v : header.run_time) v = f.int16();
    header.data_file_name = f.text();
    if (header.record_count < 0 || header.sections_per_case < 0)
      throw text::ReadFailure("negative record count");
    const long total = long{header.record_count} * header.sections_per_case;
    for (long n = 0; n < total; ++n) {
      EccentricLoadRecord r;
      for (double& v : r.values) v = f.real();
      records.push_back(r);
    }
  } catch (const text::ReadFailure&) {
    return Status::Unreadable;
  }
  return Status::Read;
}

bool EccentricLoadFile::write(const std::string& program_folder, const std::string& column_names) const {
  text::FieldWriter w;
  w.bare_line(column_names);
  w.integer(header.standard_code).integer(static_cast<long long>(records.size())).integer(1);
  for (int16_t v : header.run_date) w.integer(v);
  for (int16_t v : header.run_time) w.integer(v);
  w.quoted(header.data_file_name);
  w.end_line();
  for (const EccentricLoadRecord& r : records) {
    for (int c = 0; c < kEccentricColumns; ++c) {
      const bool whole = c == tide_slot || c == load_pattern || c == section_no || c == width_case;
      if (whole)
        w.integer(static_cast<long long>(r.values[static_cast<size_t>(c)]));
      else
        w.real(r.values[static_cast<size_t>(c)]);
    }
    w.end_line();
  }
  return w.save(fs::resolve(program_folder, kEccentricLoadFileName));
}

}  // namespace qdx::results
