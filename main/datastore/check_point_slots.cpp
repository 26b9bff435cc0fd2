#include "main/datastore/check_point_slots.h"

#include <algorithm>

#include "main/datastore/design_data.h"

namespace qdx::data {

namespace {

// Moves elements c .. n-2 up one and puts `empty` at c.
template <class Array, class T>
void open_at(Array& a, int c, const T& empty) {
  std::move_backward(a.begin() + c, a.end() - 1, a.end());
  a[static_cast<size_t>(c)] = empty;
}

// Moves elements c+1 .. n-1 down one and puts `empty` last.
template <class Array, class T>
void close_at(Array& a, int c, const T& empty) {
  std::move(a.begin() + c + 1, a.end(), a.begin() + c);
  a.back() = empty;
}

template <class Table, class Step>
void each_switch_list(Table& table, Step step) {
  for (int row = 0; row < Table::kRows; ++row) {
    const int used = std::clamp<int>(table.entry_counts[static_cast<size_t>(row)], 0, Table::kEntries);
    for (int e = 0; e < used; ++e) step(table.entries[static_cast<size_t>(row)][static_cast<size_t>(e)].point_switches);
  }
}

// Applies `step` to every per-point list outside the CheckPoint records.
template <class Step>
void each_point_list(DesignData& data, Step step) {
  each_switch_list(data.forces.other_forces, step);
  each_switch_list(data.forces.limit_state_force_table, step);
  each_switch_list(data.forces.trial_force_table, step);
  step(data.conditions.anchor.anchor_point_switches);
  for (auto* table : {&data.intensity.wave_intensity_table, &data.intensity.tsunami_intensity_table})
    for (PressureIntensity& p : *table) step(p.point_uplift);
}

bool valid_slot(int c) { return c >= 0 && c < kCheckPoints; }

}  // namespace

void insert_check_point_slot(DesignData& data, int c) {
  if (!valid_slot(c)) return;
  CheckPointTable& points = data.check_points;
  std::move_backward(points.begin() + c, points.end() - 1, points.end());
  each_point_list(data, [c](auto& list) { open_at(list, c, typename std::decay_t<decltype(list)>::value_type{}); });
}

void delete_check_point_slot(DesignData& data, int c) {
  if (!valid_slot(c)) return;
  CheckPointTable& points = data.check_points;
  const CheckPoint last = points.back();
  std::move(points.begin() + c + 1, points.end(), points.begin() + c);
  CheckPoint& cleared = points.back();
  cleared = last;
  cleared.point_number = -1;
  cleared.point_x[0] = cleared.point_x[1] = kUnsetCoordinate;
  cleared.point_y[0] = cleared.point_y[1] = kUnsetCoordinate;
  cleared.front_toe = {kUnsetCoordinate, kUnsetCoordinate};
  cleared.rear_toe = {kUnsetCoordinate, kUnsetCoordinate};
  cleared.friction_coefficient = 0;
  cleared.related_block_count = 0;
  cleared.related_blocks.fill(0);
  each_point_list(data, [c](auto& list) { close_at(list, c, typename std::decay_t<decltype(list)>::value_type{}); });
}

}  // namespace qdx::data
