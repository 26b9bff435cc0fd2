// The friction-increasing mat, the arbitrary load and the totals of the
// floating body (worked in floating_hand_check.py).
#include <gtest/gtest.h>

#include "main/floating/floating_calculation.h"
#include "main/floating/floating_totals.h"
#include "main/floating/mat_and_load.h"
#include "main/floating/tests/caisson_fixture.h"

namespace qdx::floating {
namespace {

using testing::footed;
using testing::three_digits;

// Footing type 1 on a base 10 wide with footings 1.0 long gives a mat 12 = 10 + 2·1.0 wide; over a
// length of 20 at 0.05 thick that is 12 m³, and at 10 kN/m³ it weighs 120, centred at half its
// width and half its thickness.
TEST(FrictionMat, OnePartUnderTheWholeBase) {
  SolidList mat;
  // The third argument is the mat thickness and the fourth its unit weight.
  subSetMatBuzai(footed(1), mat, 0.05, 10.0);
  // Volume, Weight and the centres are only read after summing, but Width is already set by the
  // builder.
  subSumBuzai(three_digits(), mat);
  ASSERT_EQ(mat.Count, 1);
  EXPECT_DOUBLE_EQ(mat.Width[0], 12.0);
  EXPECT_DOUBLE_EQ(mat.Volume[0], 12.000);
  EXPECT_DOUBLE_EQ(mat.Weight[0], 120.000);
  EXPECT_DOUBLE_EQ(mat.CentreX[0], 6.000);
  EXPECT_DOUBLE_EQ(mat.CentreY[0], 0.025);
  // The padded names are compared byte for byte, so their trailing and leading spaces matter.
  EXPECT_EQ(mat.Name1[0], "摩擦増大    ");
  EXPECT_EQ(mat.Name2[0], "     マット ");
  const struct {
    int type;
    double width;
  } widths[] = {{2, 12.0}, {3, 11.0}, {4, 11.0}, {5, 10.0}, {6, 11.0}, {7, 11.0}};
  // The same list is rebuilt on each call without clearing, so Width[0] always comes from the
  // latest footing type.
  for (const auto& c : widths) {
    subSetMatBuzai(footed(c.type), mat, 0.05, 10.0);
    EXPECT_DOUBLE_EQ(mat.Width[0], c.width) << "type " << c.type;
  }
}

TEST(FrictionMat, NoThicknessOrNoUnitWeightMeansNoMat) {
  SolidList mat;
  subSetMatBuzai(footed(1), mat, 0.05, 10.0);
  // A thickness of 0 empties a list that the previous call had filled, so the builder resets Count
  // itself.
  subSetMatBuzai(footed(1), mat, 0, 10.0);
  EXPECT_EQ(mat.Count, 0);
  subSetMatBuzai(footed(1), mat, 0.05, 0);
  subSumBuzai(three_digits(), mat);
  EXPECT_EQ(mat.Count, 0);
  EXPECT_EQ(mat.TotalWeight, 0.0);
}

// The load is held only in the totals: Count stays 0, the moments are weight times position (50·2
// = 100, 50·3 = 150), and a weight of 0 clears the name and every total.
TEST(ArbitraryLoad, HeldInTheTotalsOrCleared) {
  SolidList load;
  subSetNiniKaju(load, "クレーン", 50.0, 2.0, 3.0);
  EXPECT_EQ(load.Count, 0);
  EXPECT_EQ(load.Name1[0], "クレーン");
  EXPECT_DOUBLE_EQ(load.TotalWeight, 50.0);
  EXPECT_DOUBLE_EQ(load.TotalMomentWx, 100.0);
  EXPECT_DOUBLE_EQ(load.TotalMomentWy, 150.0);
  EXPECT_DOUBLE_EQ(load.TotalCentreX, 2.0);
  EXPECT_DOUBLE_EQ(load.TotalCentreY, 3.0);
  subSetNiniKaju(load, "クレーン", 0.0, 2.0, 3.0);
  EXPECT_EQ(load.Name1[0], "");
  EXPECT_EQ(load.TotalWeight, 0.0);
  EXPECT_EQ(load.TotalMomentWx, 0.0);
}

// Body: one box 2 × 3 × 1 of 10 kN/m³ at (1.0, 0.5): 60 kN.
SolidList small_body() {
  SolidList body;
  // One part 2 wide, 3 long and 1 high, centred at (1.0, 0.5); its unit weight is set after
  // appending, before summing.
  append_part(body, {"x", "", 2.0, 3.0, 1.0, 1.0, 0.5, 1, 1, 0});
  body.UnitWeight[0] = 10.0;
  subSumBuzai(three_digits(), body);
  return body;
}

TEST(FloatingTotals, AMatRaisesEveryOtherComponent) {
  FloatingCalculation c;
  c.BodyList = small_body();
  subSetMatBuzai(footed(1), c.MatList, 0.05, 10.0);
  subSumBuzai(three_digits(), c.MatList);
  subSetNiniKaju(c.LoadList, "荷重", 50.0, 2.0, 3.0);
  FloatingTotals t;
  // The totals object is the fourth argument, between stabilizer 1 and the mat, and the six names
  // come out as body, ballast, stabilizer 1, stabilizer 2, mat, load.
  subSumZentai(three_digits(), c.BodyList, c.BallastList, c.Stabilizer1List, t, c.MatList, c.Stabilizer2List,
               c.LoadList);
  EXPECT_EQ(t.Name[0], "ケーソン      ");
  EXPECT_EQ(t.Name[1], "バラスト材    ");
  EXPECT_EQ(t.Name[2], "安定材        ");
  EXPECT_EQ(t.Name[3], "安定材２      ");
  EXPECT_EQ(t.Name[4], "摩擦増大マット");
  EXPECT_EQ(t.Name[5], "荷重");
  EXPECT_NEAR(t.CentreY[0], 0.55, 1e-12);
  EXPECT_DOUBLE_EQ(t.MomentWy[0], 33.0);
  EXPECT_NEAR(t.CentreY[5], 3.05, 1e-12);
  EXPECT_DOUBLE_EQ(t.MomentWy[5], 152.5);
  EXPECT_DOUBLE_EQ(t.CentreY[4], 0.025);  // the mat keeps its own
  EXPECT_DOUBLE_EQ(t.MomentWy[4], 3.0);
  EXPECT_NEAR(t.CentreY[1], 0.05, 1e-12);  // empty components are raised too
  EXPECT_EQ(t.MomentWy[1], 0.0);
  EXPECT_DOUBLE_EQ(t.TotalWeight, 230.0);
  EXPECT_DOUBLE_EQ(t.TotalMomentWx, 880.0);
  EXPECT_DOUBLE_EQ(t.TotalMomentWy, 188.5);
  EXPECT_DOUBLE_EQ(t.GravityX, 3.826);
  EXPECT_DOUBLE_EQ(t.GravityY, 0.820);
}

// 110 kN in all: Wx 60+100 = 160 gives 1.455, and Wy 30+150 = 180 gives 1.636.
TEST(FloatingTotals, WithoutMatTheListsAreTakenOver) {
  FloatingCalculation c;
  c.BodyList = small_body();
  subSetNiniKaju(c.LoadList, "荷重", 50.0, 2.0, 3.0);
  FloatingTotals t;
  subSumZentai(three_digits(), c.BodyList, c.BallastList, c.Stabilizer1List, t, c.MatList, c.Stabilizer2List,
               c.LoadList);
  EXPECT_DOUBLE_EQ(t.CentreY[0], 0.5);
  EXPECT_DOUBLE_EQ(t.MomentWy[0], 30.0);
  EXPECT_DOUBLE_EQ(t.MomentWy[5], 150.0);
  EXPECT_DOUBLE_EQ(t.GravityX, 1.455);
  EXPECT_DOUBLE_EQ(t.GravityY, 1.636);
}

TEST(FloatingTotals, NoWeightGivesGravityZero) {
  FloatingCalculation c;
  subSetNiniKaju(c.LoadList, "荷重", 0, 2.0, 3.0);
  FloatingTotals t;
  // Gravity is preset to 7 to show that a total weight of 0 writes 0 instead of dividing.
  t.GravityX = t.GravityY = 7;
  subSumZentai(three_digits(), c.BodyList, c.BallastList, c.Stabilizer1List, t, c.MatList, c.Stabilizer2List,
               c.LoadList);
  EXPECT_EQ(t.TotalWeight, 0.0);
  EXPECT_EQ(t.GravityX, 0.0);
  EXPECT_EQ(t.GravityY, 0.0);
  EXPECT_EQ(t.Name[5], "");
}

TEST(FloatingCalculation, StartEmptiesAllButTheLoad) {
  FloatingCalculation c;
  c.BodyList = small_body();
  c.BallastList = small_body();
  c.Stabilizer1List = small_body();
  c.Stabilizer2List = small_body();
  subSetMatBuzai(footed(1), c.MatList, 0.05, 10.0);
  subSetNiniKaju(c.LoadList, "荷重", 50.0, 2.0, 3.0);
  c.Control.BallastChamber = 2;
  c.Control.Pitch = 0.05;
  // Only the load list survives; the ballast chamber goes back to 0 and the pitch to 0.01.
  start_calculation(c);
  for (const SolidList* l : {&c.BodyList, &c.BallastList, &c.Stabilizer1List, &c.Stabilizer2List, &c.MatList}) {
    EXPECT_EQ(l->Count, 0);
    EXPECT_EQ(l->TotalWeight, 0.0);
  }
  EXPECT_DOUBLE_EQ(c.LoadList.TotalWeight, 50.0);
  EXPECT_EQ(c.Control.BallastChamber, 0);
  EXPECT_DOUBLE_EQ(c.Control.Pitch, 0.01);
}

}  // namespace
}  // namespace qdx::floating
