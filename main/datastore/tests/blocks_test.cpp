#include "main/datastore/blocks.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

namespace qdx::data {
namespace {

// A slot filled with a polygon block carrying a label letter.
struct Placed {
  int slot;
  int16_t label;
};

TEST(FirstFreeLabel, LowestLetterThatNoBlockCarries) {
  struct Case {
    const char* what;
    std::vector<Placed> blocks;
    std::vector<Placed> stale;  // free slots with a leftover label entry (others hold 0)
    int16_t expected;
  };
  std::vector<Placed> twenty;
  for (int i = 0; i < 20; ++i) twenty.push_back({i, static_cast<int16_t>(19 - i)});
  const Case cases[] = {
      {"no block", {}, {}, 0},
      {"A, B, C", {{0, 0}, {1, 1}, {2, 2}}, {}, 3},
      {"A and C, B deleted", {{0, 0}, {2, 2}}, {}, 1},
      {"slot 0 carries F", {{0, 5}}, {}, 0},
      {"a free slot's stale A", {{3, 1}}, {{0, 0}}, 0},
      {"all twenty", twenty, {}, -1},
  };
  for (const Case& c : cases) {
    auto blocks = std::make_unique<BlocksData>();
    for (const Placed& p : c.blocks) {
      blocks->block_table[p.slot].block_type = 0;
      blocks->block_labels[p.slot] = p.label;
    }
    for (const Placed& p : c.stale) blocks->block_labels[p.slot] = p.label;
    EXPECT_EQ(first_free_label(*blocks), c.expected) << c.what;
  }
}

}  // namespace
}  // namespace qdx::data
