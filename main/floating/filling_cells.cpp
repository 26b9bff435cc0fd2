#include "main/floating/filling_cells.h"

#include <algorithm>

namespace qdx::floating {

DistinctValues subUniqVal(const double* values, int n) {
  DistinctValues d;
  n = std::clamp(n, 0, kDistinctWidths);
  for (int i = 0; i < n; ++i) {
    int j = 0;
    while (j < d.count && d.value[j] != values[i]) ++j;
    if (j == d.count) {
      d.value[j] = values[i];
      ++d.count;
    }
    ++d.multiplicity[j];
  }
  return d;
}

FillingCells subCellGrid(const DistinctValues& across, const DistinctValues& along) {
  FillingCells cells;
  for (int iy = 0; iy < along.count; ++iy) {
    for (int ix = 0; ix < across.count; ++ix) {
      cells.cell[cells.count] = {across.value[ix], along.value[iy],
                                 static_cast<int16_t>(across.multiplicity[ix] * along.multiplicity[iy])};
      ++cells.count;
    }
  }
  return cells;
}

}  // namespace qdx::floating
