// A run built by hand for the water-level trial: one rectangular block
// 10 m wide from -10.0 m up to +5.0 m (sea at x = 0, harbour at x = 10),
// 24 kN/m3 above and below water (buoyancy 10.1 kN/m3), one check point at
// its base, the crest at +5.0 m, the study tide level 0.0 and the
// hydrostatic-difference formula with coefficients 1.0 for every pattern,
// under the safety-factor method. The time history is written per test.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "engine/input/trial_history.h"
#include "engine/run/run_control.h"
#include "engine/run/run_results.h"
#include "engine/run/stages.h"
#include "engine/run/tests/run_fixture.h"
#include "platform/text/c_text.h"

namespace qdx::engine::testing {

struct TrialCase : RunInFolder {
  Captured captured;

  TrialCase() {
    Run& r = *run;
    DesignConditions& dc = r.design;
    dc.data_file_name = "TRIAL.MJ2";
    dc.design_standard = 1;
    dc.check_point_count = 1;
    dc.water_unit_weight = 10.1;
    dc.crest_level_input = 5.0;
    r.wave_crest_level = 5.0;
    r.wall_bottom_level = -10.0;
    for (auto& row : dc.partial_factor)
      for (double& f : row) f = 1.0;
    for (auto& row : dc.eccentric_factor)
      for (double& f : row) f = 1.0;
    for (int s = 0; s < kSituations; ++s) {
      dc.safety_factor[0][s] = dc.safety_factor[1][s] = 1.2;  // sliding, overturning
      for (int row = 2; row <= 5; ++row) dc.safety_factor[row][s] = 2.5;  // bearing: sand, clay, SCP
      dc.safety_factor[6][s] = 500;                           // allowable toe pressure
      dc.safety_factor[7][s] = 1.0;                           // eccentric inclined load
      dc.safety_factor[8][s] = dc.safety_factor[9][s] = 1.2;  // with backfill resistance
    }
    for (auto& slot : dc.case_switch)
      for (int& s : slot) s = kCaseSkipped;
    dc.tide_used[0] = 1;
    for (int t = 1; t < kTideSlots; ++t) dc.tide_used[t] = kCaseSkipped;
    const int stamp[6] = {26, 1, 2, 3, 4, 5};
    for (int k = 0; k < 6; ++k) dc.run_stamp[k] = stamp[k];

    TrialSettings& t = dc.trial;
    t.study_tide_level = 0.0;
    t.time_from = 0.0;
    t.time_to = 100.0;
    for (int p = 0; p < kWaterLevelPatterns; ++p) {
      t.trial_formula[p] = 2;
      t.front_coeff[p] = t.rear_coeff[p] = 1.0;
    }

    BlockRecord& b = r.blocks.block[0];
    b.block_type = 0;
    PolygonPart& p = b.polygon;
    p.name = "BLOCK";
    p.ref_x = 0, p.ref_y = -10;
    p.gamma_wet = p.gamma_sat = 24.0, p.gamma_sub = 13.9;
    p.point_count = 4;
    const double xs[4] = {0, 0, 10, 10}, ys[4] = {0, 15, 15, 0};
    for (int k = 0; k < 4; ++k) p.vertex_x[k] = xs[k], p.vertex_y[k] = ys[k];
    p.weight_length = p.metre_length = 1.0;

    CheckPoint& c = r.check_points[0];
    c.related_block[0] = 1;
    c.check_x = 10, c.check_level = -10;
    c.negative_x = 0, c.negative_level = -10;
    c.front_toe[0] = 0, c.front_toe[1] = -10;
    c.rear_toe[0] = 10, c.rear_toe[1] = -10;
    c.friction = 0.6;
    c.backfill_kind = 1;
    write_data_path(dir, "doc");
  }

  // "QBTTSU.CAL" with these samples (time, front level, rear level).
  void history(const std::vector<TrialSample>& samples, int count = -1) {
    std::string bytes = "津波\r\n" + std::to_string(count < 0 ? static_cast<int>(samples.size()) : count) + "\r\n";
    char line[128];
    for (const TrialSample& s : samples) {
      std::snprintf(line, sizeof line, "%.5f,%.5f,%.5f\r\n", s.time, s.front_level, s.rear_level);
      bytes += line;
    }
    dir.write("QBTTSU.CAL", bytes);
  }

  // The status suii_trial ends with, or 99 when it returns 0.
  int trial() {
    return ending_status([&] {
      if (suii_trial(*run) != 0) end_calc(1);
    });
  }

  std::string file(const std::string& suffix) { return dir.read("doc" + suffix); }
  bool has(const std::string& suffix) { return dir.exists("doc" + suffix); }
};

// Lines of a CR LF file, without their line ends.
inline std::vector<std::string> trial_lines(const std::string& bytes) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < bytes.size()) {
    size_t end = bytes.find("\r\n", start);
    if (end == std::string::npos) end = bytes.size();
    lines.push_back(bytes.substr(start, end - start));
    start = end + 2;
  }
  return lines;
}

}  // namespace qdx::engine::testing
