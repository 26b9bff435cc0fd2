// A run with a dynamic-pressure table for the report and its drawings: the
// wave-pressure report's run (partial-factor method, w0 10.1, the four tide
// names), a seismic coefficient of 0.15 and nothing studied until a test
// fills a slot.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/pressure/dousui_outputs.h"
#include "engine/pressure/tests/haatsu_report_fixture.h"

namespace qdx::engine::testing {

struct DousuiOutputs : HaatsuReport {
  std::unique_ptr<DynamicPressureTable> table = std::make_unique<DynamicPressureTable>();

  DousuiOutputs() { d.seismic_coefficient[0] = 0.15; }

  std::string pdt_name() const { return run->report_numbers.file_name(kDousuiReportEntry, "DOSUI.PDT"); }
  std::string pza_name() const { return run->report_numbers.file_name(kDousuiReportEntry, "DOSUI.PZA"); }
  // Writes the report (and so the bundle) and returns the report's lines.
  std::vector<std::string> report() {
    EXPECT_EQ(write_dousui_pdt(*run, *table), 0);
    return lines(pdt_name());
  }
  std::vector<std::string> bundle() {
    write_dousui_pza(*run, *table);
    return lines(pza_name());
  }
  // Slot t computed, every column with `status` and the characteristic
  // coefficient 0.15.
  DynamicPressureTide& computed(int t, int status) {
    DynamicPressureTide& tide = table->tide[t];
    tide.tide_status = 1;
    for (int j = 0; j < kDynamicPressureColumns; ++j) {
      tide.column_status[j] = status;
      tide.coefficients[j] = {0.15, 1.0, 0.15, 0};
    }
    return tide;
  }
};

}  // namespace qdx::engine::testing
