#include "main/conditions/install.h"

#include "main/app/screen_services.h"

namespace qdx::conditions {

DesignConditionsScreen& install(app::Form1& form) {
  auto& screen = form.own(std::make_unique<DesignConditionsScreen>(form));
  app::ScreenServices& sv = app::screen_services();
  sv.subDispSekkei = [&screen] { screen.subDispSekkei(); };
  sv.subGetSekkei = [&screen] { screen.subGetSekkei(); };
  sv.show_crown_level = [&screen] { screen.show_crown_level(); };
  return screen;
}

}  // namespace qdx::conditions
