// Result files for the tests, written line by line in the engine's layout:
// header; per block the case line, the points' coordinates, two factor
// lines per point, the backfill flag and lines, the cellular flag and
// lines, the lines before anchor tension, the wall-bottom line and the
// ground lines. Every value is given by the test as the text of its fields.
#pragma once

#include <string>
#include <vector>

#include "platform/text/cp932.h"

namespace qdx::results::testing {

struct PointText {
  std::string xy = "   5.000,  -8.000";
  std::string set0 = "   1.500,    1.20,   0,   3.000,    1.20,   0";  // characteristic values
  std::string set1 = "   1.100,    1.00,   0,   1.300,    1.00,   0";  // design values
  std::string backfill = "   0,   0.000,   0.000,   0,   0.000,   0.000,   0,   0.000,   0.000,   0,   0.000,   0.000,   0";
  std::string cellular = "   0,   0.000,   0.000,   0.000,   1.000";
  std::string anchor = "   0.000,   0.000,   0.000,   0.000,0";
};

struct BlockText {
  std::string head = "   0,   0,   0,   1.500";  // slot, pattern, formula, level
  std::vector<PointText> points;
  std::string backfill_flag = "   0";
  std::string cellular_flag = "   0";
  std::string base = " -10.000, 300.000, 100.000, 500.000,  16.000";
  std::vector<std::string> ground;  // kind, three groups of five, tail
};

// A block of `points` points with the default texts.
inline BlockText block(const std::string& head, int points) {
  BlockText b;
  b.head = head;
  b.points.resize(static_cast<size_t>(points));
  return b;
}

// A ground line: the type minus 1, then sand, clay and improved groups.
inline std::string ground_line(int kind, const std::string& sand, const std::string& clay,
                               const std::string& improved, int tail) {
  return std::to_string(kind) + "," + sand + "," + clay + "," + improved + "," + std::to_string(tail);
}
inline const std::string kNoGroup = "   0.000,   0.000,   0.000,   0.000,   0.000";

inline std::string result_text(const std::string& header, const std::vector<BlockText>& blocks) {
  std::string t = header + "\r\n";
  auto line = [&t](const std::string& s) { t += s + "\r\n"; };
  for (const BlockText& b : blocks) {
    line(b.head);
    for (const PointText& p : b.points) line(p.xy);
    for (const PointText& p : b.points) {
      line(p.set0);
      line(p.set1);
    }
    line(b.backfill_flag);
    if (b.backfill_flag == "   1")
      for (const PointText& p : b.points) line(p.backfill);
    line(b.cellular_flag);
    if (b.cellular_flag == "   1")
      for (const PointText& p : b.points) line(p.cellular);
    for (const PointText& p : b.points) line(p.anchor);
    line(b.base);
    for (const std::string& g : b.ground) line(g);
  }
  return text::to_cp932(t);
}

}  // namespace qdx::results::testing
