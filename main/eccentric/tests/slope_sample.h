// A small breakwater section worked by hand for the slope-stability
// exports. The wall base runs at -5 from the negative check point (0, -5)
// to the check point (10, -5), B = 10. The rubble mound has its top at the
// base level on both sides and its bottom at -8: sea berm 3 and slope 1:2,
// harbour berm 4 and slope 1:1.5; no toe blocks.
//
// Side 0 (pattern 0, 2b' = 6): strip 4..10, K2 = (4, -5). Slope feet:
// K4 = (-3 - 6, -8), K8 = (14 + 4.5, -8). Centre through K2 and K8:
// xc = (4 + 3·18.5)/4 = 14.875 -> 14 (nearest even); yc = -6.5 + 14.5²/12
// = 11.02 -> 10 (down); range x 10..18 (not left of the strip's end 10),
// y 6..14. Harbour end: 18 + 1.5·14 = 39 < 18.5 + 50, so 68.5 -> 70.
// R = |(18, 6) - (4, -5)| = 17.80; 6 - 1.5 R = -20.7 -> -20, above -8 - 50,
// so -58 -> -60. Sea end: -9 - 50 = -59 -> -60.
//
// Side 1 (pattern 1, 2b' = 6): strip 0..6, K2 = (6, -5). Centre through K2
// and K4: xc = (6 - 27)/4 = -5.25 -> -6; yc = -6.5 + 15²/12 = 12.25 -> 12;
// range x -10..-2, y 8..16. Sea end: -10 - 1.5·16 = -34, within 50 of
// -9: -59 -> -60. R = |(-10, 8) - (6, -5)| = 20.62; 8 - 1.5 R = -22.9 ->
// -22, raised to -58 -> -60. Harbour end: 68.5 -> 70.
#pragma once

#include "main/eccentric/slope_model.h"

namespace qdx::eccentric::testing {

inline MoundSoilData sample_mound() {
  MoundSoilData m{};
  m[BermWidthSea] = 3;
  m[SlopeSea] = 2;
  m[BermWidthHarbour] = 4;
  m[SlopeHarbour] = 1.5;
  m[WallBaseLevel] = -5;
  m[RubblePhi] = 40;
  m[RubbleGammaSat] = 20;
  m[RubbleGammaWet] = 18;
  m[RubbleCohesion] = 1.5;
  m[RubbleCohesionGradient] = 0.25;
  m[BearingPhi] = 30;
  m[BearingGammaSat] = 19;
  m[BearingGammaWet] = 17;
  m[BearingCohesion] = 5;
  m[BearingCohesionGradient] = 0.5;
  m[RubbleTopSea] = -5;
  m[RubbleBottomSea] = -8;
  m[RubbleTopHarbour] = -5;
  m[RubbleBottomHarbour] = -8;
  m[ToeBlockGamma] = 22.6;
  m[RubbleGammaSub] = 10;
  m[BearingGammaSub] = 9;
  return m;
}

inline constexpr double kX0 = 10, kY0 = -5, kX1 = 0, kY1 = -5, kB = 10;

}  // namespace qdx::eccentric::testing
