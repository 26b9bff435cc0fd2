// The fishing-port pressure diagrams branch by branch and one
// Tanimoto–Kojima case through the stage; fishing_hand_check.py beside this
// file works the numbers out from the published formulas.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/pressure/fishing_port_pressure.h"
#include "engine/pressure/haatsu_stage.h"
#include "engine/pressure/tests/distribution_fixture.h"

namespace qdx::engine {
namespace {

// Tide level 0, sea bottom -12, wall bottom -8, w0 10.1, T 8 s.
FishingWaveInput wave(double h_wave, double ground_d) {
  FishingWaveInput in;
  in.ground_level_h = -12.0;
  in.ground_level_d = ground_d;
  in.wave_period = 8.0;
  in.wave_h13 = h_wave;
  return in;
}

FishingPressureInput pressure(double crest) {
  FishingPressureInput in;
  in.wave_crest_level = crest;
  in.wall_bottom_level = -8.0;
  in.ground_level_h = -12.0;
  in.water_unit_weight = 10.1;
  in.alpha1 = 1.0;
  return in;
}

PressureDistribution crest_diagram(const FishingWaveInput& w, const FishingPressureInput& p, WaveSetup& s, int side = 0) {
  set_gyoko_wave_values(w, side, s, kRuleB);
  PressureDistribution d;
  if (side == 0) calc_gyoko_pressure(p, s, d, kRuleB);
  else calc_gyoko_trough(p, s, d, kRuleB);
  return d;
}

// H = 2, d = 9 > 2H: L 75.8, δ0 0.218, p1 20.958, p2 13.144, pu 16.449.
TEST(FishingStandingWave, PartialBreakingBandByTheCrest) {
  const Band head{1.0, 20.2, 0.0, 20.2, kUniformSegment}, mid{0.0, 20.2, -1.0, 20.2, kUniformSegment};
  const Band foot{-1.0, 20.307, -8.0, 15.749, kLinearSegment};
  struct Case {
    double crest;
    std::vector<Band> bands;
    int overtop;
  } cases[] = {
      {10.0, {{2.218, 0.0, 1.0, 11.509, kLinearSegment}, head, mid, foot}, 0},
      {2.0, {{2.0, 2.06, 1.0, 11.509, kLinearSegment}, head, mid, foot}, 1},
      {0.5, {{0.5, 20.2, 0.0, 20.2, kUniformSegment}, mid, foot}, 1},
      {-0.5, {{-0.5, 20.2, -1.0, 20.2, kUniformSegment}, foot}, 1},
      {-2.0, {{-2.0, 19.656, -8.0, 15.749, kLinearSegment}}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.crest);
    WaveSetup s;
    const PressureDistribution d = crest_diagram(wave(2.0, -9.0), pressure(c.crest), s);
    EXPECT_EQ(s.fishing_code, kStandingWave);
    EXPECT_DOUBLE_EQ(s.design_length, 75.8);
    EXPECT_DOUBLE_EQ(s.eta_top, 0.218);
    EXPECT_DOUBLE_EQ(s.p1, 20.958);
    EXPECT_DOUBLE_EQ(s.p2, 13.144);
    EXPECT_DOUBLE_EQ(s.p_partial, 20.2);
    EXPECT_DOUBLE_EQ(s.pu, 16.449);
    EXPECT_EQ(s.overtop_flag, c.overtop);
    expect_bands(d, c.bands, 1e-6);
  }
}

TEST(FishingStandingWave, WithoutPartialBreaking) {
  const Band foot{0.0, 20.958, -8.0, 15.749, kLinearSegment};
  struct Case {
    double crest;
    std::vector<Band> bands;
  } cases[] = {
      {10.0, {{2.218, 0.0, 0.0, 20.958, kLinearSegment}, foot}},
      {2.0, {{2.0, 2.06, 0.0, 20.958, kLinearSegment}, foot}},
      {-0.5, {{-0.5, 20.632, -8.0, 15.749, kLinearSegment}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.crest);
    FishingPressureInput p = pressure(c.crest);
    p.standing_partial_breaking = 1;
    WaveSetup s;
    expect_bands(crest_diagram(wave(2.0, -9.0), p, s), c.bands, 1e-6);
  }
}

TEST(FishingStandingWave, CrestAtThePressureTopTakesTheOvertoppingOption) {
  for (int option : {0, 1}) {
    FishingPressureInput p = pressure(2.218);
    p.crest_overtopping = option;
    WaveSetup s;
    crest_diagram(wave(2.0, -9.0), p, s);
    EXPECT_EQ(s.overtop_flag, option);
  }
}

TEST(FishingTrough, StandingWaveByTheCrest) {
  // H − δ0 = 1.782: p1 17.998 down to 1.782 below the tide level.
  const Band foot{-1.782, 17.998, -8.0, 15.044, kLinearSegment};
  struct Case {
    double crest;
    std::vector<Band> bands;
    int overtop;
  } cases[] = {
      {3.0, {{0.0, 0.0, -1.782, 17.998, kLinearSegment}, foot}, 0},
      {-0.2, {{-0.2, 2.02, -1.782, 17.998, kLinearSegment}, foot}, 1},
      {-2.5, {{-2.5, 17.656918, -8.0, 15.044, kLinearSegment}}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.crest);
    WaveSetup s;
    expect_bands(crest_diagram(wave(2.0, -9.0), pressure(c.crest), s, 1), c.bands, 1e-6);
    EXPECT_DOUBLE_EQ(s.p1, 17.998);
    EXPECT_NEAR(s.pu, 16.448854, 1e-6);  // kept unrounded
    EXPECT_EQ(s.overtop_flag, c.overtop);
  }
}

TEST(FishingTrough, BreakingWaveByTheCrestAndTheDepth) {
  const Band uniform{-2.0, 20.2, -8.0, 20.2, kUniformSegment};
  struct Case {
    double crest, wall_bottom;
    std::vector<Band> bands;
    int overtop;
  } cases[] = {
      {3.0, -8.0, {{0.0, 0.0, -2.0, 20.2, kLinearSegment}, uniform}, 0},
      {-1.0, -8.0, {{-1.0, 10.1, -2.0, 20.2, kLinearSegment}, uniform}, 1},
      {-3.0, -8.0, {{-3.0, 20.2, -8.0, 20.2, kUniformSegment}}, 1},
      {3.0, -1.5, {{0.0, 0.0, -1.5, 15.15, kLinearSegment}}, 0},  // a = 2 > D = 1.5
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.crest);
    FishingPressureInput p = pressure(c.crest);
    p.wall_bottom_level = c.wall_bottom;
    WaveSetup s;
    expect_bands(crest_diagram(wave(4.0, -6.0), p, s, 1), c.bands, 1e-6);
    EXPECT_DOUBLE_EQ(s.p_negative, 20.2);
    EXPECT_EQ(s.overtop_flag, c.overtop);
  }
}

TEST(FishingTrough, OtherFormulasAreNotCalculated) {
  FishingWaveInput w = wave(4.0, -6.0);
  w.along_wave = 1;
  WaveSetup s;
  EXPECT_EQ(crest_diagram(w, pressure(3.0), s, 1).count, 0);
  EXPECT_EQ(s.pu, 0.0);
}

TEST(FishingAlongWallWave, TopAndBottomOfTheBand) {
  FishingWaveInput w = wave(4.0, -6.0);
  w.along_wave = 1;
  const Band uniform{-1.0, 40.4, -8.0, 40.4, kUniformSegment};
  struct Case {
    double crest, sea_bottom;
    std::vector<Band> bands;
  } cases[] = {
      {3.0, -12.0, {{3.0, 0.0, -1.0, 40.4, kLinearSegment}, uniform}},
      {2.0, -12.0, {{2.0, 10.1, -1.0, 40.4, kLinearSegment}, uniform}},
      {3.0, -0.5, {{3.0, 0.0, -8.0, 35.35, kLinearSegment}}},  // sea bottom above level − a
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.crest);
    FishingPressureInput p = pressure(c.crest);
    p.ground_level_h = c.sea_bottom;
    WaveSetup s;
    expect_bands(crest_diagram(w, p, s), c.bands, 1e-6);
    EXPECT_EQ(s.fishing_code, kAlongWallWave);
    EXPECT_DOUBLE_EQ(s.p1, 40.4);
    EXPECT_DOUBLE_EQ(s.eta_top, 3.0);
    EXPECT_DOUBLE_EQ(s.pu, 40.4);
  }
}

TEST(FishingChamberAndSubmergedBreakwater, BandsByTheCrest) {
  struct Formula {
    int chamber, submerged, code;
    double p1;
  } formulas[] = {{1, 0, kWaterChamber, 52.52}, {0, 1, kSubmergedBreakwater, 40.4}};
  for (const Formula& f : formulas) {
    FishingWaveInput w = wave(4.0, -6.0);
    w.chamber_absorber_formula = f.chamber;
    w.submerged_breakwater_formula = f.submerged;
    const Band uniform{0.0, f.p1, -8.0, f.p1, kUniformSegment};
    struct Case {
      double crest;
      std::vector<Band> bands;
    } cases[] = {
        {6.0, {{4.0, 0.0, 0.0, f.p1, kLinearSegment}, uniform}},
        {2.0, {{2.0, f.p1 / 2.0, 0.0, f.p1, kLinearSegment}, uniform}},
        {-1.0, {{-1.0, f.p1, -8.0, f.p1, kUniformSegment}}},
    };
    for (const Case& c : cases) {
      SCOPED_TRACE(f.code * 100 + c.crest);
      WaveSetup s;
      expect_bands(crest_diagram(w, pressure(c.crest), s), c.bands, 1e-6);
      EXPECT_EQ(s.fishing_code, f.code);
      EXPECT_DOUBLE_EQ(s.p1, f.p1);
      EXPECT_DOUBLE_EQ(s.eta_top, 4.0);
      EXPECT_DOUBLE_EQ(s.pu, 40.4);
    }
  }
}

// h 15, h' 8, T 10 s, Hmax 8, β 0, λ computed; the uplift width is the
// Tanimoto–Kojima length, shorter than the 20 m base.
TEST(TanimotoKojima, SubmergedUprightPartMatchesTheHandCalculation) {
  auto run = std::make_unique<engine::Run>();
  auto out = std::make_unique<PressureResults>();
  DesignConditions& d = run->design;
  run->rounding = kRuleB;
  d.design_standard = 1;
  d.tanimoto_kojima = 1;
  d.case_switch[0][0] = kCaseStudied;
  WaveSlot& w = d.wave[0];
  w.ground_level_h = w.ground_level_hb = -15.0;
  w.wave_period = 10.0;
  w.wave_hmax = 8.0;
  w.lambda_mode = 1;
  d.common.ground_level_h2 = -8.0;
  d.common.ground_level_d = -5.0;
  run->wave_crest_level = 20.0;
  run->wall_bottom_level = -8.0;
  d.check_point_count = 1;
  CheckPoint& c = run->check_points[0];
  c.check_level = c.negative_level = c.front_toe[1] = c.rear_toe[1] = -8.0;
  c.check_x = c.negative_x = 10.0;
  c.rear_toe[0] = 20.0;
  calc_haatsu(*run, *out);
  const PressureTable& t = out->table[0];
  const WaveSetup& s = t.setup;
  EXPECT_EQ(s.formula_code, kTanimotoKojimaFormula);
  EXPECT_DOUBLE_EQ(s.design_length, 108.981);
  EXPECT_DOUBLE_EQ(s.lambda1, 0.989);
  EXPECT_EQ(s.lambda_range, 1);
  EXPECT_DOUBLE_EQ(s.eta_star, 11.868);
  EXPECT_DOUBLE_EQ(s.goda_alpha1, 0.801);
  EXPECT_DOUBLE_EQ(s.goda_alpha3, 0.848);
  EXPECT_EQ(s.tk_submerged, 1);
  EXPECT_DOUBLE_EQ(s.p1, 64.036);
  EXPECT_DOUBLE_EQ(s.p3, 54.303);
  EXPECT_DOUBLE_EQ(s.tk_length, 9.868);
  expect_bands(t.front, {{11.868, 0.0, 0.0, 64.036, kLinearSegment}, {0.0, 64.036, -8.0, 54.303, kLinearSegment}},
               1e-6);
  EXPECT_NEAR(t.point[0].sum_force, 853.346, 1e-9);
  EXPECT_NEAR(t.point[0].sum_moment, 6488.48, 1e-9);
  const UpliftRecord& u = t.uplift[0];
  EXPECT_DOUBLE_EQ(u.pu, 54.303);
  EXPECT_EQ(u.width_flag, 1);
  EXPECT_DOUBLE_EQ(s.tk_width, 9.868);
  EXPECT_DOUBLE_EQ(u.base_x2, 9.868);
  EXPECT_NEAR(u.sum_force, 267.931, 1e-9);
  EXPECT_NEAR(u.sum_moment, 1798.085, 1e-9);
}

}  // namespace
}  // namespace qdx::engine
