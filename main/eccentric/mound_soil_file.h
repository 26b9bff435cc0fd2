// The mound and soil values of the Bishop results screen (MoundSoilData):
// 26 numbers kept beside the document in its ".SBB" file, one a line. Files
// of an earlier version hold only the first 24. No Qt.
#pragma once

#include <array>
#include <string>

namespace qdx::eccentric {

inline constexpr int kMoundSoilValues = 26;
using MoundSoilData = std::array<double, kMoundSoilValues>;

// The defaults: the wall base level (the lowest point of the wall blocks)
// for the wall base and both mound tops, the fixed values for the others.
MoundSoilData mound_soil_defaults(double wall_base_level);

// Reads the numbers of the file at `path` over `values` in turn (separated
// by line ends or commas, blanks ignored); the first field that is missing
// or not a number ends the reading, and the values from it on keep what
// `values` held (the defaults, for the caller). False when the file cannot
// be opened.
bool read_mound_soil_file(const std::string& path, MoundSoilData& values);

// Writes the 26 values, one a line, through a temporary file; false (and an
// older file untouched) when it cannot.
bool write_mound_soil_file(const std::string& path, const MoundSoilData& values);

}  // namespace qdx::eccentric
