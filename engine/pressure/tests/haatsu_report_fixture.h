// A run with its pressure and check tables for the wave-pressure report and
// the impulse chart: one check point, every case off until a test studies
// it, a small hand-made chart file "NAMI" in the folder.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "engine/pressure/haatsu_outputs.h"
#include "engine/run/tests/run_fixture.h"
#include "platform/text/cp932.h"

namespace qdx::engine::testing {

// The bytes of a chart file: per curve its count, then v and u per point.
struct NamiBytes {
  std::string bytes;
  NamiBytes& count(std::int32_t n) {
    const auto u = static_cast<std::uint32_t>(n);
    for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<char>((u >> (8 * i)) & 0xff));
    return *this;
  }
  NamiBytes& point(double v, double u) {
    for (double d : {v, u}) {
      std::uint64_t bits = 0;
      std::memcpy(&bits, &d, 8);
      for (int i = 0; i < 8; ++i) bytes.push_back(static_cast<char>((bits >> (8 * i)) & 0xff));
    }
    return *this;
  }
};

// Curve 0 a line of three points (two segments), curve 1 a single point,
// the others empty.
inline std::string small_nami() {
  NamiBytes n;
  n.count(3).point(50, 10).point(40, 20).point(30, 30);
  n.count(1).point(60, 24);
  for (int c = 2; c < 11; ++c) n.count(0);
  return n.bytes;
}

struct HaatsuReport : RunInFolder {
  std::unique_ptr<PressureResults> pressure = std::make_unique<PressureResults>();
  std::unique_ptr<CheckResults> checks = std::make_unique<CheckResults>();
  DesignConditions& d = run->design;

  HaatsuReport() {
    d.design_standard = 1;
    d.partial_factor_method = 1;
    d.water_unit_weight = 10.1;
    for (int i = 0; i < kTideSlots; ++i)
      for (int p = 0; p < kLoadPatterns; ++p) d.case_switch[i][p] = kCaseSkipped;
    const char* names[kSituations][4] = {
        {"波浪に関する変動状態", "波圧作用時", "波の山が作用する場合", "波の谷が作用する場合"},
        {"レベル1地震動に関する変動状態", "地震時", "港外側へ作用する場合", "港内側へ作用する場合"},
        {"津波に関する変動状態", "津波時", "押し波が作用する場合", "引き波が作用する場合"}};
    const int kinds[4] = {kStateNamePartial, kStateNameSafety, kInwardName, kOutwardName};
    for (int s = 0; s < kSituations; ++s)
      for (int k = 0; k < 4; ++k) d.load_case_names[s][kinds[k]] = text::to_cp932(names[s][k]);
    const char* tides[kTideSlots] = {"H.W.L.", "L.W.L.", "H.H.W.L.", "任意"};
    for (int i = 0; i < kTideSlots; ++i) d.tide_name[i] = run->tide_report_name[i] = text::to_cp932(tides[i]);
    d.tide_level[0] = 1.5;
    d.tide_level[1] = -0.25;
    run->run_stamp = {2026, 12, 13, 9, 5, 7};
    d.data_file_name = "SAMPLE";
    add_point(-3.0, -4.0);
    dir.write("NAMI", small_nami());
  }

  void add_point(double check_level, double negative_level) {
    CheckPoint& c = run->check_points[d.check_point_count++];
    c.check_level = check_level;
    c.negative_level = negative_level;
  }
  void study(int slot, int pattern) { d.case_switch[slot][pattern] = kCaseStudied; }
  PressureTable& wave(int slot, int side) { return pressure->table[wave_table_index(slot, side)]; }
  PressureTable& tsunami(int slot, int side) { return pressure->table[tsunami_table_index(slot, side)]; }

  // Writes the report and returns its lines in UTF-8 without line ends.
  std::vector<std::string> report() {
    write_haatsu_pdt(*run, *pressure, *checks);
    return lines(run->report_numbers.file_name(kHaatsuReportEntry, "HAATSU.PDT"));
  }
  std::vector<std::string> uplift_report() {
    write_youatsu_pdt(*run, *pressure, *checks);
    return lines(run->report_numbers.file_name(kYouatsuReportEntry, "YOUATSU.PDT"));
  }
  std::vector<std::string> uplift_csv() {
    write_youatsu_csv(*run, *pressure, *checks);
    return lines("検討点毎の揚圧力.CSV");
  }
  std::vector<std::string> pressure_csv() {
    write_haatsu_csv(*run, *pressure, *checks);
    return lines("検討点毎の波圧.CSV");
  }
  std::vector<std::string> lines(const std::string& name) {
    const std::string bytes = dir.read(name);
    std::vector<std::string> out;
    std::size_t start = 0;
    while (start < bytes.size()) {
      std::size_t end = bytes.find("\r\n", start);
      if (end == std::string::npos) end = bytes.size();
      out.push_back(text::from_cp932(bytes.substr(start, end - start)));
      start = end + 2;
    }
    return out;
  }
};

inline int find_line(const std::vector<std::string>& lines, const std::string& line, int from = 0) {
  for (int i = from; i < static_cast<int>(lines.size()); ++i)
    if (lines[i] == line) return i;
  return -1;
}

inline int count_line(const std::vector<std::string>& lines, const std::string& line) {
  int n = 0;
  for (const std::string& l : lines) n += l == line;
  return n;
}

// The lines from the first equal to `first` up to (not including) the next
// line that starts with `stop`, or to the end.
inline std::vector<std::string> block(const std::vector<std::string>& lines, const std::string& first,
                                      const std::string& stop) {
  std::vector<std::string> out;
  int i = find_line(lines, first);
  if (i < 0) return out;
  out.push_back(lines[i]);
  for (++i; i < static_cast<int>(lines.size()) && lines[i].rfind(stop, 0) != 0; ++i) out.push_back(lines[i]);
  return out;
}

// The rectangle block type as the section drawing reads it.
inline void rectangle(BlockRecord& b, double x0, double y0, double x1, double y1) {
  b.block_type = 1;
  const double xs[4] = {x0, x1, x1, x0}, ys[4] = {y0, y0, y1, y1};
  for (int k = 0; k < 4; ++k) b.polygon.vertex_x[10 + k] = xs[k], b.polygon.vertex_y[10 + k] = ys[k];
  b.polygon.label_x = (x0 + x1) / 2, b.polygon.label_y = (y0 + y1) / 2;
}

inline bool has(const std::vector<std::string>& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// The number of lines starting with `prefix`.
inline int count_starting(const std::vector<std::string>& lines, const std::string& prefix) {
  return static_cast<int>(
      std::count_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(prefix, 0) == 0; }));
}

}  // namespace qdx::engine::testing
