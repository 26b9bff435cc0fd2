// The driver's entry of the design-conditions report: what it hands the
// writer from the result tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "engine/run/run_control.h"
#include "engine/run/run_results.h"
#include "engine/run/stages.h"
#include "engine/run/tests/drawing_capture.h"
#include "engine/run/tests/run_fixture.h"
#include "platform/text/c_text.h"

namespace qdx::engine {
namespace {

using testing::split_lines;
using Lines = std::vector<std::string>;

struct EntryRun : testing::RunInFolder {
  Run& r = *run;
  EntryRun() {
    ensure_results(r);
    for (int t = 0; t < kTideSlots; ++t) r.design.tide_used[t] = 2;
    r.design.tide_used[1] = 1;
    r.design.tide_name[1] = "L.W.L.";
    PressureTable& crest = r.results->pressure.table[wave_table_index(1, 0)];
    crest.setup.design_height = 4.25, crest.setup.design_length = 88.5;
    r.results->pressure.table[wave_table_index(1, 1)].setup.design_height = 99;  // the trough is not shown
    r.anchors.entries.resize(3);
    r.anchors.entries[2].anchor_name = "STRAND-12";
    r.design.anchor = {};
    r.design.anchor.x = 1, r.design.anchor.y = 0, r.design.anchor.angle = 45;
    testing::write_data_path(dir);
  }
  Lines pza() {
    write_skjkn_pdt(r);
    return split_lines(dir.read("01SKJKN.PZA"));
  }
};

TEST(DesignConditionsEntry, FirstSideWaveOfEachSlotAndTheChosenAnchor) {
  EntryRun t;
  t.r.results->checks.anchor.chosen = 2;
  const Lines lines = t.pza();
  EXPECT_EQ(testing::count_exact(lines, "    4.250"), 1u);
  EXPECT_EQ(testing::count_exact(lines, "   88.500"), 1u);
  EXPECT_EQ(testing::count_exact(lines, text::sj("アンカー諸元")), 1u);
  EXPECT_TRUE(t.dir.exists("01SKJKN.PDT"));
}

TEST(DesignConditionsEntry, NoAnchorOrOneOutsideTheCatalogue) {
  for (int chosen : {-1, 3}) {
    EntryRun t;
    t.r.results->checks.anchor.chosen = chosen;
    EXPECT_EQ(testing::count_exact(t.pza(), text::sj("アンカー諸元")), 0u) << chosen;
  }
}

// A caisson 10 x 8 x 6 m with two rooms across and one along, its section
// a rectangle followed by the two rooms' traces.
BlockRecord caisson(int type) {
  BlockRecord b;
  b.block_type = type;
  CaissonPart& c = b.caisson;
  c.block_type = type, c.footing_kind = 5, c.rooms_x = 2, c.rooms_y = 1;
  c.width = 10, c.height = 8, c.length = 6, c.slab_thickness = 0.5;
  c.side_wall_thickness = c.end_wall_thickness = c.partition_thickness_x = 0.5;
  c.room_width[0] = c.room_width[1] = 4.25, c.room_length[0] = 5;
  const float xs[4] = {0, 10, 10, 0}, ys[4] = {0, 0, 8, 8};
  c.outline_count = 4;
  for (int k = 0; k < 4; ++k) c.outline_x[k] = xs[k], c.outline_y[k] = ys[k];
  return b;
}

TEST(DesignConditionsEntry, BlockSheetsAreListedInTheReportAndTheMissingConverterToldOnce) {
  EntryRun t;
  testing::Captured captured;
  t.r.blocks.block[0] = caisson(2);
  t.r.blocks.block[3] = caisson(2);
  t.r.blocks.block[5] = caisson(3);
  t.pza();
  const Lines report = split_lines(t.dir.read("01SKJKN.PDT"));
  const std::string pad(18, ' ');
  const Lines tail = {text::sj("$N1 寸法図"), "$1" + pad + "BLKSNP00.PZK", "$1" + pad + "BLKSNP03.PZK",
                      "$1" + pad + "BLKSNP05.PZK", "$E"};
  ASSERT_GE(report.size(), tail.size());
  EXPECT_EQ(Lines(report.end() - 5, report.end()), tail);
  EXPECT_TRUE(t.dir.exists("01SKJKNS.PZA"));
  EXPECT_TRUE(t.dir.exists("寸法図.PLT"));
  EXPECT_EQ(captured.messages, Lines{"寸法図|DXF変換プログラム (Vectrel.exe) がプログラムフォルダにありません。\n"
                                     "寸法図のDXFファイルは作成されません。"});
}

TEST(DesignConditionsEntry, WithoutCaissonsNoSheetsButTheDataPathIsStillNeeded) {
  EntryRun t;
  t.pza();
  EXPECT_EQ(testing::count_exact(split_lines(t.dir.read("01SKJKN.PDT")), text::sj("$N1 寸法図")), 0u);
  EXPECT_FALSE(t.dir.exists("01SKJKNS.PZA"));
  std::filesystem::remove(t.dir.file("DT_PATH"));
  testing::Captured captured;
  EXPECT_EQ(testing::ending_status([&] { write_skjkn_pdt(t.r); }), -1);
  EXPECT_EQ(captured.messages, Lines{"error|データパスファイル[DT_PATH]がオープンできません。"});
}

}  // namespace
}  // namespace qdx::engine
