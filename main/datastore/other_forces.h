// User-defined external forces: one table per LoadCase, plus the tables of
// the limit states and of the water-level trial built from the same record.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "main/datastore/table_sizes.h"
#include "platform/text/fields.h"

namespace qdx::data {

struct OtherForce {
  std::string force_name;  // at most 20 characters
  double vertical_force = 0;    // V, kN/m, positive downwards
  double horizontal_force = 0;  // H, kN/m
  double action_x = 0;
  double action_y = 0;
  int16_t moment_mode = 0;  // 0 moments from the arms, 1 the moments below
  double vertical_moment = 0;
  double horizontal_moment = 0;
  std::array<double, 5> partial_factors{1.0, 1.0, 1.0, 1.0, 1.0};
  std::array<int16_t, kCheckPoints> point_switches{};
  int16_t spare_flag = 0;

  bool operator==(const OtherForce&) const = default;
};

// `Rows` tables of `Entries` forces, each with the number in use.
template <int Rows, int Entries>
struct ForceTable {
  std::array<std::array<OtherForce, Entries>, Rows> entries{};
  std::array<int16_t, Rows> entry_counts{};

  static constexpr int kRows = Rows;
  static constexpr int kEntries = Entries;
  bool operator==(const ForceTable&) const = default;
};

using OtherForceTable = ForceTable<kLoadCases, kOtherForcesPerCase>;
using LimitStateForceTable = ForceTable<kLimitStateCases, kLimitStateForces>;
using TrialForceTable = ForceTable<kTrialForceTables, kTrialForces>;

struct OtherForcesData {
  OtherForceTable other_forces{};
  LimitStateForceTable limit_state_force_table{};  // rows by LimitStateCase
  TrialForceTable trial_force_table{};             // push, pull
};

// Clears the 24-case table: counts 0, every entry empty with factors 1.0.
void subInitGairyoku(OtherForceTable& table);

// The text form of a force name in the conditions file: a line of its own,
// trimmed (the trimmed name is stored back), 22 blanks when empty.
void write_force_name(text::FieldWriter& file, std::string& force_name);
std::string read_force_name(text::FieldReader& file);

}  // namespace qdx::data
