// The caisson body as prismatic parts: bottom slab, walls, partitions,
// haunches, footing and, with a top band, the band with its haunch and its
// corner pieces. Depends on the caisson record alone.
#pragma once

#include <array>

#include "main/datastore/blocks.h"
#include "main/floating/solid_list.h"

namespace qdx::floating {

// Centre x of every chamber across (0 beyond the chambers) and their plain
// mean, which the filling layers need.
struct ChamberCentres {
  double mean = 0;
  std::array<double, 10> centre{};
};

// Writes the body parts into the list from slot 0, each with the caisson's
// unit weight; forms no totals.
ChamberCentres subSetKesonBuzai(const data::CaissonBlockData& caisson, SolidList& list);

}  // namespace qdx::floating
