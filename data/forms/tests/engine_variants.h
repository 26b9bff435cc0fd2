// Variants of the example document that reach the engine's paths beyond
// the example's own: the partial-factor method, earthquake and tsunami
// cases, the fishing-port standard, upper sloped parts and impulsive
// breaking, limit states, backfill, cellular blocks, anchors, passive
// resistance, ground sections and blocks of every kind.
#pragma once

#include <memory>
#include <vector>

#include "data/forms/tests/engine_documents.h"

namespace qdx::forms::testing {

struct Variant {
  const char* label;
  DocumentEdit edit;
  std::vector<ExtraFile> extra = {};
};

const std::vector<Variant>& engine_variants();

// Every variant run by the engine once in the test process, in the order
// of engine_variants(), for every check that reads their reports.
const std::vector<std::unique_ptr<EngineRun>>& variant_runs();

// A trial of the example over a short history: push and pull in turn.
void trial_history(data::DesignData& d);

}  // namespace qdx::forms::testing
