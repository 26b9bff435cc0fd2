// The ".SBL" side file beside the document: the 22 boxes and the load-width
// option of the straight-line sliding window, one number per line.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace qdx::sliding {

inline constexpr int kSuberiBoxes = 22;

struct SuberiBoxValues {
  std::array<double, kSuberiBoxes> box{};
  int16_t widthOption = 0;  // 0 "壁体底面幅", 1 "荷重分布幅"
  bool operator==(const SuberiBoxValues&) const = default;
};

// The window's defaults for a wall base level.
SuberiBoxValues suberi_defaults(double wall_base_level);

enum class SideFileStatus { Read, Missing, Unreadable };

// Reads 16, 22 or 23 values (more are ignored): the older files lack the
// armour boxes and the tsunami factor, which get their defaults. A file of
// any other length or with a text where a number is due is Unreadable and
// leaves `out` untouched.
SideFileStatus read_suberi_side_file(const std::string& path, SuberiBoxValues& out);

// Writes all 23 lines through a temporary file; false when it cannot.
bool write_suberi_side_file(const std::string& path, const SuberiBoxValues& values);

}  // namespace qdx::sliding
