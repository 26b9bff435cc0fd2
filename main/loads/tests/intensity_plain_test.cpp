// The intensity editor's arithmetic without a window: the band a level
// falls into, the sign table, the scales and layout, and the texts.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "main/loads/intensity_uplift.h"
#include "main/loads/intensity_view.h"

namespace qdx::loads {
namespace {

void set_row(data::PressureIntensity& c, int face, int row, double lu, double ll, double iu, double il) {
  c.band_level[static_cast<size_t>(face)][static_cast<size_t>(row)] = {lu, ll};
  c.band_intensity[static_cast<size_t>(face)][static_cast<size_t>(row)] = {iu, il};
  c.band_count[static_cast<size_t>(face)] = static_cast<int16_t>(std::max<int>(c.band_count[static_cast<size_t>(face)], row + 1));
}

double keep(double v) { return v; }

TEST(IntensityUplift, CrownAndBottomOfTheWorkedExampleOnTheFirstPushCase) {
  data::PressureIntensity c;
  set_row(c, 0, 0, 5.0, 0.0, 10.0, 20.0);
  c.point_uplift[0][1][1] = 7.0;  // no back rows: the harbour side stays
  // Crown at 2.5: 10 + (20 - 10) / (0 - 5) * (2.5 - 5) = 15, negated on a push case.
  ASSERT_TRUE(fill_uplift(c, 1, 1, 0, {2.5, 2.5}, keep).stored);
  EXPECT_DOUBLE_EQ(c.point_uplift[0][1][0], -15.0);
  EXPECT_DOUBLE_EQ(c.point_uplift[1][1][0], -15.0);
  EXPECT_DOUBLE_EQ(c.point_uplift[0][1][1], 7.0);
  // Bottom at the front toe 1.0: 10 + (-2) * (1 - 5) = 18, kept on a push case.
  ASSERT_TRUE(fill_uplift(c, 0, 1, 0, {1.0}, keep).stored);
  EXPECT_DOUBLE_EQ(c.point_uplift[0][0][0], 18.0);
}

TEST(IntensityUplift, BandSearchTakesTheFirstRowReachedAndExtendsItsLine) {
  data::PressureIntensity c;
  set_row(c, 0, 0, 10.0, 6.0, 0.0, 8.0);
  set_row(c, 0, 1, 4.0, 0.0, 4.0, 8.0);
  struct Case {
    double level;
    BandValue::Kind kind;
    int row;
    double value;
  };
  const Case cases[] = {
      {5.0, BandValue::Found, 1, 3.0},    // 4 + (8 - 4) / (0 - 4) * (5 - 4): the second row extended up
      {6.0, BandValue::Found, 0, 8.0},    // exactly on the first row's lower level
      {10.0, BandValue::Found, 0, 0.0},   // on the first row's upper level
      {10.5, BandValue::NoBand, -1, 0},   // above the first row
      {-0.5, BandValue::NoBand, -1, 0},   // below every row
  };
  for (const Case& k : cases) {
    const BandValue b = band_value(c, 0, k.level);
    EXPECT_EQ(b.kind, k.kind) << k.level;
    EXPECT_EQ(b.row, k.row) << k.level;
    if (k.kind == BandValue::Found) {
      EXPECT_NEAR(b.value, k.value, 1e-12) << k.level;
    }
  }
  EXPECT_EQ(band_value(data::PressureIntensity{}, 0, 1.0).kind, BandValue::NoBand);
}

TEST(IntensityUplift, PointsWithoutABandKeepTheirValues) {
  data::PressureIntensity c;
  set_row(c, 0, 0, 5.0, 0.0, 10.0, 20.0);
  c.point_uplift[0][0][0] = 3.0;
  c.point_uplift[1][0][0] = 4.0;
  ASSERT_TRUE(fill_uplift(c, 0, 0, 0, {6.0, -1.0}, keep).stored);
  EXPECT_DOUBLE_EQ(c.point_uplift[0][0][0], 3.0);
  EXPECT_DOUBLE_EQ(c.point_uplift[1][0][0], 4.0);
}

TEST(IntensityUplift, ARowWithEqualLevelsStopsTheCommandAndNamesItsFaceAndRow) {
  data::PressureIntensity c;
  set_row(c, 1, 0, 8.0, 5.0, 1.0, 2.0);
  set_row(c, 1, 1, 3.00005, 3.0, 1.0, 2.0);
  set_row(c, 0, 0, 5.0, 0.0, 10.0, 20.0);
  c.point_uplift[0][0][0] = 9.0;
  // At the toe level 3.0 the front gives 14, the back reaches its row 3.00005 .. 3.0.
  const UpliftFill f = fill_uplift(c, 0, 1, 0, {3.0}, keep);
  EXPECT_FALSE(f.stored);
  EXPECT_EQ(f.bad_face, 1);
  EXPECT_EQ(f.bad_row, 1);
  EXPECT_DOUBLE_EQ(c.point_uplift[0][0][0], 9.0);  // the front value found before is not stored either
}

TEST(IntensityUplift, SignTable) {
  struct Row {
    int kind, HtSw, case_no;
    bool sea, harbour;
  };
  const Row rows[] = {
      {1, 1, 0, true, false}, {1, 1, 1, false, true}, {1, 0, 2, true, false},
      {0, 1, 0, false, true}, {0, 1, 3, true, false}, {0, 0, 0, false, false}, {0, 0, 1, false, false},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(uplift_negated(r.kind, r.HtSw, r.case_no, 0), r.sea) << r.kind << r.HtSw << r.case_no;
    EXPECT_EQ(uplift_negated(r.kind, r.HtSw, r.case_no, 1), r.harbour) << r.kind << r.HtSw << r.case_no;
  }
}

TEST(IntensityUplift, RoundingIsAppliedBeforeTheSign) {
  data::PressureIntensity c;
  set_row(c, 0, 0, 3.0, 0.0, 0.0, 1.0);  // at 2.0 the line gives 1/3
  ASSERT_TRUE(fill_uplift(c, 1, 1, 0, {2.0}, [](double v) { return std::round(v * 1000) / 1000; }).stored);
  EXPECT_DOUBLE_EQ(c.point_uplift[0][1][0], -0.333);
}

class HatScale : public ::testing::Test {
 protected:
  HatScale() {
    set_row(cases[0], 0, 0, 8.0, -2.0, 20.0, -10.0);
    set_row(cases[1], 1, 0, 50.0, -50.0, 500.0, 500.0);  // back rows are not looked at
    cases[0].point_uplift[0][0][0] = 30.0;
    cases[3].point_uplift[5][1][1] = 900.0;  // beyond the points in use
    in.cases = &cases;
    in.extents = {0.0, 10.0, -10.0, 5.0};
    in.point_count = 1;
  }
  HatCases cases{};
  HatScaleInput in;
};

TEST_F(HatScale, TheLargestCaseRangeAndTheTallerOfHeightAndWidthSetTheScales) {
  double p = 0, l = 0;
  // Levels 8 .. -10 (18 m): 4230 / 18 = 235, below 4230 / 10 m of width.
  // Case 0 spans -10 .. 30 kN/m2 (its uplift included): 1530 / 40.
  EXPECT_DOUBLE_EQ(funCalcHatScale(in, 4230, 1530, p, l), -10.0);
  EXPECT_DOUBLE_EQ(p, 1530.0 / 40.0);
  EXPECT_DOUBLE_EQ(l, 235.0);
}

TEST_F(HatScale, WithoutValuesOrWallTheDefaultsHold) {
  HatCases empty{};
  in.cases = &empty;
  in.point_count = 0;
  in.extents = data::WallExtents{};  // 0 .. 10 wide, base 0, crest 10
  in.extents.wall_right = 0;
  double p = 0, l = 0;
  EXPECT_DOUBLE_EQ(funCalcHatScale(in, 3150, 1530, p, l), 0.0);
  EXPECT_DOUBLE_EQ(p, 153.0);
  EXPECT_DOUBLE_EQ(l, 315.0);
}

TEST_F(HatScale, TheFittedLayoutSplitsTheFreeWidthAndShrinksTheSectionToTheWall) {
  HatView v;
  subInitHatView(v, 0, 8340, 0, in);
  // Free width 8340 - (1530 + 1260 + 4230) = 1320, 660 each side; the wall is
  // 10 m × 235 = 2350 wide, so 1880 more goes to the margins.
  EXPECT_EQ(v.HatColW, (std::array<int, 7>{1600, 1530, 1260, 2350, 0, 0, 1600}));
  EXPECT_EQ(v.HatRowH, (std::array<int, 4>{720, 4230, 900, 540}));
  EXPECT_DOUBLE_EQ(v.HatYMin, -10.0);
  subInitHatView(v, 1, 9330, 0, in);
  // 9330 - 8010 = 1320 free; scale 3150 / 18 = 175, wall 1750 wide: +700.
  EXPECT_EQ(v.HatColW, (std::array<int, 7>{1360, 1530, 900, 1750, 900, 1530, 1360}));
  EXPECT_EQ(v.HatRowH, (std::array<int, 4>{540, 3150, 900, 360}));
}

TEST_F(HatScale, AZoomStepGrowsTheSectionUntilItNoLongerFits) {
  HatView v;
  subInitHatView(v, 0, 8340, 0, in);
  ASSERT_TRUE(zoom_hat_view(v, in.extents));
  EXPECT_DOUBLE_EQ(v.HatScaleL, 235.0 * 1.25);
  EXPECT_EQ(v.HatColW[3], 2937);  // trunc(10 × 293.75)
  EXPECT_EQ(v.HatColW[0], 1306);  // 1600 - 587 / 2 = 1306.5, halves to even
  EXPECT_EQ(v.HatColW[6], 1306);
  v.HatScaleL = 3276.8;
  const HatView before = v;
  EXPECT_FALSE(zoom_hat_view(v, in.extents));  // 40960 twips would not fit
  EXPECT_EQ(v.HatColW, before.HatColW);
  EXPECT_DOUBLE_EQ(v.HatScaleL, before.HatScaleL);
}

TEST(IntensityTexts, TabCaptionsAndCheckPointLabels) {
  EXPECT_EQ(hat_tab_caption(0, 0, "H.W.L.", 1.5), "H.W.L. +1.500m 波の山");
  EXPECT_EQ(hat_tab_caption(0, 1, "L.W.L.", 0.0), "L.W.L. 0.000m 波の谷");
  EXPECT_EQ(hat_tab_caption(1, 4, "H.H.W.L.", 2.25), "H.H.W.L. +2.250m 押し波");
  EXPECT_EQ(hat_tab_caption(1, 7, "", -0.5), " -0.500m 引き波");
  data::CheckPoint used;
  used.point_number = 0;
  used.point_y[0] = -5.0;
  EXPECT_EQ(yat_point_label(0, 0, used), "a点 ( -5.000m)");
  used.point_y[0] = -12.5;
  EXPECT_EQ(yat_point_label(1, 1, used), "Sec.2 (-12.500m)");
  EXPECT_EQ(yat_point_label(2, 0, data::CheckPoint{}), "c");
  EXPECT_EQ(yat_point_label(2, 1, data::CheckPoint{}), "Sec.3");
  EXPECT_EQ(knt_point_name(1, 0), "b点");
  EXPECT_EQ(knt_point_name(0, 1), "Sec.1");
}

}  // namespace
}  // namespace qdx::loads
