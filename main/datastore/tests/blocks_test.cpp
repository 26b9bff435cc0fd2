#include "main/datastore/blocks.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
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

// A catalogue of the shapes "S0", "S1", "S2" and the blocks that use them.
struct Catalogued {
  int slot;
  int16_t block_type;
  int16_t shape_index;
};

TEST(DelShbCatalog, RemovesAShapeNoCatalogueBlockUsesAndRenumbersTheLaterOnes) {
  struct Case {
    const char* what;
    std::vector<Catalogued> blocks;
    int index;
    std::vector<std::string> shapes_after;
    std::vector<int16_t> indices_after;  // of the blocks, in their order
  };
  const Case cases[] = {
      {"still used by slot 4", {{4, 8, 1}, {7, 8, 2}}, 1, {"S0", "S1", "S2"}, {1, 2}},
      {"last user gone", {{7, 8, 2}}, 1, {"S0", "S2"}, {1}},
      {"first shape, both later ones move", {{3, 8, 1}, {9, 8, 2}}, 0, {"S1", "S2"}, {0, 1}},
      {"last shape", {{3, 8, 1}}, 2, {"S0", "S1"}, {1}},
      {"only a catalogue block keeps a shape", {{2, 4, 1}, {5, 8, 2}}, 1, {"S0", "S2"}, {1, 1}},
      {"slot 20 is no block", {{20, 8, 1}}, 1, {"S0", "S2"}, {1}},
      {"index past the catalogue", {{7, 8, 2}}, 3, {"S0", "S1", "S2"}, {2}},
      {"negative index", {{7, 8, 2}}, -1, {"S0", "S1", "S2"}, {2}},
  };
  for (const Case& c : cases) {
    auto blocks = std::make_unique<BlocksData>();
    blocks->catalogue_count = 3;
    for (int k = 0; k < 3; ++k) blocks->catalogue_shapes[k].shape_name = "S" + std::to_string(k);
    for (const Catalogued& b : c.blocks) {
      blocks->block_table[b.slot].block_type = b.block_type;
      blocks->block_table[b.slot].catalogue_block.shape_index = b.shape_index;
    }
    subDelShbCatalog(*blocks, c.index);
    std::vector<std::string> shapes;
    for (int k = 0; k < blocks->catalogue_count; ++k) shapes.push_back(blocks->catalogue_shapes[k].shape_name);
    EXPECT_EQ(shapes, c.shapes_after) << c.what;
    if (blocks->catalogue_count < 3) {
      EXPECT_EQ(blocks->catalogue_shapes[2], AbsorberShape{}) << c.what;
    }
    std::vector<int16_t> indices;
    for (const Catalogued& b : c.blocks) indices.push_back(blocks->block_table[b.slot].catalogue_block.shape_index);
    EXPECT_EQ(indices, c.indices_after) << c.what;
  }
}

}  // namespace
}  // namespace qdx::data
