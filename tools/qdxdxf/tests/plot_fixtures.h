// Plot files as the two writers of the system make them, written out here
// from the record layouts (CP932, CR LF).
#pragma once

#include <string>
#include <vector>

#include "platform/text/cp932.h"

namespace qdx::dxfconv::testing {

// Lines joined with CR LF after each, UTF-8 turned into CP932.
inline std::string plot_text(const std::vector<std::string>& lines_utf8) {
  std::string out;
  for (const std::string& l : lines_utf8) out += text::to_cp932(l) + "\r\n";
  return out;
}

inline std::vector<std::string> common_header(const char* title) {
  return {title, "SC100,0,0", "EM0,0,420,297", "SZ420,297", "LT1,1,1,1,DOT10-10", "LT2,2,2,2,HIDDEN20-20",
          "LT10,1,3,3,CENTER100-10", "LT10,1,4,4,PHANTOM100-10"};
}

// The section export's 28 header lines: twenty layers "ブロック形状A" to "T".
inline std::vector<std::string> section_header() {
  std::vector<std::string> lines = common_header("重力式係船岸断面図");
  for (int n = 1; n <= 20; ++n)
    lines.push_back("LY7,0,25," + std::to_string(n) + ",ブロック形状" + std::string(1, static_cast<char>('A' + n - 1)));
  return lines;
}

// A rectangle block C from (0, 0) to (6, 3) m and its letter, as the section
// export writes them with x0 = y0 = 0.
inline std::vector<std::string> section_plot() {
  std::vector<std::string> lines = section_header();
  for (const char* r : {"DL0,3,-1,-1,-1,20,20,80,20", "DL0,3,-1,-1,-1,80,20,80,50", "DL0,3,-1,-1,-1,80,50,20,50",
                        "DL0,3,-1,-1,-1,20,50,20,20", "VJ0,3,-1,-1,-1,49,34,2,2,0,0,C"})
    lines.push_back(r);
  return lines;
}

// The dimension drawing's nine header lines and a few of its records.
inline std::vector<std::string> dimension_plot() {
  std::vector<std::string> lines = common_header("ブロック形状図");
  lines.push_back("LY7,0,25,1,ブロック形状");
  for (const char* r : {"#断面図-本体", "DL0,1,-1,-1,-1,10.000000,178.000000,10.000000,298.000000",
                        "DL0,1,-1,-1,-1,10.000000,298.000000,190.000000,298.000000", "#平面図-周囲",
                        "DL0,1,-1,-1,-1,14.500000,184.999998,55.749998,184.999998"})
    lines.push_back(r);
  return lines;
}

}  // namespace qdx::dxfconv::testing
