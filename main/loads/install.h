// Screen 2 "他外力" of the main window, the editor FrmGenGai of the
// limit-state and trial other forces and the intensity editor FrmInpHatT.
#pragma once

namespace qdx::app {
class Form1;
}
namespace qdx::conditions {
class DesignConditionsScreen;
}

namespace qdx::loads {

void install(app::Form1& form);

// The intensity editor takes its tab captions from the water-level boxes of
// this design screen (without it, from the stored water levels).
void use_design_screen(app::Form1& form, conditions::DesignConditionsScreen& screen);

}  // namespace qdx::loads
