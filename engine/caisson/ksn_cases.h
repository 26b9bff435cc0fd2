// Filling the exported load cases from the results of the last calculation:
// the wave cases of tide slots 0..3 (crest and trough) and the calm-sea cases.
#pragma once

#include "engine/caisson/ksn_case.h"
#include "engine/checks/check_tables.h"
#include "engine/pressure/pressure_results.h"

namespace qdx::engine {

// What the records are filled from.
struct KsnSources {
  const PressureResults& pressure;
  const CheckResults& checks;
};

// Every record of the three tables zero, the three counts 0.
void clear_ksn_cases(Run& run, KsnCaseTables& tables);

// Records first, first + 1, ... of a table: mode 0 fills 4 (normal pass,
// slots 0 and 1), modes 1 (ultimate and serviceability) and 2 (fatigue)
// fill 8 (slots 0..3). The caller sets the count.
void set_ksn_cases(const Run& run, const KsnSources& from, KsnRecords table, int first, int mode);

// The calm-sea records from LoadCases 0 and 6: mode 1 fills 2 and adds 2 to
// the run's limit_case_count, mode 2 fills 1 and adds 1 to its
// fatigue_case_count (the count goes by the mode, not by the table); mode 0
// does nothing.
void set_ksn_limit_cases(Run& run, const KsnSources& from, KsnRecords table, int first, int mode);

// The front pressure points of a distribution: every lower end, the upper
// end of the first segment, and the upper end of a later segment only where
// it does not meet the lower end of the one before.
void take_front_points(const PressureDistribution& front, KsnCase& out);

}  // namespace qdx::engine
