// The floating state of a symmetric caisson: as built, and when that is not
// stable, with stabilizer 1 (and stabilizer 2 on it) in every chamber, its
// thickness raised pitch by pitch until the caisson floats stable or taken
// as given.
#pragma once

#include <cstdint>

#include "main/datastore/design_data.h"
#include "main/datastore/message_sink.h"
#include "main/floating/floating_calculation.h"
#include "main/floating/floating_input.h"
#include "main/floating/floating_state.h"
#include "main/floating/report_bodies.h"

namespace qdx::floating {

// At most this many trials of one search.
constexpr int kMaxTrials = 10001;

// StableAsBuilt fills `before` only; Filled fills both. The report body of
// every state returned is written; when no stabilizer thickness up to the
// chambers' inner height (or within the trials) is stable, the last trial
// is returned after a message. Refused computes and writes nothing.
FloatingOutcome subCalFuyuTaisyo(const data::DesignData& data, int16_t block, FloatingReportBodies& report,
                                 const FloatingInput& input, FloatingResult& after, FloatingResult& before,
                                 FloatingCalculation& calculation, data::MessageSink& messages);

}  // namespace qdx::floating
