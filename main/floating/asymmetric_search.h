// The floating state of an asymmetric caisson: ballast in the chamber on
// the side away from its centre of gravity until it floats level, then
// stabilizer 1 until it floats stable, trading ballast for stabilizer when
// it would float too deep; or the given thicknesses, once.
#pragma once

#include <cstdint>

#include "main/datastore/design_data.h"
#include "main/datastore/message_sink.h"
#include "main/floating/floating_calculation.h"
#include "main/floating/floating_input.h"
#include "main/floating/floating_state.h"
#include "main/floating/report_bodies.h"

namespace qdx::floating {

// Searched, with `result` and the report body of the last trial: its
// layers, totals, displaced volume and metacentric height, none of them
// rounded beyond the lists' own rounding. A search that finds no stable
// state says so in one message. Refused computes and writes nothing.
FloatingOutcome subCalFuyuHitaisyo(const data::DesignData& data, int16_t block, FloatingReportBodies& report,
                                   const FloatingInput& input, FloatingResult& result,
                                   FloatingCalculation& calculation, data::MessageSink& messages);

}  // namespace qdx::floating
