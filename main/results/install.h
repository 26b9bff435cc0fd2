// The result display: installs frmDispResult, which the main window opens
// after a calculation run and from its result command.
#pragma once

namespace qdx::app {
class Form1;
}

namespace qdx::results {

void install(app::Form1& form);

}  // namespace qdx::results
