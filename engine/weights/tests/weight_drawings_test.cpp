// The weight and buoyancy drawings against hand-mapped records. The section
// of the fixture spans x 0..18 and y -10..+6 with the water levels inside,
// so s = min(1800 / 18, 1800 / 16) = 100, H = trunc(16 x 100) + 450 = 2050,
// rows (2050 + 500) / 100 = 25, and (x, y) maps to
// (1100 + 100 x, 2050 - 100 (y + 10)).
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/drawings/drawing_extent.h"
#include "engine/run/tests/drawing_capture.h"
#include "engine/weights/division_drawing.h"
#include "engine/weights/self_weight.h"
#include "engine/weights/tests/weight_fixture.h"
#include "engine/weights/weight_bundles.h"
#include "platform/text/c_text.h"

namespace qdx::engine {
namespace {

using testing::Capture;
using testing::contains;
using testing::starting_with;

// The drawing named `name` of a bundle: its lines from the name line to "$E".
std::vector<std::string> drawing(const std::vector<std::string>& bundle, const std::string& name) {
  auto from = std::find(bundle.begin(), bundle.end(), name);
  if (from == bundle.end()) return {};
  auto to = std::find(from, bundle.end(), "$E");
  return std::vector<std::string>(from, to == bundle.end() ? to : to + 1);
}

// A piece of block `block` with one division line and elements at the given
// centroids.
BlockPiece& add_centroid_piece(PieceList& list, int block, const std::vector<testing::Pt>& centroids) {
  list.piece.resize(list.count + 1);
  BlockPiece& p = list.piece[list.count++];
  p.block = block;
  resize_elements(p, static_cast<int>(centroids.size()));
  for (size_t e = 0; e < centroids.size(); ++e) p.gx[e] = centroids[e].x, p.gy[e] = centroids[e].y;
  return p;
}

class WeightDrawings : public ::testing::Test {
 protected:
  testing::RunInFolder f;
  engine::Run& run = *f.run;
  WeightResults weights;
  BuoyancyResults buoyancy;
  PressureResults pressure;

  void SetUp() override {
    testing::basic_conditions(run);
    for (int t = 0; t < kTideSlots; ++t) run.design.tide_used[t] = 2;
    for (int t = 0; t < kTideSlots; ++t)
      for (int p = 0; p < kLoadPatterns; ++p) run.design.case_switch[t][p] = 2;
    run.design.tide_used[0] = 1;
    run.design.tide_level[0] = 1.0;
    run.design.tide_name[0] = "H.W.L.";
    clear_buoyancy_results(buoyancy);
  }
  // One block 18 m wide and 16 m high with its lower-left corner at (0, -10).
  void section(double gamma_sat = 24.0) {
    testing::polygon_block(run, 0, {{0, 0}, {0, 16}, {18, 16}, {18, 0}}, 24.0, gamma_sat, 0, -10);
    testing::relate(run, 0);
  }
  std::vector<std::string> bundle(const char* name) { return testing::split_lines(f.dir.read(name)); }
};

TEST_F(WeightDrawings, ScaleOfTheSectionByHand) {
  section();
  const PieceFigureScale sc = piece_figure_scale(calc_draw_extent(run));
  ASSERT_TRUE(sc.drawable);
  EXPECT_DOUBLE_EQ(sc.s, 100.0);
  EXPECT_EQ(sc.H, 2050);
  EXPECT_EQ(sc.rows(), 25);
}

// Division lines are type 1; the mode adds the waterline (0, 1)-(18, 2) as
// type 2, or the design tide at 0.5 from 1100 - 50 to 1100 + 1800 + 50 as
// type 3 at Y = 2050 - 1050 = 1000.
TEST_F(WeightDrawings, PieceLinesAndWhatEachModeAdds) {
  PieceList list;
  BlockPiece& p = add_centroid_piece(list, 0, {});
  resize_lines(p, 1);
  p.line_x1[0] = 9, p.line_y1[0] = -2, p.line_x2[0] = 18, p.line_y2[0] = -2;
  list.waterline_x1 = 0, list.waterline_y1 = 1, list.waterline_x2 = 18, list.waterline_y2 = 2;
  list.cut_level = 0.5;
  const struct {
    PieceLineMode mode;
    std::vector<std::string> lines;
  } cases[] = {
      {PieceLineMode::DivisionOnly, {"L 2000 1250 2900 1250 1 2"}},
      {PieceLineMode::Waterline, {"L 2000 1250 2900 1250 1 2", "L 1100  950 2900  850 2 2"}},
      {PieceLineMode::DesignTide, {"L 2000 1250 2900 1250 1 2", "L 1050 1000 2950 1000 3 2"}},
  };
  for (const auto& c : cases) {
    Capture out;
    draw_piece_lines(list, out.file(), 1100, 2050, 100, 0, -10, 18, c.mode);
    EXPECT_EQ(out.lines(), c.lines) << static_cast<int>(c.mode);
  }
}

// Element 1 at (9, -2) maps to (2000, 1250): "1" is one byte wide, so
// X = 2000 - 40 / 4 = 1990 and Y = 1250 + 20. Element 10 at (3, 0.5) maps to
// (1400, 1000), "10" gives X = 1400 - 80 / 4. A caisson's piece gets none.
TEST_F(WeightDrawings, PieceNumbersOnlyForPolygonAndRectangleBlocks) {
  section();
  run.blocks.block[1].block_type = 2;
  PieceList list;
  std::vector<testing::Pt> centroids(10, {5, 5});
  centroids[0] = {9, -2};
  centroids[9] = {3, 0.5};
  add_centroid_piece(list, 0, centroids);
  add_centroid_piece(list, 1, {{9, -2}});
  Capture out;
  draw_piece_numbers(run, list, out.file(), 1100, 2050, 100, 0, -10);
  const auto lines = out.lines();
  ASSERT_EQ(lines.size(), 20u);
  EXPECT_EQ(lines[0], "K 1990 1270   40   40    0 2");
  EXPECT_EQ(lines[1], "1");
  EXPECT_EQ(lines[18], "K 1380 1020   40   40    0 2");
  EXPECT_EQ(lines[19], "10");
}

TEST_F(WeightDrawings, SelfWeightBundleDrawsEachLevelOnlyWhenWeightsDependOnIt) {
  section();
  calc_jijyu(run, weights);
  write_jijyu_pza(run, weights);
  auto lines = bundle("08JIJYU.PZA");
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(lines[0], "BDV00.PZK");
  EXPECT_EQ(lines[1], "46  25");
  EXPECT_EQ(lines.back(), "$E");
  EXPECT_EQ(starting_with(lines, "BDV").size(), 1u);

  run.blocks.block[0].polygon.gamma_sat = 22.0;  // weights now change at the water level
  run.design.tide_used[2] = 1;
  run.design.tide_level[2] = -3.0;
  calc_jijyu(run, weights);
  write_jijyu_pza(run, weights);
  lines = bundle("08JIJYU.PZA");
  EXPECT_EQ(starting_with(lines, "BDV"), (std::vector<std::string>{"BDV00.PZK", "BDV02.PZK"}));
  // The division line at the water level +1.0 of slot 0 (Y = 2050 - 1100).
  EXPECT_TRUE(contains(drawing(lines, "BDV00.PZK"), "L 1100  950 2900  950 1 2"));
}

// Without any block the section has no scale: every drawing is its name,
// "46  9" (H = 450) and "$E". The drawings each bundle names follow the
// rules, slots, columns and switches.
TEST_F(WeightDrawings, BundlesNameTheirDrawingsAndStayEmptyWithoutBlocks) {
  run.design.tide_used[1] = 1;
  buoyancy.buoyancy_computed[0] = 1;
  buoyancy.tide_factored[0][3] = buoyancy.tide_factored[0][7] = 1;
  buoyancy.tide_factored[1][3] = 1;  // slot 1 computed no buoyancy
  buoyancy.buoyancy_rule[1][2][0] = kBuoyancyRaisedPush;
  buoyancy.tsunami_push_list[2][1].level_factor = 1.2;
  buoyancy.tsunami_push_list[3][1].level_factor = 1.00005;  // within the tolerance of 1
  buoyancy.buoyancy_rule[0][2][1] = kBuoyancyRaisedPull;
  run.design.case_switch[3][4] = 1;
  write_jijyu_pza(run, weights);
  write_furyoku_pza(run, buoyancy);
  write_furyoku_tsunami_pza(run, buoyancy);
  write_furyoku_ganchaku_pza(run, buoyancy, pressure);
  write_furyoku_ganchaku_tsunami_pza(run, buoyancy, pressure);
  const auto empty = [](std::vector<std::string> names) {
    std::vector<std::string> out;
    for (const std::string& n : names) out.insert(out.end(), {n, "46  9", "$E"});
    return out;
  };
  EXPECT_EQ(bundle("08JIJYU.PZA"), empty({"BDV00.PZK"}));
  EXPECT_EQ(bundle("09FURYOKUA.PZA"), empty({"FDVA00.PZK", "FDVA03.PZK", "FDVA07.PZK", "FDVA-ALL.PZK"}));
  EXPECT_EQ(bundle("09FURYOKUD.PZA"), empty({"FDVDA10.PZK", "FDVDA12.PZK", "FDVDB00.PZK"}));
  EXPECT_EQ(bundle("09FURYOKUB.PZA"), empty({"FDVB00.PZK", "FDVB01.PZK"}));
  EXPECT_EQ(bundle("09FURYOKUC.PZA"), empty({"FDVC03.PZK"}));
}

// The extra level of the label column: the top of the wave pressure on a
// rock-founded wall that is not overtopped, the front level of a push wave
// below the crest, the design tide of a factored column.
TEST_F(WeightDrawings, LabelColumnShowsTheLevelOfEachFigure) {
  section();
  run.design.tide_used[1] = 1;
  run.design.tide_level[1] = -1.0;
  run.design.case_switch[0][4] = run.design.case_switch[1][4] = 1;
  pressure.wave_action_top[0] = pressure.wave_action_top[1] = 3.5;
  pressure.wave_overtop_flag[1] = 1;
  pressure.tsunami_top_level[0] = pressure.tsunami_top_level[1] = 2.5;
  pressure.tsunami_below_crest[1] = 1;
  buoyancy.buoyancy_computed[0] = 1;
  buoyancy.tide_factored[0][3] = 1;
  buoyancy.buoyancy_list[3][0].cut_level = 2.5;
  write_furyoku_ganchaku_pza(run, buoyancy, pressure);
  write_furyoku_ganchaku_tsunami_pza(run, buoyancy, pressure);
  write_furyoku_pza(run, buoyancy);
  const auto shows = [&](const char* file, const char* name, const char* label_utf8) {
    for (const std::string& l : drawing(bundle(file), name))
      if (l.find(text::sj(label_utf8)) != std::string::npos) return true;
    return false;
  };
  EXPECT_TRUE(shows("09FURYOKUB.PZA", "FDVB00.PZK", "波圧作用高"));
  EXPECT_FALSE(shows("09FURYOKUB.PZA", "FDVB01.PZK", "波圧作用高"));
  EXPECT_FALSE(shows("09FURYOKUC.PZA", "FDVC00.PZK", "前面水位"));
  EXPECT_TRUE(shows("09FURYOKUC.PZA", "FDVC01.PZK", "前面水位"));
  EXPECT_TRUE(shows("09FURYOKUA.PZA", "FDVA03.PZK", "平均値(波浪)用"));
  EXPECT_FALSE(shows("09FURYOKUA.PZA", "FDVA00.PZK", "平均値(波浪)用"));
}

}  // namespace
}  // namespace qdx::engine
