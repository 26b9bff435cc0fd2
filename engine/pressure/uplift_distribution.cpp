#include "engine/pressure/uplift_distribution.h"

#include <cmath>

#include "engine/pressure/pressure_rounding.h"

namespace qdx::engine {
namespace {

bool is_reduced_point(int rule, int j, int count) {
  const bool last = j == count - 1;
  switch (rule) {
    case 1: return !last;
    case 2: return j == 0 || last;
    case 3: return last;
    default: return true;
  }
}

// A triangle of the given width starting at xs, its centroid at a third
// (front type, from the toe) or two thirds (back type) of the width.
void add_triangle(UpliftRecord& u, int side, const PressureCheckPoints& points, int j, double pressure,
                  double width, double xs, bool back_type, const EngineRounding& r) {
  const double centroid = (back_type ? 2.0 * width / 3.0 : width / 3.0) + xs;
  const double arm = side == 0 ? round_pressure(r, points.reference_x(j, 0) - centroid)
                               : round_pressure(r, centroid - points.reference_x(j, 1));
  const double force = round_pressure(r, pressure * width * 0.5);
  const int n = u.piece_count++;
  u.piece_pressure[n] = pressure;
  u.piece_width[n] = width;
  u.piece_force[n] = force;
  u.piece_arm[n] = arm;
  u.piece_moment[n] = round_pressure(r, force * arm);
  u.sum_force += force;
  u.sum_moment += u.piece_moment[n];
}

}  // namespace

void calc_uplift_distribution(int side, WaveSetup& setup, const PressureCheckPoints& points,
                              const UpliftReduction& reduction, UpliftRecords& uplift,
                              const EngineRounding& r) {
  const int count = points.active();
  for (int j = 0; j < count; ++j) {
    UpliftRecord& u = uplift[j];
    const PressureCheckPoint& p = points.point[j];
    if (u.pu <= 1e-05) {
      u.pu = 0.0;
      u.state = 1;
      continue;
    }
    const double base = std::fabs(p.rear_toe_x - p.front_toe_x);
    if (base < 0.0001) {
      u.piece_width[0] = 0.0;
      u.state = 2;
      continue;
    }
    double width = base;
    u.width_flag = 0;
    u.base_x1 = p.front_toe_x;
    u.base_y1 = p.front_toe_y;
    u.base_y2 = p.rear_toe_y;
    if (setup.formula_code == kTanimotoKojimaFormula) {
      setup.tk_base = base;
      if (setup.tk_length < base) {
        width = setup.tk_length;
        u.width_flag = 1;
      }
      setup.tk_width = width;
      u.base_x2 = p.front_toe_x + width;
    } else {
      u.base_x2 = p.rear_toe_x;
    }
    if (reduction.uplift_reduction_mode != 0 && is_reduced_point(reduction.uplift_reduction_points, j, count)) {
      u.pu_unreduced = u.pu;
      const double n = reduction.uplift_reduction_n;
      u.pu = reduction.uplift_reduction_mode == 1 ? round_pressure(r, n * u.pu) : round_pressure(r, (1.0 / n) * u.pu);
    }
    add_triangle(u, side, points, j, u.pu, width, p.front_toe_x, false, r);
  }
}

void calc_tsunami_uplift_distribution(int side, const PressureCheckPoints& points,
                                      UpliftRecords& uplift, const EngineRounding& r) {
  for (int j = 0; j < points.active(); ++j) {
    UpliftRecord& u = uplift[j];
    const PressureCheckPoint& p = points.point[j];
    const double xf = p.front_toe_x;
    const double base = std::fabs(p.rear_toe_x - xf);
    u.piece_count = 0;
    u.sum_force = u.sum_moment = 0.0;
    if (base < 0.0001) {
      u.state = 2;
      continue;
    }
    const bool opposite = (u.pu > 0.0001 && u.pu_back < -0.0001) || (u.pu < -0.0001 && u.pu_back > 0.0001);
    if (opposite) {
      // Two triangles meeting at zero pressure.
      const double b0 = round_pressure(r, base * u.pu / (u.pu - u.pu_back));
      add_triangle(u, side, points, j, u.pu, b0, xf, false, r);
      add_triangle(u, side, points, j, u.pu_back, base - b0, xf + b0, true, r);
      u.width_flag = 2;
    } else {
      if (std::fabs(u.pu) > 0.0001) add_triangle(u, side, points, j, u.pu, base, xf, false, r);
      if (std::fabs(u.pu_back) > 0.0001) add_triangle(u, side, points, j, u.pu_back, base, xf, true, r);
    }
    if (std::fabs(u.crown_front) > 0.0001) add_triangle(u, side, points, j, u.crown_front, base, xf, false, r);
    if (std::fabs(u.crown_back) > 0.0001) add_triangle(u, side, points, j, u.crown_back, base, xf, true, r);
  }
}

}  // namespace qdx::engine
