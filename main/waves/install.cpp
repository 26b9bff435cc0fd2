#include "main/waves/install.h"

#include <memory>

#include "main/app/form1.h"
#include "main/app/screen_services.h"
#include "main/datastore/design_data.h"
#include "main/waves/wave_screen.h"

namespace qdx::waves {

void install(app::Form1& form) {
  WaveScreen* screen = &form.own(std::make_unique<WaveScreen>(form));
  app::ScreenServices& s = app::screen_services();
  s.subDispNami = [screen] { screen->subDispNami(); };
  s.subGetNami = [screen] { screen->subGetNami(); };
  s.subSetNamiGrid = [screen](int standard) { screen->switch_standard(standard); };
  s.upper_slope_formula = [] { return static_cast<int>(data::design_data().conditions.upper_slope_formula); };
}

}  // namespace qdx::waves
