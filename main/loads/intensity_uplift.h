// Uplift intensities derived from the intensity rows of a case: the band a
// level falls into, the straight line of that band, and the sign the
// window's commands give the value on each side.
#pragma once

#include <functional>
#include <vector>

#include "main/datastore/intensity.h"

namespace qdx::loads {

// Intensity rows a side of the editor shows and reads (the engine's limit).
constexpr int kHatRows = 8;

// The number of rows of `face` the editor uses: the stored count, cut to
// 0 .. kHatRows.
int hat_row_count(const data::PressureIntensity& c, int face);

struct BandValue {
  enum Kind { Found, NoBand, EqualLevels } kind = NoBand;
  double value = 0;  // Found: the interpolated intensity
  int row = -1;      // Found or EqualLevels: the row of the band
};

// Scans the rows of `face` from the top: a level above the first row's upper
// level, or below every row's lower level, has no band; the first row whose
// lower level is at or below `level` is the band, its line extended upwards
// where the level lies above it. A band whose two levels are equal (within
// 0.0001) has no line.
BandValue band_value(const data::PressureIntensity& c, int face, double level);

// Whether the value of `side` (0 sea, 1 harbour) changes sign: `kind` 0
// bottom, 1 crown; `HtSw` 0 ordinary waves, 1 tsunami; `case_no` 0..7.
bool uplift_negated(int kind, int HtSw, int case_no, int side);

// Result of an uplift command on one case.
struct UpliftFill {
  bool stored = false;  // false: a band with equal levels stopped the command
  int bad_face = -1;    // that band's face and row
  int bad_row = -1;
};

// Fills uplift(i, kind, side) of the points i = 0 .. levels.size() - 1 of
// `c` from its rows, at the level levels[i] (crown height or front toe),
// each value rounded by `round` and signed by the table. Points without a
// band keep their values; nothing is stored when any point falls into a
// band with equal levels.
UpliftFill fill_uplift(data::PressureIntensity& c, int kind, int HtSw, int case_no, const std::vector<double>& levels,
                       const std::function<double(double)>& round);

}  // namespace qdx::loads
