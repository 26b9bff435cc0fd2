// The data of the straight-line sliding check through the mound: the load
// cases of the last run, the window's inputs and the per-case results.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace qdx::sliding {

// The fixed size of the case table: one record per studied load case.
inline constexpr int kMaxSuberiCases = 24;

// π to the digits the check's angles have always been converted with.
inline constexpr double kPi = 3.14159265358979;

struct SuberiCase {
  int16_t slot = 0;     // TideLevel slot 0..3
  int16_t pattern = 0;  // LoadPattern 0..5
  double level = 0;
  double V = 0;
  double H = 0;
  double B = 0;
  double b_prime = 0;  // b'
};

// One side of the mound (harbour or sea side).
struct MoundSide {
  double moundTop = 0;
  double moundBottom = 0;
  double shoulderWidth = 0;
  double slopeN = 0;
  double armourB = 0;
  double armourH = 0;
};

struct SuberiInput {
  double wallBaseLevel = 0;
  MoundSide harbour;  // boxes 1..4, 15, 16
  MoundSide sea;      // boxes 9..12, 17, 18
  double phi = 0;
  double gammaSat = 0;
  double gammaSub = 0;
  double seismicK = 0;
  int16_t widthOption = 0;  // 0 load width B, 1 load width b'
  std::array<double, 3> requiredFactor{};  // by LoadSituation
  double armourGammaSat = 0;
  double armourGammaSub = 0;
};

struct SuberiResult {
  int16_t upperPart = 0;
  double b1 = 0, b2 = 0, L1 = 0, L2 = 0, L3 = 0, h = 0, h2 = 0;
  double baseLevel = 0, moundTop = 0, moundBottom = 0, slopeN = 0;
  double armourB = 0, armourH = 0;
  double alphaRad = 0, alphaDeg = 0;
  double area = 0;
  double V = 0, W1 = 0, W2 = 0, H = 0, H1 = 0, H2 = 0;
  double sumW = 0, sumH = 0;
  double F = 0, Fa = 0, gammaR = 0, R = 0, S = 0, ratio = 0;
  // False when the case's geometry leaves no sliding plane or no driving
  // force (L3 = 0, or a zero denominator of F): F, R, S and ratio are 0 and
  // the case is left out of the grid values, the report and the figures.
  bool computed = false;
};

// The run stamp of "QBTHSK.DAT" line 2.
struct SuberiStamp {
  int16_t year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  std::string data_file_name;  // UTF-8
};

}  // namespace qdx::sliding
