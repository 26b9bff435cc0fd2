// The small files of the program folder that the main program reads when it
// starts, and the leftovers it clears: the version, the rounding switch,
// the presence switches and the exchange and snapshot files of an earlier
// run.
#pragma once

#include <string>

namespace qdx::app {

// The version string: the first comma-separated field of "SYSVER.DAT"
// (a quoted field loses its quotes). Empty when the file cannot be read.
std::string subGetSysVer(const std::string& program_folder);

// rounding_digits from "MARUME.DAT": line 2, its first 8 characters read as
// a number and rounded to a whole number; 0 when the file or the line is
// missing.
int read_rounding_digits(const std::string& program_folder);

// The presence switches of the program folder (their content never matters).
struct FlagFiles {
  bool cellular_side_wall_choice = false;  // "ECOHSLIT.DAT"
  bool caisson_rim_band_input = false;     // "KSNHACHI.DAT"
  int caisson_sizes_unchecked = 0;         // "SETKSNZR.DAT"
  bool trial_exports = false;              // "BSPTRIAL.DAT"
};
FlagFiles read_flag_files(const std::string& program_folder);

// Deletes the exchange and snapshot sets "CAL", "ORG" and "EDT" that a run
// ended abnormally may have left. Returns how many were deleted.
int delete_leftover_exchange_files(const std::string& program_folder);

}  // namespace qdx::app
