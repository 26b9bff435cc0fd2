// The eccentric-load checks' shared data, alive as long as the main
// program: the charts, the chart method's rows and the row the chart check
// windows show. No Qt.
#pragma once

#include <array>
#include <cstdint>

#include "main/eccentric/bearing_charts.h"
#include "main/eccentric/fishing_port_result.h"

namespace qdx::eccentric {

struct MdlHensin {
  BearingCharts charts{};
  // Set only once all four charts loaded, so that a missing file is looked
  // for again at the next opening.
  bool ChartsLoaded = false;
  std::array<FishingPortResult, kResultRows> results{};  // FishingPortResult rows
  int16_t SelectedRow = 0;
  int16_t GraphTide = 0;
  int16_t GraphPattern = 0;
  // Where each chart check window was when last closed (twips), and
  // whether it has been shown in this run of the program at all.
  float Graph1Top = 0, Graph1Left = 0;
  float Graph2Top = 0, Graph2Left = 0;
  bool Graph1ShownBefore = false, Graph2ShownBefore = false;
};

}  // namespace qdx::eccentric
