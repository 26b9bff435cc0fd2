// Screen 2 "他外力" of the main window and the editor FrmGenGai of the
// limit-state and trial other forces.
#pragma once

namespace qdx::app {
class Form1;
}

namespace qdx::loads {

void install(app::Form1& form);

}  // namespace qdx::loads
