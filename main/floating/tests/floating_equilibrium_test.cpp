// Draught, displaced volume, second moment of the waterplane and the
// metacentric height, with values worked by hand.
#include <gtest/gtest.h>

#include <optional>

#include "main/floating/caisson_body.h"
#include "main/floating/displaced_volume.h"
#include "main/floating/draught.h"
#include "main/floating/floating_totals.h"
#include "main/floating/mat_and_load.h"
#include "main/floating/metacentric_height.h"
#include "main/floating/tests/caisson_fixture.h"

namespace qdx::floating {
namespace {

using testing::add_band;
using testing::caisson;
using testing::footed;
using testing::three_digits;

TEST(Draught, WeightCarriedByTheBodyPrism) {
  const struct {
    double W, Fo, Fm, B, L, w;
    int16_t option;
    double d;
  } cases[] = {
      {10100, 0, 0, 10, 10, 10.1, 0, 10.0},
      {10100, 1010, 1010, 10, 10, 10.1, 0, 9.0},  // the mat under the footing not considered
      {10100, 1010, 1010, 10, 10, 10.1, 1, 8.0},
      {10100, 0, 0, 0, 10, 10.1, 0, 0.0},  // B·L·w of 0: no draught
      {10100, 0, 0, 10, 0, 10.1, 1, 0.0},
      {10100, 0, 0, 10, 10, 0, 0, 0.0},
  };
  // Depth is the remaining weight over B·L·w: 10100/(10·10·10.1) = 10. Option 0 takes off only Fo,
  // giving (10100−1010)/1010 = 9, and option 1 takes off Fo and Fm, giving 8080/1010 = 8. A zero
  // product gives 0.
  for (const auto& c : cases) EXPECT_NEAR(funCalKissui(c.W, c.Fo, c.Fm, c.B, c.L, c.w, c.option), c.d, 1e-12);
}

TEST(Waterplane, SmallerPrincipalMoment) {
  // The smaller side is cubed whichever way round the sides are passed: 20·10³/12 = 1666.667 after
  // rounding to three decimals.
  EXPECT_DOUBLE_EQ(funCalNijiMoment(three_digits(), 10.0, 20.0), 1666.667);
  EXPECT_DOUBLE_EQ(funCalNijiMoment(three_digits(), 20.0, 10.0), 1666.667);
  EXPECT_DOUBLE_EQ(funCalNijiMoment(three_digits(), 6.0, 6.0), 108.0);  // 6⁴ / 12
}

SolidList mat_of(const data::CaissonBlockData& k, double t) {
  SolidList mat;
  // Thickness t and a unit weight of 10, summed so that the totals are ready for the
  // displaced-volume and buoyancy calls.
  subSetMatBuzai(k, mat, t, 10.0);
  subSumBuzai(three_digits(), mat);
  return mat;
}

TEST(DisplacedVolume, PartsByFootingType) {
  const SolidList no_mat;
  SolidList l;
  // The fourth argument is the mat list, the fifth the mat option and the sixth the unit weight.
  // Type 5 yields one prism centred at B/2 = 5 and at half the depth of 3.0.
  subSetFuryokuBuzai(footed(5), l, 3.0, no_mat, 0, 10.1);
  ASSERT_EQ(l.Count, 1);
  EXPECT_DOUBLE_EQ(l.CentreX[0], 5.0);
  EXPECT_DOUBLE_EQ(l.CentreY[0], 1.5);
  // The list is reused, and each call refills it. Type 1 centres the prism at 12/2 and counts the
  // footing and haunch parts twice.
  subSetFuryokuBuzai(footed(1), l, 3.0, no_mat, 1, 10.1);
  ASSERT_EQ(l.Count, 3);  // option 1 without a mat adds nothing
  EXPECT_DOUBLE_EQ(l.CentreX[0], 6.0);
  for (int i : {1, 2}) {
    EXPECT_EQ(l.Multiplier[i], 2);
    EXPECT_DOUBLE_EQ(l.CentreX[i], 6.0);
  }
  subSumBuzai(three_digits(), l);
  // 10·20·3 + 2·1·20·0.8 + 2·0.4·20·0.4/2 = 600 + 32 + 3.2
  EXPECT_NEAR(l.TotalVolume, 635.2, 1e-9);
  // The weight is the displaced volume times the unit weight of 10.1.
  EXPECT_NEAR(l.TotalWeight, 635.2 * 10.1, 1e-6);
  subSetFuryokuBuzai(footed(3), l, 3.0, no_mat, 0, 10.1);
  EXPECT_EQ(l.Multiplier[1], 1);
  // Type 3 keeps one footing from x 0 to 1, and its haunch triangle sits a third of its 0.4 width
  // in from the wall at x 1.
  EXPECT_DOUBLE_EQ(l.CentreX[1], 0.5);
  EXPECT_NEAR(l.CentreX[2], 1.0 - 0.4 / 3, 1e-12);
  subSetFuryokuBuzai(footed(7), l, 3.0, no_mat, 0, 10.1);
  EXPECT_DOUBLE_EQ(l.CentreX[0], 5.0);
  EXPECT_DOUBLE_EQ(l.Width[2], 1.0);
  EXPECT_NEAR(l.CentreX[2], 10.0 + 1.0 / 3, 1e-12);
}

TEST(DisplacedVolume, MatUnderTheFootingOnlyWithTheOption) {
  const data::CaissonBlockData k = footed(1);
  const SolidList mat = mat_of(k, 0.05);
  SolidList l;
  subSetFuryokuBuzai(k, l, 3.0, mat, 1, 10.1);
  // The fourth part is the mat under the two footings, 1.0 wide and 0.05 thick; the footing and
  // haunch parts above it rise by 0.05 (0.4 to 0.45).
  ASSERT_EQ(l.Count, 4);
  EXPECT_EQ(l.Name1[3], "摩擦増大    ");
  EXPECT_DOUBLE_EQ(l.Width[3], 1.0);
  EXPECT_DOUBLE_EQ(l.Height[3], 0.05);
  EXPECT_DOUBLE_EQ(l.CentreY[3], 0.025);
  EXPECT_EQ(l.Multiplier[3], 2);
  EXPECT_NEAR(l.CentreY[1], 0.4 + 0.05, 1e-12);
  EXPECT_NEAR(l.CentreY[2], 0.8 + 0.4 / 3 + 0.05, 1e-12);
  subSetFuryokuBuzai(k, l, 3.0, mat, 0, 10.1);
  ASSERT_EQ(l.Count, 3);
  EXPECT_DOUBLE_EQ(l.CentreY[1], 0.4);
  // Type 5 has no footing, so even option 1 adds no mat part.
  subSetFuryokuBuzai(footed(5), l, 3.0, mat_of(footed(5), 0.05), 1, 10.1);
  EXPECT_EQ(l.Count, 1);
}

TEST(FootingBuoyancy, TakenFromTheFootingPartsWhereverTheyStand) {
  // Footings 2 × 1.0 × 20 × 0.8 = 32 m³, haunches 2 × 0.4 × 20 × 0.4 / 2 =
  // 3.2 m³; the mat under them 2 × 1.0 × 0.05 × 20 = 2 m³.
  data::CaissonBlockData plain = footed(1);
  data::CaissonBlockData lowered =
      caisson({.footing_type = 1, .B = 10.0, .L = 20.0, .tf = 0.8, .f = 1.0, .hf = 0.4, .p = 0.4,
               .widths = {4.4, 4.4}});
  add_band(lowered, 0.6, 0.5, 0.3, 0.3, 0.2, true);
  // Both caissons have the same footings, so Fo = 35.2·10.1 and Fm = 2·10.1 must not depend on the
  // band or the chambers; an empty mat list gives Fm 0.
  for (const data::CaissonBlockData* k : {&plain, &lowered}) {
    SolidList body;
    subSetKesonBuzai(*k, body);
    subSumBuzai(three_digits(), body);
    const FootingBuoyancy b = footing_buoyancy(*k, body, mat_of(*k, 0.05), 10.1);
    EXPECT_NEAR(b.Fo, 35.2 * 10.1, 1e-9);
    EXPECT_NEAR(b.Fm, 2.0 * 10.1, 1e-9);
    const FootingBuoyancy none = footing_buoyancy(*k, body, SolidList{}, 10.1);
    EXPECT_EQ(none.Fm, 0.0);
  }
}

TEST(MetacentricHeight, NoDisplacedVolumeGivesNoValue) {
  // A caisson of width 0: no draught, nothing displaced, I / V undefined.
  const data::CaissonBlockData k = caisson({.B = 0, .L = 20.0, .s = 0, .widths = {0}});
  SolidList body;
  subSetKesonBuzai(k, body);
  subSumBuzai(three_digits(), body);
  FloatingTotals totals;
  const SolidList empty;
  subSumZentai(three_digits(), body, empty, empty, totals, empty, empty, empty);
  const double d = funCalKissui(totals.TotalWeight, 0, 0, 0, 20.0, 10.1, 0);
  SolidList displaced;
  subSetFuryokuBuzai(k, displaced, d, empty, 0, 10.1);
  subSumBuzai(three_digits(), displaced);
  EXPECT_EQ(displaced.TotalVolume, 0.0);
  EXPECT_FALSE(metacentric_height(funCalNijiMoment(three_digits(), 0, 20.0), displaced, totals).has_value());
}

TEST(MetacentricHeight, RadiusLessTheRiseOfGravityOverBuoyancy) {
  SolidList displaced;
  displaced.TotalVolume = 500.0;
  displaced.TotalCentreY = 1.5;
  FloatingTotals totals;
  totals.GravityY = 4.0;
  const std::optional<double> gm = metacentric_height(2000.0, displaced, totals);
  ASSERT_TRUE(gm.has_value());
  // I/V = 2000/500 = 4, less the rise of G above C, 4.0 − 1.5 = 2.5, gives 1.5.
  EXPECT_DOUBLE_EQ(*gm, 4.0 - 2.5);
  EXPECT_DOUBLE_EQ(required_metacentric_height(3.0), 0.15);
  EXPECT_TRUE(floats_stable(0.151, 0.15));
  EXPECT_FALSE(floats_stable(0.15, 0.15));  // strictly greater
}

}  // namespace
}  // namespace qdx::floating
