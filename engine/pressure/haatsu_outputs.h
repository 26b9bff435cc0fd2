// The outputs of the wave-pressure stage: the wave-pressure report, its CSV
// table, the uplift report and CSV, and the bundle of pressure diagrams,
// written in this order by one call after the calculation chain.
#pragma once

#include "engine/checks/check_tables.h"
#include "engine/pressure/pressure_results.h"
#include "engine/run/run.h"
#include "shared/codes.h"

namespace qdx::engine {

// Report entry of "%02dHAATSU.PDT".
constexpr int kHaatsuReportEntry = 6;
// Report entry of "%02dYOUATSU.PDT".
constexpr int kYouatsuReportEntry = 7;

// The situations (LoadSituation) whose cases the wave-pressure outputs list.
constexpr int kWaveSituation = static_cast<int>(LoadSituation::Wave);
constexpr int kTsunamiSituation = static_cast<int>(LoadSituation::Tsunami);

// Runs the five writers below unconditionally; each decides which cases it
// covers. `checks` holds the force totals of the design values.
void write_haatsu_outputs(const Run& run, const PressureResults& pressure, const CheckResults& checks);

// The wave-pressure report "波力の算定".
int write_haatsu_pdt(const Run& run, const PressureResults& pressure, const CheckResults& checks);
// The wave-pressure CSV table.
int write_haatsu_csv(const Run& run, const PressureResults& pressure, const CheckResults& checks);
// The uplift report and its CSV table.
int write_youatsu_pdt(const Run& run, const PressureResults& pressure, const CheckResults& checks);
int write_youatsu_csv(const Run& run, const PressureResults& pressure, const CheckResults& checks);
// The bundle of pressure diagrams.
int write_haatsu_pza(const Run& run, const PressureResults& pressure);

}  // namespace qdx::engine
