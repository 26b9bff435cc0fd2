// The report "%02dSNAKA.PDT" and its drawing bundle "%02dSNAKA.PZA" of the
// hand-worked wall.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/cellular/cellular_drawings.h"
#include "engine/cellular/cellular_report.h"
#include "engine/cellular/tests/cellular_fixture.h"

namespace qdx::engine {
namespace {

using testing::CellularWall;
using testing::crlf_lines;
using testing::has_line;

class Report : public ::testing::Test {
 protected:
  CellularWall w;

  std::vector<std::string> report() {
    w.calc();
    EXPECT_EQ(write_snaka_pdt(*w.run, *w.checks), 0);
    return crlf_lines(text::from_cp932(w.dir.read("17SNAKA.PDT")));
  }
  std::vector<std::string> bundle() { return crlf_lines(text::from_cp932(w.dir.read("17SNAKA.PZA"))); }
};

// The whole document of one block under the safety-factor method (the
// numbers of fill_pressure_test.cpp), ending with its last drawing line:
// this report has no "$E" line.
TEST_F(Report, OneBlockSafetyFactorMethod) {
  const auto l = report();
  const std::vector<std::string> want = {
      "中詰め抜け出しの検討",
      "",  // stamp
      "$M0 中詰め抜け出しの検討",
      "$1  1行.PFM",
      "$M1 H.W.L. +2.000m 波圧作用時－波の山  ",
      "$0  1行.PFM",
      "$M2 a点 < -10.000m 面 >",
      "$0  1行.PFM",
      "$0  1行.PFM",
      "00   載荷重",
      "$2  1行.PFM",
      "00    q =  0.000 (kN/m$U2$Z)",
      "$2  1行.PFM",
      "$0  1行.PFM",
      "00   中詰め土圧強度 (土圧係数 K=0.60)",
      "$2  1行.PFM",
      "00    DL =  +1.000 (m)    p =   0.000 (kN/m$U2$Z)",
      "$2  1行.PFM",
      "00    DL =  -3.000 (m)    p =  4.000 × 10.000 × 0.60 +   0.000 =  24.000 (kN/m$U2$Z)",
      "$2  1行.PFM",
      "00    DL =  -9.000 (m)    p =  24.000 (kN/m$U2$Z)",
      "$2  1行.PFM",
      "$0  1行.PFM",
      "00   中詰め土圧",
      "$2  1行.PFM",
      "00     P = 1/2×(0.000 + 24.000) × 4.000 + 1/2×(24.000 + 24.000) × 6.000 = 192.000  (kN/m)",
      "$2  1行.PFM",
      "$0  3行.PFM",
      "00   中詰めによる壁面摩擦によって生じる抵抗力",
      "01     F = P・f = 192.000 × 0.70 = 134.400 (kN/m)",
      "$0  1行.PFM",
      "00   中詰めによる壁面摩擦によって生じる抵抗モーメント",
      "$2  1行.PFM",
      "00     Mf = F・l = 134.400 × (9.900 + 5.900 + 5.500 + 1.500) = 3064.320 (kN・m/m)",
      "$2  1行.PFM",
      "$2  1行.PFM",
      "$0  6行.PFM",
      "00   中詰重量を除いた全鉛直力モーメント",
      "01     Wt = 50000.000 - ( 15000.000 - 6000.000 ) = 41000.000  (kN・m/m)",
      "02       壁体に作用する全鉛直力モーメント :  50000.000 (kN・m/m)",
      "03       控除する中詰め材の重量モーメント :  15000.000 (kN・m/m)",
      "04       控除する中詰め材の浮力モーメント :   6000.000 (kN・m/m)",
      "$0  3行.PFM",
      "00   全水平力モーメント",
      "01     Ph = 20000.000  (kN・m/m)",
      "$0  6行.PFM",
      "00   転倒に対する安全率",
      "01         41000.000 + 3064.320  ",
      "02     F = ─────────── = 2.203  ≧ 1.20  ... OK",
      "03                20000.000     ",
      "$0                  SNAKA000.PZK",
  };
  ASSERT_EQ(l.size(), want.size());
  for (size_t i = 0; i < want.size(); ++i)
    if (i != 1) {
      EXPECT_EQ(l[i], want[i]) << i;
    }
}

// Partial-factor method: the design moment, the design values and only the
// design check; the case title takes the long situation name.
TEST_F(Report, PartialFactorMethodShowsTheDesignCheck) {
  w.run->design.partial_factor_method = 1;
  w.run->design.partial_factor[10][2] = 1.02;
  const auto l = report();
  EXPECT_EQ(l[4], "$M1 H.W.L. +2.000m 永続変動状態(波浪)－波の山  ");
  for (const char* line : {"$2  2行.PFM", "00   抵抗モーメントの設計用値(γ$SMf$Z=γ$SWSAND$Z)",
                           "01     Mf$Sd$Z = γ$SMf$Z × Mf = 1.02 × 3064.320 = 3125.606 (kN・m/m)",
                           "01     Wt = 48000.000 - ( 15500.000 - 6300.000 ) = 38800.000  (kN・m/m)",
                           "01     Ph = 22000.000  (kN・m/m)", "$0  7行.PFM", "00   照査",
                           "01    耐力   Wt + Mf$Sd$Z = 38800.000 + 3125.606  = 41925.606 (kN・m/m)",
                           "02    作用力 γ$Sa$Z・Ph  = 1.10 × 22000.000     = 24200.000 (kN・m/m)", "03    耐力作用比",
                           "04             41925.606 / 24200.000 =  1.732  ≧ 1.0  ... OK"})
    EXPECT_TRUE(has_line(l, line)) << line;
  EXPECT_FALSE(has_line(l, "00   転倒に対する安全率"));
}

// A ratio below 1.0 is out.
TEST_F(Report, DesignRatioBelowOneIsOut) {
  w.run->design.partial_factor_method = 1;
  // S = 2 × 22000 = 44000, R = 38800 + 3064.32 (γMf 1) = 41864.32, R / S = 0.95146 -> 0.951
  w.run->design.pullout_analysis_factor = 2.0;
  const auto l = report();
  EXPECT_TRUE(has_line(l, "04             41864.320 / 44000.000 =  0.951  ＜ 1.0  ... OUT"));
}

// Later cases and points start with layout 1; a point of index 10 widens
// the drawing name.
TEST_F(Report, LayoutOfCasesAndPointsAndTheDrawingNames) {
  w.study(testing::kSeaQuake);
  w.run->design.check_point_count = 11;
  w.run->check_points[10] = w.run->check_points[0];
  for (int c = 0; c < kLoadPatterns; ++c) w.checks->cases[c].totals[10] = w.checks->cases[c].totals[0];
  auto copy = [](KentotenWeightSet& set) { set[10] = set[0]; };
  for (int col : {0, 2, 6})
    for (int s = 0; s < 2; ++s) copy(w.weights->jijyu_sums(0, s, col));
  for (int col : {0, 2, 6}) {
    copy(w.buoyancy->buoyancy_sum(0, col));
    copy(w.buoyancy->buoyancy_sum_deducted(0, col));
  }
  const auto l = report();
  std::vector<std::string> marks;
  for (const std::string& line : l)
    if (line.rfind("$M", 0) == 0 || line.rfind("$0                  ", 0) == 0) marks.push_back(line);
  const std::vector<std::string> want = {
      "$M0 中詰め抜け出しの検討",       "$M1 H.W.L. +2.000m 波圧作用時－波の山  ",
      "$M2 a点 < -10.000m 面 >",        "$0                  SNAKA000.PZK",
      "$M2 k点 < -10.000m 面 >",        "$0                  SNAKA0010.PZK",
      "$M1 H.W.L. +2.000m 地震時－港外側から作用  ", "$M2 a点 < -10.000m 面 >",
      "$0                  SNAKA020.PZK", "$M2 k点 < -10.000m 面 >",
      "$0                  SNAKA0210.PZK"};
  EXPECT_EQ(marks, want);
  // The heading lines are followed by their layout: 0 first, 1 later.
  std::vector<std::string> after;
  for (size_t i = 0; i + 1 < l.size(); ++i)
    if (l[i].rfind("$M1", 0) == 0 || l[i].rfind("$M2", 0) == 0) after.push_back(l[i + 1]);
  const std::vector<std::string> layouts = {"$0  1行.PFM", "$0  1行.PFM", "$1  1行.PFM",
                                            "$1  1行.PFM", "$0  1行.PFM", "$1  1行.PFM"};
  EXPECT_EQ(after, layouts);
  const auto b = bundle();
  std::vector<std::string> names;
  for (const std::string& line : b)
    if (line.rfind("SNAKA", 0) == 0) names.push_back(line);
  EXPECT_EQ(names, (std::vector<std::string>{"SNAKA000.PZK", "SNAKA0010.PZK", "SNAKA020.PZK", "SNAKA0210.PZK"}));
}

// No computed case: neither the report nor the bundle.
TEST_F(Report, NothingComputedWritesNothing) {
  w.run->check_points[0].related_block[0] = 0;
  w.calc();
  EXPECT_EQ(write_snaka_pdt(*w.run, *w.checks), 1);
  EXPECT_FALSE(w.dir.exists("17SNAKA.PDT"));
  EXPECT_FALSE(w.dir.exists("17SNAKA.PZA"));
}

// The drawing of the wall with the water at +2.5: extents x 0..11.4,
// y -10..+2.5; scale = min(1300 / 11.4, 1300 / 12.5) = 104; y0 =
// 12.5 × 104 + 200 = 1500, rows (1500 + 300) / 100 = 18. Levels +1, -3,
// -9 at Y = 1500 - 11 × 104 = 356, 772, 1396; the axis of the pressure
// diagram at trunc(11.4 × 104) + 1400 = 2585, p = 24 at 400 right of it.
TEST_F(Report, DrawingOfTheHandWorkedWall) {
  w.run->design.tide_level[0] = 2.5;
  report();
  const auto b = bundle();
  ASSERT_GE(b.size(), 3u);
  EXPECT_EQ(b[0], "SNAKA000.PZK");
  EXPECT_EQ(b[1], "46  18");
  EXPECT_EQ(b.back(), "$E");
  for (const char* line : {
           "L 1000 1500 2185 1500 0 1",  // outline bottom
           "A 2185 1500   12 2",          // moment reference point
           "L 2585  356 2985  772 0 1",   // pressure curve
           "L 2985  772 2985 1396 0 1",
           "L 2985 1396 2585 1396 0 1",
           "L 2585 1396 2585  356 0 1",   // axis
           "L 3015  772 3265  772 0 2",   // leader of p = 24
           "K 3077  767   50   50    0 2",
           "L  800  200  205  200 0 2",   // water-level leader, 17 bytes of text end at 750
           "L  290  200  270  160 0 2",   // the water-level mark 85 right of the leader's end
           "K  325  195   50   50    0 2",
           "   W.L.   +2.500 ",
           "L  800  356  525  356 0 2",
           "  +1.000 ",
           " -10.000 ",
       })
    EXPECT_TRUE(has_line(b, line)) << line;
  // The name of the point 25 right of it and 25 below.
  const auto name = std::find(b.begin(), b.end(), "K 2210 1525   50   50    0 2");
  ASSERT_NE(name, b.end());
  EXPECT_EQ(*(name + 1), "a点");
}

// Without any pressure the diagram is the axis with its points on it.
TEST_F(Report, AllPressuresZeroDrawTheAxis) {
  w.run->design.fill_pressure_coeff = 0;
  w.run->design.tide_level[0] = 2.5;
  report();
  const auto b = bundle();
  EXPECT_TRUE(has_line(b, "L 2585  356 2585  772 0 1"));
  EXPECT_TRUE(has_line(b, "L 2585 1396 2585  356 0 1"));
}

// A block without outline points leaves the drawing no extent: the run
// stops naming the case and the point.
TEST_F(Report, DrawingWithoutExtentStopsTheRun) {
  w.run->blocks.block[0].caisson.outline_count = 0;
  w.calc();
  EXPECT_EQ(testing::ending_status([&] { write_snaka_pdt(*w.run, *w.checks); }), -1);
  ASSERT_EQ(w.captured.messages.size(), 1u);
  EXPECT_EQ(w.captured.messages[0].rfind("error|", 0), 0u);
  EXPECT_NE(w.captured.messages[0].find("SNAKA000.PZK"), std::string::npos);
}

}  // namespace
}  // namespace qdx::engine
