// The design-conditions screen (screen 0) and the ground-conditions screen
// (screen 1) of the main window.
#pragma once

#include "main/app/form1.h"
#include "main/conditions/design_conditions_screen.h"
#include "main/conditions/ground_conditions_screen.h"

namespace qdx::conditions {

// Builds both screens on the window's pages and installs their hooks. The
// screens live as long as the window; the design-conditions screen is
// returned.
DesignConditionsScreen& install(app::Form1& form);

// Builds the ground-conditions screen alone and installs its show and
// collect hooks (install calls it).
GroundConditionsScreen& install_ground(app::Form1& form);

}  // namespace qdx::conditions
