// Pressures and uplift the user set by hand ("QBTHAP.CAL") in place of a
// formula: the rows of one case, clipped to the crest and to the lower limit.
#pragma once

#include "engine/input/check_points.h"
#include "engine/pressure/pressure_check_points.h"
#include "engine/pressure/pressure_table.h"
#include "engine/report/rounding.h"

namespace qdx::engine {

struct IntensityClip {
  double crest = 0;        // z_c: rows reaching no lower than this are skipped
  double lower_limit = 0;  // zl
};

// zl: the lower limit level when lower_limit_mode is 1, unless the wall
// bottom lies above it; otherwise the wall bottom.
double intensity_lower_limit(int lower_limit_mode, double lower_limit_level, double wall_bottom_level);

// Appends the rows of one face of `c` (0 front, 1 back) clipped to the band.
void append_intensity_rows(const IntensityCase& c, int face, const IntensityClip& clip, PressureDistribution& d,
                           const EngineRounding& r);

// The wave case (harbour and fishing port): the front from face 0, pu 0,
// overtop_flag and the height of the top from the first row.
void set_input_intensity(const IntensityCase& c, const IntensityClip& clip, double tide_level,
                         int crest_overtopping, WaveSetup& setup, PressureDistribution& front,
                         const EngineRounding& r);

// The tsunami case: both faces, nothing of the setup.
void set_tsunami_input_intensity(const IntensityCase& c, const IntensityClip& clip, PressureDistribution& front,
                                 PressureDistribution& back, const EngineRounding& r);

// The four uplift intensities of every check point and the bottom and crown
// lines (the crown at `crest`).
void set_tsunami_input_uplift(const IntensityCase& c, const PressureCheckPoints& points, double crest,
                              UpliftRecords& uplift);

}  // namespace qdx::engine
