/*
 * A take fits whole or is refused, and refusing an until_refused allowance drops its room to zero
 * for good. Refusals keeps only the first refused line.
 */
#include "viewer/reader/document_budget.h"

namespace qdx::view {

bool Allowance::take(std::size_t amount) {
  if (amount <= room()) {
    used_ += amount;
    return true;
  }
  refuse();
  return false;
}

void Allowance::refuse() {
  ++refusals_;
  if (until_refused_) spent_ = true;
}

void Refusals::add(std::size_t amount, int line) {
  if (items_++ == 0) first_line_ = line;
  amount_ += amount;
}

}  // namespace qdx::view
