// Which cases and check points a check stage walks, and where a case's
// moments are taken.
#pragma once

#include <algorithm>

#include "engine/run/run.h"
#include "shared/codes.h"

namespace qdx::engine {

// The number of check points in use, never beyond the table.
inline int point_count(const Run& run) { return check_points_in_use(run); }
// The last check point in use (0 when none is).
inline int last_point(const Run& run) { return std::max(point_count(run) - 1, 0); }
// The number of ground sections in use, never beyond the table.
inline int section_count(const Run& run) { return std::clamp(run.design.ground_section_count, 0, kGroundSections); }

inline bool case_studied(const Run& run, int load_case) {
  return is_studied(run.design.case_switch[load_case / kLoadPatterns][load_case % kLoadPatterns]);
}

struct CaseKey {
  int slot, pattern, situation, side;
};
inline CaseKey case_key(int load_case) {
  const int j = load_case % kLoadPatterns;
  return {load_case / kLoadPatterns, j, j / 2, j % 2};
}

// The text of LoadPattern j (UTF-8), as the case lists print it.
inline const char* pattern_text(int pattern) {
  static const char* const kTexts[kLoadPatterns] = {"波圧時－波の山", "波圧時－波の谷", "地震時－港外側",
                                                    "地震時－港内側", "津波時－押し波", "津波時－引き波"};
  return kTexts[pattern];
}

// The moment reference point of a side: the check point for side 0, the
// negative check point for side 1.
inline double reference_x(const Run& run, int point, int side) {
  const CheckPoint& c = run.check_points[point];
  return side == 0 ? c.check_x : c.negative_x;
}
inline double reference_y(const Run& run, int point, int side) {
  const CheckPoint& c = run.check_points[point];
  return side == 0 ? c.check_level : c.negative_level;
}

}  // namespace qdx::engine
