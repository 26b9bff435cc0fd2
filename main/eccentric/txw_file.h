// The input file of the outside slope-stability program (".TXW"): a fixed
// sequence of fourteen sections, in the layout "3200" or "3300", filled
// from the slope model and the loads of one case. No Qt.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "main/eccentric/slope_model.h"

namespace qdx::eccentric {

struct TxwContent {
  int version = 3200;  // 3200 or 3300
  bool partial = false;  // partial-factor method
  std::array<int, 3> run_date{}, run_time{};
  std::string job_line;
  LoadStrip strip;
  double wall_base_level = 0;
  int rounding_rule = 0;
  double water_unit_weight = 0;
  CircleCentreRange range;
  int grid_expansion = 1;  // 1 the first grid may grow, 2 it may not
  int slip_direction = 2;  // 2 left to right, 3 right to left
  double pass_x = 0, pass_y = 0;
  // The circular-slip partial factors of the situation: tanφ', c', a, w'.
  double tan_phi = 1, cohesion = 1, structure = 1, slice_weight = 1;
  std::string text_sizes = "3.000000,2.000000,3.000000,2.000000,3.000000,0.050000,0.050000,0.000000";
  std::string text_scales = "0.100000,2.500000,0.000000,0.000000,0.000000,0.000000,1.000000,-1.000000";
  MoundOutline points{};
  std::vector<TerrainSegment> segments;
  std::vector<TerrainBlock> blocks;
  // The first two of the four closing lines of a toe block.
  std::array<int, 2> toe_closing{3, 4};
};

// The lines of the file (UTF-8, without line ends).
std::vector<std::string> txw_lines(const TxwContent& c);

// Writes them (CP932, CR LF) through a temporary file; false when the file
// cannot be written (an older file stays as it was).
bool write_txw_file(const std::string& path, const TxwContent& c);

}  // namespace qdx::eccentric
