// The backfill stage: for every studied case and every check point with
// backfill behind the wall, the backfill's resistance to sliding (trial
// wedges, concrete blocks, the wave-height rule) or the provisional
// backfill's earth pressure on the wall, with the checks they enter.
#pragma once

#include "engine/checks/check_tables.h"
#include "engine/run/run.h"

namespace qdx::engine {

// The backfill kinds of a CheckPoint.
constexpr int kBackfillProvisional = 2;  // "漁港基準"
constexpr int kBackfillWedges = 3;       // "港湾基準ａ"
constexpr int kBackfillBlocks = 4;       // "港湾基準ｂ"
constexpr int kBackfillWaveRule = 5;     // "港湾基準ｃ"

// Method codes of BackfillResult.
constexpr int kMethodProvisional = 1;
constexpr int kMethodWedges = 2;
constexpr int kMethodBlocks = 3;
constexpr int kMethodWaveRule = 4;

// Rows of the safety-factor table.
constexpr int kBackfillSlidingRow = 8;      // "滑動(裏込抵抗時)"
constexpr int kBackfillOverturningRow = 9;  // "転倒(裏込抵抗時)"

// All fields 0 but the factor on μ (1.0), γr (1.0) and γa (1.2).
void clear_uragome_result(BackfillResult& b);
// The 24 backfill flags 0 and every record cleared.
void reset_uragome(CheckResults& results);

// The stage: reset_uragome, then every studied case and check point by its
// backfill kind. Ends the run when a shape or soil cannot be computed.
int calc_uragome(Run& run, CheckResults& results);

// Kind 4: the resistance of concrete blocks n × b × hb.
void calc_uragome_houkai(const Run& run, int point, int situation, BackfillResult& b, const ForceTotals& t);
// Kind 5: the resistance from the wave height over the water depth at the wall.
void calc_uragome_hakou(const Run& run, int point, int load_case, BackfillResult& b, const ForceTotals& t);
// The sliding check of kinds 3 to 5 with the resistance b.r.
void judge_uragome(const Run& run, int point, int situation, BackfillResult& b, const ForceTotals& t);

}  // namespace qdx::engine
