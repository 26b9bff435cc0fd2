// The concrete members of a caisson between two levels of its own height,
// in the caisson's local coordinates (x across from the local origin, y
// along from the outer face of the first end wall, z up from its bottom),
// and the merge of like members into a list.
#pragma once

#include <cmath>

#include "engine/run/run.h"
#include "engine/weights/weight_tables.h"

namespace qdx::engine {

inline const double kSqrt2 = std::sqrt(2.0);

// Room layout of a caisson or cellular block with a caisson's wall layout.
struct CaissonRooms {
  int nx = 1, ny = 1;
  double x0 = 0;                          // sea-side face of the body
  double w[kRooms] = {}, l[kRooms] = {};  // clear room widths and lengths
  double X[kRooms] = {}, Y[kRooms] = {};  // sea-side and near faces of the rooms
  double dL[kRooms] = {}, dR[kRooms] = {}, dF[kRooms] = {}, dK[kRooms] = {};  // rim-band widenings
};
// Stops the run when the block has no room in a direction.
CaissonRooms caisson_rooms(const CaissonPart& c);

// Fills `table` (count and rows 0..count-1) with the members between the
// levels zb and zt, and returns the room centres xr[0..7] and their means.
void calc_caisson_members(const Run& run, int block, CaissonMemberTable& table, double zt, double zb, double& xr_mean,
                          double& xr_w, double& xr_red, double& xp_mean, double xr[kRooms]);

// Adds the entry to the list, merged into an earlier entry of the same code,
// extents and height when there is one. An entry without height is dropped.
void add_member(MemberList& list, MemberEntry entry);
// gx and gy of every entry become the mean of the merged members.
void average_member_centroids(MemberList& list);

}  // namespace qdx::engine
