/*
 * Reads single integers from optional switch files in the run folder into the Run, and each file
 * falls back to a fixed value when it cannot be opened.
 */
#include "engine/input/switch_files.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/text/c_text.h"

namespace qdx::engine {

int read_switch_file(const Run& run, const std::string& name, int line, int chars, int fallback) {
  text::CFile f(std::fopen(run.path(name).c_str(), "rb"));
  if (!f) return fallback;
  char buf[256] = {};
  // Each of the first `line` reads overwrites buf, and the integer comes from whatever the last
  // successful read left there.
  for (int i = 0; i < line; ++i) text::text_fgets(buf, sizeof buf, f.get());
  if (char* nl = std::strchr(buf, '\n')) *nl = '\0';
  // A line of "12345" with chars 4 becomes "1234" and reads as 1234.
  if (chars < static_cast<int>(sizeof buf)) buf[chars] = '\0';
  return static_cast<int>(std::strtol(buf, nullptr, 10));
}

void read_switch_files(Run& run) {
  run.keson_switch = read_switch_file(run, "KESON", 1, 4, 1);
  run.uragomez_switch = read_switch_file(run, "URAGOMEZ.DAT", 2, 8, 0);
  run.seturav_switch = read_switch_file(run, "SETURAV.DAT", 2, 8, 0);
  run.rounding.rounding_digits = read_switch_file(run, "MARUME.DAT", 2, 8, 0);
}

}  // namespace qdx::engine
