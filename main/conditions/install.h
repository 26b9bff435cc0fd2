// The design-conditions screen (screen 0) of the main window.
#pragma once

#include "main/app/form1.h"
#include "main/conditions/design_conditions_screen.h"

namespace qdx::conditions {

// Builds the screen on the window's pages and installs its show, collect
// and crown-level hooks. The screen lives as long as the window.
DesignConditionsScreen& install(app::Form1& form);

}  // namespace qdx::conditions
