// The wave-pressure CSV table: distributions, pieces and resultants per
// check point, and the design values of the wave force.
#include <gtest/gtest.h>

#include "engine/pressure/tests/haatsu_report_fixture.h"

namespace qdx::engine::testing {
namespace {

// A crest case with a second check point at -6 m beside the fixture's -3 m one, so the file has an
// a row and a b row; point a carries the pieces, and point b only its resultants and design
// totals.
TEST(HaatsuCsv, WaveCrestCaseInFull) {
  HaatsuReport r;
  r.add_point(-6.0, -6.5);
  r.study(0, 0);
  const double factors[4] = {1.1, 1.2, 0.95, 1.0};
  // Columns 1 to 4 of row 1 print in order as the factors of the sliding, overturning, mean and
  // bearing groups, the same at both points.
  for (int c = 0; c < 4; ++c) r.d.partial_factor[1][1 + c] = factors[c];
  PressureTable& t = r.wave(0, 0);
  append_segment(t.front, {2.0, 0.0, -3.0, 40.0, kLinearSegment});
  append_segment(t.front, {-3.0, 40.0, -6.0, 40.0, kUniformSegment});
  // owner prints under KntNo, while the kind column shows 3 for the linear segment and 4 for the
  // uniform one.
  t.front.owner[0] = 0;
  t.front.owner[1] = 1;
  PointResultant& a = t.point[0];
  a.piece_count = 2;
  // In the piece rows the linear kind prints as 0.5 and the uniform one as 1.0; 0.5·40·5 = 100 and
  // 100·1.667 = 166.7 keep the row consistent.
  a.piece_number[0] = 1, a.piece_kind[0] = kLinearSegment, a.piece_pressure[0] = 40, a.piece_height[0] = 5;
  a.piece_force[0] = 100, a.piece_arm[0] = 1.667, a.piece_moment[0] = 166.7;
  a.piece_number[1] = 2, a.piece_kind[1] = kUniformSegment;
  // level_drop and transfer_moment get a row of their own under point a: 100·3.0 = 300.
  a.sum_force = 100, a.sum_moment = 166.7, a.level_drop = 3.0, a.transfer_moment = 300;
  t.point[1].sum_force = 220, t.point[1].sum_moment = 960.1;
  ForceTotals& base = r.checks->cases[0].totals[1];
  const double ph[5] = {220, 242, 264, 209, 220}, m[5] = {960.1, 1056.11, 1152.12, 912.095, 960.1};
  // totals[1] feeds row b. Entry 0 is the characteristic PHk, and entries 1 to 4 are the design
  // values: 220·1.1 = 242, ·1.2 = 264, ·0.95 = 209, ·1.0 = 220. Row a has no totals and prints
  // zeros beside its factors.
  for (int e = 0; e < 5; ++e) base.ph[e] = ph[e], base.ph_moment[e] = m[e];
  const std::vector<std::string> expected = {
      "H.W.L.  +1.500m 波圧時－波の山作用",
      ",【波圧強度 - 前面】",
      ",,3or4,KntNo,Lv,p",
      ",0,3,0,2.000,0.000",
      ",  ,  ,  ,-3.000,40.000",
      ",1,4,1,-3.000,40.000",
      ",  ,  ,  ,-6.000,40.000",
      "",
      ",【波圧強度 - 背面】",
      ",,3or4,KntNo,Lv,p",
      "",
      ",【波圧合力およびモーメント】",
      ",no,,p,h,P,y,M",
      ",1,0.5,40.000,5.000,100.000,1.667,166.700",
      ",2,1.0,0.000,0.000,0.000,0.000,0.000",
      ",a点< -3.000m 面>,,,,100.000,,166.700",
      ",,,,,,3.000,300.000",
      ",b点< -6.000m 面>,,,,220.000,,960.100",
      "",
      ",,特性値,,滑動,,,転倒,,,平均値,,,支持力",
      ",,PHk,PHk・y,γPH,PHd,PHd・y,γPH,PHd,PHd・y,μPH/PHk,PH,PH・y,γPH,PHd,PHd・y",
      ",a点< -3.000m 面>,0.000,0.000,1.100,0.000,0.000,1.200,0.000,0.000,0.950,0.000,0.000,1.000,0.000,0.000",
      ",b点< -6.000m 面>,220.000,960.100,1.100,242.000,1056.110,1.200,264.000,1152.120,0.950,209.000,912.095,"
      "1.000,220.000,960.100",
      "",
      ""};
  EXPECT_EQ(r.pressure_csv(), expected);
}

// Of the four studied patterns of slot 0, only two get the vertical table, and the push case's
// table lies between the push and pull headings.
TEST(HaatsuCsv, VerticalTableForCrestAndPushCasesWithAnUpperSlopedPart) {
  HaatsuReport r;
  r.d.upper_slope_formula = 1;
  for (int p : {0, 1, 4, 5}) r.study(0, p);
  r.d.partial_factor[2][9] = 1.3;  // the sliding factor of PV in the tsunami situation
  // PVd prints the 13.0 set here although PVk stays 0, and 1.3 fills the first γPV column of row
  // a.
  r.checks->cases[4].totals[0].pv[1] = 13.0;
  const std::vector<std::string> lines = r.pressure_csv();
  const char* vertical_head = ",,PVk,PVk・x,γPV,PVd,PVd・x,γPV,PVd,PVd・x,μPV/PVk,PV,PV・x,γPV,PVd,PVd・x";
  EXPECT_EQ(count_line(lines, vertical_head), 2);
  const int push = find_line(lines, "H.W.L.  +1.500m 津波時－押し波作用");
  const int pull = find_line(lines, "H.W.L.  +1.500m 津波時－引き波作用");
  ASSERT_GT(push, find_line(lines, "H.W.L.  +1.500m 波圧時－波の谷作用"));
  ASSERT_GT(pull, push);
  EXPECT_GT(find_line(lines, vertical_head, push), push);
  EXPECT_LT(find_line(lines, vertical_head, push), pull);
  EXPECT_GE(find_line(lines,
                      ",a点< -3.000m 面>,0.000,0.000,1.300,13.000,0.000,0.000,0.000,0.000,0.000,0.000,0.000,0.000,"
                      "0.000,0.000",
                      push),
            0);
}

// Patterns 2 and 3 carry no wave or tsunami pressure, so the file reads back with no lines.
TEST(HaatsuCsv, NoStudiedWaveOrTsunamiCaseGivesAnEmptyFile) {
  HaatsuReport r;
  r.study(0, 2);
  r.study(0, 3);
  EXPECT_TRUE(r.pressure_csv().empty());
}

}  // namespace
}  // namespace qdx::engine::testing
