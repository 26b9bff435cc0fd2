// The two components that are not built from the chambers: the
// friction-increasing mat under the whole base and the arbitrary load.
#pragma once

#include <string>

#include "main/datastore/blocks.h"
#include "main/floating/solid_list.h"

namespace qdx::floating {

// The mat of thickness t and unit weight `unit_weight` as one part under the
// whole base, its y from its own underside; the list is emptied instead when
// either is exactly 0. Totals are not formed here.
void subSetMatBuzai(const data::CaissonBlockData& caisson, SolidList& list, double t, double unit_weight);

// The load of weight W at (X, Y) of the caisson's frame, held in the list's
// name and totals alone (Count stays 0, so it is never summed); the list is
// emptied instead when W is exactly 0.
void subSetNiniKaju(SolidList& list, const std::string& name, double W, double X, double Y);

}  // namespace qdx::floating
