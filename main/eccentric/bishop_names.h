// The name texts of the Bishop results screen, rebuilt at every load: the
// four water-level names and the six case labels by load pattern that the
// clipboard copy and the slope-stability exports write. No Qt.
#pragma once

#include <array>
#include <string>

namespace qdx::eccentric {

struct BishopNames {
  std::array<std::string, 4> tide;  // slot 3: "任意潮位" when its name is empty
  std::array<std::string, 6> case_label;
};

BishopNames bishop_names(const std::array<std::string, 4>& tide_names, bool partial_factor_method);

}  // namespace qdx::eccentric
