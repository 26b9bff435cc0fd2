#include "engine/pressure/pressure_integration.h"

#include <cmath>

#include "engine/pressure/pressure_fault.h"
#include "engine/pressure/pressure_rounding.h"

namespace qdx::engine {
namespace {

void assign_face(PressureDistribution& d, int j, double y) {
  for (int k = 0; k < d.count; ++k) {
    const bool at_or_above = std::fabs(d.z_bottom[k] - y) < kLevelTolerance || y < d.z_bottom[k];
    if (at_or_above && d.owner[k] == -1) d.owner[k] = j;
  }
}

struct Piece {
  int kind;
  double pressure, height, force, arm, moment;
};

void add_piece(PointResultant& pr, int& number, const Piece& p) {
  if (pr.piece_count >= kPointPieceCapacity) throw PressureFault(PressureFaultKind::TooManySegments);
  const int n = pr.piece_count++;
  pr.piece_number[n] = number++;
  pr.piece_kind[n] = p.kind;
  pr.piece_pressure[n] = p.pressure;
  pr.piece_height[n] = p.height;
  pr.piece_force[n] = p.force;
  pr.piece_arm[n] = p.arm;
  pr.piece_moment[n] = p.moment;
  pr.sum_force += p.force;
  pr.sum_moment += p.moment;
}

void integrate_face(int side, const PressureDistribution& d, const PressureCheckPoints& points,
                    PointResultants& point, int& number, const EngineRounding& r) {
  for (int k = 0; k < d.count; ++k) {
    const int j = d.owner[k];
    if (j < 0 || j >= points.active()) continue;
    const double h = d.z_top[k] - d.z_bottom[k];
    if (h < kLevelTolerance) continue;
    const double below_check = d.z_bottom[k] - points.reference_level(j, side);
    if (d.kind[k] == kLinearSegment) {
      const double pressures[2] = {d.p_top[k], d.p_bottom[k]};
      for (int v = 0; v < 2; ++v) {
        if (std::fabs(pressures[v]) < 0.0001) continue;
        const double force = round_pressure(r, pressures[v] * 0.5 * h);
        const double arm = round_pressure(r, (2 - v) * h / 3 + below_check);
        add_piece(point[j], number, {kLinearSegment, pressures[v], h, force, arm, round_pressure(r, force * arm)});
      }
      continue;
    }
    if (std::fabs(d.p_top[k]) < 0.0001) continue;
    const double force = round_pressure(r, d.p_top[k] * h);
    const double arm = round_pressure(r, h * 0.5 + below_check);
    add_piece(point[j], number, {kUniformSegment, d.p_top[k], h, force, arm, round_pressure(r, force * arm)});
  }
}

}  // namespace

void assign_check_points(PressureDistribution& front, PressureDistribution& back, const PressureCheckPoints& points) {
  for (int j = 0; j < points.active(); ++j) {
    const double y = points.point[j].front_toe_y;
    assign_face(front, j, y);
    assign_face(back, j, y);
  }
}

void integrate_pressure(int side, const PressureDistribution& front, const PressureDistribution& back,
                        const PressureCheckPoints& points, PointResultants& point,
                        const EngineRounding& r) {
  int number = 1;
  integrate_face(side, front, points, point, number, r);
  integrate_face(side, back, points, point, number, r);
  const int n = points.active();
  for (int j = 0; j < n; ++j) {
    if (j > 0) {
      point[j].sum_force += point[j - 1].sum_force;
      point[j].sum_moment += point[j - 1].sum_moment + point[j - 1].transfer_moment;
    }
    if (j + 1 < n) {
      point[j].level_drop = points.reference_level(j, side) - points.reference_level(j + 1, side);
      point[j].transfer_moment = round_pressure(r, point[j].sum_force * point[j].level_drop);
    }
  }
}

}  // namespace qdx::engine
