// Moving, copying, deleting and labelling blocks on the document itself.
#include "main/section/block_placement.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "main/datastore/block_outline.h"
#include "main/datastore/design_data.h"
#include "main/section/tests/rectangle_block_fixture.h"

namespace qdx::section {
namespace {

// A rectangle counted as a placed block and carrying the letter `label`.
void placed_rectangle(data::BlocksData& b, int slot, double x0, double y0, double w, double h, int16_t label) {
  put_rectangle(b, slot, x0, y0, w, h);
  b.block_labels[slot] = label;
  ++b.block_count;
}

std::unique_ptr<data::DesignData> empty_document() {
  auto d = std::make_unique<data::DesignData>();
  data::subInitData(*d);
  return d;
}

TEST(ShiftBlock, MovesTheThreePointsOfEachKindAndStoresTinyCoordinatesAsZero) {
  using Fields = std::function<std::array<double*, 6>(data::BlockRecord&)>;
  auto of = [](auto member) {
    return Fields([member](data::BlockRecord& b) {
      auto& p = b.*member;
      return std::array<double*, 6>{&p.ref_x, &p.ref_y, &p.label_x, &p.label_y, &p.centroid_x, &p.centroid_y};
    });
  };
  struct Case {
    int type;
    int part;  // kinds of one part share their fields
    Fields fields;
  };
  const Case cases[] = {
      {0, 0, of(&data::BlockRecord::polygon)},  {1, 0, of(&data::BlockRecord::polygon)},
      {2, 1, of(&data::BlockRecord::caisson)},  {3, 1, of(&data::BlockRecord::caisson)},
      {4, 2, of(&data::BlockRecord::absorber)}, {8, 3, of(&data::BlockRecord::catalogue_block)},
  };
  // Reference (-1.49996, 2), label (3, 2.00003), third point (5, 6) shifted
  // by (1.5, -2): (0.00004, 0) and (4.5, 0.00003) become zeros.
  const std::array<double, 6> before{-1.49996, 2, 3, 2.00003, 5, 6};
  const std::array<double, 6> after{0, 0, 4.5, 0, 6.5, 4};
  for (const Case& c : cases) {
    auto b = std::make_unique<data::BlocksData>();
    data::BlockRecord& r = b->block_table[5];
    r.block_type = static_cast<int16_t>(c.type);
    std::array<double*, 6> f = c.fields(r);
    for (size_t k = 0; k < 6; ++k) *f[k] = before[k];
    const data::BlockRecord untouched = r;
    shift_block(*b, 5, 1.5, -2);
    for (size_t k = 0; k < 6; ++k) EXPECT_NEAR(*f[k], after[k], 1e-12) << "type " << c.type << " field " << k;
    EXPECT_EQ(*f[0], 0.0) << c.type;
    EXPECT_EQ(*f[3], 0.0) << c.type;
    // The parts of the other kinds stay as they were.
    for (const Case& other : cases) {
      if (other.part == c.part) continue;
      data::BlockRecord copy = untouched;
      std::array<double*, 6> mine = other.fields(r), theirs = other.fields(copy);
      for (size_t k = 0; k < 6; ++k) EXPECT_EQ(*mine[k], *theirs[k]) << c.type << " moved part of " << other.type;
    }
  }
}

TEST(ShiftBlock, RecomputesTheOutline) {
  auto b = std::make_unique<data::BlocksData>();
  placed_rectangle(*b, 0, 10, 0, 2, 3, 0);
  shift_block(*b, 0, 2.5, 0);
  double x = 0, y = 0;
  data::subGetBlkPt(*b, 0, 10, x, y);  // the first corner
  EXPECT_EQ(x, 12.5);
  EXPECT_EQ(y, 0);
}

TEST(MoveCurrentBlock, SnapsWithinFortyFiveTwipsAndMeasuresFromThePendingPoint) {
  auto b = std::make_unique<data::BlocksData>();
  placed_rectangle(*b, 0, 10, 0, 2, 3, 0);    // the block moved, base vertex (10, 0)
  placed_rectangle(*b, 1, 12.5, 0, 3, 2, 1);  // its vertex (12.5, 0) attracts
  SectionView view;
  view.view_scale = 300;  // 45 twips = 0.15 m
  view.current_block = 0;
  view.pending_x = 10, view.pending_y = 0;
  move_current_block(*b, view, 12.5 + 0.14, 0.01);
  EXPECT_EQ(b->block_table[0].polygon.ref_x, 12.5);
  EXPECT_EQ(b->block_table[0].polygon.ref_y, 0);
  EXPECT_EQ(b->block_table[0].polygon.label_x, 13.5);
  EXPECT_EQ(view.pending_x, 12.5);
  EXPECT_EQ(view.pending_y, 0);
  move_current_block(*b, view, 13.2, 0.4);  // 0.81 m from the nearest vertex
  EXPECT_NEAR(b->block_table[0].polygon.ref_x, 13.2, 1e-12);
  EXPECT_NEAR(b->block_table[0].polygon.ref_y, 0.4, 1e-12);
  EXPECT_NEAR(b->block_table[0].polygon.label_y, 1.9, 1e-12);
  EXPECT_EQ(view.pending_x, 13.2);
  EXPECT_EQ(view.pending_y, 0.4);
  // At four times the scale 0.14 m is 168 twips: no snapping.
  view.view_scale = 1200;
  view.pending_x = 13.2, view.pending_y = 0.4;
  move_current_block(*b, view, 12.5 + 0.14, 0.01);
  EXPECT_NEAR(b->block_table[0].polygon.ref_x, 12.64, 1e-12);
}

TEST(CopyBlock, LowestFreeSlotAndLowestFreeLetter) {
  struct Case {
    const char* what;
    std::vector<int> used_slots;  // rectangles carrying the letter of their slot
    int from;
    int slot;
    int16_t letter;
  };
  const Case cases[] = {
      {"A, B, C: copy of A", {0, 1, 2}, 0, 3, 3},
      {"A, C after B was deleted: copy of A", {0, 2}, 0, 1, 1},
      {"C alone: copy of C", {2}, 2, 0, 0},
  };
  for (const Case& c : cases) {
    auto b = std::make_unique<data::BlocksData>();
    for (int s : c.used_slots) placed_rectangle(*b, s, 4.0 * s, 0, 2, 3, static_cast<int16_t>(s));
    b->block_labels[1] = 1;  // a deleted block's letter stays in its free slot
    EXPECT_EQ(copy_block(*b, c.from), c.slot) << c.what;
    EXPECT_EQ(b->block_labels[c.slot], c.letter) << c.what;
    EXPECT_EQ(b->block_count, static_cast<int16_t>(c.used_slots.size() + 1)) << c.what;
    EXPECT_EQ(b->block_table[c.slot].polygon.ref_x, 4.0 * c.from) << c.what;
  }
}

TEST(CopyBlock, TheCopysLabelGoesBackToItsComputedPlace) {
  auto b = std::make_unique<data::BlocksData>();
  placed_rectangle(*b, 0, 10, 0, 2, 3, 0);
  b->block_table[0].polygon.label_x = 20;  // moved by hand
  b->block_table[0].polygon.label_y = -5;
  b->block_table[0].polygon.name = "堤体";
  ASSERT_EQ(copy_block(*b, 0), 1);
  EXPECT_EQ(b->block_table[1].polygon.label_x, 11);
  EXPECT_EQ(b->block_table[1].polygon.label_y, 1.5);
  EXPECT_EQ(b->block_table[1].polygon.name, "堤体");
  EXPECT_EQ(b->block_table[0].polygon.label_x, 20);
}

TEST(CopyBlock, NothingWhenAllSlotsAreUsed) {
  auto b = std::make_unique<data::BlocksData>();
  for (int s = 0; s < 20; ++s) placed_rectangle(*b, s, s, 0, 1, 1, static_cast<int16_t>(s));
  EXPECT_EQ(copy_block(*b, 0), -1);
  EXPECT_EQ(b->block_count, 20);
  EXPECT_EQ(b->block_table[20].block_type, -1);
}

TEST(DeleteBlock, TakesTheSlotOutOfEveryCheckPointAndRecountsThem) {
  auto d = empty_document();
  for (int s = 0; s < 3; ++s) placed_rectangle(d->blocks, s, 4.0 * s, 0, 2, 3, static_cast<int16_t>(s));
  for (int k = 0; k < 15; ++k) {
    d->check_points[k].related_blocks[1] = 1;
    d->check_points[k].related_blocks[2] = k % 2;
    d->check_points[k].related_block_count = 7;  // stale
  }
  delete_block(*d, 1);
  EXPECT_EQ(d->blocks.block_table[1].block_type, -1);
  EXPECT_EQ(d->blocks.block_count, 2);
  for (int k = 0; k < 15; ++k) {
    EXPECT_EQ(d->check_points[k].related_blocks[1], 0) << k;
    EXPECT_EQ(d->check_points[k].related_blocks[2], k % 2) << k;
    EXPECT_EQ(d->check_points[k].related_block_count, k % 2) << k;
  }
  EXPECT_EQ(d->blocks.block_labels[0], 0);
  EXPECT_EQ(d->blocks.block_labels[2], 2);
}

TEST(DeleteBlock, ACatalogueShapeGoesWithItsLastUser) {
  auto d = empty_document();
  data::BlocksData& b = d->blocks;
  b.catalogue_count = 2;
  b.catalogue_shapes[0].shape_name = "S0";
  b.catalogue_shapes[1].shape_name = "S1";
  for (int s : {0, 1, 2}) {
    b.block_table[s].block_type = 8;
    b.block_table[s].catalogue_block.shape_index = s == 2 ? 1 : 0;
  }
  b.block_count = 3;
  delete_block(*d, 0);  // slot 1 still uses S0
  EXPECT_EQ(b.catalogue_count, 2);
  delete_block(*d, 1);
  EXPECT_EQ(b.catalogue_count, 1);
  EXPECT_EQ(b.catalogue_shapes[0].shape_name, "S1");
  EXPECT_EQ(b.block_table[2].catalogue_block.shape_index, 0);
}

TEST(PickCrownLevel, TheNearestVertexWhileTheCrownIsTypedElseTheCrest) {
  auto d = empty_document();
  placed_rectangle(d->blocks, 0, 0, -8, 10, 12.5, 0);  // crest 4.5
  d->conditions.wave_top_input = 1;
  EXPECT_TRUE(pick_crown_level(*d, 1, -7));
  EXPECT_EQ(d->conditions.wave_top_level, -8);
  d->conditions.wave_top_input = 0;
  EXPECT_TRUE(pick_crown_level(*d, 1, -7));
  EXPECT_EQ(d->conditions.wave_top_level, 4.5);
  auto none = empty_document();
  none->conditions.wave_top_level = 3;
  none->conditions.wave_top_input = 1;
  EXPECT_FALSE(pick_crown_level(*none, 1, 1));
  EXPECT_EQ(none->conditions.wave_top_level, 3);
}

}  // namespace
}  // namespace qdx::section
