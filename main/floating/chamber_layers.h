// The filling of an asymmetric caisson, built chamber by chamber across:
// the ballast in the chamber column of one side (or one half of a single
// chamber), and stabilizers 1 and 2 on the floor, on the ballast, or in the
// half the ballast leaves free.
#pragma once

#include <cstdint>

#include "main/datastore/blocks.h"
#include "main/floating/caisson_body.h"
#include "main/floating/solid_list.h"

namespace qdx::floating {

// BallastHalf: which half of a single chamber across takes the ballast.
constexpr int16_t kWholeChamber = 0;
constexpr int16_t kSeaSideHalf = 1;
constexpr int16_t kHarbourSideHalf = 2;

// The ballast of thickness t in chamber column e (0-based across from the
// sea side), five parts; in half mode m (1 or 2) one half of the single
// chamber. An empty list when e is no chamber of the caisson (−1: no
// ballast side) or t is exactly 0.
void subSetBallastBuzai(const data::CaissonBlockData& caisson, SolidList& list, int e, double t, double unit_weight,
                        const ChamberCentres& centres, int16_t m);

// Stabilizer 1 (layer 0) or stabilizer 2 (any other layer) of thickness t
// in every chamber across, on the ballast of thickness d in chamber i (−1
// none) and, for stabilizer 2, on stabilizer 1 of thickness e. An empty
// list when t is exactly 0.
void subSetAnteizaiBuzai(const data::CaissonBlockData& caisson, SolidList& list, double t, double unit_weight,
                         const ChamberCentres& centres, int i, double d, int16_t m, double e, int16_t layer);

}  // namespace qdx::floating
