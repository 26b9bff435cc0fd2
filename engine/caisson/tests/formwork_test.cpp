/*
 * Tests the formwork quantities of a caisson. caisson_lifts splits the height into lifts, and
 * caisson_lift_items lists the faces of one lift. round_formwork_areas then sets each item's area
 * and returns the rounded total. The item lists and totals follow hand-worked numbers for a few
 * builder caissons with footings, slab haunches and rim bands. Lift boundaries that fall exactly
 * on a level are also covered. Smaller tests cover formwork_area for each formula kind, rounding
 * and negative areas, and merging equal items. They also cover cellular items, trim_blanks, and
 * how lift counts are read.
 */
#include "engine/caisson/formwork.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/run/tests/run_fixture.h"

namespace qdx::engine {
namespace {

// The example document's caisson: 4 x 3 rooms, no footing, haunch or rim band.
CaissonPart example_caisson() {
  CaissonPart c;
  // Kind 5 gives no footing items, as the comment above says.
  c.footing_kind = 5;
  c.rooms_x = 4, c.rooms_y = 3;
  c.width = 18.0, c.length = 14.8, c.height = 12.0, c.slab_thickness = 0.7;
  c.side_wall_thickness = 0.45, c.end_wall_thickness = 0.45;
  c.partition_thickness_x = 0.2, c.partition_thickness_y = 0.2;
  return c;
}

// Two rooms across, one along, a horizontal footing on both sides.
// Footing top zF = 0.75 + 0.5 = 1.25, slab-haunch top zS = 0.5 + 0.25 = 0.75;
// Lc = 8 - 1 - 0.5 = 6.5, Bc = 10 - 1 - 0.5 - 4 x 0.25 = 7.5.
CaissonPart two_rooms() {
  CaissonPart c;
  c.footing_kind = 1;
  c.rooms_x = 2, c.rooms_y = 1;
  c.width = 10, c.length = 8, c.height = 10, c.slab_thickness = 0.5, c.haunch = 0.25;
  c.side_wall_thickness = 0.5, c.end_wall_thickness = 0.5;
  c.partition_thickness_x = 0.5, c.partition_thickness_y = 0.5;
  c.footing_length = 1.0, c.footing_height = 0.75, c.footing_haunch = 0.5;
  return c;
}

// One room under a rim band: zb = 8 - 0 - 1 = 7, Lc = 3.5, Bc = 4.5,
// Lr = 3.5 - 2 x 0.5 = 2.5, Br = 4.5 - 1 = 3.5.
CaissonPart formwork_banded_room() {
  CaissonPart c;
  c.footing_kind = 5;
  c.rooms_x = 1, c.rooms_y = 1;
  c.width = 6, c.length = 5, c.height = 8, c.slab_thickness = 0.5, c.haunch = 0.25, c.bottom_haunch = 0.25;
  c.side_wall_thickness = 0.5, c.end_wall_thickness = 0.5;
  c.band = 1, c.band_height = 1, c.band_haunch = 0.5, c.band_side_widening = 0.5, c.band_partition_widening = 0.25;
  return c;
}

void set_lifts(CaissonPart& c, const std::vector<double>& heights) {
  c.lift_count = static_cast<int>(heights.size());
  // The heights are copied without a bound check; more than the record holds makes caisson_lifts
  // end the run.
  for (size_t k = 0; k < heights.size(); ++k) c.lift_height[k] = heights[k];
}

std::vector<std::string> names(const FormworkList& items) {
  std::vector<std::string> out;
  for (const FormworkItem& i : items) out.push_back(i.name);
  return out;
}

const FormworkItem* find(const FormworkList& items, const std::string& name) {
  for (const FormworkItem& i : items)
    if (i.name == name) return &i;
  return nullptr;
}

// The areas and totals of the rounded items of every lift.
struct Lifted {
  std::vector<FormworkList> items;
  std::vector<double> totals;
};
// round_formwork_areas writes each area into the list in place, so the items kept here carry their
// rounded areas.
Lifted lift_items(const Run& run, const CaissonPart& c) {
  Lifted out;
  for (const CaissonLift& lift : caisson_lifts(c)) {
    out.items.push_back(caisson_lift_items(c, lift));
    // items.back() is the list just pushed, so its areas are rounded where they are stored.
    out.totals.push_back(round_formwork_areas(run, out.items.back()));
  }
  return out;
}

TEST(Formwork, ExampleCaissonOneLift) {
  engine::Run run;
  const CaissonPart c = example_caisson();
  // 14.8 - 2 x 0.45 - 2 x 0.2 = 13.5 for three rooms along, and 18 - 2 x 0.45 - 3 x 0.2 = 16.5 for
  // four rooms across.
  EXPECT_NEAR(clear_length(c), 13.5, 1e-9);
  EXPECT_NEAR(clear_width(c), 16.5, 1e-9);
  const Lifted l = lift_items(run, c);
  ASSERT_EQ(l.items.size(), 1u);
  const FormworkList& items = l.items[0];
  // The slab-haunch items are there, with zero area (h = 0).
  EXPECT_EQ(names(items), (std::vector<std::string>{"側壁  縦断側", "側壁  横断側", "内側  縦断側", "内側  横断側",
                                                    "垂直ハンチ", "水平ハンチ縦断側", "水平ハンチ横断側", "隅角部ハンチ"}));
  // 14.8 x 12 x 2 = 355.2 and 18 x 12 x 2 = 432. The inner faces use hi = 11.3: 13.5 x 11.3 x 8 =
  // 1220.4 (2 per column x 4) and 16.5 x 11.3 x 6 = 1118.7 (2 per row x 3). There are 48 = 4 x 12
  // rooms of corner haunches.
  const double areas[] = {355.2, 432.0, 1220.4, 1118.7, 0, 0, 0, 0};
  const int n[] = {2, 2, 8, 6, 48, 8, 6, 48};
  for (int k = 0; k < 8; ++k) {
    EXPECT_NEAR(items[k].area, areas[k], 1e-9) << items[k].name;
    EXPECT_EQ(items[k].n, n[k]) << items[k].name;
  }
  EXPECT_NEAR(items[2].b, 11.3, 1e-9);  // hi = 12 - 0.7
  EXPECT_NEAR(l.totals[0], 3126.3, 1e-9);
  const FormworkItem bottom = bottom_formwork(c);
  EXPECT_EQ(bottom.name, "底面積");
  // 18 x 14.8 = 266.4, with no footing to widen it.
  EXPECT_NEAR(bottom.area, 266.4, 1e-9);
}

// Lift boundaries exactly at the footing top, at the slab top and around the
// rim band's underside: the strict level tests decide which lift gets what.
struct LiftCase {
  const char* what;
  std::vector<double> lifts;
  std::vector<std::vector<std::string>> names;
};

TEST(Formwork, LiftBoundariesDecideTheItems) {
  const std::vector<std::string> walls = {"側壁  縦断側", "側壁  横断側", "内側  縦断側", "内側  横断側", "垂直ハンチ"};
  const std::vector<std::string> slab = {"水平ハンチ縦断側", "水平ハンチ横断側", "隅角部ハンチ"};
  const std::vector<std::string> footing = {"フーチング縦断側", "フーチング横断側", "フーチングハンチ縦断側",
                                            "フーチングハンチ横断側"};
  auto cat = [](std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  const LiftCase cases[] = {
      {"boundary at the footing top", {1.25, 8.75}, {cat(walls, slab), walls}},
      {"boundary at the slab top", {0.5, 9.5}, {walls, cat(walls, footing)}},
  };
  engine::Run run;
  for (const LiftCase& k : cases) {
    CaissonPart c = two_rooms();
    set_lifts(c, k.lifts);
    const Lifted l = lift_items(run, c);
    ASSERT_EQ(l.items.size(), k.names.size()) << k.what;
    for (size_t i = 0; i < k.names.size(); ++i) EXPECT_EQ(names(l.items[i]), k.names[i]) << k.what << " lift " << i;
  }
}

TEST(Formwork, FootingTopAtABoundaryGivesFullSideWalls) {
  engine::Run run;
  CaissonPart c = two_rooms();
  set_lifts(c, {1.25, 8.75});
  const Lifted l = lift_items(run, c);
  // Lift 1: hi = 1.25 - 0.75; 20 + 25 + 13 + 7.5 + 1.414 + 9.192 + 5.303 + 0.433.
  EXPECT_NEAR(l.items[0][0].b, 1.25, 1e-12);
  EXPECT_EQ(l.items[0][0].n, 2);
  // The inner walls start at the slab-haunch top 0.75, so 1.25 - 0.75 = 0.5.
  EXPECT_NEAR(l.items[0][2].b, 0.5, 1e-12);
  EXPECT_NEAR(l.totals[0], 81.842, 1e-9);
  // Lift 2: 140 + 175 + 227.5 + 131.25 + 24.749.
  EXPECT_NEAR(l.items[1][0].b, 8.75, 1e-12);
  EXPECT_NEAR(l.totals[1], 698.499, 1e-9);
}

TEST(Formwork, FootingInTheSecondLift) {
  engine::Run run;
  CaissonPart c = two_rooms();
  set_lifts(c, {0.5, 9.5});
  const FormworkList items = lift_items(run, c).items[1];
  EXPECT_NEAR(find(items, "側壁  縦断側")->b, 8.25, 1e-12);  // ho = 9.5 - 1.25
  // 8 x 8.25 x 2 = 132.
  EXPECT_NEAR(find(items, "側壁  縦断側")->area, 132, 1e-9);
  // Footing: 8 x 0.75 x 2 = 12 along. Across, 1 x 0.75 x 4 = 3. Sloped haunch: √2 x 0.5 x 8 x 2 =
  // 11.314.
  EXPECT_NEAR(find(items, "フーチング縦断側")->area, 12, 1e-9);
  EXPECT_NEAR(find(items, "フーチング横断側")->area, 3, 1e-9);
  EXPECT_NEAR(find(items, "フーチングハンチ縦断側")->area, 11.314, 1e-9);
  EXPECT_NEAR(find(items, "フーチングハンチ横断側")->area, 0.5, 1e-9);
  EXPECT_EQ(find(items, "フーチングハンチ横断側")->kind, 4);
}

TEST(Formwork, SeaSideFootingSplitsTheSideWalls) {
  engine::Run run;
  CaissonPart c = two_rooms();
  c.footing_kind = 3;
  const FormworkList items = lift_items(run, c).items[0];
  ASSERT_EQ(items[0].name, "側壁  縦断側(港外側)");
  // One side stands on the footing and starts at its top 1.25; the other side runs the full 10.
  EXPECT_NEAR(items[0].b, 8.75, 1e-12);  // hk - zF
  EXPECT_EQ(items[0].n, 1);
  ASSERT_EQ(items[1].name, "側壁  縦断側(港内側)");
  EXPECT_NEAR(items[1].b, 10, 1e-12);
  EXPECT_EQ(items[1].n, 1);
  EXPECT_EQ(find(items, "フーチング縦断側")->n, 1);
  EXPECT_EQ(find(items, "フーチング横断側")->n, 2);
  EXPECT_EQ(find(items, "フーチングハンチ縦断側")->n, 1);
  EXPECT_EQ(find(items, "フーチングハンチ横断側")->n, 2);
  const FormworkItem bottom = bottom_formwork(c);
  // The footing widens the bottom on one side only: 10 + 1 = 11, and 11 x 8 = 88.
  EXPECT_NEAR(bottom.a, 11, 1e-12);
  EXPECT_NEAR(bottom.area, 88, 1e-12);
}

// zb = 10 - 0.5 - 1 = 8.5 and zb - hbh = 8.25: the lifts end at 8.25 and
// 8.5, so only the lift that starts above zb has band faces (r = 2).
TEST(Formwork, BandBoundariesLeaveOnlyTheFacesAbove) {
  engine::Run run;
  CaissonPart c = two_rooms();
  c.band = 1, c.band_height = 1, c.band_depth = 0.5, c.band_haunch = 0.25;
  c.band_side_widening = 0.25, c.band_partition_widening = 0.125, c.band_lower_partitions = 1;
  // The lifts end at 8.25, 8.5, 9 and 10. The third starts exactly at zb, so only the fourth shows
  // band faces.
  set_lifts(c, {8.25, 0.25, 0.5, 1.0});
  const Lifted l = lift_items(run, c);
  ASSERT_EQ(l.items.size(), 4u);
  for (int k = 0; k < 3; ++k)
    for (const FormworkItem& i : l.items[k]) EXPECT_EQ(i.name.find("鉢巻"), std::string::npos) << k << i.name;
  const FormworkList& top = l.items[3];
  EXPECT_EQ(names(top), (std::vector<std::string>{"側壁  縦断側", "側壁  横断側", "内側  縦断側", "内側  横断側",
                                                  "垂直ハンチ", "鉢巻部 内側 法平", "鉢巻部 内側 法直",
                                                  "鉢巻部 垂直ハンチ"}));
  // Lr = 6.5 - 0.5 = 6, Br = 7.5 - 0.5 - 0.25 = 6.75, hr = hk = 1.
  EXPECT_NEAR(top[5].area, 24, 1e-9);
  EXPECT_NEAR(top[6].area, 13.5, 1e-9);
  EXPECT_NEAR(top[7].area, 2.828, 1e-9);
}

TEST(Formwork, OneRoomBandHaunchesAndCorners) {
  engine::Run run;
  const CaissonPart c = formwork_banded_room();
  const FormworkList items = lift_items(run, c).items[0];
  // hi = 8 - 0.75 - 1.5, hr = 8 - 7.
  EXPECT_NEAR(items[2].b, 5.75, 1e-12);
  EXPECT_NEAR(find(items, "鉢巻部 内側 法平")->b, 1, 1e-12);
  std::vector<const FormworkItem*> haunch;
  for (const FormworkItem& i : items)
    if (i.name.rfind("鉢巻部 水平ハンチ", 0) == 0) haunch.push_back(&i);
  ASSERT_EQ(haunch.size(), 4u);
  EXPECT_EQ(haunch[0]->kind, 5);
  EXPECT_NEAR(haunch[0]->area, 3.536, 1e-9);  // 2.5 x sqrt(0.5) x 2
  EXPECT_EQ(haunch[1]->n, 0);                 // 2 nB - 2
  EXPECT_EQ(haunch[1]->area, 0);
  EXPECT_NEAR(haunch[2]->area, 4.950, 1e-9);  // 3.5 x sqrt(0.5) x 2
  EXPECT_EQ(haunch[3]->n, 0);
  ASSERT_GE(items.size(), 2u);
  const FormworkItem& a = items[items.size() - 2];
  const FormworkItem& b = items.back();
  EXPECT_EQ(a.name, "鉢巻部 隅角部ハンチA");
  EXPECT_EQ(a.kind, 6);
  EXPECT_EQ(a.n, 4);
  EXPECT_NEAR(a.c, 1.0, 1e-12);               // 2 wS
  EXPECT_NEAR(a.area, 1.225, 1e-9);           // sqrt2 x 0.25 x sqrt(0.25 + 0.5) x 4
  EXPECT_EQ(b.name, "鉢巻部 隅角部ハンチB");
  EXPECT_EQ(b.kind, 7);
  EXPECT_EQ(b.n, 8);
  EXPECT_NEAR(b.area, 1.414, 1e-9);           // 1/2 x 0.5 x sqrt(0.5) x 8
}

TEST(Formwork, NoWideningAtTheSideWallsGivesFlatFaces) {
  engine::Run run;
  CaissonPart c = formwork_banded_room();
  c.band_side_widening = 0;
  const FormworkList items = lift_items(run, c).items[0];
  std::vector<const FormworkItem*> haunch;
  for (const FormworkItem& i : items)
    if (i.name.rfind("鉢巻部 水平ハンチ", 0) == 0) haunch.push_back(&i);
  ASSERT_EQ(haunch.size(), 4u);
  // With no widening at the side wall, the sloped face becomes kind 1 with c = 0, a flat a x b x n
  // face.
  EXPECT_EQ(haunch[0]->kind, 1);
  EXPECT_EQ(haunch[0]->c, 0);
  EXPECT_NEAR(haunch[0]->area, 3.5, 1e-9);  // Lr = 3.5, 3.5 x 0.5 x 2
  EXPECT_EQ(haunch[2]->kind, 1);
  EXPECT_NEAR(haunch[2]->area, 4.5, 1e-9);  // Br = 4.5, 4.5 x 0.5 x 2
  // The corner items also fall back to the plainer kinds 2 and 4.
  EXPECT_EQ(items[items.size() - 2].kind, 2);
  EXPECT_EQ(items.back().kind, 4);
}

TEST(Formwork, AreaFormulas) {
  struct Case {
    int kind;
    double a, b, c;
    int n;
    double area;
  };
  // Formulas these cases fix. Kind 1: a·b·n. Kind 2: √2·a·b·n. Kind 3: ½·√3·a·b·n. Kind 4:
  // ½·a·b·n. Kind 5: a·√(b²+c²)·n, so 3 x 5 = 15. Kind 6: √2·a·√(b²+(c/√2)²)·n, so √2 x 5. Kind 7:
  // ½·a·√(b²+c²)·n, so ½ x 2 x 5 x 2 = 10.
  const Case cases[] = {
      {1, 2, 3, 0, 2, 12},           {2, 1, 1, 0, 1, std::sqrt(2.0)}, {3, 2, 2, 0, 1, 2 * std::sqrt(3.0)},
      {4, 2, 3, 0, 3, 9},            {5, 3, 3, 4, 1, 15},             {6, 1, 3, 4 * std::sqrt(2.0), 1, 5 * std::sqrt(2.0)},
      {7, 2, 3, 4, 2, 10},
  };
  for (const Case& k : cases) {
    FormworkItem i;
    i.kind = k.kind, i.a = k.a, i.b = k.b, i.c = k.c, i.n = k.n;
    EXPECT_NEAR(formwork_area(i), k.area, 1e-9) << k.kind;
  }
}

TEST(Formwork, TwoDigitRoundingAndNegativeAreas) {
  engine::Run run;
  // A setting of 1 rounds to two decimals.
  run.rounding.rounding_digits = 1;
  FormworkList items(3);
  items[0].kind = 2, items[0].a = 1, items[0].b = 1, items[0].n = 1;     // 1.41421
  items[1].kind = 1, items[1].a = -1, items[1].b = 2, items[1].n = 2;    // -4: does not fit
  items[2].kind = 1, items[2].a = 1.234, items[2].b = 1, items[2].n = 1;
  // The negative item keeps its area -4 but is not added to the total.
  EXPECT_NEAR(round_formwork_areas(run, items), 1.41 + 1.23, 1e-9);
  EXPECT_NEAR(items[0].area, 1.41, 1e-12);
  EXPECT_NEAR(items[1].area, -4, 1e-12);
}

TEST(Formwork, MergeMatchesKindAndSizesOnly) {
  FormworkList list;
  FormworkItem x;
  x.name = "x", x.kind = 7, x.a = 1, x.b = 2, x.c = 3, x.n = 1;
  merge_katawaku_item(list, x);
  FormworkItem y = x;
  // y differs from x in name, n and c by 0.00009 only, so it merges into x. The first name is kept
  // and n becomes 1 + 2 = 3.
  y.name = "y", y.c = 3.00009, y.n = 2;
  merge_katawaku_item(list, y);
  FormworkItem z = x;
  z.kind = 5;
  merge_katawaku_item(list, z);
  FormworkItem w = x;
  // A difference of 0.0001 in b is enough to make a separate item, as is a different kind.
  w.b = 2.0001;
  merge_katawaku_item(list, w);
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[0].name, "x");
  EXPECT_EQ(list[0].n, 3);
}

TEST(Formwork, CellularItemsFollowTheFootingKind) {
  engine::Run run;
  CaissonPart c = two_rooms();
  // A cellular block ignores lift_count and is always taken over its full height.
  c.lift_count = 3;  // lifts do not apply to a cellular block
  FormworkList items = cellular_items(c);
  EXPECT_EQ(names(items),
            (std::vector<std::string>{"側壁  縦断側", "側壁  横断側", "内側  縦断側", "内側  横断側", "垂直ハンチ",
                                      "フーチング縦断側", "フーチング横断側", "フーチングハンチ縦断側",
                                      "フーチングハンチ横断側"}));
  // 8 x 8.75 x 2 + 10 x 10 x 2 + 6.5 x 10 x 4 + 7.5 x 10 x 2 + sqrt2 x 0.25 x 10 x 8
  // + 12 + 3 + 11.314 + 0.5
  EXPECT_NEAR(round_formwork_areas(run, items), 140 + 200 + 260 + 150 + 28.284 + 12 + 3 + 11.314 + 0.5, 1e-9);
  c.footing_kind = 5;
  // Without a footing, only the four walls and the vertical haunch remain.
  EXPECT_EQ(cellular_items(c).size(), 5u);
}

TEST(Formwork, TrimBlanks) {
  std::string s = "  側壁 法平  ";
  // The return value counts the removed blanks: two leading and two trailing, while the inner
  // blank stays.
  EXPECT_EQ(trim_blanks(s), 4);
  EXPECT_EQ(s, "側壁 法平");
  std::string blank = "   ";
  // An all-blank string loses every character and becomes empty.
  EXPECT_EQ(trim_blanks(blank), 3);
  EXPECT_EQ(blank, "");
}

TEST(Formwork, LiftCountsBelowTwoMeanTheWholeHeight) {
  for (int count : {0, 1}) {
    CaissonPart c = two_rooms();
    c.lift_count = count;
    // lift_height[0] is ignored when the count is below two, and the single lift spans 0 to H.
    c.lift_height[0] = 3;
    const std::vector<CaissonLift> lifts = caisson_lifts(c);
    ASSERT_EQ(lifts.size(), 1u) << count;
    EXPECT_EQ(lifts[0].z0, 0);
    EXPECT_EQ(lifts[0].z1, 10);
  }
  CaissonPart c = two_rooms();
  set_lifts(c, {3, 4, 5});  // heights are used as stored, not checked against H
  const std::vector<CaissonLift> lifts = caisson_lifts(c);
  ASSERT_EQ(lifts.size(), 3u);
  EXPECT_EQ(lifts[2].z0, 7);
  // The third lift starts at 3 + 4 = 7 and ends at 12, above the height 10.
  EXPECT_EQ(lifts[2].z1, 12);
}

TEST(Formwork, MoreLiftsThanTheRecordHoldsEndTheRun) {
  testing::Captured captured;
  CaissonPart c = two_rooms();
  c.lift_count = 9;
  // A count of 9 reports one message and ends with status -1 instead of returning lifts.
  EXPECT_EQ(testing::ending_status([&] { caisson_lifts(c); }), -1);
  ASSERT_EQ(captured.messages.size(), 1u);
}

}  // namespace
}  // namespace qdx::engine
