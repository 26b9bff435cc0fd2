#include "engine/caisson/block_sheets.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/caisson/tests/block_fixture.h"
#include "engine/run/tests/drawing_capture.h"
#include "engine/run/tests/run_fixture.h"
#include "platform/text/c_text.h"

namespace qdx::engine {
namespace {

using testing::box_caisson;
using testing::box_cellular;
using testing::Capture;
using testing::split_lines;
using text::sj;
using Lines = std::vector<std::string>;

// The records of a chain's ticks and labels alone.
Lines chain_x(double s, int x, int y, const std::vector<double>& v, int d) {
  Capture cap;
  ChainSheet k;
  k.f = cap.file(), k.s = s;
  put_dim_chain_x(k, x, y, v, d);
  return cap.lines();
}

// The label records ("K x y 50 50    0 2") of a horizontal chain: their x.
std::vector<int> label_xs(const Lines& records) {
  std::vector<int> xs;
  for (const std::string& r : records)
    if (r.rfind("K ", 0) == 0) xs.push_back(std::stoi(r.substr(2, 4)));
  return xs;
}

TEST(BlockSheetChains, NarrowWallLabelStartsAtItsNearTickOverTheRoom) {
  // About 78 units per metre: the 0.4 m wall is 31 units, its label 5 x 50 / 2
  // = 125; the 7.45 m room beside it leaves 31 + 581 = 612 > 150, so the label
  // starts at the near tick (1000). The room, 581 > 125 units, is centred
  // between 1031 and 1000 + trunc(7.85 x 78) = 1612: 2643 / 2 - 62 = 1259,
  // on the other side of the line.
  const Lines expected = {"L 1031  490 1031  510 0 2", "K 1000  480   50   50    0 2", "0.400",
                          "K 1259  570   50   50    0 2", "7.450"};
  EXPECT_EQ(chain_x(78, 1000, 500, {0.4, 7.45}, -1), expected);
}

TEST(BlockSheetChains, LabelPlacesByTheRoomOfTheNeighbours) {
  // 100 units per metre, start 1000; labels of five characters are 125 wide.
  struct Case {
    const char* what;
    std::vector<double> v;
    std::vector<int> xs;
  };
  const Case cases[] = {
      {"wide enough: centred", {2.0}, {1038}},
      {"room after it: from the near tick", {0.5, 2.0}, {1000, 1088}},
      // The first two segments count as having room before them.
      {"room only before: ending at the far tick", {0.5, 0.5}, {925, 1050}},
      // Segments 2 and 3: next 100 and prev 100 are each too small, together
      // 100 + 100 - 50 = 150 > 125.
      {"both neighbours together: centred", {0.5, 0.5, 0.5, 0.5, 0.5}, {925, 975, 1063, 1113, 1200}},
      // Cramped 0.1 m segments fall back on the next-but-one neighbours:
      // 0, 1 end at their far tick (room before), 2 too (prev2 open), 3 has
      // prev2 = next2 = 20 and is centred, 4 and 5 start at the near tick.
      {"next-but-one neighbours", {0.1, 0.1, 0.1, 0.1, 0.1, 0.1}, {885, 895, 905, 973, 1040, 1050}},
  };
  for (const Case& c : cases) EXPECT_EQ(label_xs(chain_x(100, 1000, 500, c.v, 1)), c.xs) << c.what;
}

TEST(BlockSheetChains, ZeroSegmentKeepsTheAlternation) {
  const Lines expected = {"L 1200  490 1200  510 0 2", "K 1038  480   50   50    0 2", "2.000",
                          "K 1238  570   50   50    0 2", "2.000"};
  EXPECT_EQ(chain_x(100, 1000, 500, {2.0, 0, 2.0}, -1), expected);
}

TEST(BlockSheetChains, VerticalChainRunsUpwardsWithTurnedLabels) {
  Capture cap;
  ChainSheet k;
  k.f = cap.file(), k.s = 100;
  put_dim_chain_y(k, 700, 3000, {0.5, 2.0}, -1);
  // 0.5 m: from the near tick up, left of the line; 2.0 m centred on the
  // right: (2950 + 2750) / 2 + 62.
  const Lines expected = {"L  690 2950  710 2950 0 2", "K  680 3000   50   50   90 2", "0.500",
                          "K  770 2912   50   50   90 2", "2.000"};
  EXPECT_EQ(cap.lines(), expected);
}

TEST(BlockSheetChains, OffsetsAreCutMultiplesOfTheUnit) {
  EXPECT_EQ(dim_offset(1.8), 90);
  EXPECT_EQ(dim_offset(4.4), 220);
  EXPECT_EQ(dim_offset(4.6), 229);
}

// The example document's caisson: B 18.0, H 12.0, L 14.8, no footing.
TEST(BlockSheetLayout, ExampleCaissonWorkedByHand) {
  const CaissonPart c = box_caisson(18.0, 12.0, 14.8, 4, 3, 0.45, 0.2, -10);
  const BlockViews v = block_views_of(0, c);
  const SheetLayout l = set_blksnp_layout(0, v.extents);
  // s = min(3000 / 32.8, 4200 / 26.8) = 91.463...
  EXPECT_NEAR(l.s, 91.46341463414635, 1e-12);
  EXPECT_EQ(l.x1, 200);
  EXPECT_EQ(l.y1, 1997);  // trunc(12 s) = 1097, + 900
  EXPECT_EQ(l.x2, 2246);  // 200 + trunc(18 s) = 1646, + 400
  EXPECT_EQ(l.y2, 1997);
  EXPECT_EQ(l.x3, 200);
  EXPECT_EQ(l.y3, 3950);  // 1997 + 300 + trunc(14.8 s) = 1353, + 300
}

TEST(BlockSheetLayout, NoSpanToScaleByIsRefused) {
  for (int pair = 0; pair < 2; ++pair) {
    ViewExtents e;
    e.section.width = e.side.width = e.section.height = e.plan.height = 5;
    if (pair == 0) e.section.width = 0.00005, e.side.width = 0.00005;
    else e.section.height = 0, e.plan.height = 0.0001;
    testing::Captured captured;
    EXPECT_EQ(testing::ending_status([&] { set_blksnp_layout(1, e); }), -1) << pair;
    EXPECT_EQ(captured.messages,
              Lines{"error|ブロックB の寸法図を作成できません。\n形状データを確認して下さい。"});
  }
}

struct SheetRun : testing::RunInFolder {
  Run& r = *run;
  void put(int slot, const CaissonPart& c) {
    r.blocks.block[slot].block_type = c.block_type;
    r.blocks.block[slot].caisson = c;
  }
  std::string bundle_name() const { return r.report_numbers.file_name(1, "SKJKNS.PZA"); }
  Lines bundle() { return split_lines(dir.read(bundle_name())); }
};

// The L records right after a comment line.
Lines line_records_after(const Lines& lines, const std::string& comment_utf8) {
  Lines out;
  auto at = std::find(lines.begin(), lines.end(), std::string("#") + sj(comment_utf8.c_str()));
  if (at == lines.end()) return out;
  for (++at; at != lines.end() && at->rfind("L ", 0) == 0; ++at) out.push_back(*at);
  return out;
}

size_t count(const Lines& lines, const std::string& line) {
  return static_cast<size_t>(std::count(lines.begin(), lines.end(), line));
}

TEST(BlockSheets, OneSheetPerCaissonOrCellularBlockEachWithItsOwnScale) {
  SheetRun t;
  CaissonPart big = box_caisson(18.0, 12.0, 14.8, 4, 3, 0.45, 0.2, -10);
  big.name = sj("ケーソン");
  t.put(0, big);
  t.put(3, box_caisson(10, 8, 6, 2, 1));
  t.put(5, box_cellular(10, 8, 6, 2, 1));
  t.r.blocks.block[7].block_type = 1;  // a polygon block gets no sheet
  const std::vector<std::string> names = write_blksnp_pza(t.r);
  EXPECT_EQ(names, (Lines{"BLKSNP00.PZK", "BLKSNP03.PZK", "BLKSNP05.PZK"}));
  const Lines lines = t.bundle();
  const Lines frame = {"46  65",
                       "L  100  100 4000  100 0 3",
                       "L 4000  100 4000 6000 0 3",
                       "L 4000 6000  100 6000 0 3",
                       "L  100 6000  100  100 0 3",
                       "L  100  300 4000  300 0 3",
                       "K  300  250  100  100    0 2"};
  const std::string titles[3] = {sj(" 〈 ケーソン 〉"), sj(" 〈 BOX 〉"), sj(" 〈 CELL 〉")};
  // The first line of each section outline: from (0, base) to (B, base) at
  // the sheet's own scale: 91.46 for the first, 187.5 for the others
  // (3000 / (10 + 6) < 4200 / (8 + 6)): Y1 = 1097 + 900 and 1500 + 900.
  const std::string first_outline[3] = {"L  200 1997 1846 1997 0 2", "L  200 2400 2075 2400 0 2",
                                        "L  200 2400 2075 2400 0 2"};
  size_t at = 0;
  for (int sheet = 0; sheet < 3; ++sheet) {
    at = std::find(lines.begin() + at, lines.end(), names[sheet]) - lines.begin();
    ASSERT_LT(at + 9, lines.size()) << sheet;
    EXPECT_EQ(Lines(lines.begin() + at + 1, lines.begin() + at + 8), frame) << sheet;
    EXPECT_EQ(lines[at + 8], titles[sheet]);
    EXPECT_EQ(lines[at + 9], sj("#断面図-本体"));
    EXPECT_EQ(lines[at + 10], first_outline[sheet]);
  }
  EXPECT_EQ(count(lines, "$E"), 3u);
  EXPECT_EQ(lines.back(), "$E");
}

TEST(BlockSheets, NoCaissonNoBundle) {
  SheetRun t;
  t.r.blocks.block[0].block_type = 1;
  EXPECT_TRUE(write_blksnp_pza(t.r).empty());
  EXPECT_FALSE(t.dir.exists(t.bundle_name()));
}

TEST(BlockSheets, BundleThatCannotBeCreatedEndsTheRun) {
  SheetRun t;
  t.put(0, box_caisson(10, 8, 6, 2, 1));
  std::filesystem::create_directory(t.dir.file(t.bundle_name()));
  testing::Captured captured;
  EXPECT_EQ(testing::ending_status([&] { write_blksnp_pza(t.r); }), -1);
  EXPECT_EQ(captured.messages, Lines{"error|ファイル (" + t.bundle_name() + ") が作成できません。\n計算を中止します。"});
}

TEST(BlockSheets, ValuesThatCannotBeDrawnAreRefusedNamingTheBlock) {
  struct Case {
    const char* what;
    void (*change)(CaissonPart&);
  };
  const Case cases[] = {
      {"height not a number", [](CaissonPart& c) { c.height = std::nan(""); }},
      {"footing beyond any sheet", [](CaissonPart& c) { c.footing_kind = 1, c.footing_length = 1e300; }},
  };
  for (const Case& k : cases) {
    SheetRun t;
    CaissonPart c = box_caisson(10, 8, 6, 2, 1);
    k.change(c);
    t.put(2, c);
    testing::Captured captured;
    EXPECT_EQ(testing::ending_status([&] { write_blksnp_pza(t.r); }), -1) << k.what;
    EXPECT_EQ(captured.messages, Lines{"error|ブロックC の寸法図を作成できません。\n形状データを確認して下さい。"})
        << k.what;
  }
}

// The side view of a caisson 10 wide, 8 high and 6 long with one room along
// (0.5 to 5.5, slab 0.5, no haunch or rim) at s = 187.5: X2 = 200 + 1875 +
// 400 = 2475, Y2 = 900 + 1500 = 2400; 6 m = 1125, 8 m = 1500, 0.5 m = 93,
// 5.5 m = 1031 units.
TEST(BlockSheets, SideViewWorkedByHand) {
  SheetRun t;
  t.put(0, box_caisson(10, 8, 6, 2, 1));
  write_blksnp_pza(t.r);
  const Lines lines = t.bundle();
  EXPECT_EQ(line_records_after(lines, "側面図-本体"), (Lines{"L 2475 2400 2475  900 0 2", "L 2475  900 3600  900 0 2",
                                                "L 3600  900 3600 2400 0 2", "L 3600 2400 2475 2400 0 2"}));
  const std::string crest_left = "L 2568  900 2568  900 0 2", crest_right = "L 3506  900 3506  900 0 2";
  const Lines room = {crest_left, crest_left, crest_left, crest_left,
                      "L 2568  900 2568 2307 0 2", "L 2568 2307 2568 2307 0 2", "L 2568 2307 3506 2307 0 2",
                      "L 3506 2307 3506 2307 0 2", "L 3506 2307 3506  900 0 2",
                      crest_right, crest_right, crest_right, crest_right};
  EXPECT_EQ(line_records_after(lines, "側面図-室構成"), room);
}

TEST(BlockSheets, OnlyCaissonsCarryTheWholeHeightChainAt229) {
  // Right edge of the side view 2475 + 1125 = 3600: chain 8 at 3720, chain 9
  // at 3600 + 229, from the base 2400 up to 900.
  for (int type : {2, 3}) {
    SheetRun t;
    t.put(0, type == 2 ? box_caisson(10, 8, 6, 2, 1) : box_cellular(10, 8, 6, 2, 1));
    write_blksnp_pza(t.r);
    const Lines lines = t.bundle();
    const size_t n = type == 2 ? 1u : 0u;
    EXPECT_EQ(count(lines, "L 3720 2400 3720  900 0 2"), 1u) << type;
    EXPECT_EQ(count(lines, "L 3829 2400 3829  900 0 2"), n) << type;
    EXPECT_EQ(count(lines, "L 3820 2400 3840 2400 0 2"), n) << type;
    EXPECT_EQ(count(lines, "L 3820  900 3840  900 0 2"), n) << type;
  }
}

TEST(BlockSheets, CellularRoomsAreTwoLinesAcross) {
  SheetRun t;
  CaissonPart c = box_cellular(12, 8, 6, 3, 2);
  c.block_type = 2;  // the slot's type decides, not the sub-record's copy
  t.put(2, c);
  t.r.blocks.block[2].block_type = 3;
  write_blksnp_pza(t.r);
  EXPECT_EQ(line_records_after(t.bundle(), "断面図-室構成").size(), 6u);
}

TEST(BlockSheets, NoFootingNoPlanWidthChainAndNoZeroLabels) {
  SheetRun t;
  t.put(0, box_caisson(10, 8, 6, 2, 1));
  write_blksnp_pza(t.r);
  const Lines lines = t.bundle();
  // The plan: Y3 = 2400 + 300 + 1125 + 300 = 4125; chain 10 at 4225, chain
  // 11 would lie at 4335.
  EXPECT_EQ(count(lines, "L  200 4225 2075 4225 0 2"), 1u);
  for (const std::string& l : lines) EXPECT_EQ(l.find(" 4335 "), std::string::npos) << l;
  EXPECT_EQ(count(lines, "0.000"), 0u);
  for (const std::string& l : line_records_after(lines, "平面図-室構成")) EXPECT_EQ(l.substr(l.size() - 4), " 0 2") << l;
}

TEST(BlockSheets, FootingGetsItsPlanWidthChain) {
  SheetRun t;
  CaissonPart c = box_caisson(10, 8, 6, 2, 1);
  c.footing_kind = 3, c.footing_length = 1.0, c.footing_haunch = 0.5;
  t.put(0, c);
  write_blksnp_pza(t.r);
  // Plan 11 m wide at 187.5 (3000 / 16 < 4200 / 14): chain 11 holds the one
  // segment B + fl = 11.000.
  const Lines lines = t.bundle();
  EXPECT_EQ(count(lines, "L  200 4335 2262 4335 0 2"), 1u);
  EXPECT_EQ(count(lines, "11.000"), 1u);
}

TEST(BlockSheets, LoweredPartitionsJoinTheRoomsAtTheRimBand) {
  struct Case {
    int band, lowered;
    size_t section_records;
    bool rim_openings;
    const char* room_tail;
  };
  // Three rooms across: 13 segments each, or 12 + 11 + 12 and two joins.
  const Case cases[] = {{0, 0, 39, false, " 0 2"}, {1, 0, 39, true, " 1 2"}, {1, 1, 37, true, " 1 2"},
                        {0, 1, 39, false, " 0 2"}};
  for (const Case& k : cases) {
    SheetRun t;
    CaissonPart c = box_caisson(12, 8, 6, 3, 2);
    c.band = k.band, c.band_lower_partitions = k.lowered;
    c.band_depth = 0.5, c.band_height = 1, c.band_haunch = 0.5, c.band_side_widening = c.band_partition_widening = 0.3;
    t.put(0, c);
    write_blksnp_pza(t.r);
    const Lines lines = t.bundle();
    const Lines section = line_records_after(lines, "断面図-室構成");
    EXPECT_EQ(section.size(), k.section_records) << k.band << k.lowered;
    // Rooms 0.5..4.0, 4.25..7.75 and 8.0..11.5 at s = 3000 / 18: the joins
    // run along the crest (Y1 = 1333 + 900, less 1333) over the partitions.
    const Lines joins = {"L  866  900  908  900 0 2", "L 1491  900 1533  900 0 2"};
    if (k.band && k.lowered) {
      EXPECT_EQ(Lines(section.end() - 2, section.end()), joins);
    }
    // The side view has two rooms along: 26 segments, or 25 and one join.
    EXPECT_EQ(line_records_after(lines, "側面図-室構成").size(), k.band && k.lowered ? 25u : 26u) << k.band << k.lowered;
    EXPECT_EQ(count(lines, sj("#平面図-鉢巻き")), k.rim_openings ? 1u : 0u);
    EXPECT_EQ(line_records_after(lines, "平面図-鉢巻き").size(), k.rim_openings ? 6u * 8u : 0u);
    const Lines rooms = line_records_after(lines, "平面図-室構成");
    ASSERT_EQ(rooms.size(), 6u * 8u);
    for (const std::string& l : rooms) EXPECT_EQ(l.substr(l.size() - 4), k.room_tail) << l;
  }
}

}  // namespace
}  // namespace qdx::engine
