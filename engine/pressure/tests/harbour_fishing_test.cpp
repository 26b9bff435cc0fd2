// Tanimoto–Kojima, the wave trough and the fishing-port formulas.
#include <gtest/gtest.h>

#include "engine/pressure/fishing_port_pressure.h"
#include "engine/pressure/harbour_pressure.h"
#include "engine/pressure/pressure_fault.h"
#include "engine/pressure/tests/distribution_fixture.h"

namespace qdx::engine {
namespace {

// Fills a harbour wave setup with a fixed period, maximum height and levels, putting the ground
// under the upright part at −h2, so a negative h2 lifts that ground above zero. Pass the same h2
// to harbour_pressure so that the wall foot sits on this ground.
WaveSetup harbour_wave(double h2) {
  HarbourWaveInput in;
  in.ground_level_h = -10.0;
  in.ground_level_hb = -10.0;
  in.ground_level_h2 = -h2;
  in.ground_level_d = -6.0;
  in.wave_period = 8.0;
  in.wave_hmax = 4.0;
  WaveSetup s;
  set_kowan_wave_values(in, s, kRuleB);
  return s;
}

// The crest is at 10, and the wall bottom lies on the same ground −h2 used by harbour_wave, so the
// wall stands directly on it.
HarbourPressureInput harbour_pressure(double h2) {
  HarbourPressureInput in;
  in.wave_crest_level = 10.0;
  in.ground_level_h2 = -h2;
  in.wall_bottom_level = -h2;
  return in;
}

TEST(TanimotoKojima, UprightPartAboveTheTideLevel) {
  WaveSetup s = harbour_wave(-1.0);  // h' = -1: the upright part stands on a crown at +1
  PressureDistribution front;
  calc_tanimoto_kojima(harbour_pressure(-1.0), s, front, kRuleB);
  EXPECT_EQ(s.formula_code, 1);
  EXPECT_DOUBLE_EQ(s.eta_star, 6.0);        // 0.75 × 2 × 1 × 4
  // Worked through: −1 / 6 + 1 = 0.8333…, which is stored rounded to three places as 0.833.
  EXPECT_DOUBLE_EQ(s.goda_alpha3, 0.833);   // h' / η* + 1
  EXPECT_EQ(s.tk_submerged, 0);
  EXPECT_DOUBLE_EQ(s.tk_length, 5.0);       // 0.2 × 5² / 1
  // p3 is p1 scaled by that rounded factor and then rounded again by marume2, so the check repeats
  // the same rounding instead of taking a raw product.
  EXPECT_DOUBLE_EQ(s.p3, marume2(kRuleB, 0.833 * s.p1, 0.001, 0));
  EXPECT_DOUBLE_EQ(s.pu, s.p3);
  ASSERT_EQ(front.count, 1);
  // The single band runs from η* = 6 at its top down to the wall bottom at +1, and its lower end
  // carries p3.
  EXPECT_DOUBLE_EQ(front.z_top[0], 6.0);
  EXPECT_DOUBLE_EQ(front.z_bottom[0], 1.0);
  EXPECT_DOUBLE_EQ(front.p_bottom[0], s.p3);
}

TEST(TanimotoKojima, PressureTopAtOrBelowTheWallBottomLeavesNoPressure) {
  WaveSetup s = harbour_wave(-7.0);
  PressureDistribution front;
  calc_tanimoto_kojima(harbour_pressure(-7.0), s, front, kRuleB);
  EXPECT_DOUBLE_EQ(s.eta_star, 6.0);
  // The wall bottom is at +7, above the pressure top at η* = 6, so no band is appended even though
  // η* is still set.
  EXPECT_EQ(front.count, 0);
}

TEST(TanimotoKojima, ZeroSubmergedDepthIsAFault) {
  WaveSetup s = harbour_wave(0.0);
  PressureDistribution front;
  // Only a thrown PressureFault passes. A normal return reaches FAIL, and an exception of another
  // type escapes the catch and fails the test.
  try {
    calc_tanimoto_kojima(harbour_pressure(0.0), s, front, kRuleB);
    FAIL() << "no fault";
  } catch (const PressureFault& f) {
    EXPECT_EQ(f.kind(), PressureFaultKind::ZeroSubmergedDepth);
  }
}

TEST(HarbourTrough, SuctionRisesToHalfTheHeightBelowTheLevel) {
  WaveSetup s = harbour_wave(8.0);
  PressureDistribution front;
  calc_kowan_trough(harbour_pressure(8.0), s, front, kRuleB);
  EXPECT_DOUBLE_EQ(s.p_negative, 20.209);  // 5.05215 × 4
  // The wall bottom is at −8. A linear band runs from level 0 down to −2, which is half of the
  // maximum height 4, and a uniform band follows from −2 down to the wall bottom.
  ASSERT_EQ(front.count, 2);
  EXPECT_DOUBLE_EQ(front.z_top[0], 0.0);
  EXPECT_DOUBLE_EQ(front.z_bottom[0], -2.0);
  EXPECT_EQ(front.kind[0], kLinearSegment);
  EXPECT_DOUBLE_EQ(front.z_bottom[1], -8.0);
  EXPECT_EQ(front.kind[1], kUniformSegment);
}

// The ground is at −12 and H1/3 is 4, so 2H = 8 is the depth that the formula choice turns on. d
// is entered as a positive number and stored as −d.
FishingWaveInput fishing_wave(double d) {
  FishingWaveInput in;
  in.ground_level_h = -12.0;
  in.ground_level_d = -d;
  in.wave_period = 8.0;
  in.wave_h13 = 4.0;
  return in;
}

TEST(FishingPort, FormulaChoice) {
  struct Case {
    double d;
    int absorber_work, absorbing_block, side, trough_mode, along, expected;
  } cases[] = {
      {8.0, 0, 0, 0, 0, 0, kBreakingWave},       // d = 2H exactly
      {8.0002, 0, 0, 0, 0, 0, kStandingWave},    // just beyond 2H
      {6.0, 3, 0, 0, 0, 0, kAbsorberCover},      // cover used in the breaking zone
      {9.0, 3, 0, 0, 0, 0, kStandingWave},       // ... only there
      {6.0, 0, 1, 0, 0, 0, kAbsorbingBlock},
      {6.0, 1, 0, 0, 0, 1, kAbsorberCover},      // the unconditional cover comes first
      {6.0, 0, 0, 0, 0, 1, kAlongWallWave},
      {9.0, 0, 0, 1, 0, 1, kAlongWallWave},      // the trough keeps the option
      {9.0, 0, 0, 1, 1, 1, kStandingWave},       // unless it chooses by depth
  };
  // Each case starts from fresh input and a fresh setup, so nothing carries from one case to the
  // next. side goes to the call, not into the input.
  for (const Case& c : cases) {
    FishingWaveInput in = fishing_wave(c.d);
    in.absorber_work = c.absorber_work;
    in.absorbing_block_formula = c.absorbing_block;
    in.trough_mode = c.trough_mode;
    in.along_wave = c.along;
    WaveSetup s;
    set_gyoko_wave_values(in, c.side, s, kRuleB);
    EXPECT_EQ(s.fishing_code, c.expected) << "d " << c.d << " absorber " << c.absorber_work;
  }
}

TEST(FishingPort, BreakingWaveByTheAngleOfIncidence) {
  struct Case {
    double beta, p1;
  } cases[] = {{45.0, 48.48}, {44.9, 20.271}};  // 10.1 × 1.2 × 4; 10.1 × 1.0 × 4 × cos²44.9°
  for (const Case& c : cases) {
    WaveSetup s;
    // d = 6 lies under 2H = 8, which is the breaking-wave case. The expected p1 uses α2 at 45° and
    // α1·cos²β at 44.9°, following the worked products above.
    set_gyoko_wave_values(fishing_wave(6.0), 0, s, kRuleB);
    FishingPressureInput in;
    in.wave_crest_level = 3.0;
    in.wall_bottom_level = -8.0;
    in.ground_level_h = -12.0;
    in.alpha1 = 1.0;
    in.alpha2 = 1.2;
    in.incidence_angle = c.beta;
    PressureDistribution front;
    calc_gyoko_pressure(in, s, front, kRuleB);
    EXPECT_DOUBLE_EQ(s.p1, c.p1);
    EXPECT_DOUBLE_EQ(s.eta_top, 5.0);
    EXPECT_EQ(s.overtop_flag, 1);  // crest 3.0 below 0 + 5.0
    ASSERT_EQ(front.count, 1);
    EXPECT_DOUBLE_EQ(front.z_top[0], 3.0);
    EXPECT_DOUBLE_EQ(front.z_bottom[0], -8.0);
    EXPECT_EQ(front.kind[0], kUniformSegment);
    // pu does not change with the angle: both cases expect 1.25 × 10.1 × 4.
    EXPECT_DOUBLE_EQ(s.pu, 50.5);  // 1.25 × 10.1 × 4
  }
}

TEST(FishingPort, StandingWaveWithAZeroWaveLengthIsAFault) {
  FishingWaveInput wave = fishing_wave(9.0);
  wave.wave_period = 0.0;
  WaveSetup s;
  // A zero period leaves the setup with a zero design length and raises nothing here. The fault
  // only comes from the two pressure calculations that use that length.
  set_gyoko_wave_values(wave, 0, s, kRuleB);
  ASSERT_EQ(s.fishing_code, kStandingWave);
  EXPECT_DOUBLE_EQ(s.design_length, 0.0);
  FishingPressureInput in;
  in.wall_bottom_level = -8.0;
  in.ground_level_h = -12.0;
  PressureDistribution front;
  EXPECT_THROW(calc_gyoko_pressure(in, s, front, kRuleB), PressureFault);
  EXPECT_THROW(calc_gyoko_trough(in, s, front, kRuleB), PressureFault);
}

}  // namespace
}  // namespace qdx::engine
