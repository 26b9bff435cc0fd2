/*
 * Keeps the 26 mound and soil values in a text file, one number a line, reading them over values
 * the caller has already filled.
 */
#include "main/eccentric/mound_soil_file.h"

#include "platform/fs/names.h"
#include "platform/text/fields.h"

namespace qdx::eccentric {

MoundSoilData mound_soil_defaults(double wall_base_level) {
  const double w = wall_base_level;
  return {0, 2, 0, 2, w, 35, 20, 18, 20, 0, 45, 20, 18, 0, 0, w, 0, w, 0, 0, 0, 0, 0, 22.6, 10, 10};
}

bool read_mound_soil_file(const std::string& path, MoundSoilData& values) {
  text::FieldReader f;
  if (!fs::is_file(path) || !f.open(path)) return false;
  try {
    for (double& v : values) {
      // A short file, such as one holding only 24 values, stops here and leaves the remaining
      // entries as they were.
      if (f.at_end()) break;
      v = f.real();
    }
  } catch (const text::ReadFailure&) {
    // A damaged field: the values before it stand.
  }
  // Also true after an early stop; only a missing or unopenable file gives false.
  return true;
}

bool write_mound_soil_file(const std::string& path, const MoundSoilData& values) {
  text::FieldWriter w;
  for (double v : values) {
    w.real(v);
    w.end_line();
  }
  return w.save(path);
}

}  // namespace qdx::eccentric
