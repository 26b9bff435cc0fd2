#include "main/waves/a_position.h"

#include <cmath>
#include <cstdio>

#include "platform/text/number_text.h"

namespace qdx::waves {

namespace {

std::string metres(double a) { return text::format_fixed(a, 3) + "m"; }

}  // namespace

double a_position_level(const data::RoundingSettings& rounding, double slope_x, double h13, double b_level) {
  const double a = std::fabs(slope_x) >= 0.00001 ? b_level - h13 * 5 / slope_x : b_level;
  return data::funMarume(rounding, a, 0.001, 0);
}

std::string tide_line(const std::string& tide_name, double a_level) { return "  " + tide_name + " " + metres(a_level); }

std::string case_line(const std::string& case_title, double a_level) {
  return "  " + case_title + "    " + metres(a_level);
}

std::string rank_line(int row, double a_level) {
  char number[16];
  std::snprintf(number, sizeof number, "%02d", row);
  return std::string("  No.") + number + "    " + metres(a_level);
}

std::string a_position_message(double slope_x, const std::string& question, const std::vector<std::string>& lines) {
  std::string text = "水深ｈにおける地盤高 , 海底面勾配1/" + text::format_fixed(slope_x, 1) + "より、\r\n" + question + "\r\n";
  for (const std::string& l : lines) text += l + "\r\n";
  return text;
}

}  // namespace qdx::waves
