// The bearing-capacity factor table "sj_keisu" through subReadSjKeisu, for a
// friction angle given by the first two bytes (-64 to 192 degrees). Factors
// the reader gives are finite.
#include <cmath>

#include "fuzz/fuzz_folder.h"
#include "main/conditions/sand_factors.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  const double phi = data[0] - 64 + data[1] / 256.0;
  qdx::fuzz::write_input(qdx::conditions::kFactorTableName, data + 2, size - 2);
  const auto factors = qdx::conditions::subReadSjKeisu(qdx::fuzz::fuzz_folder(), phi);
  if (factors && (!std::isfinite(factors->n_gamma) || !std::isfinite(factors->n_q))) __builtin_trap();
  return 0;
}
