// Equal chambers of a symmetric caisson grouped into cells, so that a
// filling layer needs one prism per pair of distinct widths across and
// along rather than one per chamber.
#pragma once

#include <array>
#include <cstdint>

#include "main/datastore/table_sizes.h"

namespace qdx::floating {

constexpr int kDistinctWidths = data::kCaissonRoomsMax;
// Every pair of distinct widths across and along: 8 × 8.
constexpr int kFillingCells = kDistinctWidths * kDistinctWidths;

struct DistinctValues {
  int16_t count = 0;
  std::array<double, kDistinctWidths> value{};
  std::array<int16_t, kDistinctWidths> multiplicity{};
};

struct FillingCell {
  double across = 0, along = 0;
  int16_t multiplicity = 0;
};

struct FillingCells {
  int16_t count = 0;
  std::array<FillingCell, kFillingCells> cell{};
};

// The distinct values of values[0 .. n−1] in order of first appearance,
// compared exactly, each with the number of its occurrences. n beyond the
// chamber tables is taken as their size.
DistinctValues subUniqVal(const double* values, int n);

// One cell per pair, the index along in the outer loop; the multiplicity of
// a cell is the product of the two.
FillingCells subCellGrid(const DistinctValues& across, const DistinctValues& along);

}  // namespace qdx::floating
