#include "main/conditions/install.h"

#include "main/app/screen_services.h"
#include "main/conditions/frm_fai.h"

namespace qdx::conditions {

DesignConditionsScreen& install(app::Form1& form) {
  auto& screen = form.own(std::make_unique<DesignConditionsScreen>(form));
  app::ScreenServices& sv = app::screen_services();
  sv.subDispSekkei = [&screen] { screen.subDispSekkei(); };
  sv.subGetSekkei = [&screen] { screen.subGetSekkei(); };
  sv.show_crown_level = [&screen] { screen.show_crown_level(); };
  install_ground(form);
  return screen;
}

GroundConditionsScreen& install_ground(app::Form1& form) {
  auto& screen = form.own(std::make_unique<GroundConditionsScreen>(form));
  app::ScreenServices& sv = app::screen_services();
  sv.subDispDanmen = [&screen] { screen.subDispDanmen(); };
  sv.subGetDanmen = [&screen] { screen.subGetDanmen(); };
  sv.subDispJiban = [&screen](int k) { screen.subDispJiban(k); };
  sv.subGetJiban = [&screen](int k) { screen.subGetJiban(k); };
  sv.subJibanFrame = [&screen](int t) { screen.subJibanFrame(t); };
  screen.frmFai = [&form](data::NValueProfile& profile) { return show_frmFai(&form, profile); };
  return screen;
}

}  // namespace qdx::conditions
