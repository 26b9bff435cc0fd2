// The driver's entry of the design-conditions report: what it hands the
// writer from the result tables.
#include <gtest/gtest.h>

#include <algorithm>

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
  }
  Lines pza() {
    write_skjkn_pdt(r);
    return split_lines(dir.read("01SKJKN.PZA"));
  }
};

size_t count(const Lines& lines, const std::string& line) {
  return static_cast<size_t>(std::count(lines.begin(), lines.end(), line));
}

TEST(DesignConditionsEntry, FirstSideWaveOfEachSlotAndTheChosenAnchor) {
  EntryRun t;
  t.r.results->checks.anchor.chosen = 2;
  const Lines lines = t.pza();
  EXPECT_EQ(count(lines, "    4.250"), 1u);
  EXPECT_EQ(count(lines, "   88.500"), 1u);
  EXPECT_EQ(count(lines, text::sj("アンカー諸元")), 1u);
  EXPECT_TRUE(t.dir.exists("01SKJKN.PDT"));
}

TEST(DesignConditionsEntry, NoAnchorOrOneOutsideTheCatalogue) {
  for (int chosen : {-1, 3}) {
    EntryRun t;
    t.r.results->checks.anchor.chosen = chosen;
    EXPECT_EQ(count(t.pza(), text::sj("アンカー諸元")), 0u) << chosen;
  }
}

}  // namespace
}  // namespace qdx::engine
