// The draught of the floating caisson: the footings (and the mat under
// them) count as wholly submerged, and the body prism B × L carries the rest
// of the weight.
#pragma once

#include <cstdint>

#include "main/datastore/blocks.h"
#include "main/floating/solid_list.h"

namespace qdx::floating {

// d = (W − Fo − Fm) / (B·L·w) with the mat option 1, (W − Fo) / (B·L·w)
// with 0; 0 when B·L·w is exactly 0. Not rounded.
double funCalKissui(double W, double Fo, double Fm, double B, double L, double w, int16_t mat_option);

struct FootingBuoyancy {
  double Fo = 0;  // footing and footing haunch
  double Fm = 0;  // the mat under the footing
};

// Taken from the footing parts of the summed body list, wherever the body
// builder placed them, and from the mat list's thickness.
FootingBuoyancy footing_buoyancy(const data::CaissonBlockData& caisson, const SolidList& body, const SolidList& mat,
                                 double w);

}  // namespace qdx::floating
