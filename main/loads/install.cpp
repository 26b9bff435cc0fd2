#include "main/loads/install.h"

#include <memory>
#include <string>

#include "main/app/form1.h"
#include "main/app/screen_services.h"
#include "main/conditions/design_conditions_screen.h"
#include "main/loads/frm_gen_gai.h"
#include "main/loads/frm_inp_hat_t.h"
#include "main/loads/other_forces_screen.h"

namespace qdx::loads {

void install(app::Form1& form) {
  OtherForcesScreen& screen = form.own(std::make_unique<OtherForcesScreen>(form));
  app::ScreenServices& s = app::screen_services();
  s.subDispGairyoku = [&screen] { screen.subDispGairyoku(); };
  s.subGetGairyoku = [&screen] { screen.subGetGairyoku(); };
  app::Form1* f = &form;
  s.FrmGenGai = [f](int gai_mode) { show_FrmGenGai(f, gai_mode); };
  DesignScreenState design;
  design.chk_gm1 = [f](int i) { return f->chk_gm1.exists(i) ? f->chk_gm1(i).value() : 0; };
  s.FrmInpHatT = [f, design](int HtSw) { show_FrmInpHatT(*f, design, HtSw); };
}

void use_design_screen(app::Form1& form, conditions::DesignConditionsScreen& screen) {
  app::Form1* f = &form;
  DesignScreenState design;
  design.chk_gm1 = [f](int i) { return f->chk_gm1.exists(i) ? f->chk_gm1(i).value() : 0; };
  design.txt_gm1 = [&screen](int i) { return screen.txt_gm1.exists(i) ? screen.txt_gm1(i).text() : std::string(); };
  app::screen_services().FrmInpHatT = [f, design](int HtSw) { show_FrmInpHatT(*f, design, HtSw); };
}

}  // namespace qdx::loads
