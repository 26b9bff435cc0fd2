// The water displaced at a draught as parts: the body prism B × L × d, the
// footing and its haunch, and with the mat option the mat under the footing.
// The list's totals, once summed, are the buoyancy, the displaced volume and
// the centre of buoyancy.
#pragma once

#include <cstdint>

#include "main/datastore/blocks.h"
#include "main/floating/solid_list.h"

namespace qdx::floating {

// Rewrites the parts in use for draught d, each of unit weight w (the
// water's); the mat list must have been summed. Totals are not formed here.
void subSetFuryokuBuzai(const data::CaissonBlockData& caisson, SolidList& list, double d, const SolidList& mat,
                        int16_t mat_option, double w);

}  // namespace qdx::floating
