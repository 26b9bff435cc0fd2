// A small but realistic wall for the check-stage tests: one rectangular
// caisson 20 m wide on a base at -10.0 m (sea at x = 0, harbour at x = 20),
// one check point at the base, water level +1.0 m. The stage sums are the
// hand-computed forces of caisson_hand_check.py.
#pragma once

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/checks/bearing_stage.h"
#include "engine/checks/check_tables.h"
#include "engine/checks/eccentric_load.h"
#include "engine/checks/force_totals.h"
#include "engine/checks/result_files.h"
#include "engine/checks/stability.h"
#include "engine/checks/stage_sums.h"
#include "engine/run/tests/file_lines.h"
#include "engine/run/tests/run_fixture.h"
#include "platform/text/cp932.h"

namespace qdx::engine::testing {

struct CaissonCase : RunInFolder {
  std::unique_ptr<StageSums> sums = std::make_unique<StageSums>();
  std::unique_ptr<CheckResults> results = std::make_unique<CheckResults>();
  Captured captured;

  CaissonCase() {
    DesignConditions& dc = run->design;
    dc.data_file_name = text::to_cp932("防波堤ケーソン.MJ2");
    dc.design_standard = 1;
    dc.check_point_count = 1;
    dc.ground_section_count = 1;
    dc.ground[0].section_type = 1;
    dc.tide_level[0] = 1.0;
    for (auto& slot : dc.case_switch)
      for (int& s : slot) s = kCaseSkipped;
    study(kCrest);
    study(kSeaQuake);
    study(kHarbourQuake);
    dc.safety_factor[0][0] = 1.2, dc.safety_factor[1][0] = 1.2;  // wave: sliding, overturning
    dc.safety_factor[0][1] = 1.0, dc.safety_factor[1][1] = 1.1;  // earthquake
    dc.safety_factor[6][0] = 500, dc.safety_factor[6][1] = 600;  // allowable toe pressure
    dc.safety_factor[7][0] = 1.0, dc.safety_factor[7][1] = 1.0;  // eccentric inclined load
    for (auto& row : dc.partial_factor)
      for (double& f : row) f = 1.0;
    dc.partial_factor[0][1] = 0.79;                                 // friction, wave sliding
    dc.partial_factor[1][1] = 1.04, dc.partial_factor[1][2] = 1.12;  // horizontal wave force
    dc.partial_factor[3][1] = 1.04, dc.partial_factor[3][2] = 1.12;  // uplift
    dc.partial_factor[14][2] = 1.1;                                 // structural analysis, overturning
    for (auto& row : dc.eccentric_factor)
      for (double& f : row) f = 1.0;
    dc.run_stamp[0] = 26, dc.run_stamp[1] = 12, dc.run_stamp[2] = 13;
    dc.run_stamp[3] = 9, dc.run_stamp[4] = 5, dc.run_stamp[5] = 7;

    BlockRecord& caisson = run->blocks.block[0];
    caisson.block_type = static_cast<int>(BlockType::Rectangle);
    const double xs[4] = {0, 20, 20, 0}, ys[4] = {-10, -10, 5, 5};
    for (int k = 0; k < 4; ++k) caisson.polygon.vertex_x[10 + k] = xs[k], caisson.polygon.vertex_y[10 + k] = ys[k];

    CheckPoint& p = run->check_points[0];
    p.related_block[0] = 1;
    p.check_x = 20, p.check_level = -10;
    p.negative_x = 0, p.negative_level = -10;
    p.friction = 0.6;

    fill_sums();
  }

  void study(int pattern, int slot = 0) { run->design.case_switch[slot][pattern] = kCaseStudied; }

  // Forces of caisson_hand_check.py.
  void fill_sums() {
    StageSums& s = *sums;
    PressureSums& crest = s.wave[0][0];
    crest.horizontal[0] = 1500, crest.horizontal_moment[0] = 9000;
    crest.uplift[0] = 800, crest.uplift_moment[0] = 10666.667;
    for (int f = 0; f < kFactorColumns; ++f) {
      const double g = f == 1 ? 0.98 : 1.0;  // unit-weight factor of the sliding column
      s.weights.weight[0][f][0] = {6000 * g, {60000 * g, 60000 * g}};
      s.weights.inertia[0][f][0] = {720, {5400, 5400}};
      s.buoyancy.rule1[0][f][0] = {2222, {22220, 22220}};
    }
    for (auto& per_situation : s.buoyancy.rule[0])
      for (int& r : per_situation) r = 1;
    for (int c = 0; c < kValueColumns; ++c) {
      s.dynamic.mode[0][c] = 4;
      for (int d = 0; d < 2; ++d) s.dynamic.result[0][c][d][0] = {85.547, 564.6102};
    }
  }

  // The engine's order of the check stages and result files.
  void run_chain() {
    sum_gairyoku(*run, *sums, *results);
    calc_antei(*run, *results);
    calc_shiji_kihon(*run, *results);
    calc_shiji(*run, *results);
    write_res_dat(*run, *results);
    write_hsk_dat(*run, *results);
  }

  std::string file(const char* name) { return dir.read(name); }
};

// The comma-separated fields of a line, blanks around them dropped.
inline std::vector<std::string> fields(const std::string& line) {
  std::vector<std::string> out;
  std::stringstream in(line);
  std::string f;
  while (std::getline(in, f, ',')) {
    const size_t a = f.find_first_not_of(' ');
    out.push_back(a == std::string::npos ? "" : f.substr(a));
  }
  return out;
}

}  // namespace qdx::engine::testing
