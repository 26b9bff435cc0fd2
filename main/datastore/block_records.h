// The lines of one slot of the wall-block file: the block type, then the
// caisson, absorber, catalogue or polygon layout chosen by it. One function
// serves the writer and the reader.
#pragma once

#include "main/datastore/blocks.h"
#include "main/datastore/record_io.h"

namespace qdx::data {

// Values per outline list in a caisson record: files before 2130 carry half.
constexpr int kCaissonOutlineValues = 148;
constexpr int kOlderCaissonOutlineValues = 74;
// Infill layers whose names, thicknesses and unit weights a record carries.
constexpr int kStoredLayerNames = 8;
// Rooms whose widths, lengths and layer thicknesses a record carries.
constexpr int kStoredRooms = 8;

// The layout of `block` from its line 2 on. The slot's type line and the
// layout's line 1, its copy of the type, are read and written by the
// caller, which counts the blocks.
void block_record_lines(RecordIo& io, BlockRecord& block, int outline_values);

// `n` values from element 0, ten on a line and the rest on a last line.
template <typename T, size_t N>
void lines_of_ten(RecordIo& io, std::array<T, N>& a, int n) {
  for (int start = 0; start < n; start += 10) io.line(a, n - start < 10 ? n - start : 10, start);
}

// `n` placeholders: written as 0, read and dropped.
void placeholder_lines(RecordIo& io, int n, int per_line);

}  // namespace qdx::data
