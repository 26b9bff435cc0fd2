// The caisson of the check reports' fixture with results set by hand: one
// check point at the wall base (-10.0 m on side 0, -9.5 m on side 1), water
// level "H.W.L." +1.000 m, the wave crest and both seismic cases studied,
// one sand section. Every value printed is one set here, so the expected
// lines follow from the layout alone.
#pragma once

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "engine/checks/tests/report_fixture.h"
#include "engine/pressure/pressure_results.h"
#include "engine/result_lists/result_list_figure.h"
#include "engine/result_lists/result_list_table.h"
#include "engine/run/run_control.h"

namespace qdx::engine::testing {

struct ResultListCase : ReportCase {
  std::unique_ptr<PressureResults> pressure = std::make_unique<PressureResults>();

  ResultListCase() {
    run->check_points[0].negative_level = -9.5;
    // Wave crest, safety-factor and partial-factor columns alike:
    // ΣV = 6000 - 2222 - 800 + 12.5, ΣMv = 60000 - 22220 - 10666.667 + 25.
    for (int k = 0; k < kValueColumns; ++k) {
      ForceTotals& t = crest().totals[0];
      t.ph[k] = 1500, t.ph_moment[k] = 9000;
      t.uplift[k] = -800, t.uplift_moment[k] = -10666.667;
      t.weight[k] = 6000, t.weight_moment[k] = 60000;
      t.buoyancy[k] = -2222, t.buoyancy_moment[k] = -22220;
      t.other_v[k] = 12.5, t.other_v_moment[k] = 25;
      t.other_h[k] = 3.25, t.other_h_moment[k] = 6.5;
      t.sum_v[k] = 2990.5, t.sum_mv[k] = 27138.333;
      t.sum_h[k] = 1503.25, t.sum_mh[k] = 9006.5;
      t.action_s[k] = 1503.25, t.action_ms[k] = 9006.5;
      StabilityResult& s = crest().stability[0];
      s.mu_d[k] = 0.6, s.gamma_a[k] = 1.0;
      s.fs[k] = 1.193, s.fo[k] = 3.013;
    }
    BaseReaction& b = results->bearing[kCrest].base;
    b.p1 = 283.6, b.p2 = 15.25, b.b = 20, b.e = 2.5, b.x = 7.5, b.theta_deg = 26.7;
  }

  ResultListInputs inputs() const { return {*results, *pressure}; }

  std::vector<std::string> figure(int method) {
    set_case_flags(*run);
    write_kekka_text(*run, inputs(), method);
    return lines(method == 1 ? "25KEKA.PDT" : "25KEKB.PDT");
  }
  // The bundle written by the last figure().
  std::vector<std::string> bundle(int method) { return lines(method == 1 ? "25KEKA.PZA" : "25KEKB.PZA"); }

  std::vector<std::string> table(int method) {
    set_case_flags(*run);
    write_kekka_table(*run, inputs(), method);
    return lines(method == 1 ? "26KEKA.PDT" : "26KEKB.PDT");
  }

  // Only the given cases studied.
  void only(std::initializer_list<int> cases) {
    for (auto& slot : run->design.case_switch)
      for (int& s : slot) s = kCaseSkipped;
    for (int c : cases) run->design.case_switch[c / kLoadPatterns][c % kLoadPatterns] = kCaseStudied;
  }
};

// The records of a sheet in the figure form's own field widths.
inline std::string line_record(int x1, int y1, int x2, int y2) {
  char b[64];
  std::snprintf(b, sizeof b, "L %4d %4d %4d %4d  0  1", x1, y1, x2, y2);
  return b;
}
inline std::vector<std::string> text_record(int x, int y, const std::string& text) {
  char b[64];
  std::snprintf(b, sizeof b, "K %4d %4d   75   75    0  2", x, y);
  return {b, text};
}

inline std::vector<std::string>& operator+=(std::vector<std::string>& a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The lines of the drawing `name` in a bundle, from its name line to "$E".
inline std::vector<std::string> drawing(const std::vector<std::string>& bundle, const std::string& name) {
  const int at = index_of(bundle, name);
  if (at < 0) return {};
  const int end = index_of(bundle, "$E", at);
  return std::vector<std::string>(bundle.begin() + at, bundle.begin() + (end < 0 ? at : end + 1));
}

// The text of the record at (x, y) in a drawing, or "(none)".
inline std::string text_at(const std::vector<std::string>& d, int x, int y) {
  const std::string head = text_record(x, y, "")[0];
  const int at = index_of(d, head);
  return at < 0 || at + 1 >= static_cast<int>(d.size()) ? "(none)" : d[at + 1];
}

// The texts of a drawing in order, without their records.
inline std::vector<std::string> texts_of(const std::vector<std::string>& d) {
  std::vector<std::string> out;
  for (size_t i = 0; i + 1 < d.size(); ++i)
    if (d[i].rfind("K ", 0) == 0) out.push_back(d[i + 1]);
  return out;
}

// The lines from `first` on, `count` of them.
inline std::vector<std::string> from_line(const std::vector<std::string>& l, const std::string& first, size_t count) {
  const int at = index_of(l, first);
  if (at < 0 || at + count > l.size()) return {};
  return std::vector<std::string>(l.begin() + at, l.begin() + at + static_cast<long>(count));
}

}  // namespace qdx::engine::testing
