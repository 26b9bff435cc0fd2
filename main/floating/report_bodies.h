// Where the drivers write the report body of each state they compute: the
// floating-stability window implements it with the report and the figure.
// Every call sees the calculation's lists and control as they stand for
// that state.
#pragma once

#include <cstdint>

#include "main/floating/floating_calculation.h"
#include "main/floating/floating_input.h"
#include "main/floating/floating_state.h"
#include "main/floating/floating_totals.h"
#include "main/floating/solid_list.h"

namespace qdx::floating {

class FloatingReportBodies {
 public:
  virtual ~FloatingReportBodies() = default;
  // A state of the symmetric calculation: flag 0 before filling, 1 after.
  virtual void subFuyuPDT(int16_t block, const FloatingCalculation& calculation, const FloatingTotals& totals,
                          const SolidList& displaced, const FloatingSummary& summary, const FloatingInput& input,
                          int16_t flag) = 0;
  // The final state of the asymmetric search.
  virtual void subFuyuPDT2(int16_t block, const FloatingCalculation& calculation, const FloatingTotals& totals,
                           const SolidList& displaced, const FloatingSummary& summary,
                           const FloatingInput& input) = 0;
};

}  // namespace qdx::floating
