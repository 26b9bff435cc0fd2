// The ground reaction under the wall base: the resultant of the
// characteristic forces at the last check point, its eccentricity, the
// diagram (trapezoid, triangle or uniform), the toe pressures and the spread
// angles.
#pragma once

#include "engine/checks/check_tables.h"
#include "engine/run/run.h"

namespace qdx::engine {

// The geometric wall base width at a check point for a side: the extent of
// the outline points of the related blocks that lie on the reference level.
// Negative when no point lies there.
int calc_teimen_haba(const Run& run, int point, int side, double& width);

// The base width of a case: the input width when the option asks for it,
// else the geometric one. A width below 0.0001 shows its message and ends
// the run with -1.
double base_width_or_stop(Run& run, int point, int side);

// The signed lever arm of a triangle from its loaded toe: x, or B - x when
// the eccentricity is reversed. At or below 0 the resultant stands at the
// toe or outside the base.
double triangle_arm(const BaseReaction& r);

// A triangle whose lever arm rounds to 0 or lies beyond the toe (under a
// downward V): no triangle carries the resultant, the toe pressure has no
// bound. Its p1, p2, b, b', q' and 2b' are 0, never negative.
bool resultant_at_or_beyond_toe(const BaseReaction& r);

// The same, strictly beyond the toe: the lever arm is 0.001 or more below 0.
bool resultant_beyond_toe(const BaseReaction& r);

// A net upward force (V at or below -0.0001) lifts the wall: it presses on
// no ground, whatever diagram its eccentricity would choose.
bool wall_lifted(const BaseReaction& r);

// No ground reaction carries the resultant: the wall is lifted, or the
// resultant stands at a toe or outside the base. The toe pressure has no
// bound; p1, p2, b, b', q' and 2b' are 0 and the case is flagged.
bool no_ground_reaction(const BaseReaction& r);

// Why no ground reaction carries a resultant, for the texts that say so in
// place of a diagram's or a load width's formula (which would divide by 0).
enum class NoReaction {
  kNone,     // a ground reaction carries it
  kLifted,   // a net upward force lifts the wall
  kAtEdge,   // the lever arm from the loaded toe (x, or B - x) rounds to 0
  kOutside,  // the lever arm lies 0.001 or more below 0: beyond the toe or the heel
};
NoReaction no_reaction_kind(const BaseReaction& r);

// The error message (UTF-8), then the end of the run with -1.
[[noreturn]] void stop_base_reaction(const char* text_utf8);

// Fills `out` from ValueColumn 0 of `totals` (and the provisional backfill
// when the option asks for it). Returns 0, or -1 when p1 or p2 is negative
// or no ground reaction carries the resultant (`no_ground_reaction`); then
// the reaction's negative flag and the run's negative-reaction flag are
// set. Ends the run when the base width or the vertical force is zero.
int calc_teimen_hanryoku(Run& run, int slot, int situation, int side, int point, BaseReaction& out,
                         const ForceTotals& totals, const BackfillResult& backfill);

}  // namespace qdx::engine
