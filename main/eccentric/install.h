// The eccentric inclined load checks: installs frmFishingPort, the chart
// method of the old fishing-port standard, which the main window opens from
// its study menu.
#pragma once

namespace qdx::app {
class Form1;
}

namespace qdx::eccentric {

struct MdlHensin;

void install(app::Form1& form);

// The shared data of the eccentric-load windows (for the windows that come
// later and for tests): the one of the last install.
MdlHensin& mdl_hensin();

}  // namespace qdx::eccentric
