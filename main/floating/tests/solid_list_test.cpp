// Reduction of a list of parts to volumes, weights, moments and a centre.
#include <gtest/gtest.h>

#include "main/floating/solid_list.h"
#include "main/floating/tests/caisson_fixture.h"

namespace qdx::floating {
namespace {

using testing::three_digits;

SolidList one_part(double w, double l, double h, int divisor, int multiplier, double x, double y, double gamma) {
  SolidList list;
  append_part(list, {"a", "b", w, l, h, x, y, static_cast<int16_t>(multiplier), static_cast<int16_t>(divisor), 0});
  list.UnitWeight[0] = gamma;
  return list;
}

TEST(SolidList, EmptyListSumsToZeros) {
  SolidList l;
  l.TotalVolume = l.TotalWeight = l.TotalMomentWx = l.TotalMomentWy = 5;
  l.TotalCentreX = l.TotalCentreY = 5;
  subSumBuzai(three_digits(), l);
  EXPECT_EQ(l.TotalVolume, 0.0);
  EXPECT_EQ(l.TotalWeight, 0.0);
  EXPECT_EQ(l.TotalMomentWx, 0.0);
  EXPECT_EQ(l.TotalMomentWy, 0.0);
  EXPECT_EQ(l.TotalCentreX, 0.0);
  EXPECT_EQ(l.TotalCentreY, 0.0);
}

TEST(SolidList, PartsWithoutCopiesHaveNoWeightAndCentreZero) {
  SolidList l = one_part(1.0, 12.0, 0.8, 1, 0, 6.0, 0.4, 24.0);
  subSumBuzai(three_digits(), l);
  EXPECT_EQ(l.Volume[0], 0.0);
  EXPECT_EQ(l.TotalWeight, 0.0);
  EXPECT_EQ(l.TotalCentreX, 0.0);
  EXPECT_EQ(l.TotalCentreY, 0.0);
}

TEST(SolidList, TriangularPrismAndItsDeduction) {
  // 2.0 × 3.0 × 0.5 / 2 × 2 = 3.0 m³, 30 kN at 10 kN/m³.
  SolidList l = one_part(2.0, 3.0, 0.5, 2, 2, 1.0, 0.5, 10.0);
  subSumBuzai(three_digits(), l);
  EXPECT_DOUBLE_EQ(l.Volume[0], 3.000);
  EXPECT_DOUBLE_EQ(l.Weight[0], 30.000);
  SolidList deducted = one_part(2.0, 3.0, 0.5, -2, 2, 1.0, 0.5, 10.0);
  subSumBuzai(three_digits(), deducted);
  EXPECT_DOUBLE_EQ(deducted.Volume[0], -3.000);
  EXPECT_DOUBLE_EQ(deducted.Weight[0], -30.000);
  // A box of 6 m³ at (1, 1) less the prism at (3, 0.5): 3 m³, 30 kN,
  // Σ W·x = 60 − 90, Σ W·y = 60 − 15.
  SolidList both = one_part(2.0, 3.0, 0.5, 1, 2, 1.0, 1.0, 10.0);
  append_part(both, {"c", "d", 2.0, 3.0, 0.5, 3.0, 0.5, 2, -2, 0});
  both.UnitWeight[1] = 10.0;
  subSumBuzai(three_digits(), both);
  EXPECT_DOUBLE_EQ(both.TotalVolume, 3.0);
  EXPECT_DOUBLE_EQ(both.TotalWeight, 30.0);
  EXPECT_DOUBLE_EQ(both.TotalMomentWx, -30.0);
  EXPECT_DOUBLE_EQ(both.TotalCentreX, -1.0);
  EXPECT_DOUBLE_EQ(both.TotalCentreY, 1.5);
}

TEST(SolidList, CentresAndValuesAreRoundedByTheDocumentsDigits) {
  SolidList l = one_part(1.2344, 1.0, 1.0, 1, 1, 1.23456, 0.0126, 1.0);
  subSumBuzai(three_digits(), l);
  EXPECT_DOUBLE_EQ(l.Volume[0], 1.234);
  EXPECT_DOUBLE_EQ(l.CentreX[0], 1.235);
  EXPECT_DOUBLE_EQ(l.CentreY[0], 0.013);
  SolidList two = one_part(1.2344, 1.0, 1.0, 1, 1, 1.23456, 0.0126, 1.0);
  data::RoundingSettings r = three_digits();
  r.rounding_digits = 1;
  subSumBuzai(r, two);
  EXPECT_DOUBLE_EQ(two.Volume[0], 1.23);
  EXPECT_DOUBLE_EQ(two.CentreX[0], 1.23);
  EXPECT_DOUBLE_EQ(two.CentreY[0], 0.01);
}

TEST(SolidList, AFullListRefusesAPart) {
  SolidList l;
  for (int i = 0; i < kSolidParts; ++i) ASSERT_TRUE(append_part(l, {"x", "", 1, 1, 1, 0, 0, 1, 1, 0}));
  EXPECT_FALSE(append_part(l, {"y", "", 1, 1, 1, 0, 0, 1, 1, 0}));
  EXPECT_EQ(l.Count, kSolidParts);
  EXPECT_EQ(l.Name1[kSolidParts - 1], "x");
}

TEST(SolidList, ClearedListIsEmptyWithDivisorsOne) {
  SolidList l = one_part(2.0, 3.0, 0.5, 2, 2, 1.0, 0.5, 10.0);
  subSumBuzai(three_digits(), l);
  subClearBuzai(l);
  EXPECT_EQ(l.Count, 0);
  EXPECT_EQ(l.Name1[0], "");
  EXPECT_EQ(l.Divisor[0], 1);
  EXPECT_EQ(l.Divisor[kSolidParts - 1], 1);
  EXPECT_EQ(l.Multiplier[0], 0);
  EXPECT_EQ(l.Volume[0], 0.0);
  EXPECT_EQ(l.TotalWeight, 0.0);
}

}  // namespace
}  // namespace qdx::floating
