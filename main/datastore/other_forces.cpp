/*
 * Resets a force table by assigning a default-built one, and writes or reads each force name as a
 * whole line with its surrounding blanks trimmed.
 */
#include "main/datastore/other_forces.h"

#include "platform/text/number_text.h"

namespace qdx::data {

void subInitGairyoku(OtherForceTable& table) { table = OtherForceTable{}; }

void write_force_name(text::FieldWriter& file, std::string& force_name) {
  force_name = std::string(text::trim_blanks(force_name));
  file.bare_line(force_name.empty() ? std::string(22, ' ') : force_name);
}

std::string read_force_name(text::FieldReader& file) {
  return std::string(text::trim_blanks(file.line()));
}

}  // namespace qdx::data
