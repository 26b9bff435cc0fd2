#include "main/floating/floating_totals.h"

namespace qdx::floating {

void subSumZentai(const data::RoundingSettings& r, const SolidList& body, const SolidList& ballast,
                  const SolidList& stabilizer1, FloatingTotals& totals, const SolidList& mat,
                  const SolidList& stabilizer2, const SolidList& load) {
  constexpr int kMat = 4;
  const SolidList* lists[kComponents] = {&body, &ballast, &stabilizer1, &stabilizer2, &mat, &load};
  static const char* const kNames[kComponents - 1] = {"ケーソン      ", "バラスト材    ", "安定材        ",
                                                      "安定材２      ", "摩擦増大マット"};
  // With a mat the floating body stands on its underside: every other
  // component is raised by its thickness.
  const bool has_mat = mat.TotalWeight != 0;
  const double t = has_mat ? mat.Height[0] : 0;
  totals = FloatingTotals{};
  for (int k = 0; k < kComponents; ++k) {
    const SolidList& l = *lists[k];
    totals.Name[k] = k < kComponents - 1 ? kNames[k] : load.Name1[0];
    totals.Weight[k] = l.TotalWeight;
    totals.CentreX[k] = l.TotalCentreX;
    totals.MomentWx[k] = l.TotalMomentWx;
    if (has_mat && k != kMat) {
      totals.CentreY[k] = l.TotalCentreY + t;
      totals.MomentWy[k] = rounded(r, totals.Weight[k] * totals.CentreY[k]);
    } else {
      totals.CentreY[k] = l.TotalCentreY;
      totals.MomentWy[k] = l.TotalMomentWy;
    }
    totals.TotalWeight += totals.Weight[k];
    totals.TotalMomentWy += totals.MomentWy[k];
    totals.TotalMomentWx += totals.MomentWx[k];
  }
  if (totals.TotalWeight != 0) {
    totals.GravityX = rounded(r, totals.TotalMomentWx / totals.TotalWeight);
    totals.GravityY = rounded(r, totals.TotalMomentWy / totals.TotalWeight);
  }
}

}  // namespace qdx::floating
