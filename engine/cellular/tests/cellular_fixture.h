// A small cellular wall for the tests of the pull-out check, worked by hand:
// one cellular block (slot 0, letter A) from -10.0 to +1.0 with a sea-side
// footing of 1.0 m, side walls 0.5 m, two rooms 4.0 m wide across the
// section behind a 0.4 m partition; a slab of 1.0 m (pull-out switch 3)
// under 10.0 m of fill (switch 1, wet 18, submerged 10 kN/m3). One check
// point at the base: side 0 about (11.4, -10), side 1 about (-1.0, -10).
// Water at +2.0 above the fill, K 0.6, f 0.7, no surcharge.
//
// Faces from the reference x: 1.0 + 0.5 = 1.5, + 4.0 = 5.5, + 0.4 = 5.9,
// + 4.0 = 9.9; arms side 0: 11.4 - d = 9.9, 5.9, 5.5, 1.5 (sum 22.8);
// side 1: d + 1.0 = 2.5, 6.5, 6.9, 10.9 (sum 26.8).
#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/cellular/cellular_fill.h"
#include "engine/checks/check_tables.h"
#include "engine/run/tests/file_lines.h"
#include "engine/run/tests/run_fixture.h"
#include "platform/text/cp932.h"
#include "engine/weights/buoyancy_tables.h"
#include "engine/weights/weight_tables.h"

namespace qdx::engine::testing {

struct FillLayerInput {
  double thickness;
  int pullout;
  double gamma_wet = 18, gamma_sub = 10;
};

struct CellularWall : RunInFolder {
  std::unique_ptr<WeightResults> weights = std::make_unique<WeightResults>();
  std::unique_ptr<BuoyancyResults> buoyancy = std::make_unique<BuoyancyResults>();
  std::unique_ptr<CheckResults> checks = std::make_unique<CheckResults>();
  Captured captured;

  CellularWall() {
    DesignConditions& dc = run->design;
    dc.data_file_name = "CELL.MJ2";
    dc.check_point_count = 1;
    dc.cellular_check = 1;
    dc.fill_pressure_coeff = 0.6;
    dc.fill_friction = 0.7;
    dc.tide_level[0] = 2.0;
    run->tide_report_name[0] = "H.W.L.";
    for (auto& slot : dc.case_switch)
      for (int& s : slot) s = kCaseSkipped;
    study(kCrest);
    dc.safety_factor[1][0] = 1.2, dc.safety_factor[1][1] = 1.1, dc.safety_factor[1][2] = 1.1;
    for (auto& row : dc.partial_factor)
      for (double& f : row) f = 1.0;
    dc.pullout_analysis_factor = 1.1;
    const char* names[3][kLoadCaseNameKinds] = {
        {"永続変動状態(波浪)", "波浪", "波圧作用時", "波圧", "波の山", "山", "波の谷", "谷"},
        {"変動状態(レベル1地震動)", "地震", "地震時", "地震", "港外側から作用", "外", "港内側から作用", "内"},
        {"偶発状態(津波)", "津波", "津波時", "津波", "押し波", "押", "引き波", "引"}};
    for (int s = 0; s < 3; ++s)
      for (int k = 0; k < kLoadCaseNameKinds; ++k) dc.load_case_names[s][k] = text::to_cp932(names[s][k]);
    dc.run_stamp[0] = 26;

    block(0, 0.0, -10.0, 11.0, {{10.0, 1}, {1.0, 3}});
    run->blocks.block_label_no[0] = 0;
    CheckPoint& p = run->check_points[0];
    p.related_block[0] = 1;
    p.check_x = 11.4, p.check_level = -10;
    p.negative_x = -1.0, p.negative_level = -10;
    moments(0);
  }

  void study(int pattern, int slot = 0) { run->design.case_switch[slot][pattern] = kCaseStudied; }

  // A cellular block of two 4.0 m rooms with the footing and walls above;
  // its outline is its rectangle with the footings, its rooms' wall points
  // follow.
  CaissonPart& block(int slot, double ref_x, double ref_y, double height, const std::vector<FillLayerInput>& layers) {
    BlockRecord& b = run->blocks.block[slot];
    b.block_type = 3;
    CaissonPart& c = b.caisson;
    c.block_type = 3;
    c.ref_x = ref_x, c.ref_y = ref_y, c.height = height;
    c.footing_kind = 1, c.footing_length = 1.0;
    c.side_wall_thickness = 0.5, c.partition_thickness_x = 0.4;
    c.rooms_x = 2;
    c.room_width[0] = c.room_width[1] = 4.0;
    c.fill_layers = static_cast<int>(layers.size());
    for (int j = 0; j < c.fill_layers; ++j) {
      for (int r = 0; r < kRooms; ++r) c.fill_thickness[j][r] = layers[j].thickness;
      c.fill_pullout[j] = layers[j].pullout;
      c.fill_gamma_wet[j] = layers[j].gamma_wet;
      c.fill_gamma_sub[j] = layers[j].gamma_sub;
    }
    c.label_x = ref_x + 5.7, c.label_y = ref_y + height / 2;
    const double x0 = ref_x, x1 = ref_x + 1.0, x2 = ref_x + 10.4, x3 = ref_x + 11.4;
    const double y0 = ref_y, y1 = ref_y + 0.5, y2 = ref_y + height;
    const float xs[] = {float(x0), float(x3), float(x3), float(x2), float(x2), float(x1), float(x1), float(x0)};
    const float ys[] = {float(y0), float(y0), float(y1), float(y1), float(y2), float(y2), float(y1), float(y1)};
    c.outline_count = 8;
    for (int k = 0; k < 8; ++k) c.outline_x[k] = xs[k], c.outline_y[k] = ys[k];
    // Room walls: inner faces of each room from the top down to the slab.
    const double faces[2][2] = {{x1 + 0.5, x1 + 4.5}, {x1 + 4.9, x1 + 8.9}};
    for (int r = 0; r < 2; ++r) {
      const int n = 8 + 4 * r;
      c.outline_x[n] = c.outline_x[n + 1] = float(faces[r][0]);
      c.outline_x[n + 2] = c.outline_x[n + 3] = float(faces[r][1]);
      c.outline_y[n] = c.outline_y[n + 2] = float(y2);
      c.outline_y[n + 1] = c.outline_y[n + 3] = float(y0 + 1.0);
    }
    return c;
  }

  // The force totals and the weight and buoyancy sums of every case of
  // slot 0 at point 0: characteristic ΣMv 50000, ΣMh 20000; overturning
  // (design) ΣMv 48000, ΣMh 22000. Column 0: fill weight moment
  // 60000 - 45000 = 15000, fill buoyancy moment 25000 - 19000 = 6000; the
  // overturning columns (2, 6, 10): 61000 - 45500 = 15500 and
  // 25500 - 19200 = 6300. Side 1 takes the same values about its point.
  void moments(int slot) {
    for (int c = kLoadPatterns * slot; c < kLoadPatterns * (slot + 1); ++c) {
      ForceTotals& t = checks->cases[c].totals[0];
      t.sum_mv[0] = 50000, t.sum_mh[0] = 20000;
      t.sum_mv[2] = 48000, t.sum_mh[2] = 22000;
    }
    auto put = [](KentotenWeightSet& set, double m) {
      set[0].sum_moment_point = m;
      set[0].sum_moment_negative = m;
    };
    for (int col : {0, 2, 6, 10}) {
      const bool design = col != 0;
      put(weights->jijyu_sums(slot, 0, col), design ? 61000 : 60000);
      put(weights->jijyu_sums(slot, 1, col), design ? 45500 : 45000);
      put(buoyancy->buoyancy_sum(slot, col), design ? 25500 : 25000);
      put(buoyancy->buoyancy_sum_deducted(slot, col), design ? 19200 : 19000);
    }
    put(buoyancy->whole_section_sum(), 30000);
    put(buoyancy->whole_section_sum_deducted(), 22000);
  }

  CellularSums sums() const { return {*weights, *buoyancy}; }
  void calc() { calc_nakazume_doatsu(*run, sums(), *checks); }
  const CellularPointResult& point(int load_case = kCrest, int p = 0) const { return checks->cellular[load_case].point[p]; }
};

}  // namespace qdx::engine::testing
