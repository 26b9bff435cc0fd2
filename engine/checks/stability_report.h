// The stability report "%02dSHOUSA.PDT": sliding and overturning of every
// studied case and check point, by the partial-factor method (resistance
// against action) or by the safety-factor method (Fs and Fo against their
// required values).
#pragma once

#include "engine/checks/check_tables.h"
#include "engine/pressure/other_forces.h"
#include "engine/run/run.h"
#include "engine/weights/buoyancy_tables.h"

namespace qdx::engine {

constexpr int kShousaBubunReportEntry = 13;
constexpr int kShousaAnzenReportEntry = 14;

// What the stability and eccentric-load reports read.
struct CheckReportInputs {
  const CheckResults& checks;
  const OtherForceResults& other_forces;
  const BuoyancyResults& buoyancy;
};

int write_shousa_bubun(const Run& run, const CheckReportInputs& in);
int write_shousa_anzen(const Run& run, const CheckReportInputs& in);

}  // namespace qdx::engine
