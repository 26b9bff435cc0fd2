// The Goda-type pressure against a hand calculation from the published
// formulas; goda_hand_check.py beside this file works the numbers out.
#include <gtest/gtest.h>

#include "engine/pressure/harbour_pressure.h"
#include "engine/pressure/level_split.h"
#include "engine/pressure/pressure_fault.h"
#include "engine/pressure/pressure_finite.h"
#include "engine/pressure/pressure_integration.h"
#include "engine/pressure/pressure_reduction.h"
#include "engine/pressure/tests/distribution_fixture.h"

namespace qdx::engine {
namespace {

struct GodaCase {
  HarbourWaveInput wave;
  HarbourPressureInput pressure;
  PressureCheckPoints points;
};

PressureCheckPoint check_at(double level) {
  PressureCheckPoint p;
  p.check_level = p.negative_level = p.front_toe_y = p.rear_toe_y = level;
  p.check_x = p.negative_x = 10.0;
  p.rear_toe_x = 20.0;
  return p;
}

GodaCase non_breaking_case() {
  GodaCase c;
  c.wave.tide_level = 2.0;
  c.wave.ground_level_h = -18.0;
  c.wave.ground_level_hb = -20.0;
  c.wave.ground_level_h2 = -12.0;
  c.wave.ground_level_d = -10.0;
  c.wave.wave_period = 12.0;
  c.wave.wave_hmax = 10.0;
  c.pressure.tide_level = 2.0;
  c.pressure.wave_crest_level = 8.0;
  c.pressure.ground_level_h2 = -12.0;
  c.pressure.wall_bottom_level = -12.0;
  c.pressure.incidence_angle = 15.0;
  c.pressure.lambda_values[0] = c.pressure.lambda_values[1] = c.pressure.lambda_values[2] = 1.0;
  c.points.count = 1;
  c.points.point[0] = check_at(-12.0);
  return c;
}

GodaCase impulsive_case() {
  GodaCase c;
  c.wave.tide_level = 0.0;
  c.wave.ground_level_h = -15.0;
  c.wave.ground_level_hb = -16.0;
  c.wave.ground_level_h2 = -8.0;
  c.wave.ground_level_d = -5.0;
  c.wave.wave_period = 10.0;
  c.wave.wave_hmax = 8.0;
  c.pressure.tide_level = 0.0;
  c.pressure.wave_crest_level = 20.0;
  c.pressure.ground_level_h2 = -8.0;
  c.pressure.wall_bottom_level = -8.0;
  c.pressure.incidence_angle = 0.0;
  c.pressure.lambda_values[0] = c.pressure.lambda_values[1] = c.pressure.lambda_values[2] = 1.0;
  c.pressure.impulsive_breaking = 1;
  c.pressure.mound_shoulder_width = 10.0;
  c.points.count = 2;
  c.points.point[0] = check_at(-3.0);
  c.points.point[1] = check_at(-8.0);
  return c;
}

// The harbour pipeline of one wave-crest table without reduction.
PressureTable run_goda(const GodaCase& c) {
  PressureTable t;
  set_kowan_wave_values(c.wave, t.setup, kRuleB);
  calc_goda_pressure(c.pressure, t.setup, t.front, kRuleB);
  insert_check_levels(t.front, c.points, kRuleB);
  reduce_wave_pressure(t.front, PressureReduction{}, kRuleB);
  assign_check_points(t.front, t.back, c.points);
  integrate_pressure(0, t.front, t.back, c.points, t.point, kRuleB);
  return t;
}

void expect_front(const PressureDistribution& d, std::initializer_list<std::pair<double, double>> points) {
  ASSERT_EQ(d.count + 1, static_cast<int>(points.size()));
  int k = 0;
  for (auto [z, p] : points) {
    if (k < d.count) {
      EXPECT_NEAR(d.z_top[k], z, 1e-9) << "segment " << k;
      EXPECT_NEAR(d.p_top[k], p, 1e-9) << "segment " << k;
    }
    if (k > 0) {
      EXPECT_NEAR(d.z_bottom[k - 1], z, 1e-9) << "segment " << k - 1;
      EXPECT_NEAR(d.p_bottom[k - 1], p, 1e-9) << "segment " << k - 1;
    }
    ++k;
  }
}

TEST(GodaPressure, NonBreakingWaveMatchesTheHandCalculation) {
  const PressureTable t = run_goda(non_breaking_case());
  const WaveSetup& s = t.setup;
  EXPECT_DOUBLE_EQ(s.design_length, 152.265);
  EXPECT_DOUBLE_EQ(s.eta_star, 14.744);
  EXPECT_DOUBLE_EQ(s.goda_alpha1, 0.816);
  EXPECT_DOUBLE_EQ(s.goda_alpha2, 0.105);
  EXPECT_DOUBLE_EQ(s.goda_alpha3, 0.815);
  EXPECT_DOUBLE_EQ(s.alpha_star, 0.105);
  EXPECT_DOUBLE_EQ(s.alpha_i, 0.0);
  EXPECT_DOUBLE_EQ(s.p1, 90.777);
  EXPECT_DOUBLE_EQ(s.p2, 66.732);
  EXPECT_DOUBLE_EQ(s.p3, 73.983);
  EXPECT_DOUBLE_EQ(s.pu, 66.053);
  EXPECT_EQ(s.overtop_flag, 1);  // the crest 8.0 lies below level + η*
  expect_front(t.front, {{8.0, 53.836}, {2.0, 90.777}, {-12.0, 73.983}});
  EXPECT_NEAR(t.point[0].sum_force, 1587.159, 1e-9);
  EXPECT_NEAR(t.point[0].sum_moment, 15611.943, 1e-9);
}

TEST(GodaPressure, ImpulsiveBreakingMatchesTheHandCalculation) {
  const PressureTable t = run_goda(impulsive_case());
  const WaveSetup& s = t.setup;
  EXPECT_DOUBLE_EQ(s.design_length, 108.981);
  EXPECT_DOUBLE_EQ(s.eta_star, 12.0);
  EXPECT_DOUBLE_EQ(s.goda_alpha1, 0.801);
  EXPECT_DOUBLE_EQ(s.goda_alpha2, 0.587);
  EXPECT_DOUBLE_EQ(s.goda_alpha3, 0.848);
  EXPECT_DOUBLE_EQ(s.bm_ratio, 0.092);
  EXPECT_DOUBLE_EQ(s.depth_ratio, 0.667);
  EXPECT_DOUBLE_EQ(s.delta11, -0.0019);
  EXPECT_DOUBLE_EQ(s.delta22, 0.0724);
  EXPECT_DOUBLE_EQ(s.delta1, -0.038);
  EXPECT_DOUBLE_EQ(s.delta2, 0.2172);
  EXPECT_DOUBLE_EQ(s.alpha_i1, 0.9877);
  EXPECT_DOUBLE_EQ(s.alpha_i0, 1.6);
  EXPECT_DOUBLE_EQ(s.alpha_i, 1.58);
  EXPECT_DOUBLE_EQ(s.alpha_star, 1.58);
  EXPECT_DOUBLE_EQ(s.p1, 192.467);
  EXPECT_DOUBLE_EQ(s.p2, 137.689);
  EXPECT_DOUBLE_EQ(s.p3, 163.212);
  EXPECT_DOUBLE_EQ(s.pu, 54.907);
  EXPECT_EQ(s.overtop_flag, 0);
  // Split at the upper check point's front toe, -3.0.
  expect_front(t.front, {{12.0, 0.0}, {0.0, 192.467}, {-3.0, 181.496}, {-8.0, 163.212}});
  EXPECT_EQ(t.front.owner[0], 0);
  EXPECT_EQ(t.front.owner[1], 0);
  EXPECT_EQ(t.front.owner[2], 1);
  EXPECT_NEAR(t.point[0].sum_force, 1715.747, 1e-9);
  EXPECT_NEAR(t.point[0].sum_moment, 8933.26, 1e-9);
  EXPECT_NEAR(t.point[1].sum_force, 2577.517, 1e-9);
  EXPECT_NEAR(t.point[1].sum_moment, 19704.496, 1e-9);
}

TEST(GodaPressure, ComputedLambdaFollowsTheRatioOfHeightToDepth) {
  GodaCase c = non_breaking_case();
  c.pressure.lambda_mode = 1;
  c.wave.wave_hmax = 9.0;  // Hmax / h = 0.45
  const PressureTable t = run_goda(c);
  EXPECT_DOUBLE_EQ(t.setup.lambda1, 0.9);
  EXPECT_DOUBLE_EQ(t.setup.lambda2, 0.0);
  EXPECT_DOUBLE_EQ(t.setup.lambda3, 0.9);
  EXPECT_EQ(t.setup.lambda_range, 2);
}

TEST(GodaPressure, HeightOverDepthAboveTwoCapsTheImpulsiveCoefficient) {
  GodaCase c = impulsive_case();
  c.wave.ground_level_d = -3.0;  // H / d = 8 / 3
  const PressureTable t = run_goda(c);
  EXPECT_DOUBLE_EQ(t.setup.alpha_i0, 2.0);
}

// The mound crest at the tide level (d = 0): no α2, H/d without bound, so
// αI0 is capped at 2.0 and the pressures stay finite. 1 mm above it (d =
// -0.001) H = 8 is above 2d as well: the same capped branch, never αI0 =
// H/d = -8000 (which made αI = -2012, α* = 0 and p1 = 64.748); (h - d) / h
// = 15.001 / 15 rounds to 1.0 as at d = 0, so every value is that of d = 0
// (the "d = 0" and "d = -0.001" cases of goda_hand_check.py).
TEST(GodaPressure, MoundCrestAtOrAboveTheTideLevelCapsTheImpulsiveCoefficient) {
  struct Row { double crest, d, ratio; int unbounded; };
  for (const Row& row : {Row{0.0, 0.0, 0.0, 1}, Row{0.001, -0.001, -8000.0, 0}}) {
    SCOPED_TRACE(row.d);
    GodaCase c = impulsive_case();
    c.wave.ground_level_d = row.crest;
    const PressureTable t = run_goda(c);
    const WaveSetup& s = t.setup;
    EXPECT_DOUBLE_EQ(s.depth_d, row.d);
    EXPECT_DOUBLE_EQ(s.goda_alpha2, 0.0);
    EXPECT_DOUBLE_EQ(s.depth_ratio, 1.0);
    EXPECT_DOUBLE_EQ(s.delta11, 0.118);
    EXPECT_DOUBLE_EQ(s.delta22, 0.3821);
    EXPECT_DOUBLE_EQ(s.delta1, 1.77);
    EXPECT_DOUBLE_EQ(s.delta2, 1.1463);
    EXPECT_DOUBLE_EQ(s.alpha_i1, 0.2515);
    EXPECT_EQ(s.height_ratio_unbounded, row.unbounded);
    EXPECT_DOUBLE_EQ(s.height_ratio, row.ratio);
    EXPECT_TRUE(impulsive_height_capped(s));
    EXPECT_DOUBLE_EQ(s.alpha_i0, 2.0);
    EXPECT_DOUBLE_EQ(s.alpha_i, 0.503);
    EXPECT_DOUBLE_EQ(s.alpha_star, 0.503);
    EXPECT_DOUBLE_EQ(s.p1, 105.408);
    EXPECT_DOUBLE_EQ(s.p2, 75.408);
    EXPECT_DOUBLE_EQ(s.p3, 89.386);
    EXPECT_DOUBLE_EQ(s.pu, 54.907);
    expect_front(t.front, {{12.0, 0.0}, {0.0, 105.408}, {-3.0, 99.4}, {-8.0, 89.386}});
    EXPECT_NEAR(t.point[0].sum_force, 939.66, 1e-9);
    EXPECT_NEAR(t.point[0].sum_moment, 4892.46, 1e-9);
    EXPECT_NEAR(t.point[1].sum_force, 1411.625, 1e-9);
    EXPECT_NEAR(t.point[1].sum_moment, 10791.527, 1e-9);
    EXPECT_NO_THROW(require_finite_pressures(t));
  }
}

TEST(GodaPressure, CrestBelowTheTideLevelGivesOneSegmentFromTheCrest) {
  GodaCase c = non_breaking_case();
  c.pressure.wave_crest_level = 1.0;
  PressureTable t;
  set_kowan_wave_values(c.wave, t.setup, kRuleB);
  calc_goda_pressure(c.pressure, t.setup, t.front, kRuleB);
  // p1 + (p3 - p1) / (zb - level) × (zc - level) = 90.777 + (-16.794 / -14) × (-1)
  expect_front(t.front, {{1.0, 89.577}, {-12.0, 73.983}});
  EXPECT_EQ(t.setup.overtop_flag, 1);
}

TEST(GodaPressure, ZeroWaveLengthOrDepthIsAFaultNotAnInfinitePressure) {
  struct Case {
    double period, tide_level;
    PressureFaultKind kind;
  } cases[] = {{0.0, 2.0, PressureFaultKind::ZeroWaveLength}, {12.0, -18.0, PressureFaultKind::ZeroWaveLength}};
  for (const Case& k : cases) {
    GodaCase c = non_breaking_case();
    c.wave.wave_period = k.period;
    c.wave.tide_level = k.tide_level;
    PressureTable t;
    set_kowan_wave_values(c.wave, t.setup, kRuleB);
    try {
      calc_goda_pressure(c.pressure, t.setup, t.front, kRuleB);
      ADD_FAILURE() << "no fault for T " << k.period;
    } catch (const PressureFault& f) {
      EXPECT_EQ(f.kind(), k.kind);
      EXPECT_EQ(t.front.count, 0);
    }
  }
  GodaCase c = non_breaking_case();
  c.wave.tide_level = -18.0;  // h = 0 with an entered length
  c.wave.wave_length_switch = 1;
  c.wave.wave_length = 100.0;
  PressureTable t;
  set_kowan_wave_values(c.wave, t.setup, kRuleB);
  try {
    calc_goda_pressure(c.pressure, t.setup, t.front, kRuleB);
    ADD_FAILURE() << "no fault for h = 0";
  } catch (const PressureFault& f) {
    EXPECT_EQ(f.kind(), PressureFaultKind::ZeroDepth);
  }
}

// Goda's α2 divides by 3 hb: at hb = 0 the pressures became NaN and the
// stability of the case was judged OK. hb <= 0 is a fault naming the value.
TEST(GodaPressure, GroundDepthHbNotAboveZeroIsAFaultNamingTheValue) {
  struct Case { double ground_level_hb; const char* value; };
  for (const Case& k : {Case{2.0, "(値 0.000)"}, Case{3.5, "(値 -1.500)"}}) {
    GodaCase c = non_breaking_case();  // tide level 2
    c.wave.ground_level_hb = k.ground_level_hb;
    PressureTable t;
    set_kowan_wave_values(c.wave, t.setup, kRuleB);
    try {
      calc_goda_pressure(c.pressure, t.setup, t.front, kRuleB);
      ADD_FAILURE() << "no fault for hb level " << k.ground_level_hb;
    } catch (const PressureFault& f) {
      EXPECT_EQ(f.kind(), PressureFaultKind::GroundDepthNotPositive);
      EXPECT_EQ(std::string(f.what()),
                std::string(pressure_fault_message(PressureFaultKind::GroundDepthNotPositive)) + "\n" + k.value);
    }
  }
}

}  // namespace
}  // namespace qdx::engine
