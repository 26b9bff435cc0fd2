// Wave-pressure and uplift intensities set by hand: a wave table and a
// tsunami table of 8 cases (slot × 2 + side), and the single table of the
// older layouts, used only while reading older documents.
#pragma once

#include <array>
#include <cstdint>

#include "main/datastore/table_sizes.h"

namespace qdx::data {

// Cases 0..7 (TideLevel slot × 2 + side) are in use.
constexpr int kUsedIntensityCases = 8;

// [face or row][end]: end 0 the upper end of a band, 1 the lower end.
using BandValues = std::array<std::array<double, 2>, kIntensityRows>;

struct PressureIntensity {
  std::array<int16_t, 2> band_count{};           // per face: 0 front, 1 back; 0..9
  std::array<BandValues, 2> band_level{};        // per face
  std::array<BandValues, 2> band_intensity{};    // per face
  // [check point][kind: 0 bottom, 1 crown][side: 0 sea, 1 harbour]
  std::array<std::array<std::array<double, 2>, 2>, kCheckPoints> point_uplift{};
  int16_t buoyancy_mode = 0;
  std::array<double, 2> line_level{};            // per face

  bool operator==(const PressureIntensity&) const = default;
};

struct LegacyIntensity {
  int16_t band_count = 0;
  BandValues band_level{};
  BandValues band_intensity{};
  double uplift_value = 0;
  double uplift_mode = 0;

  bool operator==(const LegacyIntensity&) const = default;
};

struct IntensityData {
  std::array<PressureIntensity, kIntensityCases> wave_intensity_table{};
  std::array<PressureIntensity, kIntensityCases> tsunami_intensity_table{};
  std::array<LegacyIntensity, kIntensityCases> legacy_intensity_table{};
};

}  // namespace qdx::data
