// Line shapes that several records of the conditions file share.
#pragma once

#include "main/datastore/conditions.h"
#include "main/datastore/other_forces.h"
#include "main/datastore/record_io.h"

namespace qdx::data {

// `n` values from `first`, `per_line` on a line.
template <typename T, size_t N>
void value_lines(RecordIo& io, std::array<T, N>& a, int n, int per_line, int first = 0) {
  for (int start = first; start < first + n; start += per_line) io.line(a, per_line, start);
}

// One line per row: (wave, side 0), (wave, side 1), (earthquake, side 0),
// (earthquake, side 1).
template <typename Row, size_t Slots>
void switch_lines(RecordIo& io, std::array<Row, Slots>& s, int rows) {
  for (int r = 0; r < rows; ++r) {
    io.integer(s[r][0][0]);
    io.integer(s[r][0][1]);
    io.integer(s[r][1][0]);
    io.integer(s[r][1][1]);
    io.end_line();
  }
}

// Wave and earthquake values of a safety-factor row on one line.
inline void safety_line(RecordIo& io, SafetyRow& row) { io.line(row, 2); }

// The three lines of an entry in the full tables: name; V, H, X, Y,
// spare flag and the five factors; the 15 check-point switches.
inline void force_entry_lines(RecordIo& io, OtherForce& f, TextForm name_form) {
  io.text(f.force_name, name_form);
  io.real(f.vertical_force);
  io.real(f.horizontal_force);
  io.real(f.action_x);
  io.real(f.action_y);
  io.integer(f.spare_flag);
  io.line(f.partial_factors, 5);
  io.line(f.point_switches, kCheckPoints);
}

// V, H, X, Y of an entry.
inline void force_values(RecordIo& io, OtherForce& f) {
  io.real(f.vertical_force);
  io.real(f.horizontal_force);
  io.real(f.action_x);
  io.real(f.action_y);
}

}  // namespace qdx::data
