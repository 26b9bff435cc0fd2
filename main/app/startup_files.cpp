#include "main/app/startup_files.h"

#include <cmath>
#include <vector>

#include "platform/fs/names.h"
#include "platform/text/fields.h"
#include "platform/text/number_text.h"

namespace qdx::app {

std::string subGetSysVer(const std::string& program_folder) {
  std::string path = fs::resolve(program_folder, "SYSVER.DAT");
  text::FieldReader reader;
  if (!reader.open(path)) return {};
  try {
    return reader.text();
  } catch (const text::ReadFailure&) {
    return {};
  }
}

namespace {

// The first `n` characters of a UTF-8 text (a number field is ASCII, but a
// line may hold Japanese after it).
std::string first_chars(const std::string& s, size_t n) {
  size_t i = 0, count = 0;
  while (i < s.size() && count < n) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    i += c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    ++count;
  }
  return s.substr(0, std::min(i, s.size()));
}

int whole(double v) {
  if (!(std::fabs(v) < 32767.5)) return 0;  // beyond a VB Integer: no switch
  return static_cast<int>(std::nearbyint(v));  // half to even, as CInt
}

}  // namespace

int read_rounding_digits(const std::string& program_folder) {
  std::vector<std::string> lines;
  if (!text::read_lines(fs::resolve(program_folder, "MARUME.DAT"), lines) || lines.size() < 2) return 0;
  return whole(text::vb_val(first_chars(lines[1], 8)));
}

FlagFiles read_flag_files(const std::string& program_folder) {
  auto present = [&](const char* name) { return fs::is_file(fs::resolve(program_folder, name)); };
  FlagFiles f;
  f.cellular_side_wall_choice = present("ECOHSLIT.DAT");
  f.caisson_rim_band_input = present("KSNHACHI.DAT");
  f.caisson_sizes_unchecked = present("SETKSNZR.DAT") ? 1 : 0;
  f.trial_exports = present("BSPTRIAL.DAT");
  return f;
}

int delete_leftover_exchange_files(const std::string& program_folder) {
  int deleted = 0;
  for (const char* set : {"CAL", "ORG", "EDT"})
    for (const char* base : {"QBTJKN", "QBTBLK", "QBTKNT", "QBTHAP", "QBTTSU"})
      deleted += fs::delete_file(program_folder, std::string(base) + "." + set) ? 1 : 0;
  return deleted;
}

}  // namespace qdx::app
