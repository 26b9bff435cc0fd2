#include "main/waves/install.h"

#include <memory>

#include "main/app/form1.h"
#include "main/app/screen_services.h"
#include "main/datastore/design_data.h"
#include "main/waves/formula_toggle.h"
#include "main/waves/frm_cal_l.h"
#include "main/waves/wave_screen.h"

namespace qdx::waves {

void install(app::Form1& form) {
  WaveScreen* screen = &form.own(std::make_unique<WaveScreen>(form));
  FormulaToggle* toggle = &form.own(std::make_unique<FormulaToggle>(form));
  TsunamiPage* tsunami = screen->tsunami.get();
  toggle->add_button(tsunami->Command2);
  tsunami->Command2.on_click = [toggle] { toggle->Command2_Click(); };
  app::ScreenServices& s = app::screen_services();
  s.subDispNami = [screen] { screen->subDispNami(); };
  s.subGetNami = [screen] { screen->subGetNami(); };
  s.subSetNamiGrid = [screen](int standard) { screen->switch_standard(standard); };
  s.upper_slope_formula = [] { return static_cast<int>(data::design_data().conditions.upper_slope_formula); };
  // The design screen's tsunami case boxes keep these in step.
  s.set_tsunami_switch_box = [tsunami](int index, int value) {
    if (tsunami->Chk_gm2.exists(index)) tsunami->Chk_gm2(index).set_value(value);
  };
  s.close_form2 = [toggle] { toggle->close_form2(); };
  s.FrmCalL = [&form] { show_FrmCalL(&form); };
}

}  // namespace qdx::waves
