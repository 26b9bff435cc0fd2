// One component of a floating caisson as a list of prismatic parts, and the
// reduction of the list to volumes, weights, moments and a centre.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "main/datastore/rounding.h"

namespace qdx::floating {

constexpr int kSolidParts = 65;

// One part before it enters a list; `Key` only groups the band's corner
// pieces of the caisson body.
struct SolidPart {
  std::string Name1, Name2;
  double Width = 0, Length = 0, Height = 0;
  double CentreX = 0, CentreY = 0;
  int16_t Multiplier = 0;
  int16_t Divisor = 1;
  int16_t Key = 0;
};

// A multiplier or divisor worked out as an int, as a part holds it.
inline int16_t part_count(int n) { return static_cast<int16_t>(n); }

struct SolidList {
  int16_t Count = 0;
  std::array<std::string, kSolidParts> Name1{}, Name2{};
  std::array<double, kSolidParts> Width{}, Length{}, Height{};
  std::array<double, kSolidParts> CentreX{}, CentreY{};
  std::array<int16_t, kSolidParts> Multiplier{};
  std::array<int16_t, kSolidParts> Divisor = ones();
  std::array<double, kSolidParts> UnitWeight{};
  std::array<double, kSolidParts> Volume{}, Weight{}, MomentWy{}, MomentWx{};
  double TotalVolume = 0, TotalWeight = 0, TotalMomentWy = 0, TotalMomentWx = 0;
  double TotalCentreX = 0, TotalCentreY = 0;

 private:
  static constexpr std::array<int16_t, kSolidParts> ones() {
    std::array<int16_t, kSolidParts> a{};
    a.fill(1);
    return a;
  }
};

// The empty state: no parts, empty texts, every number 0, divisors 1.
void subClearBuzai(SolidList& list);

// Writes the part into slot Count and counts it; its UnitWeight is left as
// it was. A full list refuses the part (false) and stays as it was.
bool append_part(SolidList& list, const SolidPart& part);

// Volumes, weights and moments of the parts in use, and the six totals.
void subSumBuzai(const data::RoundingSettings& rounding, SolidList& list);

// A value to 0.001 by the document's rule (0.01 under two-digit rounding).
double rounded(const data::RoundingSettings& rounding, double value);

}  // namespace qdx::floating
