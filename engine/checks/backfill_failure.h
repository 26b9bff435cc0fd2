// How the backfill stage refuses a shape or soil it cannot compute, and the
// judgement its checks share.
#pragma once

#include <string>

#include "engine/run/run.h"

namespace qdx::engine {

// Divisors below this magnitude leave a backfill factor uncomputed.
constexpr double kBackfillDivisor = 1e-5;
// Backfill heights and water depths at or below this are no height at all.
constexpr double kBackfillMinHeight = 0.0001;

// Shows "裏込抵抗の計算ができません。" naming the case and the check point,
// then ends the run with -1: the wedge geometry or the earth-pressure formula
// would have divided by zero or taken the root of a negative number.
[[noreturn]] void stop_backfill_not_computable(const Run& run, int load_case, int point,
                                               const std::string& quantity = {});

// 0 when `value` reaches `required` (within 0.0001), else 1.
int judge_backfill(double value, double required);

// A factor rounded down to 0.001, or 0 with judgement 2 when the divisor
// vanishes; judged against `required` otherwise.
void backfill_factor(const Run& run, double resist, double divisor, double required, double& factor, int& judgement);

}  // namespace qdx::engine
