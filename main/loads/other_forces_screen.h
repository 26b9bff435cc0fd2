// Screen 2 "他外力": one grid per LoadCase in the main window's frames
// fra_gm9, built from the other-force table and collected back into it.
#pragma once

#include "platform/ui/control_array.h"
#include "platform/ui/grids.h"

namespace qdx::app {
class Form1;
}

namespace qdx::loads {

class OtherForcesScreen {
 public:
  explicit OtherForcesScreen(app::Form1& form);
  ~OtherForcesScreen();

  // Rebuilds the 24 grids from DesignData; a case is editable only while
  // its study switch on the design-conditions screen is checked.
  void subDispGairyoku();
  // Replaces the other-force table by the rows of the grids that carry a
  // force.
  void subGetGairyoku();

  ui::ControlArray<ui::XqvGrid> Aflg_gm9{"Aflg_gm9"};

 private:
  app::Form1& form_;
};

// The screen of the main window built by install (tests look at it);
// nullptr when there is none.
OtherForcesScreen* other_forces_screen();

}  // namespace qdx::loads
