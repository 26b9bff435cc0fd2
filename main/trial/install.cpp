/*
 * Wires the trial screen into the main window. The form takes ownership of the screen, the screen
 * services call the screen's display and read methods, and the two trial menu commands run against
 * the form. The lambdas capture references, so they stay valid only while the form lives.
 */
#include "main/trial/install.h"

#include <memory>

#include "main/app/form1.h"
#include "main/app/screen_services.h"
#include "main/trial/trial_run_command.h"
#include "main/trial/trial_screen.h"

namespace qdx::trial {

void install(app::Form1& form) {
  TrialScreen& screen = form.own(std::make_unique<TrialScreen>(form));
  app::ScreenServices& s = app::screen_services();
  s.subDispTrial = [&screen] { screen.subDispTrial(); };
  s.subGetTrial = [&screen] { screen.subGetTrial(); };
  form.commands.mnuCalWTrial_Click = [&form] { mnuCalWTrial_Click(form); };
  form.commands.mnuCalWTrialDisp_Click = [&form] { mnuCalWTrialDisp_Click(form); };
}

}  // namespace qdx::trial
