// A filling layer in every chamber of a symmetric caisson at once: one prism
// per cell of equal chambers, less the haunch fillets that lie inside the
// layer, grouped over all chambers.
#pragma once

#include <string>

#include "main/datastore/blocks.h"
#include "main/floating/caisson_body.h"
#include "main/floating/solid_list.h"

namespace qdx::floating {

// The layer of thickness t whose underside lies b above the chamber floor,
// each part of unit weight `unit_weight`; the prisms carry `text`. The
// centres are those the body builder gave for the same caisson. An empty
// list when t < 0.0001. Totals are not formed here.
void subAnteizai(const data::CaissonBlockData& caisson, const ChamberCentres& centres, SolidList& list, double t,
                 const std::string& text, double unit_weight, double b);

// Whether a list holds every part a layer of this caisson can need: widths
// across that only nearly mirror each other can give more cells than fit.
bool symmetric_layer_fits(const data::CaissonBlockData& caisson);

}  // namespace qdx::floating
