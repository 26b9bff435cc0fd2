// The largest document a user can make: every table of the document as full
// as the editors let it be (four water levels with all six load patterns,
// 24 cases; 15 check points; 20 wall blocks; 20 other forces in every case,
// acting at every check point; five ground sections; the limit states with
// their 16 fatigue waves and full force tables; both methods' reports and
// both forms of the result list; the anchor or the backfill study; the
// cellular check), on a section that the main program's check before a run
// lets pass and on which the engine computes every case, so that it writes
// every report at its largest. The report viewer's budgets are sized from
// the run of this document.
#pragma once

#include "main/datastore/design_data.h"

namespace qdx::examples {

// The studies that exclude each other: the anchor study and the backfill
// at the check points; the harbour and the fishing-port standard.
struct LargestChoice {
  bool fishing_port = false;
  bool backfill = false;  // instead of the anchor study
};

// Overwrites `data` with the largest document (it starts from subInitData).
void make_largest_document(data::DesignData& data, const LargestChoice& choice = {});

}  // namespace qdx::examples
