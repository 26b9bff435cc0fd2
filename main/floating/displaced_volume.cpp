#include "main/floating/displaced_volume.h"

#include "main/floating/caisson_dimensions.h"

namespace qdx::floating {

void subSetFuryokuBuzai(const data::CaissonBlockData& caisson, SolidList& list, double d, const SolidList& mat,
                        int16_t mat_option, double w) {
  const CaissonDimensions c = caisson_dimensions(caisson);
  const FootingRows ft = footing_rows(c);
  const char* blanks = "            ";
  list.Count = 0;
  append_part(list, {"ケーソン    ", blanks, c.B, c.L, d, ft.xb + c.B / 2, d / 2, 1, 1, 0});
  if (c.footing_type != 5) {
    append_part(list, {"フーチング  ", blanks, c.f, c.L, c.tf, ft.footing_x, c.tf / 2, ft.multiplier, 1, 0});
    append_part(list, {"フーチング  ", "     ハンチ ", ft.haunch_width, c.L, c.hf, ft.haunch_x, c.tf + c.hf / 3,
                       ft.multiplier, 2, 0});
    // The footing stands on the mat only when the option asks for it.
    if (mat_option == 1 && mat.TotalWeight > 0) {
      const double t = mat.Height[0];
      append_part(list, {"摩擦増大    ", "     マット ", c.f, c.L, t, ft.footing_x, mat.CentreY[0], ft.multiplier, 1, 0});
      list.CentreY[1] += t;
      list.CentreY[2] += t;
    }
  }
  for (int i = 0; i < list.Count; ++i) list.UnitWeight[i] = w;
}

}  // namespace qdx::floating
