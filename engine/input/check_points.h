// Check points ("QBTKNT.CAL"), user-set pressure intensities ("QBTHAP.CAL")
// and the anchor catalogue ("TIBULANK.DAT").
#pragma once

#include <string>
#include <vector>

#include "shared/codes.h"

namespace qdx::engine {

struct CheckPoint {
  int kept[3] = {};
  int related_block[kBlockSlots] = {};  // 1: the block stands above this point
  double check_x = 0, negative_x = 0;
  double check_level = 0, negative_level = 0;
  double front_toe[2] = {};             // x, y
  double rear_toe[2] = {};
  double friction = 0;
  int backfill_kind = 0;                // 1 none, 2 fishing port, 3..5 harbour a..c
  double backfill_values[7] = {};
  double mound_width = 0, mound_thickness = 0;
  int backfill_material = 0;
  double apparent_seismic_k = 0;
};

constexpr int kIntensityCases = 8;      // 2 × TideLevel slot + side
constexpr int kIntensitySegments = 8;

struct IntensitySegment {
  double upper_level = 0, lower_level = 0;
  double upper_intensity = 0, lower_intensity = 0;
};

struct IntensityCase {
  int point_count[2] = {};  // face 0 front, 1 back
  IntensitySegment segment[2][kIntensitySegments];
  double uplift[kCheckPoints][4] = {};  // bottom sea, bottom harbour, crown sea, crown harbour
  int buoyancy_switch = 0;
  double kept[2] = {};
};

struct PressureIntensity {
  IntensityCase cases[kIntensityCases];
};

struct AnchorEntry {
  std::string anchor_name;  // at most 23 bytes
  double tus = 0;           // tensile load of one anchor, kN
  double tas[3] = {};       // allowable tension per LoadSituation, kN
  double tendon_size = 0;
  double kept = 0;
  double anchor_body_size = 0;
};

struct AnchorCatalogue {
  std::vector<AnchorEntry> entries;
};

// The catalogue never holds more entries than this.
constexpr int kMaxAnchors = 1000;

}  // namespace qdx::engine
