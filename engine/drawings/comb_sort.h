// The comb sort of the drawing lists. Its order among equal keys is part of
// what the drawings show, so the lists are sorted by this procedure and no
// other.
#pragma once

namespace qdx::engine {

// Sorts `count` entries: `out_of_order(i, j)` says entries i < j must be
// swapped, `swap(i, j)` swaps them. The gap shrinks by 1.3 each pass (9 and
// 10 become 11, below 1 becomes 1) until a pass with gap 1 swaps nothing.
template <typename OutOfOrder, typename Swap>
void comb_sort(int count, OutOfOrder out_of_order, Swap swap) {
  int gap = count;
  bool swapped = true;
  while (swapped || gap != 1) {
    gap = static_cast<int>(gap / 1.3);
    if (gap <= 0) gap = 1;
    if (gap == 9 || gap == 10) gap = 11;
    swapped = false;
    for (int i = 0; i + gap < count; ++i) {
      if (!out_of_order(i, i + gap)) continue;
      swap(i, i + gap);
      swapped = true;
    }
  }
}

}  // namespace qdx::engine
