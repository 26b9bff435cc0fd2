#include "main/loads/install.h"

#include <memory>

#include "main/app/form1.h"
#include "main/app/screen_services.h"
#include "main/loads/frm_gen_gai.h"
#include "main/loads/other_forces_screen.h"

namespace qdx::loads {

void install(app::Form1& form) {
  OtherForcesScreen& screen = form.own(std::make_unique<OtherForcesScreen>(form));
  app::ScreenServices& s = app::screen_services();
  s.subDispGairyoku = [&screen] { screen.subDispGairyoku(); };
  s.subGetGairyoku = [&screen] { screen.subGetGairyoku(); };
  app::Form1* f = &form;
  s.FrmGenGai = [f](int gai_mode) { show_FrmGenGai(f, gai_mode); };
}

}  // namespace qdx::loads
