#include "main/floating/solid_list.h"

#include <algorithm>

namespace qdx::floating {

double rounded(const data::RoundingSettings& rounding, double value) {
  return data::funMarume(rounding, value, 0.001, 0);
}

void subClearBuzai(SolidList& list) { list = SolidList{}; }

bool append_part(SolidList& list, const SolidPart& part) {
  if (list.Count < 0 || list.Count >= kSolidParts) return false;
  const int i = list.Count;
  list.Name1[i] = part.Name1;
  list.Name2[i] = part.Name2;
  list.Width[i] = part.Width;
  list.Length[i] = part.Length;
  list.Height[i] = part.Height;
  list.CentreX[i] = part.CentreX;
  list.CentreY[i] = part.CentreY;
  list.Multiplier[i] = part.Multiplier;
  list.Divisor[i] = part.Divisor;
  ++list.Count;
  return true;
}

void subSumBuzai(const data::RoundingSettings& r, SolidList& list) {
  list.TotalVolume = 0;
  list.TotalWeight = 0;
  list.TotalMomentWy = 0;
  list.TotalMomentWx = 0;
  const int n = std::clamp<int>(list.Count, 0, kSolidParts);
  for (int i = 0; i < n; ++i) {
    list.Volume[i] = rounded(r, list.Width[i] * list.Length[i] * list.Height[i] / list.Divisor[i] * list.Multiplier[i]);
    list.TotalVolume += list.Volume[i];
    list.Weight[i] = rounded(r, list.Volume[i] * list.UnitWeight[i]);
    list.TotalWeight += list.Weight[i];
    list.CentreY[i] = rounded(r, list.CentreY[i]);
    list.MomentWy[i] = rounded(r, list.Weight[i] * list.CentreY[i]);
    list.TotalMomentWy += list.MomentWy[i];
    list.CentreX[i] = rounded(r, list.CentreX[i]);
    list.MomentWx[i] = rounded(r, list.Weight[i] * list.CentreX[i]);
    list.TotalMomentWx += list.MomentWx[i];
  }
  if (list.TotalWeight != 0) {
    list.TotalCentreX = rounded(r, list.TotalMomentWx / list.TotalWeight);
    list.TotalCentreY = rounded(r, list.TotalMomentWy / list.TotalWeight);
  } else {
    list.TotalCentreX = 0;
    list.TotalCentreY = 0;
  }
}

}  // namespace qdx::floating
