// A box caisson floated through the whole calling order of one state and
// checked against its hand working (floating_hand_check.py beside this
// file): each value by its closed form and by the number worked out.
#include <gtest/gtest.h>

#include <optional>

#include "main/floating/caisson_body.h"
#include "main/floating/displaced_volume.h"
#include "main/floating/draught.h"
#include "main/floating/floating_calculation.h"
#include "main/floating/floating_totals.h"
#include "main/floating/mat_and_load.h"
#include "main/floating/metacentric_height.h"
#include "main/floating/tests/caisson_fixture.h"

namespace qdx::floating {
namespace {

using testing::caisson;
using testing::three_digits;

TEST(BoxCaisson, FloatsStableWithTheHandWorkedValues) {
  // Footing type 5, one chamber each way, no haunches, no top band.
  const double B = 16, L = 20, H = 10, F = 0.6, s = 0.4, e = 0.4, gamma = 24.0, w = 10.1;
  const data::CaissonBlockData box =
      caisson({.footing_type = 5, .B = B, .L = L, .H = H, .F = F, .s = s, .e = e, .widths = {B - 2 * s},
               .gamma = gamma});
  const data::RoundingSettings r = three_digits();

  FloatingCalculation calc;
  start_calculation(calc);
  subSetKesonBuzai(box, calc.BodyList);
  subSumBuzai(r, calc.BodyList);
  const double I = funCalNijiMoment(r, B, L);
  subSetMatBuzai(box, calc.MatList, 0, 0);
  subSumBuzai(r, calc.MatList);
  subSetNiniKaju(calc.LoadList, "", 0, 0, 0);
  FloatingTotals totals;
  subSumZentai(r, calc.BodyList, calc.BallastList, calc.Stabilizer1List, totals, calc.MatList,
               calc.Stabilizer2List, calc.LoadList);
  const FootingBuoyancy fb = footing_buoyancy(box, calc.BodyList, calc.MatList, w);
  // The symmetric calculation rounds the draught before it builds the
  // displaced volume.
  const double d = rounded(r, funCalKissui(totals.TotalWeight, fb.Fo, fb.Fm, B, L, w, 0));
  SolidList displaced;
  subSetFuryokuBuzai(box, displaced, d, calc.MatList, 0, w);
  subSumBuzai(r, displaced);
  const std::optional<double> gm = metacentric_height(I, displaced, totals);

  const double Hw = H - F;
  const double V_closed = B * L * F + 2 * s * L * Hw + 2 * (B - 2 * s) * e * Hw;
  EXPECT_NEAR(calc.BodyList.TotalVolume, V_closed, 1e-9);
  EXPECT_NEAR(calc.BodyList.TotalVolume, 456.704, 1e-9);
  EXPECT_NEAR(totals.TotalWeight, V_closed * gamma, 1e-6);
  EXPECT_NEAR(totals.TotalWeight, 10960.896, 1e-6);
  EXPECT_DOUBLE_EQ(totals.GravityX, B / 2);  // 8.000: the box is symmetric
  // KG = Σ W·y / W: slab at F/2, walls at F + Hw/2.
  const double KG_closed = (B * L * F * F / 2 + (V_closed - B * L * F) * (F + Hw / 2)) / V_closed;
  EXPECT_NEAR(totals.GravityY, KG_closed, 0.0005);
  EXPECT_DOUBLE_EQ(totals.GravityY, 3.198);
  EXPECT_NEAR(d, V_closed * gamma / (w * B * L), 0.0005);
  EXPECT_DOUBLE_EQ(d, 3.391);
  EXPECT_NEAR(displaced.TotalVolume, B * L * d, 1e-9);
  EXPECT_NEAR(displaced.TotalVolume, 1085.120, 1e-9);
  EXPECT_NEAR(displaced.TotalCentreY, d / 2, 0.0005);
  EXPECT_DOUBLE_EQ(displaced.TotalCentreY, 1.696);
  EXPECT_DOUBLE_EQ(displaced.TotalCentreX, B / 2);
  EXPECT_NEAR(I, L * B * B * B / 12, 0.0005);  // the smaller principal moment
  EXPECT_DOUBLE_EQ(I, 6826.667);
  ASSERT_TRUE(gm.has_value());
  EXPECT_NEAR(I / displaced.TotalVolume, (L * B * B * B / 12) / (B * L * d), 1e-6);  // BM = B²/(12·d)
  EXPECT_NEAR(I / displaced.TotalVolume, 6.291, 0.0005);
  EXPECT_NEAR(*gm, I / (B * L * d) - (KG_closed - d / 2), 0.002);
  EXPECT_NEAR(rounded(r, *gm), 4.789, 1e-9);
  const double required = rounded(r, required_metacentric_height(d));
  EXPECT_NEAR(required, 0.05 * d, 0.0005);
  EXPECT_DOUBLE_EQ(required, 0.170);
  EXPECT_TRUE(floats_stable(rounded(r, *gm), required));
}

}  // namespace
}  // namespace qdx::floating
