#include "main/floating/mat_and_load.h"

#include "main/floating/caisson_dimensions.h"

namespace qdx::floating {

void subSetMatBuzai(const data::CaissonBlockData& caisson, SolidList& list, double t, double unit_weight) {
  subClearBuzai(list);
  if (t == 0 || unit_weight == 0) return;
  const CaissonDimensions c = caisson_dimensions(caisson);
  const double width = base_width(c);
  append_part(list, {"摩擦増大    ", "     マット ", width, c.L, t, width / 2, t / 2, 1, 1, 0});
  list.UnitWeight[0] = unit_weight;
}

void subSetNiniKaju(SolidList& list, const std::string& name, double W, double X, double Y) {
  subClearBuzai(list);
  if (W == 0) return;
  list.Name1[0] = name;
  list.TotalWeight = W;
  list.TotalCentreX = X;
  list.TotalCentreY = Y;
  list.TotalMomentWx = W * X;
  list.TotalMomentWy = W * Y;
}

}  // namespace qdx::floating
