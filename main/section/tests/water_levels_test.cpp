// The water-level labels worked out by hand for a view of 300 twips per
// metre whose top edge is level 3 and whose left edge is x = -10.
#include "main/section/water_levels.h"

#include <gtest/gtest.h>

#include <memory>

#include "main/datastore/conditions.h"
#include "main/datastore/design_data.h"

namespace qdx::section {
namespace {

struct Fixture {
  std::unique_ptr<data::DesignData> d = std::make_unique<data::DesignData>();
  SectionView view;
  Fixture() {
    data::subInitData(*d);
    view.view_x_min = -10;
    view.view_y_max = 3;
    view.view_scale = 300;
    data::ConditionsData& c = d->conditions;
    c.tide_used = {1, 1, 1, 1, 2, 2, 2, 2};
    c.tide_name = {"S0", "S1", "S2", "S3"};
    c.tide_level = {2.0, 1.0, 1.0, -0.5, 0, 0, 0, 0};
    c.wave_top_input = 0;
    c.wave_top_level = 99;  // stale: the wall's crest is shown
  }
  // A rectangle from (0, -2) to (4, 1.5): wall_left 0 (X0 = 3000), base -2,
  // crest 1.5.
  void add_block() {
    data::BlockRecord& b = d->blocks.block_table[4];
    b.block_type = 1;
    b.polygon.vertex_x[10] = 0, b.polygon.vertex_y[10] = -2;
    b.polygon.vertex_x[11] = 0, b.polygon.vertex_y[11] = 1.5;
    b.polygon.vertex_x[12] = 4, b.polygon.vertex_y[12] = 1.5;
    b.polygon.vertex_x[13] = 4, b.polygon.vertex_y[13] = -2;
    d->blocks.block_count = 1;
  }
};

TEST(WaterLevels, NothingWithoutABlock) {
  Fixture f;
  Overlay o = water_level_overlay(f.view, *f.d);
  EXPECT_TRUE(o.lines.empty());
  EXPECT_TRUE(o.texts.empty());
}

TEST(WaterLevels, HighestFirstEqualLevelsLowerSlotFirstPushedApart) {
  Fixture f;
  f.add_block();
  Overlay o = water_level_overlay(f.view, *f.d);
  // Levels at Y 300, 600, 600, 1050; labels at 300, 600, 810 (pushed),
  // 1050. W = 8 * 90 + 645 = 1365, texts at X0 - 420 - W + 15 = 1230.
  ASSERT_EQ(o.texts.size(), 6u);
  const char* texts[] = {"S0       +2.000", "S1       +1.000", "S2       +1.000", "S3       -0.500"};
  const double ys[] = {300, 600, 810, 1050};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(o.texts[i].text, texts[i]) << i;
    EXPECT_EQ(o.texts[i].x, 1230) << i;
    EXPECT_EQ(o.texts[i].y, ys[i] - 180) << i;
    EXPECT_EQ(o.texts[i].colour, 10) << i;
  }
  // Straight leaders for the first, second and fourth; the third kinks
  // from its level at 600 down to its label at 810.
  ASSERT_EQ(o.lines.size(), 1u + 1u + 3u + 1u + 2u);
  const OverlayLine want[] = {{1215, 300, 2760, 300, 12}, {1215, 600, 2760, 600, 12}, {2760, 600, 2670, 600, 12},
                              {2670, 600, 2580, 810, 12}, {2580, 810, 1215, 810, 12}, {1215, 1050, 2760, 1050, 12}};
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(o.lines[i].x1, want[i].x1) << i;
    EXPECT_EQ(o.lines[i].y1, want[i].y1) << i;
    EXPECT_EQ(o.lines[i].x2, want[i].x2) << i;
    EXPECT_EQ(o.lines[i].y2, want[i].y2) << i;
    EXPECT_EQ(o.lines[i].colour, 12) << i;
  }
  // Crown (the crest 1.5 at Y 450) and base (-2 at Y 1500): text at
  // X0 - W - 245 = 1390, line from X0 - W - 260 to X0 - 245.
  EXPECT_EQ(o.texts[4].text, "天端高   +1.500");
  EXPECT_EQ(o.texts[4].x, 1390);
  EXPECT_EQ(o.texts[4].y, 280);
  EXPECT_EQ(o.texts[4].colour, 11);
  EXPECT_EQ(o.texts[5].text, "設置高   -2.000");
  EXPECT_EQ(o.texts[5].y, 1330);
  EXPECT_EQ(o.lines[6].x1, 1375);
  EXPECT_EQ(o.lines[6].y1, 450);
  EXPECT_EQ(o.lines[6].x2, 2755);
  EXPECT_EQ(o.lines[7].y1, 1500);
}

TEST(WaterLevels, LabelsCloseUnderTheTopAndLongNamesWiden) {
  Fixture f;
  f.add_block();
  f.d->conditions.tide_used = {1, 2, 1, 2, 2, 2, 2, 2};
  f.d->conditions.tide_name[2] = "ABCDEFGHIJKLMNO";  // 15 bytes
  f.d->conditions.tide_level[0] = 2.7;                // Y 90: pushed to 210
  f.d->conditions.wave_top_input = 1;
  f.d->conditions.wave_top_level = 0.5;  // typed in: shown as stored
  Overlay o = water_level_overlay(f.view, *f.d);
  ASSERT_EQ(o.texts.size(), 4u);
  // W = 15 * 90 + 645 = 1995: texts at 3000 - 420 - 1995 + 15 = 600.
  EXPECT_EQ(o.texts[0].x, 600);
  EXPECT_EQ(o.texts[0].y, 210 - 180);
  EXPECT_EQ(o.texts[0].text, "S0              +2.700");
  EXPECT_EQ(o.texts[1].text, "ABCDEFGHIJKLMNO +1.000");
  EXPECT_EQ(o.texts[2].text, "天端高          +0.500");
  EXPECT_EQ(o.texts[2].y, 750 - 170);
}

}  // namespace
}  // namespace qdx::section
