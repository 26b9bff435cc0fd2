// DesignData: everything one document of the main program holds. Grouped by
// the file that stores each part; the values that no file stores sit in
// MemoryOnlyValues.
#pragma once

#include <cstdint>
#include <string>

#include "main/datastore/blocks.h"
#include "main/datastore/check_points.h"
#include "main/datastore/conditions.h"
#include "main/datastore/ground.h"
#include "main/datastore/intensity.h"
#include "main/datastore/other_forces.h"
#include "main/datastore/rounding.h"
#include "main/datastore/time_history.h"

namespace qdx::data {

struct MemoryOnlyValues {
  // 1: a unit of 0.001 rounds to 0.01. Read from "MARUME.DAT" at start;
  // subInitData leaves it alone.
  int16_t rounding_digits = 0;
  int16_t floating_study_done = 0;  // -1 once the floating study was calculated
  std::string history_graph_file;   // "TSUWTL.BMP" once the trial screen saved it
  int16_t history_graph_width = 0;
  int16_t history_graph_height = 0;
  // Set only by the conditions-file reader (1: the file was older than 2200);
  // subInitData leaves it alone.
  int16_t levels_from_walls = 0;
};

struct DesignData {
  ConditionsData conditions;            // conditions file .MJ2
  GroundData ground;                    // conditions file
  OtherForcesData forces;               // conditions file
  BlocksData blocks;                    // wall-block file .MB2
  CheckPointTable check_points{};       // check-point file .MK2
  IntensityData intensity;              // intensity file .MH2
  TimeHistory time_history;             // time-history file .MV2
  MemoryOnlyValues memory;
};

// Puts every variable to its default (New, Open and Import start with it),
// except the switches of the program folder kept in MemoryOnlyValues.
void subInitData(DesignData& data);

// The rounding switches of the document, as funMarume takes them.
RoundingSettings rounding_settings(const DesignData& data);

// The one document of the running main program.
DesignData& design_data();

}  // namespace qdx::data
