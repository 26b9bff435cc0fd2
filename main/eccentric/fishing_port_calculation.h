// The chart method's calculation of every case: tanθ, |ε|, N from the
// charts, the bearing capacity q = γ'·B·N/2 and the safety factor F = q·B/V.
// No Qt.
#pragma once

#include <array>
#include <string>

#include "main/eccentric/fishing_port_cases.h"
#include "main/eccentric/fishing_port_result.h"

namespace qdx::eccentric {

struct ChartMethodInputs {
  BearingCharts& charts;
  data::RoundingSettings rounding;
  double gamma;  // γ' of the foundation rubble of ground section A
};

// Computes the cases in order (funCalHensinAll). Empty when every case was
// computed; else the message of the first case with V = 0 or B = 0, whose
// row and the rows after it are left as they were.
std::string funCalHensinAll(const FishingPortCases& cases, std::array<FishingPortResult, kResultRows>& results,
                            ChartMethodInputs in);

// q and F of one row from its N (steps 6 and 7 of the calculation).
void calculate_capacity(const FishingPortCase& c, FishingPortResult& row, const ChartMethodInputs& in);

}  // namespace qdx::eccentric
