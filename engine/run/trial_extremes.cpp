#include "engine/run/trial_extremes.h"

namespace qdx::engine {

TrialExtremeList::TrialExtremeList(TrialOrder order) : order_(order) { clear(); }

void TrialExtremeList::clear() {
  const double mark = order_ == TrialOrder::Ascending ? kEmptyFactorMark : kEmptyReactionMark;
  for (TrialEntry& e : entries_) {
    e = TrialEntry{};
    e.value = mark;
  }
}

bool TrialExtremeList::beats(const TrialEntry& e, const TrialEntry& listed) const {
  if (order_ == TrialOrder::Ascending) return listed.value > e.value;
  // A toe pressure without bound is larger than any p1 and any empty place;
  // one already listed is never passed, so an equal one goes after it.
  if (listed.unbounded) return false;
  return e.unbounded || listed.value < e.value;
}

void TrialExtremeList::insert(const TrialEntry& e) {
  int at = 0;
  while (at < kTrialListLength && !beats(e, entries_[at])) ++at;
  if (at == kTrialListLength) return;
  for (int i = kTrialListLength - 1; i > at; --i) entries_[i] = entries_[i - 1];
  entries_[at] = e;
}

int TrialExtremeList::count() const {
  const double mark = order_ == TrialOrder::Ascending ? kEmptyFactorMark : kEmptyReactionMark;
  int n = 0;
  while (n < kTrialListLength && (entries_[n].unbounded || entries_[n].value != mark)) ++n;
  return n;
}

}  // namespace qdx::engine
