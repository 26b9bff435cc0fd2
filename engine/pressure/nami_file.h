// The installed chart file "NAMI": the curves of the impulsive breaking
// pressure coefficient αI1 over u = 200·BM/L and v = 100·(h − d)/h. Binary,
// little-endian: per curve a 32-bit point count, then v and u of every point
// as 64-bit reals; the file begins with the 11 curves, whatever follows
// them is not read.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "engine/run/run.h"

namespace qdx::engine {

constexpr int kNamiCurves = 11;
constexpr int kNamiCurvePoints = 1000;
constexpr const char* kNamiFileName = "NAMI";

struct NamiCurve {
  std::vector<double> v, u;
  int size() const { return static_cast<int>(u.size()); }
};

struct NamiCurveSet {
  NamiCurve curve[kNamiCurves];
};

// Reads the 11 curves from the run's folder. A missing file, a count outside
// 0 to 1000 or a file that ends before its 11 curves show their message and
// end the run with -1.
NamiCurveSet read_nami(const Run& run);

// The messages of a missing and of a damaged file.
extern const char* const kNamiMissingMessage;
extern const char* const kNamiDamagedMessage;

}  // namespace qdx::engine
