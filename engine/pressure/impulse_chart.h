// The chart of the impulsive breaking pressure coefficient αI1 with the
// design point of a harbour-standard wave-crest case, written as the drawing
// "B_SH%02d.PZK" of its TideLevel slot.
#pragma once

#include "engine/pressure/pressure_table.h"
#include "engine/run/run.h"

namespace qdx::engine {

// Reads "NAMI" and writes "B_SH%02d.PZK" with slot i for the digits.
int draw_impulse_chart(const Run& run, int i, const PressureTable& table);

}  // namespace qdx::engine
