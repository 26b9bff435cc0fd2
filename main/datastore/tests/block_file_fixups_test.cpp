/*
 * Tests the version-dependent fixes applied to wall blocks read from older files, and how a
 * document's paths, base name and title follow from its file name. older_blocks builds one
 * catalogue block and two caissons carrying a stale outline point, and each fixup test runs with
 * versions on either side of a threshold to show where a fix stops applying.
 */
#include "main/datastore/block_file.h"

#include <gtest/gtest.h>

#include <memory>

#include "main/datastore/document_state.h"

namespace qdx::data {
namespace {

// Slot 0 a catalogue block, slot 1 a one-room caisson without footing whose
// stored outline is stale, slot 2 a cellular block likewise.
std::unique_ptr<DesignData> older_blocks() {
  auto d = std::make_unique<DesignData>();
  // With water at 10.1 the catalogue block's submerged weight is expected to be 22.6 − 10.1.
  d->conditions.water_unit_weight = 10.1;
  BlockRecord& cat = d->blocks.block_table[0];
  cat.block_type = 8;
  cat.catalogue_block.specific_weights = {22.6, 99, 0, 0, 0, 0, 0};
  for (int slot : {1, 2}) {
    BlockRecord& c = d->blocks.block_table[slot];
    c.block_type = static_cast<int16_t>(slot == 1 ? 2 : 3);
    c.caisson.footing_type = 5;
    c.caisson.rooms_across = 1;
    c.caisson.heights[0] = 5;
    c.caisson.widths = {4, 0, 0.4, 0, 0};
    c.caisson.room_widths[0] = 3.2;
    // 77 is a value no recomputed outline holds here, so finding it afterwards shows the block was
    // left alone.
    c.caisson.outline_x[2] = 77;
  }
  return d;
}

TEST(BlockFileFixups, CatalogueSubmergedWeightUpTo3032) {
  auto d = older_blocks();
  block_file_fixups(*d, 3032);
  EXPECT_DOUBLE_EQ(d->blocks.block_table[0].catalogue_block.specific_weights[1], 22.6 - 10.1);
  auto e = older_blocks();
  block_file_fixups(*e, 3033);
  // At 3033 the stored 99 stays, so the fix covers versions up to 3032 only.
  EXPECT_EQ(e->blocks.block_table[0].catalogue_block.specific_weights[1], 99);
}

TEST(BlockFileFixups, CaissonOutlinesOfFilesBefore3028AreRecomputed) {
  auto d = older_blocks();
  block_file_fixups(*d, 3027);
  EXPECT_EQ(d->blocks.block_table[1].caisson.outline_x[2], 4);  // (4, 5), the harbour crown
  EXPECT_EQ(d->blocks.block_table[1].caisson.point_count, 4 + 14);
  EXPECT_EQ(d->blocks.block_table[2].caisson.outline_x[2], 77);  // cellular blocks keep theirs
  auto e = older_blocks();
  block_file_fixups(*e, 3028);
  EXPECT_EQ(e->blocks.block_table[1].caisson.outline_x[2], 77);
}

TEST(DocumentState, NamesFollowThePath) {
  DocumentState s;
  subSetFileName(s, "/data/harbour/east pier.MJ2");
  EXPECT_EQ(s.base_path, "/data/harbour/east pier");
  EXPECT_EQ(s.data_folder, "/data/harbour");
  EXPECT_EQ(s.title, "east pier");
  subSetFileName(s, "");
  EXPECT_EQ(s.title, "無題");
  EXPECT_EQ(s.base_path, "/data/harbour/east pier");  // the paths stay
  EXPECT_EQ(s.full_path, "/data/harbour/east pier.MJ2");
}

TEST(DocumentState, OnlyADocumentExtensionIsCutFromThePath) {
  struct Case {
    const char* path;
    const char* base;
    const char* title;
  };
  // Only .MJ2 and .MJK, in either case, are cut, and only after a non-empty name: "/d/.MJ2" and
  // "/d/x.MB2" stay whole, and a path with no folder is handled the same way.
  const Case cases[] = {
      {"/d/caisson.MJ2", "/d/caisson", "caisson"},         {"/d/caisson.mj2", "/d/caisson", "caisson"},
      {"/d/old.MJK", "/d/old", "old"},                     {"/d/old.mjk", "/d/old", "old"},
      {"/d/caisson_H6", "/d/caisson_H6", "caisson_H6"},    {"/d/caisson.v2", "/d/caisson.v2", "caisson.v2"},
      {"/d/caisson.v2.MJ2", "/d/caisson.v2", "caisson.v2"}, {"/d/H6", "/d/H6", "H6"},
      {"/d/abcd", "/d/abcd", "abcd"},                      {"/d/a.MJ2", "/d/a", "a"},
      {"/d/.MJ2", "/d/.MJ2", ".MJ2"},                      {"/d/x.MB2", "/d/x.MB2", "x.MB2"},
      {"岸壁.MJ2", "岸壁", "岸壁"},
  };
  // Each case starts from a new state, so no earlier name carries over.
  for (const Case& c : cases) {
    DocumentState s;
    subSetFileName(s, c.path);
    EXPECT_EQ(s.base_path, c.base) << c.path;
    EXPECT_EQ(s.title, c.title) << c.path;
    EXPECT_EQ(s.full_path, c.path);
  }
}

}  // namespace
}  // namespace qdx::data
