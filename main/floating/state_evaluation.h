// What both floating drivers share: the caisson and the document's values
// they work on, the caisson as built, and one floating state computed from
// the lists as they stand.
#pragma once

#include <cstdint>
#include <optional>

#include "main/datastore/blocks.h"
#include "main/datastore/design_data.h"
#include "main/datastore/message_sink.h"
#include "main/datastore/rounding.h"
#include "main/floating/floating_calculation.h"
#include "main/floating/floating_input.h"
#include "main/floating/floating_state.h"
#include "main/floating/floating_totals.h"
#include "main/floating/solid_list.h"

namespace qdx::floating {

struct FloatingStudy {
  int16_t block = 0;
  data::CaissonBlockData caisson;
  double water_unit_weight = 0;
  data::RoundingSettings rounding;
};

// The caisson of the block slot with the document's water and rounding. No
// study, with a message, when the caisson would displace no water (width,
// length or water unit weight 0); none, silently, for a slot that holds no
// caisson.
std::optional<FloatingStudy> floating_study(const data::DesignData& data, int16_t block, data::MessageSink& messages);

// A unit weight, tolerance or pitch whose magnitude is below 0.0001 takes
// its default.
double or_default(double value, double fallback);

// The thicknesses, unit weights, tolerance and pitch of the control from
// the inputs, with their defaults.
void control_from_input(const FloatingInput& input, FloatingControl& control);

// Starts the calculation and builds and sums the body (its chamber centres
// kept), the mat and the arbitrary load. Returns the second moment of the
// waterplane.
double build_as_built(const FloatingStudy& study, const FloatingInput& input, FloatingCalculation& calculation);

// The totals, draught, freeboard, installation margin, displaced volume and
// metacentric height of the summed lists, into the summary (whose
// waterplane moment and allowances the caller has set). The symmetric
// calculation rounds the draught, GM and 0.05·d; the search does not.
// False when nothing is displaced: GM has no value then.
bool float_state(const FloatingStudy& study, const FloatingCalculation& calculation, int16_t mat_option,
                 bool rounded_values, FloatingTotals& totals, SolidList& displaced, FloatingSummary& summary);

// The window's twelve values of a state with the thicknesses of its layers.
FloatingResult result_of(const FloatingSummary& summary, const FloatingTotals& totals, const SolidList& displaced,
                         double ballast, double stabilizer1, double stabilizer2);

}  // namespace qdx::floating
