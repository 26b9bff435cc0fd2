#include "main/waves/goda_pressure.h"

#include <algorithm>
#include <cmath>

#include "main/waves/wave_pi.h"

namespace qdx::waves {

int rounding_digits(double typed) {
  if (!(typed > 0)) return 0;
  if (typed > 10) return 10;
  return static_cast<int>(std::nearbyint(typed));  // the default mode rounds halves to even
}

std::optional<GodaResult> goda_pressure(const GodaInput& in, const data::RoundingSettings& rounding) {
  for (double v : {in.HD, in.L, in.d, in.hb, in.h})
    if (std::fabs(v) < 0.0001) return std::nullopt;
  auto round_to = [&rounding](double v, int digits) {
    return data::funMarumeKeta(rounding, v, static_cast<int16_t>(digits), 0);
  };
  const int na = in.alpha_digits, np = in.pressure_digits;
  const double beta = in.beta * kPi / 180;
  const double cos_beta = std::cos(beta);
  // sinh and cosh of a deep-water argument become infinite, which takes the
  // terms below to their limits 0 rather than to an overflow.
  const double k4 = 4 * kPi * in.h / in.L;
  const double k2 = 2 * kPi * in.h / in.L;
  const double sech2 = 1 / std::cosh(k2);
  const double ratio = k4 / std::sinh(k4);
  GodaResult r;
  r.alpha1 = round_to(0.6 + 0.5 * ratio * ratio, na);
  r.alpha2 = round_to(std::min((in.hb - in.d) / (3 * in.hb) * (in.HD / in.d) * (in.HD / in.d), 2 * in.d / in.HD), na);
  r.alpha3 = round_to(1 - (in.h_prime / in.h) * (1 - sech2), na);
  r.eta_star = round_to(0.75 * (1 + cos_beta) * in.lambda1 * in.HD, na);
  r.p1 = round_to(0.5 * (1 + cos_beta) * (r.alpha1 * in.lambda1 + r.alpha2 * in.lambda2 * cos_beta * cos_beta) *
                      in.w0 * in.HD,
                  np);
  r.p2 = round_to(r.p1 * sech2, np);
  r.p3 = round_to(r.alpha3 * r.p1, np);
  r.pu = round_to(0.5 * (1 + cos_beta) * r.alpha1 * r.alpha3 * in.lambda3 * in.w0 * in.HD, np);
  return r;
}

}  // namespace qdx::waves
