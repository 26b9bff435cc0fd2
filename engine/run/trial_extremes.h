// The ranked lists of the water-level trial: per side and check point the
// twenty smallest sliding and overturning factors, and per side the twenty
// largest bottom reactions, each with the time step that gave it. A step
// that no ground reaction carries (a lifted wall, a resultant at the toe or
// beyond it) has a toe pressure without bound: it ranks before every p1,
// and several such steps keep the order in which they came (the earlier
// step of the time history first).
#pragma once

#include "shared/codes.h"

namespace qdx::engine {

constexpr int kTrialListLength = 20;
// What an unused place of a list holds; the count stops at the first one.
constexpr double kEmptyFactorMark = 999.0;
constexpr double kEmptyReactionMark = -99999.0;

// One time step as a list keeps it.
struct TrialEntry {
  double value = 0;   // Fs, Fo or p1
  double second = 0;  // Fs or Fo with backfill resistance, or p2
  double third = 0;   // b (reaction lists only)
  double time = 0, front_level = 0, rear_level = 0;
  int overflow = 0;   // 1 for the water-level patterns 2 and 5
  int formula = 0;    // TrialFormula of the step
  double ai = 0, eta_f = 0, eta_r = 0, alpha_f = 0, alpha_r = 0;
  // Reaction lists only: no ground reaction carries the step, its p1 (kept
  // as the 0 of the base reaction) has no bound.
  bool unbounded = false;
};

// Ascending lists keep the smallest values first, descending lists the
// largest. An entry equal to one already listed goes after it.
enum class TrialOrder { Ascending, Descending };

class TrialExtremeList {
 public:
  explicit TrialExtremeList(TrialOrder order = TrialOrder::Ascending);

  // Every place back to the empty mark of the list's order.
  void clear();
  // Puts `e` before the first entry it beats; the last entry drops out.
  // Nothing happens when it beats none (the empty marks included).
  void insert(const TrialEntry& e);
  // The entries before the first empty mark.
  int count() const;
  const TrialEntry& entry(int i) const { return entries_[i]; }

 private:
  bool beats(const TrialEntry& e, const TrialEntry& listed) const;
  TrialOrder order_;
  TrialEntry entries_[kTrialListLength];
};

// The lists of a whole trial. Side 0 push, 1 pull.
struct TrialExtremes {
  TrialExtremeList sliding[2][kCheckPoints];
  TrialExtremeList overturning[2][kCheckPoints];
  TrialExtremeList reaction[2] = {TrialExtremeList(TrialOrder::Descending), TrialExtremeList(TrialOrder::Descending)};
};

}  // namespace qdx::engine
