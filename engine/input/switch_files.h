// The optional switch files of the program folder ("KESON", "MARUME.DAT", ...).
#pragma once

#include <string>

#include "engine/run/run.h"

namespace qdx::engine {

// The integer of line `line` (1 or 2) of a switch file, the line cut to
// `chars` characters and read as atoi reads it; `fallback` when the file
// cannot be opened. A line that cannot be read leaves the line before it.
int read_switch_file(const Run& run, const std::string& name, int line, int chars, int fallback);

// Sets keson_switch, uragomez_switch, seturav_switch and rounding digits.
void read_switch_files(Run& run);

}  // namespace qdx::engine
