// The anchor report "%02dANCHOR.PDT" (required tensions, design tension and
// its components, tension per anchor, the chosen anchor, fixing length) and
// "アンカー検討.CSV" (the anchor data and every case and check point before
// and after the anchors).
#pragma once

#include "engine/checks/check_tables.h"
#include "engine/run/run.h"

namespace qdx::engine {

constexpr int kAnchorReportEntry = 13;

// 1 when no anchor was needed: the report then ends after its notice.
int write_anchor_pdt(const Run& run, const CheckResults& checks);
int write_anchor_csv(const Run& run, const CheckResults& checks);

}  // namespace qdx::engine
