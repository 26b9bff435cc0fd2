// A result table of at most `Capacity` records of which a run fills the
// first few (one per check point, say). A record is made, cleared, when it is
// first written after a clear; a record not written since reads as a cleared
// one; a clear only forgets how many were written. Records stay allocated
// between clears, so that a table filled again (every step of the
// water-level trial) allocates nothing, and they never move: a reference to
// a record stays valid while later ones are made.
#pragma once

#include <vector>

namespace qdx::engine {

template <typename Record>
struct AssignCleared {
  void operator()(Record& record) const { record = Record{}; }
};

template <typename Record, int Capacity, typename Clear = AssignCleared<Record>>
class PrefixTable {
 public:
  // Makes the records up to `i` when they were not written since the clear.
  Record& operator[](int i) {
    if (i >= used_) make_up_to(i);
    return records_[i];
  }
  const Record& operator[](int i) const { return i < used_ ? records_[i] : cleared(); }

  // The records written since the last clear are 0 .. size() - 1.
  int size() const { return used_; }
  void clear() { used_ = 0; }

 private:
  void make_up_to(int i) {
    if (records_.capacity() == 0) records_.reserve(Capacity);
    for (; used_ <= i; ++used_) {
      if (used_ < static_cast<int>(records_.size()))
        Clear{}(records_[used_]);
      else
        records_.emplace_back();
    }
  }
  static const Record& cleared() {
    static const Record record{};
    return record;
  }

  std::vector<Record> records_;
  int used_ = 0;
};

}  // namespace qdx::engine
