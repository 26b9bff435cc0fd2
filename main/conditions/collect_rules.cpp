#include "main/conditions/collect_rules.h"

#include <cmath>

#include "platform/text/cp932.h"

namespace qdx::conditions {

void store_cellular_layers(data::ConditionsData& c, const std::array<CellularRow, kCellularRows>& rows) {
  for (int i = 0; i < kCellularRows; ++i) {
    c.cellular_load_top[i] = 0;
    c.cellular_load_bottom[i] = 0;
    c.cellular_load_weight[i] = 0;
    c.cellular_load_weight_submerged[i] = 0;
  }
  c.cellular_load_count = 0;
  for (const CellularRow& r : rows) {
    bool levels = std::fabs(r.top - r.bottom) >= 0.0001 && r.top > r.bottom;
    bool weight = r.weight >= 0.0001 || r.weight_submerged >= 0.0001;
    if (!levels || !weight) continue;
    int slot = c.cellular_load_count++;
    c.cellular_load_top[slot] = r.top;
    c.cellular_load_bottom[slot] = r.bottom;
    c.cellular_load_weight[slot] = r.weight;
    c.cellular_load_weight_submerged[slot] = r.weight_submerged;
  }
}

double anchor_angle_to_store(double read) { return std::fabs(read) < 0.0001 ? 1.0 : read; }

std::string trim_spaces(const std::string& text) {
  size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  size_t last = text.find_last_not_of(' ');
  return text.substr(first, last - first + 1);
}

void derive_tide_used(data::ConditionsData& c) {
  for (int t = 0; t < 4; ++t) {
    bool any = false;
    for (int s = 0; s < 3; ++s)
      for (int side = 0; side < 2; ++side) any = any || c.case_switches[t][s][side] == kCaseStudied;
    c.tide_used[t] = any ? 1 : 2;
  }
}

std::string tide_name_refusal(const std::string& name) {
  int n = text::cp932_length(name);
  if (n <= 15) return {};
  return "潮位名称は半角15文字までとして下さい。\n[" + name + "] = " + std::to_string(n) + "文字";
}

bool anchor_angle_accepted(double degrees) { return degrees >= 0.0001 && degrees <= 179.999; }

}  // namespace qdx::conditions
