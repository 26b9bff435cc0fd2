// The dynamic-water-pressure CSV table: slots, design columns, records by
// column status, the deducted crown part and points without force.
#include <gtest/gtest.h>

#include "engine/pressure/dousui_outputs.h"
#include "engine/pressure/tests/haatsu_report_fixture.h"

namespace qdx::engine::testing {
namespace {

struct DousuiCsv : HaatsuReport {
  std::unique_ptr<DynamicPressureTable> table = std::make_unique<DynamicPressureTable>();

  DousuiCsv() {
    add_point(-6.0, -6.5);
    d.seismic_coefficient[0] = 0.15;
  }
  std::vector<std::string> csv() {
    write_dousui_csv(*run, *table);
    return lines("検討点毎の動水圧.CSV");
  }
};

// Point a carries no force; point b is wet on the sea face only.
void fill_side0(DynamicPressureRecord& r) {
  r.ground_level[0] = -8, r.ground_level[1] = -7;
  r.depth_H[0] = 9.5, r.depth_H[1] = 8.5;
  r.face_wet[0] = 1;
  r.ground_count = 2;
  r.foot_y[1][0] = 7.5, r.foot_p[1][0] = 12.5, r.face_P[1][0] = 62.5, r.face_hd[1][0] = 3;
  r.face_z[1][0] = -3, r.face_arm[1][0] = 3, r.face_moment[1][0] = 187.5;
  r.net_P[1] = 62.5, r.net_moment[1] = 187.5;
}

// The crown at +1.0 under water, both faces wet to the same depth.
void fill_side1(DynamicPressureRecord& r) {
  r.crown = 1.0;
  r.crown_submerged = 1;
  r.ground_count = 1;
  for (int k = 0; k < 2; ++k) {
    r.ground_level[k] = -8, r.depth_H[k] = 9.5, r.face_wet[k] = 1;
    r.crown_y[k] = 0.5, r.crown_p[k] = 2, r.crown_P[k] = 0.5, r.crown_hd[k] = 0.2, r.crown_z[k] = 1.3;
    r.crown_arm[1][k] = 7.3, r.crown_moment[1][k] = 3.65;
    r.foot_y[1][k] = 8, r.foot_p[1][k] = 10, r.face_P[1][k] = 50, r.face_hd[1][k] = 3.2;
    r.face_z[1][k] = -3.7, r.face_arm[1][k] = 2.8, r.face_moment[1][k] = 140;
  }
  r.net_P[1] = 99, r.net_moment[1] = 272.7;
}

TEST(DousuiCsv, NoStudiedSlotLeavesTheFileEmpty) {
  DousuiCsv r;
  EXPECT_TRUE(r.csv().empty());
  EXPECT_TRUE(r.dir.exists("検討点毎の動水圧.CSV"));
}

// Safety-factor method: the CSV still lists the design column whose factor
// differs, and skips the one whose factor equals the characteristic one.
TEST(DousuiCsv, ColumnsRecordsCrownPartAndSlotBelowTheWallBottom) {
  DousuiCsv r;
  r.d.partial_factor_method = 0;
  DynamicPressureTide& t = r.table->tide[0];
  t.tide_status = 1;
  t.column_status[0] = 4;
  t.coefficients[0].kd = 0.15;
  fill_side0(t.records[0][0]);
  fill_side1(t.records[0][1]);
  t.column_status[1] = 1;
  t.coefficients[1] = {0.15, 1.2, 0.18, 1};
  fill_side0(t.records[1][0]);
  t.column_status[2] = 1;  // same factor as the characteristic column
  t.coefficients[2] = {0.15, 1.0, 0.15, 0};
  t.coefficients[3].differs = 1;  // not computed
  r.table->tide[1].tide_status = 2;

  const std::vector<std::string> side0 = {
      ",,（港外）,地盤高,-8.000000,,水深Ｈ,9.500000,作用する",
      ",,（港内）,地盤高,-7.000000,,水深Ｈ,8.500000,作用しない",
      ",,通常作用",
      ",,港外・港内違う水深Ｈ",
      "",
      ",,,y,pdw,Pdw,Hdw,DL,Y,Pdw・Y",
      ",a点  -3.000m,作用せず",
      ",b点  -6.000m,港外,7.500000,12.500000,62.500000,3.000000,-3.000000,3.000000,187.500000",
      ",,港内,0.000000,0.000000,0.000000,0.000000,0.000000,0.000000,0.000000",
      ",,合計,,,62.500000,,,,187.500000"};
  const std::vector<std::string> side1 = {
      ",,（港外）,地盤高,-8.000000,,水深Ｈ,9.500000,作用する",
      ",,（港内）,地盤高,-8.000000,,水深Ｈ,9.500000,作用する",
      ",,天端を超えて作用",
      ",,港外・港内同じ水深Ｈ",
      "",
      ",静水面～天端面までの控除部分",
      ",Lv,,y,pdw,Pdw,Hdw,DL",
      ",1.000000,控除（港外）,0.500000,2.000000,0.500000,0.200000,1.300000",
      ",,控除（港内）,0.500000,2.000000,0.500000,0.200000,1.300000",
      "",
      ",,,y,pdw,Pdw,Hdw,DL,Y,Pdw・Y",
      ",a点  -4.000m,作用せず",
      ",b点  -6.500m,港外,8.000000,10.000000,50.000000,3.200000,-3.700000,2.800000,140.000000",
      ",,,,,0.500000,,,7.300000,3.650000",
      ",,港内,8.000000,10.000000,50.000000,3.200000,-3.700000,2.800000,140.000000",
      ",,,,,0.500000,,,7.300000,3.650000",
      ",,合計,,,99.000000,,,,272.700000"};
  std::vector<std::string> expected = {" H.W.L.  +1.500m ", ",【特性値】Khk = 0.150"};
  expected.insert(expected.end(), side0.begin(), side0.end());
  expected.insert(expected.end(), side1.begin(), side1.end());
  expected.push_back("");
  expected.push_back(",【滑動】Khd = 1.20×0.150 = 0.180");
  expected.insert(expected.end(), side0.begin(), side0.end());
  expected.push_back("");
  expected.push_back(" L.W.L.  -0.250m ");
  EXPECT_EQ(r.csv(), expected);
}

// Status 2 prints the side-1 record with the side-1 reference levels, and
// the other label style names the points by prefix and number.
TEST(DousuiCsv, HarbourSideRecordWithNumberedLabels) {
  DousuiCsv r;
  r.d.point_label_style = 1;
  DynamicPressureTide& t = r.table->tide[3];
  t.tide_status = 1;
  t.column_status[0] = 2;
  t.coefficients[0].kd = 0.15;
  fill_side0(t.records[0][1]);
  const std::vector<std::string> lines = r.csv();
  EXPECT_EQ(find_line(lines, ",Sec.1  -4.000m,作用せず"), 8);
  EXPECT_EQ(find_line(lines, ",Sec.2  -6.500m,港外,7.500000,12.500000,62.500000,3.000000,-3.000000,3.000000,187.500000"), 9);
  EXPECT_EQ(lines.front(), " 任意  +0.000m ");
}

}  // namespace
}  // namespace qdx::engine::testing
