// The caisson of report_fixture.h with the anchor study on and hand-set
// totals in ValueColumn 0 of the wave-crest case: ΣV 1900, ΣH 1000,
// ΣMv 30000, ΣMh 10000, μd 0.6, required Fs and Fo 1.2. A vertical anchor
// (α 90°) at (15, 2) acts on the check point (20, -10): ax 5, ay 12.
//
// Sliding by hand: Ts = (1.2 × 1000 − 0.6 × 1900) / (0.6 × 1 − 1.2 × 0)
// = 60 / 0.6 = 100; with it R = 0.6 × 2000 = 1200, S = 1000, F = 1.200.
// Overturning needs none: 1.2 × 10000 − 30000 < 0.
#pragma once

#include "engine/checks/anchor_method.h"
#include "engine/checks/tests/report_fixture.h"

namespace qdx::engine::testing {

struct AnchorCase : ReportCase {
  AnchorCase() {
    DesignConditions& d = run->design;
    for (auto& slot : d.case_switch)
      for (int& s : slot) s = kCaseSkipped;
    study(kCrest);
    const char* shorts[kSituations] = {"波圧時", "地震時", "津波時"};
    const char* inward[kSituations] = {"山側", "港外側", "押し波"};
    const char* outward[kSituations] = {"谷側", "港内側", "引き波"};
    for (int s = 0; s < kSituations; ++s) {
      d.load_case_names[s][kStateShortSafety] = text::to_cp932(shorts[s]);
      d.load_case_names[s][kInwardShort] = text::to_cp932(inward[s]);
      d.load_case_names[s][kOutwardShort] = text::to_cp932(outward[s]);
    }
    AnchorSettings& a = d.anchor;
    a.anchor_method = 1;
    a.x = 15, a.y = 2, a.angle = 90, a.spacing = 2.5;
    a.tau_a = 1.0, a.tau = 0.6;
    a.safety[0] = a.safety[1] = a.safety[2] = 2.5;
    a.length_unit = 0.5, a.min_length = 4.5;
    a.tas_safety[0] = 2.0, a.tas_safety[1] = 1.5, a.tas_safety[2] = 1.2;
    catalogue({250.0, 250.1});
    sum_gairyoku(*run, *sums, *results);
  }

  // Entries "A", "B", … with the same allowable load in every situation,
  // d1 100 mm and d2 135 mm.
  void catalogue(std::initializer_list<double> tas) {
    run->anchors.entries.clear();
    char name = 'A';
    for (double t : tas) {
      AnchorEntry e;
      e.anchor_name = std::string(1, name++);
      e.tus = 500.2;
      e.tas[0] = e.tas[1] = e.tas[2] = t;
      e.tendon_size = 100, e.anchor_body_size = 135;
      run->anchors.entries.push_back(e);
    }
  }

  // Column 0 of a case and point as the fixture's header gives it.
  void set_totals(int load_case, int point, double sum_v, double sum_h, double sum_mv, double sum_mh) {
    ForceTotals& t = results->cases[load_case].totals[point];
    StabilityResult& s = results->cases[load_case].stability[point];
    t.sum_v[0] = sum_v, t.sum_h[0] = sum_h, t.sum_mv[0] = sum_mv, t.sum_mh[0] = sum_mh;
    t.passive[0] = t.passive_moment[0] = 0;
    s.mu_d[0] = 0.6, s.gamma_a[0] = 1.0;
    s.fs_required[0] = s.fo_required[0] = 1.2;
  }
  void hand_totals(int point = 0) { set_totals(kCrest, point, 1900, 1000, 30000, 10000); }

  // A second check point at the same plane with the forces of the first
  // (the stage sums hold the first only). Study the cases first.
  void second_point() {
    run->design.check_point_count = 2;
    run->check_points[1] = run->check_points[0];
    sum_gairyoku(*run, *sums, *results);
    for (CaseResult& r : results->cases) {
      r.totals[1] = ForceTotals(r.totals[0]);
      r.stability[1] = StabilityResult(r.stability[0]);
    }
  }

  void antei() { calc_antei(*run, *results, &calc_anchor); }
  const AnchorDesign& anchor() const { return results->anchor; }
};

}  // namespace qdx::engine::testing
