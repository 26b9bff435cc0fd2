#include "viewer/reader/document_budget.h"

namespace qdx::view {

bool Allowance::take(std::size_t amount, int line) {
  if (amount <= room()) {
    used_ += amount;
    return true;
  }
  leave_out(amount, line);
  return false;
}

void Allowance::leave_out(std::size_t amount, int line) {
  if (refused_items_++ == 0) first_refused_line_ = line;
  refused_amount_ += amount;
}

}  // namespace qdx::view
