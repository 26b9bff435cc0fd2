/*
 * Computes the wave force on a wall whose front face slopes above A. setup_upper_slope runs first:
 * it stores λSL and λV in the setup, splits the front at A's level and keeps the slope angle.
 * calc_upper_slope_force then runs once per check point. It sums the segments above that point's
 * check level into a sloped part and an upright part, scales each part by its coefficient and
 * splits the sloped force into horizontal and vertical components.
 */
#include "engine/pressure/upper_slope.h"

#include <cmath>

#include "engine/pressure/level_split.h"
#include "engine/pressure/pressure_fault.h"
#include "engine/pressure/pressure_rounding.h"

namespace qdx::engine {
namespace {

// 細山田: from the slope angle and the wave steepness.
void hosoyamada_coefficients(double alpha, WaveSetup& s, const EngineRounding& r) {
  if (std::fabs(s.design_length) < 0.0001) throw PressureFault(PressureFaultKind::ZeroWaveLength);
  const double steepness = s.design_height / s.design_length;
  const double sin2 = std::sin(alpha) * std::sin(alpha), tan2 = std::tan(alpha) * std::tan(alpha);
  // λSL is floored at 1 and capped at 1/sin²α. For α = 45° and steepness 0.02: 1/0.5 + 0.46/1 −
  // 23·0.02/1 = 2.0, and the cap 1/0.5 is also 2.0, so λSL = 2.0.
  s.lambda_sl_raw = 1.0 / sin2 + 0.46 / tan2 - 23.0 * steepness / tan2;
  s.lambda_sl_low = s.lambda_sl_raw <= 1.0 ? 1.0 : s.lambda_sl_raw;
  s.lambda_sl_cap = 1.0 / sin2;
  s.lambda_sl = round_pressure(r, s.lambda_sl_low < s.lambda_sl_cap ? s.lambda_sl_low : s.lambda_sl_cap);
  // λV is floored at 1.1, reduced by 5·steepness, capped at 1.0 and only then held at 0.75 or
  // more; lambda_v_unclamped keeps the value before that last floor. With slope height 0 and
  // steepness 0.02: 1.1 − 0.1 = 1.0.
  s.lambda_v_raw = 11.0 * s.slope_height / s.design_length + 1.1;
  s.lambda_v_low = s.lambda_v_raw <= 1.1 ? 1.1 : s.lambda_v_raw;
  s.lambda_v_mid = s.lambda_v_low - 5.0 * steepness;
  s.lambda_v = round_pressure(r, s.lambda_v_mid >= 1.0 ? 1.0 : s.lambda_v_mid);
  s.lambda_v_unclamped = s.lambda_v;
  if (s.lambda_v < 0.75) s.lambda_v = 0.75;
}

// 佐藤: by the ratio of the wave height to the depth.
void sato_coefficients(WaveSetup& s, const EngineRounding& r) {
  if (std::fabs(s.depth_h) < 0.0001) throw PressureFault(PressureFaultKind::ZeroDepth);
  const double ratio = s.hmax_input / s.depth_h;
  s.slope_ratio = ratio;
  double lsl;
  // The tolerance puts a ratio that lies on a bound into the lower range. The middle line runs
  // from 2.0 at 0.35 to 1.0 at 0.65, so it meets both flat ranges.
  if (ratio < 0.35 + kLevelTolerance) {
    lsl = 2.0;
    s.slope_range = 1;
  } else if (ratio < 0.65 + kLevelTolerance) {
    lsl = -(10.0 / 3.0) * ratio + 3.1666666666666665;
    s.slope_range = 2;
  } else {
    lsl = 1.0;
    s.slope_range = 3;
  }
  s.lambda_sl = round_pressure(r, lsl);
  s.lambda_v = 1.0;
}

}  // namespace

int setup_upper_slope(const UpperSlopeInput& in, WaveSetup& s, PressureDistribution& front, UpperSlopeAngle& angle,
                      const EngineRounding& r) {
  // This is set before the early returns, so the setup gets the height even when the option goes
  // off.
  s.slope_height = in.a_y - in.tide_level;
  if (std::fabs(in.b_y - in.a_y) < kLevelTolerance || std::fabs(in.b_x - in.a_x) < kLevelTolerance) return 0;
  if (in.upper_slope_formula < 1) return in.upper_slope_formula;
  // Splitting at A lets calc_upper_slope_force put each segment wholly into the sloped or the
  // upright part by its lower end alone.
  split_at_level(front, in.a_y, true, r);
  angle.upper_slope_radians = std::atan2(in.b_y - in.a_y, in.b_x - in.a_x);
  angle.upper_slope_angle = angle.upper_slope_radians * 180.0 / 3.14159265358979323846;
  switch (in.upper_slope_formula) {
    case 1: hosoyamada_coefficients(angle.upper_slope_radians, s, r); break;
    case 3: sato_coefficients(s, r); break;
    default:
      s.lambda_sl = 1.0;
      s.lambda_v = 1.0;
      break;
  }
  return in.upper_slope_formula;
}

namespace {

void add_slope_piece(SlopeResult& out, int part, int kind, double pressure, double height, double force, double arm,
                     double moment) {
  if (out.piece_count >= kSlopePieceCapacity) throw PressureFault(PressureFaultKind::TooManySegments);
  const int n = out.piece_count++;
  out.piece_part[n] = part;
  out.piece_kind[n] = kind;
  out.piece_pressure[n] = pressure;
  out.piece_height[n] = height;
  out.piece_force[n] = force;
  out.piece_arm[n] = arm;
  out.piece_moment[n] = moment;
  out.part_force[part] += force;
  out.part_moment[part] += moment;
}

}  // namespace

void calc_upper_slope_force(const UpperSlopeInput& in, const UpperSlopeAngle& angle, const WaveSetup& s,
                            const PressureDistribution& front, const PressureCheckPoint& point, SlopeResult& out,
                            const EngineRounding& r) {
  out = SlopeResult{};
  const double c = point.check_level;
  for (int k = 0; k < front.count; ++k) {
    // A segment whose lower end lies below the check level, beyond the tolerance, is left out
    // whole.
    if (front.z_bottom[k] < c - kLevelTolerance) continue;
    const double h = front.z_top[k] - front.z_bottom[k];
    const int part = front.z_bottom[k] > in.a_y - kLevelTolerance ? 0 : 1;
    if (front.kind[k] == kLinearSegment) {
      // A linear segment counts as two triangles, one per end pressure, with centroids h/3 and
      // 2h/3 below its top. With z_top 5, z_bottom 2 and check level 0, the arms are 4 and 3 and
      // each force is p·h/2.
      const double pressures[2] = {front.p_top[k], front.p_bottom[k]};
      for (int v = 0; v < 2; ++v) {
        if (pressures[v] < 1e-05) continue;
        const double arm = round_pressure(r, (front.z_top[k] - (v + 1) * h / 3.0) - c);
        const double force = round_pressure(r, pressures[v] * 0.5 * h);
        add_slope_piece(out, part, kLinearSegment, pressures[v], h, force, arm, round_pressure(r, force * arm));
      }
      continue;
    }
    const double arm = round_pressure(r, (front.z_top[k] + front.z_bottom[k]) / 2.0 - c);
    const double force = front.p_top[k] * h;
    add_slope_piece(out, part, kUniformSegment, front.p_top[k], h, force, arm, round_pressure(r, force * arm));
  }
  for (int p = 0; p < 2; ++p)
    out.part_arm[p] = std::fabs(out.part_force[p]) >= 0.0001 ? round_pressure(r, out.part_moment[p] / out.part_force[p]) : 0.0;
  out.upright_force = round_pressure(r, s.lambda_v * out.part_force[1]);
  out.slope_force = round_pressure(r, s.lambda_sl * out.part_force[0]);
  out.upright_force_used = out.upright_force;
  out.upright_arm = out.part_arm[1];
  // When λV equals 1, the upright moment stays the summed piece moment and is not recomputed from
  // the rounded force and arm.
  out.upright_moment = std::fabs(s.lambda_v - 1.0) >= 0.0001 ? round_pressure(r, out.upright_force_used * out.upright_arm)
                                                             : out.part_moment[1];
  const double alpha = angle.upper_slope_radians;
  // The horizontal component is sin²α·F and the vertical one is sin2α/2·F; at α = 45° both are
  // 0.5·F.
  out.slope_horizontal = round_pressure(r, std::sin(alpha) * std::sin(alpha) * out.slope_force);
  out.slope_arm = out.part_arm[0];
  out.slope_h_moment = round_pressure(r, out.slope_horizontal * out.slope_arm);
  out.slope_vertical = round_pressure(r, std::sin(2.0 * alpha) * out.slope_force * 0.5);
  // This is a linear interpolation along A–B at the level of the sloped resultant. The vertical
  // arm is the horizontal distance from the check point to that position.
  const double x_on_slope = (c + out.slope_arm - in.a_y) * (in.b_x - in.a_x) / (in.b_y - in.a_y) + in.a_x;
  out.vertical_arm = round_pressure(r, point.check_x - x_on_slope);
  out.slope_v_moment = round_pressure(r, out.slope_vertical * out.vertical_arm);
  out.total_horizontal = out.upright_force_used + out.slope_horizontal;
  out.total_h_moment = out.upright_moment + out.slope_h_moment;
  out.total_vertical = out.slope_vertical;
  out.total_v_moment = out.slope_v_moment;
}

}  // namespace qdx::engine
