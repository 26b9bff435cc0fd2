/*
 * Runs the chart method over the cases in file order. Each row gets tanθ = H/V and |ε| = |2e/B|,
 * both rounded to 0.001, then its N from the charts, then q and F. It stops at the first case with
 * V or B equal to 0.
 */
#include "main/eccentric/fishing_port_calculation.h"

#include <cmath>

namespace qdx::eccentric {

void calculate_capacity(const FishingPortCase& c, FishingPortResult& row, const ChartMethodInputs& in) {
  // q uses row.N as subCalNchi left it, so N must be set first.
  row.Q = data::funMarume(in.rounding, in.gamma * c.B * row.N / 2, 0.001, 0);
  // A safety factor is never rounded up.
  row.F = data::funMarume(in.rounding, row.Q * c.B / c.V, 0.001, 1);
}

std::string funCalHensinAll(const FishingPortCases& cases, std::array<FishingPortResult, kResultRows>& results,
                            ChartMethodInputs in) {
  for (int r = 0; r < cases.CaseCount() && r < kResultRows; ++r) {
    const FishingPortCase& c = cases.cases[r];
    // Both checks come before any division by V or B, so rows already computed keep their new
    // values.
    if (c.V == 0) return "鉛直力(t)が不正です！";
    if (c.B == 0) return "壁体底面幅(m)が不正です！";
    FishingPortResult& row = results[r];
    row.TanTheta = data::funMarume(in.rounding, c.H / c.V, 0.001, 0);
    row.AbsEps = std::fabs(data::funMarume(in.rounding, 2 * c.Ecc / c.B, 0.001, 0));
    // force 0 keeps any nonzero N the row already holds, such as one read from the file.
    subCalNchi(row, in.charts, in.rounding, 0);
    calculate_capacity(c, row, in);
  }
  return {};
}

}  // namespace qdx::eccentric
