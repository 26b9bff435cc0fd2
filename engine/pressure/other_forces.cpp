#include "engine/pressure/other_forces.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace qdx::engine {
namespace {

constexpr double kTolerance = 0.0001;

// Empties a list and keeps the storage of its entries.
void clear_list(OtherForceList& list) {
  OtherForceList cleared;
  auto keep = [](auto& from, auto& to) {
    from.clear();
    to.swap(from);
  };
  keep(list.name, cleared.name);
  keep(list.value, cleared.value);
  keep(list.arm, cleared.arm);
  keep(list.moment, cleared.moment);
  keep(list.moment_input, cleared.moment_input);
  keep(list.factor, cleared.factor);
  keep(list.design_value, cleared.design_value);
  keep(list.design_moment, cleared.design_moment);
  list = std::move(cleared);
}

void grow_list(OtherForceList& list) {
  const int n = ++list.count;
  list.name.resize(n);
  list.value.resize(n);
  list.arm.resize(n);
  list.moment.resize(n);
  list.moment_input.resize(n);
  list.factor.resize(n);
  list.design_value.resize(n);
  list.design_moment.resize(n);
}

void add_entry(const Run& run, OtherForceList& list, const OtherForce& f, const std::string& name, double value,
               double arm, double input_moment) {
  const int n = list.count;
  grow_list(list);
  list.name[n] = name;
  list.value[n] = value;
  list.arm[n] = arm;
  if (f.moment_mode == 1) {
    list.moment[n] = input_moment;
    list.moment_input[n] = 1;
  } else {
    list.moment[n] = run.marume(value * arm, 0.001, 0);
    list.moment_input[n] = 0;
  }
  for (int e = 0; e < kOtherForceColumns; ++e) {
    list.factor[n][e] = f.factors[e];
    list.design_value[n][e] = run.marume(value * f.factors[e], 0.001, 0);
    list.design_moment[n][e] = run.marume(list.moment[n] * f.factors[e], 0.001, 0);
    list.sum_value[e] += list.design_value[n][e];
    list.sum_moment[e] += list.design_moment[n][e];
  }
}

void add_point_entries(const Run& run, const OtherForce& f, const CheckPoint& p, int side, OtherForcePoint& out) {
  const bool input_moment = f.moment_mode == 1;
  if (std::fabs(f.v) > kTolerance || (input_moment && std::fabs(f.mv) > kTolerance)) {
    const double arm = side == 0 ? run.marume(p.check_x - f.x, 0.001, 0) : run.marume(f.x - p.negative_x, 0.001, 0);
    add_entry(run, out.vertical, f, f.name, f.v, arm, f.mv);
  }
  const double reference = side == 0 ? p.check_level : p.negative_level;
  const double above = f.y - reference;
  // A computed moment needs the force at or above the check level; an
  // entered moment is taken wherever the force acts.
  const bool acts_above = std::fabs(above) < kTolerance || above > kTolerance || input_moment;
  if (!acts_above) return;
  if (!(std::fabs(f.h) > kTolerance || (input_moment && std::fabs(f.mh) > kTolerance))) return;
  const double arm = run.marume(above, 0.001, 0);
  if (!f.name.empty() && f.name[0] == '@')
    add_entry(run, out.passive, f, f.name.substr(1), std::fabs(f.h), arm, f.mh);
  else
    add_entry(run, out.horizontal, f, f.name, f.h, arm, f.mh);
}

}  // namespace

void clear_other_force_point(OtherForcePoint& point) {
  clear_list(point.vertical);
  clear_list(point.horizontal);
  clear_list(point.passive);
}

void clear_gairyoku_results(Run& /*run*/, OtherForceResults& out) {
  for (OtherForceCase& c : out.cases) {
    c.any = c.any_vertical = c.any_horizontal = c.any_passive = 0;
    c.points.clear();
  }
}

void calc_gairyoku_case(const Run& run, int load_case, int side, OtherForceCase& out) {
  const DesignConditions& d = run.design;
  const int points = std::clamp(d.check_point_count, 0, kCheckPoints);
  // The count comes from a file: never past the entries a case holds.
  const int entries = std::clamp(d.other_force_count[load_case], 0, kOtherForcesPerCase);
  for (int i = 0; i < points; ++i) {
    OtherForcePoint& p = out.points[i];
    clear_other_force_point(p);
    for (int m = 0; m < entries; ++m) {
      const OtherForce& f = d.other_force[load_case][m];
      if (f.point_switch[i] == 0) continue;
      add_point_entries(run, f, run.check_points[i], side, p);
    }
  }
}

void calc_gairyoku(Run& run, OtherForceResults& out) {
  clear_gairyoku_results(run, out);
  const DesignConditions& d = run.design;
  const int points = std::clamp(d.check_point_count, 0, kCheckPoints);
  for (int t = 0; t < kTideSlots; ++t) {
    if (d.tide_used[t] != 1) continue;
    for (int pattern = 0; pattern < kLoadPatterns; ++pattern) {
      if (!is_studied(d.case_switch[t][pattern])) continue;
      const int c = load_case(t, static_cast<LoadPattern>(pattern));
      OtherForceCase& oc = out.cases[c];
      calc_gairyoku_case(run, c, pattern % 2, oc);
      for (int i = 0; i < points; ++i) {
        if (oc.points[i].vertical.count > 0) oc.any_vertical = 1;
        if (oc.points[i].horizontal.count > 0) oc.any_horizontal = 1;
        if (oc.points[i].passive.count > 0) oc.any_passive = 1;
      }
      oc.any = oc.any_vertical || oc.any_horizontal || oc.any_passive ? 1 : 0;
    }
  }
}

}  // namespace qdx::engine
