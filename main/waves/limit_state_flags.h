// What the collect of the wave screen derives for the limit-state sets
// beyond their grids: the copies of the common items, the study switches of
// the four ultimate and serviceability cases and the used flags, switches
// and study level of the fatigue bands.
#pragma once

#include "main/datastore/conditions.h"

namespace qdx::waves {

// The common items the limit-state pass reads from its own sets, and the
// limit-state switch into the fatigue set.
void copy_common_items(data::ConditionsData& c);
// Cases 0..3 used; wave situation studied on both sides, earthquake
// skipped; the tsunami switches stay.
void mark_limit_state_cases(data::ConditionsData& c);
// `band_count` bands in use (0..16): those studied under waves, every other
// band up to the sixteenth not used; earthquake skipped throughout, tsunami
// untouched; the study level of band 0 spread to the bands in use.
void mark_fatigue_bands(data::ConditionsData& c, int band_count);

}  // namespace qdx::waves
