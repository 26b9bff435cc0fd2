#include "main/floating/draught.h"

#include "main/floating/caisson_dimensions.h"

namespace qdx::floating {

double funCalKissui(double W, double Fo, double Fm, double B, double L, double w, int16_t mat_option) {
  const double P = B * L * w;
  if (P == 0) return 0;
  return mat_option != 0 ? (W - Fo - Fm) / P : (W - Fo) / P;
}

FootingBuoyancy footing_buoyancy(const data::CaissonBlockData& caisson, const SolidList& body, const SolidList& mat,
                                 double w) {
  const int i = footing_slot(caisson_dimensions(caisson));
  if (i + 1 >= body.Count) return {};
  const double t = mat.Count > 0 ? mat.Height[0] : 0;
  FootingBuoyancy b;
  b.Fo = (body.Volume[i] + body.Volume[i + 1]) * w;
  b.Fm = body.Width[i] * t * body.Length[i] * body.Multiplier[i] * w;
  return b;
}

}  // namespace qdx::floating
